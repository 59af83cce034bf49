#include "camera_lookup.h"

#include "command_message.h"
#include "locator_node.h"

#include <maya/MFn.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MStringArray.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

bool isTarget(const MObject& node, LookupKind kind) {
  return node.hasFn(MFn::kCamera) || (kind == kCamerasAndFrustums && isFrustumNode(node));
}

bool isPattern(const MString& name) {
  for (const char* c = name.asChar(); *c != '\0'; ++c) {
    if (*c == '*' || *c == '?') {
      return true;
    }
  }
  return false;
}

// Merges the runs [from, middle) and [middle, to) of keys[order[...]] into into[from, to), the
// left's first of equal keys: stable.
void mergeRuns(const unsigned* order, unsigned from, unsigned middle, unsigned to,
               const MString* keys, unsigned* into) {
  unsigned left = from;
  unsigned right = middle;
  for (unsigned k = from; k < to; ++k) {
    if (left < middle && (right >= to || std::strcmp(keys[order[left]].asChar(),
                                                     keys[order[right]].asChar()) <= 0)) {
      into[k] = order[left++];
    } else {
      into[k] = order[right++];
    }
  }
}

// An ambiguous name's message names this many of its paths and counts the rest: one line a
// user can read, however many instances the name has.
const unsigned kListedMatches = 6;

// "65,536": the number in decimal with its thousands marked, written into text (16 bytes).
const char* withThousands(unsigned number, char* text) {
  char digits[16];
  int length = 0;
  do {
    if (length % 4 == 3) {
      digits[length++] = ',';
    }
    digits[length++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  for (int i = 0; i < length; ++i) {
    text[i] = digits[length - 1 - i];
  }
  text[length] = '\0';
  return text;
}

// How a lookup treats what is no target: an error (a name the user gave), a warning (what a
// pattern or the selection found) or nothing at all.
enum Strictness { kRefuse, kWarn, kSkip };

// "; usage" after an error, when the command gives one.
const char* usageSeparator(const char* usage) {
  return usage != NULL ? "; " : "";
}

// Adds the target of each path on the list; one that is none is treated as strictness says.
MStatus addTargets(const MSelectionList& found, Strictness strictness, LookupKind kind,
                   const char* usage, MSelectionList& targets) {
  for (unsigned i = 0; i < found.length(); ++i) {
    MDagPath path;
    MObject object;
    found.getDependNode(i, object);
    if (found.getDagPath(i, path) && toTargetShape(path, kind)) {
      targets.add(path);
    } else if (strictness == kWarn) {
      reportWarning(Message() << Quoted(nameOf(object)) << " is not a camera: skipped");
    } else if (strictness == kRefuse) {
      reportError(Message() << Quoted(nameOf(object)) << " is not a camera" << usageSeparator(usage)
                            << (usage != NULL ? usage : ""));
      return MStatus::kInvalidParameter;
    }
  }
  return MStatus::kSuccess;
}

// The host finds nothing by a name that more than one object has. To tell that from no object at
// all, the objects whose name ends the same way are looked up by pattern and listed.
void reportNoMatch(const MString& objectName, const char* usage) {
  MSelectionList similar;
  Message matches;
  unsigned count = 0;
  MGlobal::getSelectionListByName((Message() << objectName.asChar() << "*").text(), similar);
  for (unsigned i = 0; i < similar.length(); ++i) {
    MDagPath path;
    if (!similar.getDagPath(i, path)) {
      continue;
    }
    const MString full = path.fullPathName();
    const MString tail = (Message() << "|" << objectName.asChar()).text();
    const int at = static_cast<int>(full.length()) - static_cast<int>(tail.length());
    if (at >= 0 && full.substring(at, static_cast<int>(full.length()) - 1) == tail) {
      if (count < kListedMatches) {
        matches << (count > 0 ? ", " : "") << Quoted(full);
      }
      ++count;
    }
  }
  if (count > kListedMatches) {
    char more[16];
    char total[16];
    reportError(Message() << "the name " << Quoted(objectName) << " is ambiguous: it matches "
                          << withThousands(count, total) << " paths, " << matches.text().asChar()
                          << " ... and " << withThousands(count - kListedMatches, more)
                          << " more; name one by its path" << usageSeparator(usage)
                          << (usage != NULL ? usage : ""));
  } else if (count > 1) {
    reportError(Message() << "the name " << Quoted(objectName) << " is ambiguous: it matches "
                          << matches.text().asChar() << "; name one by its path"
                          << usageSeparator(usage) << (usage != NULL ? usage : ""));
  } else {
    reportError(Message() << "no object matches name " << Quoted(objectName)
                          << usageSeparator(usage) << (usage != NULL ? usage : ""));
  }
}

}  // namespace

FrustumNodes::FrustumNodes() {
  MStringArray names;
  if (MGlobal::executeCommand("ls -type " VISTREL_NODE_TYPE_NAME, names)) {
    for (unsigned i = 0; i < names.length(); ++i) {
      nodes_.add(names[i]);
    }
  }
}

bool FrustumNodes::contains(const MObject& node) const {
  if (!node.hasFn(MFn::kPluginLocatorNode)) {
    return false;
  }
  for (unsigned i = 0; i < nodes_.length(); ++i) {
    MObject listed;
    if (nodes_.getDependNode(i, listed) && listed == node) {
      return true;
    }
  }
  return false;
}

bool isFrustumNode(const MObject& node) {
  return node.hasFn(MFn::kPluginLocatorNode) && FrustumNodes().contains(node);
}

bool toTargetShape(MDagPath& path, LookupKind kind) {
  if (isTarget(path.node(), kind)) {
    return true;
  }
  if (!path.node().hasFn(MFn::kTransform)) {
    return false;
  }
  // A camera shape first, wherever it stands; a vistrelNode only when there is none.
  for (int pass = 0; pass < (kind == kCamerasAndFrustums ? 2 : 1); ++pass) {
    for (unsigned i = 0; i < path.childCount(); ++i) {
      const MObject child = path.child(i);
      if (pass == 0 ? child.hasFn(MFn::kCamera) : isFrustumNode(child)) {
        if (path.push(child)) {
          return true;
        }
      }
    }
  }
  return false;
}

MStatus addNamedTargets(const MString& objectName, LookupKind kind, const char* usage,
                        MSelectionList& targets) {
  MSelectionList found;
  if (!MGlobal::getSelectionListByName(objectName, found) || found.length() == 0) {
    if (isPattern(objectName)) {
      reportError(Message() << "no object matches name " << Quoted(objectName)
                            << usageSeparator(usage) << (usage != NULL ? usage : ""));
    } else {
      reportNoMatch(objectName, usage);
    }
    return MStatus::kInvalidParameter;
  }
  return addTargets(found, isPattern(objectName) ? kWarn : kRefuse, kind, usage, targets);
}

void addSelectedTargets(LookupKind kind, bool warn, MSelectionList& targets) {
  MSelectionList selection;
  MGlobal::getActiveSelectionList(selection);
  addTargets(selection, warn ? kWarn : kSkip, kind, NULL, targets);
}

bool withoutRepeats(const MSelectionList& listed, MSelectionList& targets) {
  const unsigned count = listed.length();
  MString* keys = new (std::nothrow) MString[count];
  unsigned* order = static_cast<unsigned*>(std::malloc(2 * count * sizeof(unsigned)));
  bool ok = keys != NULL && order != NULL;
  if (ok) {
    for (unsigned i = 0; i < count; ++i) {
      MDagPath path;
      listed.getDagPath(i, path);
      keys[i] = path.fullPathName();
      order[i] = i;
    }
    // Bottom-up merge sort between the two halves of order.
    unsigned* from = order;
    unsigned* into = order + count;
    for (unsigned width = 1; width < count; width *= 2) {
      for (unsigned start = 0; start < count; start += 2 * width) {
        const unsigned middle = start + width < count ? start + width : count;
        const unsigned end = middle + width < count ? middle + width : count;
        mergeRuns(from, start, middle, end, keys, into);
      }
      unsigned* sorted = into;
      into = from;
      from = sorted;
    }
    // The other half marks the repeats: of equal keys the first sorts first.
    unsigned* repeat = into;
    for (unsigned i = 0; i < count; ++i) {
      repeat[i] = 0;
    }
    for (unsigned k = 1; k < count; ++k) {
      if (keys[from[k]] == keys[from[k - 1]]) {
        repeat[from[k]] = 1;
      }
    }
    for (unsigned i = 0; i < count; ++i) {
      if (repeat[i] == 0) {
        MDagPath path;
        listed.getDagPath(i, path);
        targets.add(path);
      }
    }
  }
  delete[] keys;
  std::free(order);
  return ok;
}

MString cameraTransformName(const MObject& shape, unsigned instance) {
  MStatus status;
  MFnDagNode camera(shape);
  const MObject transform = camera.parent(instance, &status);
  return status && !transform.isNull() ? nameOf(transform) : nameOf(shape);
}

bool feedingCamera(const MObject& frustumNode, MObject& cameraShape, unsigned& instance) {
  MPlugArray sources;
  MPlug(frustumNode, vistrelNode::cameraMatrix).connectedTo(sources, true, false);
  if (sources.length() == 0) {
    return false;
  }
  const MPlug source = sources[0];
  cameraShape = source.node();
  instance = source.logicalIndex();
  return cameraShape.hasFn(MFn::kCamera);
}

MStatus findDefaultResolution(MObject& resolution) {
  MSelectionList found;
  MStatus status = MGlobal::getSelectionListByName("defaultResolution", found);
  if (status) {
    status = found.getDependNode(0, resolution);
  }
  return status;
}

MStatus feedingPlug(const NodeAttribute& row, const MFnDependencyNode& cameraShape,
                    unsigned instance, const MFnDependencyNode& resolution, MPlug& plug) {
  const MFnDependencyNode& from = row.source == kFromDefaultResolution ? resolution : cameraShape;
  MStatus status;
  plug = from.findPlug(row.sourceAttribute, &status);
  if (status && row.source == kFromCameraInstance) {
    plug = plug.elementByLogicalIndex(instance, &status);
  }
  return status;
}

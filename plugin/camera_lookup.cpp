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

// The path once: its transform and its shape, or one name given twice, lead to the same path.
void addTarget(const MDagPath& path, MSelectionList& targets) {
  for (unsigned i = 0; i < targets.length(); ++i) {
    MDagPath listed;
    if (targets.getDagPath(i, listed) && listed == path) {
      return;
    }
  }
  targets.add(path);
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
      addTarget(path, targets);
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
      matches << (count++ > 0 ? ", " : "") << Quoted(full);
    }
  }
  if (count > 1) {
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
  if (MGlobal::executeCommand("ls -type vistrelNode", names)) {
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

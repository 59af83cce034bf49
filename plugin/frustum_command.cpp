#include "frustum_command.h"

#include "locator_node.h"
#include "node_attributes.h"
#include "printable_text.h"

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>
#include <maya/MString.h>

#include <cstdlib>
#include <cstring>

const char* const vistrelFrustum::name = "vistrelFrustum";

struct vistrelFrustum::Made {
  MObject node;
  MObject camera;      // the camera's shape
  MDagPath path;       // the camera instance's path
  MObject transform;   // the path's transform
  unsigned instance;   // the path's instance number: the worldMatrix element that places it
  MString cameraName;  // the path's transform's, as the command found it: what the messages call it
  Made* next;
};

namespace {

// A name between double quotes in a message, or the plug "name.attribute".
struct Quoted {
  explicit Quoted(const MString& n, const char* a = NULL) : name(n), attribute(a) {}
  const MString& name;
  const char* attribute;
};

// A message built piece by piece: the command's own words as they are, names the user typed or
// gave the scene escaped (printable_text.h), so a message stays one line. The module has no
// string library of its own.
class Message {
 public:
  Message() : text_(NULL), size_(0), capacity_(0) {}
  ~Message() { std::free(text_); }
  Message& operator<<(const char* words) {
    std::size_t length = 0;
    while (words[length] != '\0') {
      ++length;
    }
    char* at = reserve(length);
    if (at != NULL) {
      for (std::size_t i = 0; i < length; ++i) {
        at[i] = words[i];
      }
      size_ += length;
    }
    return *this;
  }
  Message& operator<<(const Quoted& name) {
    *this << "\"";
    escaped(name.name);
    if (name.attribute != NULL) {
      *this << "." << name.attribute;
    }
    return *this << "\"";
  }
  MString text() const { return text_ != NULL ? MString(text_, static_cast<int>(size_)) : ""; }

 private:
  Message(const Message&);
  Message& operator=(const Message&);
  // Room for more bytes at the end; null (and the message cut short) when memory runs out.
  char* reserve(std::size_t more) {
    if (size_ + more > capacity_) {
      const std::size_t capacity = (size_ + more) * 2 + 16;
      char* grown = static_cast<char*>(std::malloc(capacity));
      if (grown == NULL) {
        return NULL;
      }
      for (std::size_t i = 0; i < size_; ++i) {
        grown[i] = text_[i];
      }
      std::free(text_);
      text_ = grown;
      capacity_ = capacity;
    }
    return text_ + size_;
  }
  void escaped(const MString& name) {
    const std::size_t length = name.length();
    char* at = reserve(printable_text::escape(name.asChar(), length, false, NULL));
    if (at != NULL) {
      size_ += printable_text::escape(name.asChar(), length, false, at);
    }
  }
  char* text_;
  std::size_t size_;
  std::size_t capacity_;
};

void reportError(const Message& message) {
  MPxCommand::displayError(message.text());
}

MString nameOf(const MObject& node) {
  MFnDependencyNode fn(node);
  return fn.name();
}

const char* const kUsage =
    "usage: vistrelFrustum [-fg | -filmGate] [camera ...] (no camera named: the selected ones)";

// The path of the camera shape at the path's end or directly below its transform, wherever the
// camera stands among the transform's shapes; false when there is none. The nodes' own types
// decide: the host's path.hasFn(MFn::kCamera) is true on the transform above a camera too.
bool toCameraShape(MDagPath& path) {
  const MObject last = path.node();
  if (last.hasFn(MFn::kCamera)) {
    return true;
  }
  if (!last.hasFn(MFn::kTransform)) {
    return false;
  }
  for (unsigned i = 0; i < path.childCount(); ++i) {
    const MObject child = path.child(i);
    if (child.hasFn(MFn::kCamera) && path.push(child)) {
      return true;
    }
  }
  return false;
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

// Each camera path the list holds more than once (its transform and its shape, one name given
// twice) kept once, at its first place. The paths are sorted by their full names, which no two
// paths share: n log n however many cameras a pattern finds. False when memory runs out.
bool withoutRepeats(const MSelectionList& listed, MSelectionList& cameras) {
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
        cameras.add(path);
      }
    }
  }
  delete[] keys;
  std::free(order);
  return ok;
}

// Adds the camera of each path on the list; one that is not a camera is an error when the user
// named exactly it, and skipped with a warning otherwise.
MStatus addCameras(const MSelectionList& found, bool warnOnly, MSelectionList& cameras) {
  for (unsigned i = 0; i < found.length(); ++i) {
    MDagPath path;
    MObject object;
    found.getDependNode(i, object);
    if (found.getDagPath(i, path) && toCameraShape(path)) {
      cameras.add(path);
    } else if (warnOnly) {
      MPxCommand::displayWarning(
          (Message() << Quoted(nameOf(object)) << " is not a camera: skipped").text());
    } else {
      reportError(Message() << Quoted(nameOf(object)) << " is not a camera");
      return MStatus::kInvalidParameter;
    }
  }
  return MStatus::kSuccess;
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

// The host finds nothing by a name that more than one object has. To tell that from no object at
// all, the objects whose name ends the same way are looked up by pattern and listed.
void reportNoMatch(const MString& objectName) {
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
                          << " more; name one by its path");
  } else if (count > 1) {
    reportError(Message() << "the name " << Quoted(objectName) << " is ambiguous: it matches "
                          << matches.text().asChar() << "; name one by its path");
  } else {
    reportError(Message() << "no object matches name " << Quoted(objectName));
  }
}

// Appends the cameras the name or pattern leads to: a name that finds nothing, or more than one
// object, is an error; of what a pattern finds, what is not a camera is skipped.
MStatus addNamedCameras(const MString& objectName, MSelectionList& cameras) {
  MSelectionList found;
  if (!MGlobal::getSelectionListByName(objectName, found) || found.length() == 0) {
    if (isPattern(objectName)) {
      reportError(Message() << "no object matches name " << Quoted(objectName));
    } else {
      reportNoMatch(objectName);
    }
    return MStatus::kInvalidParameter;
  }
  return addCameras(found, isPattern(objectName), cameras);
}

// The selected cameras; every other selected object is skipped with a warning.
void addSelectedCameras(MSelectionList& cameras) {
  MSelectionList selection;
  MGlobal::getActiveSelectionList(selection);
  addCameras(selection, true, cameras);
}

// The camera instance the frustum was made for, as the scene has it: its path when unchanged, or
// the path through the same transform when the camera was moved since; false when the transform
// or the shape was deleted, or the shape is no longer below the transform.
bool currentPath(const MObject& camera, const MObject& transform, MDagPath& path) {
  if (nameOf(camera).length() == 0 || nameOf(transform).length() == 0) {
    return false;
  }
  if (path.isValid() && path.node() == camera) {
    return true;
  }
  return MDagPath::getAPathTo(transform, path) && path.push(camera);
}

}  // namespace

vistrelFrustum::vistrelFrustum() : made_(NULL), madeEnd_(&made_) {}

vistrelFrustum::~vistrelFrustum() {
  while (made_ != NULL) {
    Made* next = made_->next;
    delete made_;
    made_ = next;
  }
}

void* vistrelFrustum::creator() {
  return new (std::nothrow) vistrelFrustum;
}

void* vistrelFrustum::operator new(std::size_t size,
                                   const std::nothrow_t&) VISTREL_COMMAND_NOTHROW {
  return std::malloc(size);
}

void vistrelFrustum::operator delete(void* command) VISTREL_COMMAND_NOTHROW {
  std::free(command);
}

void vistrelFrustum::operator delete(void* command, const std::nothrow_t&) VISTREL_COMMAND_NOTHROW {
  std::free(command);
}

bool vistrelFrustum::isUndoable() const {
  return true;
}

MStatus vistrelFrustum::doIt(const MArgList& args) {
  bool filmGate = false;
  MSelectionList listed;
  bool named = false;
  for (unsigned i = 0; i < args.length(); ++i) {
    const MString word = args.asString(i);
    if (word == "-fg" || word == "-filmGate") {
      filmGate = true;
    } else if (word.length() > 0 && word.asChar()[0] == '-') {
      reportError(Message() << "unknown flag " << Quoted(word) << "; " << kUsage);
      return MStatus::kInvalidParameter;
    } else {
      named = true;
      const MStatus status = addNamedCameras(word, listed);
      if (!status) {
        return status;
      }
    }
  }
  if (!named) {
    addSelectedCameras(listed);
  }
  if (listed.length() == 0) {
    reportError(Message() << "select a camera or name one");
    return MStatus::kInvalidParameter;
  }
  MSelectionList cameras;
  if (!withoutRepeats(listed, cameras)) {
    reportError(Message() << "out of memory for the list of cameras: nothing was made");
    return MStatus::kInsufficientMemory;
  }

  // All or nothing: a camera whose frustum cannot be made stops the command before the modifier
  // has done anything.
  for (unsigned i = 0; i < cameras.length(); ++i) {
    MDagPath path;
    cameras.getDagPath(i, path);
    const MStatus status = makeFrustum(path, filmGate);
    if (!status) {
      return status;
    }
  }
  const MStatus status = modifier_.doIt();
  if (!status) {
    modifier_.undoIt();
    reportError(Message() << "the host refused to make the frustums of " << cameraNames().asChar()
                          << ": nothing was made");
    return status;
  }
  // Looking through a camera whose frustum is drawn fills its gate with the far face.
  for (const Made* m = made_; m != NULL; m = m->next) {
    MPlug(m->node, vistrelNode::hideInOwnView).setValue(true);
  }
  setResultNames();
  return status;
}

// Steps on the modifier: a transform named after the camera's, the node below it, and its
// connections. A step the host refuses is said, with the camera it was for.
MStatus vistrelFrustum::makeFrustum(const MDagPath& cameraPath, bool filmGate) {
  MStatus status;
  const MObject cameraShape = cameraPath.node();
  const unsigned instance = cameraPath.instanceNumber();
  const MString cameraName = nameOf(cameraPath.transform());
  const MString base = (Message() << cameraName.asChar() << "Frustum").text();
  const MObject transform = modifier_.createNode("transform", MObject::kNullObj, &status);
  MObject node;
  if (status) {
    status = modifier_.renameNode(transform, base);
  }
  if (status) {
    node = modifier_.createNode(vistrelNode::id, transform, &status);
  }
  if (status) {
    status = modifier_.renameNode(node, (Message() << base.asChar() << "Shape").text());
  }
  if (!status) {
    reportError(Message() << "could not make the frustum of camera " << Quoted(cameraName)
                          << ": nothing was made");
    return status;
  }
  Made* made = new (std::nothrow) Made;
  if (made == NULL) {
    reportError(Message() << "out of memory for the frustum of camera " << Quoted(cameraName)
                          << ": nothing was made");
    return MStatus::kInsufficientMemory;
  }
  made->node = node;
  made->camera = cameraShape;
  made->path = cameraPath;
  made->transform = cameraPath.transform();
  made->instance = instance;
  made->cameraName = cameraName;
  made->next = NULL;
  *madeEnd_ = made;
  madeEnd_ = &made->next;

  MFnDependencyNode camera(cameraShape);
  MFnDependencyNode render;
  if (!filmGate) {
    MSelectionList found;
    MObject resolution;
    status = MGlobal::getSelectionListByName("defaultResolution", found);
    if (status) {
      status = found.getDependNode(0, resolution);
    }
    if (!status) {
      reportError(Message() << "the scene has no defaultResolution for the frustum of "
                            << Quoted(cameraName) << ": nothing was made");
      return status;
    }
    render.setObject(resolution);
  }
  // The inputs the camera feeds, then the one the render resolution feeds.
  for (int pass = 0; pass < 2; ++pass) {
    for (unsigned i = 0; i < kNodeAttributeCount; ++i) {
      const NodeAttribute& row = kNodeAttributes[i];
      const bool fromResolution = row.source == kFromDefaultResolution;
      if (row.source == kNotConnected || fromResolution != (pass == 1) ||
          (fromResolution && filmGate)) {
        continue;
      }
      const MFnDependencyNode& from = fromResolution ? render : camera;
      MPlug source = from.findPlug(row.sourceAttribute, &status);
      if (status && row.source == kFromCameraInstance) {
        source = source.elementByLogicalIndex(instance, &status);
      }
      if (!status) {
        reportError(Message() << "the host refused the plug "
                              << Quoted(from.name(), row.sourceAttribute)
                              << " for the frustum of camera " << Quoted(cameraName)
                              << ": nothing was made");
        return status;
      }
      status = modifier_.connect(source, MPlug(node, *row.handle));
      if (!status) {
        reportError(Message() << "could not connect " << Quoted(from.name(), row.sourceAttribute)
                              << " to the frustum of camera " << Quoted(cameraName)
                              << ": nothing was made");
        return status;
      }
    }
  }
  return MStatus::kSuccess;
}

// The cameras the command is for, quoted, in their order.
MString vistrelFrustum::cameraNames() const {
  Message names;
  for (const Made* m = made_; m != NULL; m = m->next) {
    names << (m != made_ ? ", " : "") << Quoted(m->cameraName);
  }
  return names.text();
}

void vistrelFrustum::setResultNames() const {
  clearResult();
  for (const Made* m = made_; m != NULL; m = m->next) {
    appendToResult(nameOf(m->node));
  }
}

MStatus vistrelFrustum::undoIt() {
  return modifier_.undoIt();
}

// A camera deleted since the command ran, or the one instance of it the frustum was for, is said
// by name and leaves the scene alone, as does an instance renumbered since (another instance of
// its shape deleted): the modifier would connect the element of another instance. For any other
// refusal the modifier's own steps are taken back, so a failed redo changes nothing.
MStatus vistrelFrustum::redoIt() {
  for (const Made* m = made_; m != NULL; m = m->next) {
    MDagPath path(m->path);
    if (!currentPath(m->camera, m->transform, path)) {
      reportError(Message() << "could not redo vistrelFrustum: the camera " << Quoted(m->cameraName)
                            << " is no longer in the scene; the scene is as it was");
      return MStatus::kFailure;
    }
    MStatus valid;
    const unsigned instance = path.instanceNumber(&valid);
    if (!valid || instance != m->instance) {
      reportError(Message() << "could not redo vistrelFrustum: the camera " << Quoted(m->cameraName)
                            << " is another instance of its shape than it was (one before it was "
                               "deleted); the scene is as it was");
      return MStatus::kFailure;
    }
  }
  const MStatus status = modifier_.doIt();
  if (!status) {
    modifier_.undoIt();
    reportError(
        Message() << "could not redo vistrelFrustum: the host refused to make the frustums of "
                  << cameraNames().asChar() << " again; the scene is as it was");
    return status;
  }
  setResultNames();
  return status;
}

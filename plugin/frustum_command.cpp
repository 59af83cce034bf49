#include "frustum_command.h"

#include "camera_lookup.h"
#include "command_message.h"
#include "locator_node.h"
#include "node_attributes.h"

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>
#include <maya/MString.h>

#include <cstdlib>
#include <new>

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

const char* const kUsage =
    "usage: vistrelFrustum [-fg | -filmGate] [camera ...] (no camera named: the selected ones)";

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
      const MStatus status = addNamedTargets(word, kCamerasOnly, NULL, listed);
      if (!status) {
        return status;
      }
    }
  }
  if (!named) {
    addSelectedTargets(kCamerasOnly, true, listed);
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
    MObject resolution;
    status = findDefaultResolution(resolution);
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
      MPlug source;
      status = feedingPlug(row, camera, instance, render, source);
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

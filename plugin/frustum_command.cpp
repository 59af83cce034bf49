#include "frustum_command.h"

#include "locator_node.h"

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>
#include <maya/MString.h>

#include <cstdlib>

const char* const vistrelFrustum::name = "vistrelFrustum";

struct vistrelFrustum::Made {
  MObject node;
  Made* next;
};

namespace {

// Where each input of the node is fed from: the camera's shape, or the render resolution.
enum Source { kCameraShape, kDefaultResolution };

struct Connection {
  Source source;
  const char* sourceAttribute;
  bool element;  // element 0 of an array attribute (one per instance of the camera)
  MObject* input;
};

const Connection kConnections[] = {
    {kCameraShape, "worldMatrix", true, &vistrelNode::cameraMatrix},
    {kCameraShape, "nearClipPlane", false, &vistrelNode::nearClip},
    {kCameraShape, "farClipPlane", false, &vistrelNode::farClip},
    {kCameraShape, "horizontalFilmAperture", false, &vistrelNode::horizontalFilmAperture},
    {kCameraShape, "verticalFilmAperture", false, &vistrelNode::verticalFilmAperture},
    {kCameraShape, "focalLength", false, &vistrelNode::focalLength},
    {kCameraShape, "filmFit", false, &vistrelNode::filmFit},
    {kCameraShape, "lensSqueezeRatio", false, &vistrelNode::lensSqueezeRatio},
    {kCameraShape, "horizontalFilmOffset", false, &vistrelNode::horizontalFilmOffset},
    {kCameraShape, "verticalFilmOffset", false, &vistrelNode::verticalFilmOffset},
    {kCameraShape, "cameraScale", false, &vistrelNode::cameraScale},
    {kCameraShape, "orthographic", false, &vistrelNode::orthographic},
    {kCameraShape, "orthographicWidth", false, &vistrelNode::orthographicWidth},
    {kDefaultResolution, "deviceAspectRatio", false, &vistrelNode::deviceAspectRatio},
};

// prefix + text + suffix; the module has no string library of its own.
MString joined(const char* prefix, const MString& text, const char* suffix) {
  unsigned size = text.length() + 1;
  for (const char* c = prefix; *c != '\0'; ++c) {
    ++size;
  }
  for (const char* c = suffix; *c != '\0'; ++c) {
    ++size;
  }
  char* buffer = static_cast<char*>(std::malloc(size));
  if (buffer == NULL) {
    return text;
  }
  char* at = buffer;
  for (const char* c = prefix; *c != '\0'; ++c) {
    *at++ = *c;
  }
  for (const char* c = text.asChar(); *c != '\0'; ++c) {
    *at++ = *c;
  }
  for (const char* c = suffix; *c != '\0'; ++c) {
    *at++ = *c;
  }
  *at = '\0';
  const MString result(buffer);
  std::free(buffer);
  return result;
}

MString nameOf(const MObject& node) {
  MFnDependencyNode fn(node);
  return fn.name();
}

// The camera shape at or below the path's node; false when there is none.
bool toCameraShape(MDagPath& path) {
  return path.extendToShape() && path.hasFn(MFn::kCamera);
}

// Appends the camera shape the name leads to; an error naming it when there is none.
MStatus addNamedCamera(const MString& objectName, MSelectionList& cameras) {
  MSelectionList found;
  MDagPath path;
  if (!MGlobal::getSelectionListByName(objectName, found) || found.length() == 0) {
    MPxCommand::displayError(joined("no object matches name \"", objectName, "\""));
    return MStatus::kInvalidParameter;
  }
  if (!found.getDagPath(0, path) || !toCameraShape(path)) {
    MPxCommand::displayError(joined("\"", objectName, "\" is not a camera"));
    return MStatus::kInvalidParameter;
  }
  return cameras.add(path.node(), false);
}

// The selected cameras; every other selected object is skipped with a warning.
void addSelectedCameras(MSelectionList& cameras) {
  MSelectionList selection;
  MGlobal::getActiveSelectionList(selection);
  for (unsigned i = 0; i < selection.length(); ++i) {
    MDagPath path;
    if (selection.getDagPath(i, path) && toCameraShape(path)) {
      cameras.add(path.node(), false);
      continue;
    }
    MObject object;
    selection.getDependNode(i, object);
    MPxCommand::displayWarning(joined("\"", nameOf(object), "\" is not a camera: skipped"));
  }
}

}  // namespace

vistrelFrustum::vistrelFrustum() : made_(NULL) {}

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
  MSelectionList cameras;
  bool named = false;
  for (unsigned i = 0; i < args.length(); ++i) {
    const MString word = args.asString(i);
    if (word == "-fg" || word == "-filmGate") {
      filmGate = true;
    } else if (word.length() > 0 && word.asChar()[0] == '-') {
      displayError(joined("unknown flag ", word, ""));
      return MStatus::kInvalidParameter;
    } else {
      named = true;
      const MStatus status = addNamedCamera(word, cameras);
      if (!status) {
        return status;
      }
    }
  }
  if (!named) {
    addSelectedCameras(cameras);
  }
  if (cameras.length() == 0) {
    displayError("select a camera or name one");
    return MStatus::kInvalidParameter;
  }

  for (unsigned i = 0; i < cameras.length(); ++i) {
    MObject shape;
    MDagPath path;
    cameras.getDependNode(i, shape);
    cameras.getDagPath(i, path);
    const MStatus status = makeFrustum(shape, path.transform(), filmGate);
    if (!status) {
      return status;  // the modifier has done nothing yet
    }
  }
  const MStatus status = redoIt();
  if (!status) {
    displayError("the host refused to make the nodes: nothing was made");
  }
  return status;
}

// Steps on the modifier: a transform named after the camera's, the node below it, and its
// connections.
MStatus vistrelFrustum::makeFrustum(const MObject& cameraShape, const MObject& cameraTransform,
                                    bool filmGate) {
  MStatus status;
  const MString base = joined("", nameOf(cameraTransform), "Frustum");
  const MObject transform = modifier_.createNode("transform", MObject::kNullObj, &status);
  if (!status) {
    return status;
  }
  modifier_.renameNode(transform, base);
  const MObject node = modifier_.createNode(vistrelNode::id, transform, &status);
  if (!status) {
    return status;
  }
  modifier_.renameNode(node, joined("", base, "Shape"));
  Made* made = new (std::nothrow) Made;
  if (made == NULL) {
    return MStatus::kInsufficientMemory;
  }
  made->node = node;
  made->next = made_;
  made_ = made;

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
      displayError("the scene has no defaultResolution");
      return status;
    }
    render.setObject(resolution);
  }
  for (unsigned i = 0; i < sizeof kConnections / sizeof kConnections[0]; ++i) {
    const Connection& c = kConnections[i];
    if (c.source == kDefaultResolution && filmGate) {
      continue;
    }
    MPlug source =
        (c.source == kCameraShape ? camera : render).findPlug(c.sourceAttribute, &status);
    if (status && c.element) {
      source = source.elementByLogicalIndex(0, &status);
    }
    if (status) {
      status = modifier_.connect(source, MPlug(node, *c.input));
    }
    if (!status) {
      return status;
    }
  }
  return MStatus::kSuccess;
}

void vistrelFrustum::setResultNames() const {
  clearResult();
  // The list holds the last node first: the result is in the cameras' order.
  unsigned count = 0;
  for (const Made* m = made_; m != NULL; m = m->next) {
    ++count;
  }
  for (unsigned want = count; want > 0; --want) {
    const Made* m = made_;
    for (unsigned i = 1; i < want; ++i) {
      m = m->next;
    }
    appendToResult(nameOf(m->node));
  }
}

MStatus vistrelFrustum::undoIt() {
  return modifier_.undoIt();
}

MStatus vistrelFrustum::redoIt() {
  const MStatus status = modifier_.doIt();
  if (status) {
    setResultNames();
  }
  return status;
}

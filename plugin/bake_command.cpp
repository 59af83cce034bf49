#include "bake_command.h"

#include "camera_frustum.h"
#include "camera_lookup.h"
#include "command_message.h"
#include "frustum_in_view.h"
#include "locator_node.h"
#include "x87_double_precision.h"

#include <maya/MDGModifier.h>
#include <maya/MDagPath.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MSelectionList.h>

#include <cstdlib>

const char* const vistrelBake::name = "vistrelBake";

struct vistrelBake::Baked {
  MString cameraName;  // what the messages call the frustum: its camera's transform, or the node
  float corners[8][3];
  MObject transform;
  MObject mesh;  // null while not made
  Baked* next;
};

namespace {

const char* const kUsage =
    "usage: vistrelBake [camera | vistrelNode ...] (none named: the selected ones)";

// The corners and the name of one frustum: what the node draws, or the camera's render frustum.
MStatus bakeTarget(const MDagPath& path, float corners[8][3], MString& cameraName) {
  double world[8][3];
  if (isFrustumNode(path.node())) {
    MObject shape;
    unsigned instance = 0;
    cameraName = feedingCamera(path.node(), shape, instance)
                     ? cameraTransformName(shape, instance)
                     : (Message() << nameOf(path.transform()).asChar() << "Mesh").text();
    nodeWorldCorners(path.node(), world);
  } else {
    CameraInstance camera;
    camera.shape = path.node();
    camera.instance = path.instanceNumber();
    camera.name = nameOf(path.transform());
    cameraName = camera.name;
    CameraFrustumReader reader;
    MStatus status = reader.find(camera, vistrelBake::name);
    if (!status) {
      return status;
    }
    FrustumInputs inputs;
    FrustumLens lens;
    status = reader.read(MDGContext::fsNormal, inputs, lens);
    if (!status) {
      reportError(Message() << vistrelBake::name << ": the host refused to read the camera "
                            << Quoted(camera.name) << "; nothing was made");
      return status;
    }
    const X87DoublePrecision precision;
    FrustumSolid solid;
    makeRenderFrustumSolid(inputs, lens, 0.0, &solid);
    for (int c = 0; c < 8; ++c) {
      for (int a = 0; a < 3; ++a) {
        world[c][a] = solid.corners[c][a];
      }
    }
  }
  for (int c = 0; c < 8; ++c) {
    for (int a = 0; a < 3; ++a) {
      corners[c][a] = static_cast<float>(world[c][a]);
    }
  }
  return MStatus::kSuccess;
}

}  // namespace

vistrelBake::vistrelBake() : baked_(NULL) {}

vistrelBake::~vistrelBake() {
  while (baked_ != NULL) {
    Baked* next = baked_->next;
    delete baked_;
    baked_ = next;
  }
}

void* vistrelBake::creator() {
  return new (std::nothrow) vistrelBake;
}

void* vistrelBake::operator new(std::size_t size, const std::nothrow_t&) VISTREL_BAKE_NOTHROW {
  return std::malloc(size);
}

void vistrelBake::operator delete(void* command) VISTREL_BAKE_NOTHROW {
  std::free(command);
}

void vistrelBake::operator delete(void* command, const std::nothrow_t&) VISTREL_BAKE_NOTHROW {
  std::free(command);
}

bool vistrelBake::isUndoable() const {
  return true;
}

MStatus vistrelBake::doIt(const MArgList& args) {
  MSelectionList listed;
  bool named = false;
  for (unsigned i = 0; i < args.length(); ++i) {
    const MString word = args.asString(i);
    if (word.length() > 0 && word.asChar()[0] == '-') {
      reportError(Message() << "unknown flag " << Quoted(word) << "; " << kUsage);
      return MStatus::kInvalidParameter;
    }
    named = true;
    const MStatus status = addNamedTargets(word, kCamerasAndFrustums, NULL, listed);
    if (!status) {
      return status;
    }
  }
  if (!named) {
    addSelectedTargets(kCamerasAndFrustums, true, listed);
  }
  MSelectionList targets;
  if (!withoutRepeats(listed, targets)) {
    reportError(Message() << "out of memory for the list of frustums: nothing was made");
    return MStatus::kInsufficientMemory;
  }
  if (targets.length() == 0) {
    reportError(Message() << "select a camera or a vistrelNode, or name one");
    return MStatus::kInvalidParameter;
  }

  // Every frustum's corners and every step first: a frustum that cannot be baked stops the
  // command before anything is made.
  Baked** end = &baked_;
  for (unsigned i = 0; i < targets.length(); ++i) {
    MDagPath path;
    targets.getDagPath(i, path);
    Baked* baked = new (std::nothrow) Baked;
    if (baked == NULL) {
      reportError(Message() << "out of memory for the frustum meshes: nothing was made");
      return MStatus::kInsufficientMemory;
    }
    baked->next = NULL;
    *end = baked;
    end = &baked->next;
    MStatus status = bakeTarget(path, baked->corners, baked->cameraName);
    if (!status) {
      return status;
    }
    baked->transform = modifier_.createNode("transform", MObject::kNullObj, &status);
    if (status) {
      status = modifier_.renameNode(
          baked->transform, (Message() << baked->cameraName.asChar() << "FrustumMesh").text());
    }
    if (!status) {
      reportError(Message() << "could not make the mesh of the frustum of "
                            << Quoted(baked->cameraName) << ": nothing was made");
      return status;
    }
  }
  const MStatus status = make();
  if (!status) {
    reportError(Message() << "the host refused to make the meshes of the frustums of "
                          << frustumNames().asChar() << ": nothing was made");
    return status;
  }
  setResultNames();
  return status;
}

// The transforms, then a mesh under each; a step the host refuses takes back every one before it.
MStatus vistrelBake::make() {
  MStatus status = modifier_.doIt();
  if (!status) {
    modifier_.undoIt();
    return status;
  }
  MIntArray counts;
  MIntArray connects;
  for (int f = 0; f < 6; ++f) {
    counts.append(4);
    for (int v = 0; v < 4; ++v) {
      connects.append(kFrustumMeshFaces[f][v]);
    }
  }
  for (Baked* b = baked_; b != NULL; b = b->next) {
    MFloatPointArray points;
    for (int c = 0; c < 8; ++c) {
      points.append(b->corners[c][0], b->corners[c][1], b->corners[c][2]);
    }
    MFnMesh mesh;
    b->mesh = mesh.create(8, 6, points, counts, connects, b->transform, &status);
    if (!status || b->mesh.isNull()) {
      b->mesh = MObject();
      removeMeshes();
      modifier_.undoIt();
      return status ? MStatus(MStatus::kFailure) : status;
    }
  }
  return MStatus::kSuccess;
}

// The meshes made go, then the modifier takes the transforms back: the meshes are deleted on
// their own, as the host may or may not take a node's children with it on undo.
void vistrelBake::removeMeshes() {
  MDGModifier remove;
  bool any = false;
  for (Baked* b = baked_; b != NULL; b = b->next) {
    if (!b->mesh.isNull() && !(b->mesh == b->transform)) {
      any = remove.deleteNode(b->mesh) || any;
    }
    b->mesh = MObject();
  }
  if (any) {
    remove.doIt();
  }
}

MString vistrelBake::frustumNames() const {
  Message names;
  for (const Baked* b = baked_; b != NULL; b = b->next) {
    names << (b != baked_ ? ", " : "") << Quoted(b->cameraName);
  }
  return names.text();
}

void vistrelBake::setResultNames() const {
  clearResult();
  for (const Baked* b = baked_; b != NULL; b = b->next) {
    appendToResult(nameOf(b->transform));
  }
}

MStatus vistrelBake::undoIt() {
  removeMeshes();
  return modifier_.undoIt();
}

MStatus vistrelBake::redoIt() {
  const MStatus status = make();
  if (!status) {
    reportError(Message() << "could not redo vistrelBake: the host refused to make the meshes of "
                          << frustumNames().asChar() << " again; the scene is as it was");
    return status;
  }
  setResultNames();
  return status;
}

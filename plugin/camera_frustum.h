// A camera's render frustum at a time, read from the plugs that feed a vistrelNode
// (node_attributes.h): the camera shape's lens values and the worldMatrix element of its
// instance, and defaultResolution's deviceAspectRatio, each through an MDGContext, so that
// nothing in the scene changes time. The focus values and the node's display limit take no part.
// Compiles as C++98.
#ifndef VISTREL_CAMERA_FRUSTUM_H
#define VISTREL_CAMERA_FRUSTUM_H

#include "frustum_geometry.h"
#include "frustum_lens.h"

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

// A camera as the commands take it: its shape, the instance (worldMatrix element) that places it,
// and the name messages call it by.
struct CameraInstance {
  MObject shape;
  unsigned instance;
  MString name;
};

class CameraFrustumReader {
 public:
  CameraFrustumReader();
  // Finds the camera's plugs and the render resolution's; an error, said with the camera's name
  // and "command", when the host refuses a plug or the scene has no defaultResolution.
  MStatus find(const CameraInstance& camera, const char* command);
  // The camera's inputs and lens at the context (farDisplayLimit 0); the host's status when a
  // read is refused.
  MStatus read(MDGContext& context, FrustumInputs& inputs, FrustumLens& lens) const;

 private:
  MPlug plugs_[16];
  const MObject* inputs_[16];  // the vistrelNode attribute each plug feeds
  unsigned count_;
};

#endif

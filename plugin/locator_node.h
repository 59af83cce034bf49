// vistrelNode: a locator that draws a camera's viewing frustum in the host's viewports. It is
// fed by connectable, non-storable camera inputs (normally connected from a camera and the
// render resolution) and has storable display options (node_attributes.h lists them all); it
// computes nothing and reports itself unbounded. Every input beyond the six camera inputs, and
// every display option, has a default that draws what the six alone draw. Compiles as C++98.
#ifndef VISTREL_LOCATOR_NODE_H
#define VISTREL_LOCATOR_NODE_H

#include "frustum_geometry.h"
#include "frustum_lens.h"

#include <maya/M3dView.h>
#include <maya/MDagPath.h>
#include <maya/MDataBlock.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPxLocatorNode.h>
#include <maya/MStatus.h>
#include <maya/MTypeId.h>

#include <cstddef>
#include <new>

#if __cplusplus >= 201103L
#define VISTREL_NOTHROW noexcept
#else
#define VISTREL_NOTHROW throw()
#endif

// The node type's name, as the plug-in registers it and as MEL names it.
#define VISTREL_NODE_TYPE_NAME "vistrelNode"

class vistrelNode : public MPxLocatorNode {
 public:
  vistrelNode();
  virtual ~vistrelNode();

  // Nothing is computed: every plug answers kUnknownParameter.
  virtual MStatus compute(const MPlug& plug, MDataBlock& data);

  // Reads the node's attributes, decides whether it is drawn in this view (selectedOnly,
  // hideInOwnView), then builds the frustum and draws it between beginGL and endGL. No status is
  // examined; a read that fails leaves the identity matrix, zero or the attribute's default in
  // its place.
  virtual void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                    M3dView::DisplayStatus status);

  virtual bool isBounded() const;

  static void* creator();

  // Instances come from the module's own allocator and go back to it through the virtual
  // destructor. Neither throws, so the module needs none of the compiler's exception runtime.
  static void* operator new(std::size_t size, const std::nothrow_t&) VISTREL_NOTHROW;
  static void operator delete(void* instance) VISTREL_NOTHROW;
  static void operator delete(void* instance, const std::nothrow_t&) VISTREL_NOTHROW;
  // Creates and adds the attributes; returns the first failing status, else success.
  static MStatus initialize();

  static MTypeId id;

  static MObject cameraMatrix;
  static MObject nearClip;
  static MObject farClip;
  static MObject horizontalFilmAperture;
  static MObject verticalFilmAperture;
  static MObject focalLength;
  // The rest of the camera, as the host's camera and defaultResolution name it.
  static MObject filmFit;
  static MObject deviceAspectRatio;
  static MObject lensSqueezeRatio;
  static MObject horizontalFilmOffset;
  static MObject verticalFilmOffset;
  static MObject cameraScale;
  static MObject orthographic;
  static MObject orthographicWidth;
  // Display options.
  static MObject farDisplayLimit;
  static MObject faceColor;
  static MObject faceOpacity;
  // The camera's depth of field, fed like the lens.
  static MObject focusDistance;
  static MObject fStop;
  // What the frustum shows and when; each default draws what the options above draw.
  static MObject showFocus;
  static MObject circleOfConfusion;
  static MObject selectedOnly;
  static MObject hideInOwnView;
  static MObject lineWidth;
  static MObject useEdgeColor;
  static MObject edgeColor;
  static MObject showLabel;
};

// The camera values a node draws from, read from its plugs at the current time as draw reads
// them: a read that fails leaves the identity matrix, zero or the lens default, and the clipping
// distances are those a single-precision attribute would hold.
void readNodeFrustum(const MObject& node, MMatrix& matrix, FrustumInputs& inputs,
                     FrustumLens& lens);

// The eight corners the node draws, near0..near3 then far0..far3 (farDisplayLimit applied), in
// world space: each local corner through the camera matrix by the host's point product, as draw
// computes it before it takes the points into the node's own space.
void nodeWorldCorners(const MObject& node, double corners[8][3]);

#endif

// Function set for a camera shape: its film back, lens, clipping planes and the frustum they
// give. The frustum queries work in the camera's own space.
#ifndef _MFnCamera
#define _MFnCamera

#include <maya/MFnDagNode.h>
#include <maya/MObject.h>
#include <maya/MPoint.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

// Reads and edits a camera's settings and derives its view from them. A caller attaches the set to
// an object or path, or makes a camera with create, then sets the film back, lens and clipping
// values; the frustum and matrix queries turn these into bounds and projections. Film apertures
// are in inches, focal length in millimetres and fields of view in radians. A frustum or matrix
// fetched earlier does not follow a later setter, so query again after a change.
class MDGContext;
class MDagPath;
class MFloatMatrix;
class MVector;

class OPENMAYA_EXPORT MFnCamera : public MFnDagNode {
  // The minimal macro declares no constructors, so the class lists its own, including the one that
  // takes a path.
  declareMinimalMFn(MFnCamera)
      // Out of line, unlike declareMFn's.
      MFnCamera();
  MFnCamera(MObject& object, MStatus* ReturnStatus = NULL);
  MFnCamera(const MObject& object, MStatus* ReturnStatus = NULL);
  // Use a path when working in MSpace::kWorld: an instanced camera has several world positions,
  // and an object alone does not say which is meant.
  MFnCamera(const MDagPath& object, MStatus* ReturnStatus = NULL);

  // Says which film dimension is matched to the window when their aspect ratios differ. kInvalid
  // is the last enumerator, 4, and names no fit.
  enum FilmFit { kFillFilmFit, kHorizontalFilmFit, kVerticalFilmFit, kOverscanFilmFit, kInvalid };
  // The order matters because the two steps do not commute. Take the point (1,0), a 90 degree roll
  // and a shift of (1,0): rotating first gives (0,1), then (1,1); shifting first gives (2,0), then
  // (0,2).
  enum RollOrder { kRotateTranslate, kTranslateRotate };

  MObject create(MStatus* ReturnStatus = NULL);
  MObject create(MObject& parent, MStatus* ReturnStatus = NULL);
  MPoint eyePoint(MSpace::Space = MSpace::kObject, MStatus* ReturnStatus = NULL) const;
  MVector viewDirection(MSpace::Space = MSpace::kObject, MStatus* ReturnStatus = NULL) const;
  MVector upDirection(MSpace::Space = MSpace::kObject, MStatus* ReturnStatus = NULL) const;
  MVector rightDirection(MSpace::Space = MSpace::kObject, MStatus* ReturnStatus = NULL) const;
  // Lies centerOfInterest() units from the eye along the view direction. With the eye at (0,0,5),
  // looking down -Z, a distance of 5 gives the origin.
  MPoint centerOfInterestPoint(MSpace::Space = MSpace::kObject, MStatus* ReturnStatus = NULL) const;
  MStatus set(const MPoint& wsEyeLocation, const MVector& wsViewDirection,
              const MVector& wsUpDirection, double horizFieldOfView, double aspectRatio);
  MStatus setEyePoint(const MPoint&, MSpace::Space = MSpace::kObject);
  MStatus setCenterOfInterestPoint(const MPoint&, MSpace::Space = MSpace::kObject);
  bool hasSamePerspective(const MDagPath&, MStatus* ReturnStatus = NULL);
  // Copies from the camera at the given path into this one.
  MStatus copyViewFrom(const MDagPath&);
  // The parameter is really a pointer, so the compiler does not check the size; the caller must
  // supply room for four points.
  MStatus getFilmFrustum(double distance, MPoint clipPlane[4]) const;
  MStatus getFilmFrustum(double distance, double& hSize, double& vSize, double& hOffset,
                         double& vOffset) const;
  MStatus getPortFieldOfView(int width, int height, double& horizontalFOV,
                             double& verticalFOV) const;
  // windowAspect is width over height. Divide as doubles: 640.0 / 480 gives 1.333, while the
  // integer division 640 / 480 gives 1. The four bounds suit glFrustum, or glOrtho for an
  // orthographic camera.
  MStatus getViewingFrustum(double windowAspect, double& left, double& right, double& bottom,
                            double& top, bool applyOverscan = false,
                            bool applySqueeze = false) const;
  MStatus getRenderingFrustum(double windowAspect, double& left, double& right, double& bottom,
                              double& top) const;
  MFloatMatrix projectionMatrix(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 600
  MFloatMatrix projectionMatrix(MDGContext&, MStatus* ReturnStatus = NULL) const;
#endif
  MStatus setHorizontalFilmAperture(double);
  double horizontalFilmAperture(MStatus* ReturnStatus = NULL) const;
  MStatus setVerticalFilmAperture(double);
  double verticalFilmAperture(MStatus* ReturnStatus = NULL) const;
  MStatus getFilmApertureLimits(double& min, double& max) const;
  // The ratio is horizontal over vertical aperture: 1.5 by 1.0 inches gives 1.5.
  MStatus setAspectRatio(double);
  double aspectRatio(MStatus* ReturnStatus = NULL) const;
  MStatus getAspectRatioLimits(double& min, double& max) const;
  MStatus setVerticalLock(bool);
  bool isVerticalLock(MStatus* ReturnStatus = NULL) const;
  double horizontalFilmOffset(MStatus* ReturnStatus = NULL) const;
  MStatus setHorizontalFilmOffset(double);
  double verticalFilmOffset(MStatus* ReturnStatus = NULL) const;
  MStatus setVerticalFilmOffset(double);
  MStatus setFilmFit(FilmFit);
  FilmFit filmFit(MStatus* ReturnStatus = NULL) const;
  MStatus setFilmFitOffset(double);
  double filmFitOffset(MStatus* ReturnStatus = NULL) const;
  MStatus setOverscan(double);
  double overscan(MStatus* ReturnStatus = NULL) const;
  MStatus setHorizontalRollPivot(double);
  double horizontalRollPivot(MStatus* ReturnStatus = NULL) const;
  MStatus setVerticalRollPivot(double);
  double verticalRollPivot(MStatus* ReturnStatus = NULL) const;
  MStatus setFilmRollValue(double);
  double filmRollValue(MStatus* ReturnStatus = NULL) const;
  MStatus setFilmRollOrder(RollOrder);
  RollOrder filmRollOrder(MStatus* ReturnStatus = NULL) const;
  MStatus setPreScale(double);
  double preScale(MStatus* ReturnStatus = NULL) const;
  MStatus setPostScale(double);
  double postScale(MStatus* ReturnStatus = NULL) const;
  MStatus setFilmTranslateH(double);
  double filmTranslateH(MStatus* ReturnStatus = NULL) const;
  MStatus setFilmTranslateV(double);
  double filmTranslateV(MStatus* ReturnStatus = NULL) const;
  // Carries the film roll, film translate and pre and post scale, which act on the image after
  // projection; projectionMatrix alone does not describe a camera that uses them.
  MFloatMatrix postProjectionMatrix(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 600
  MFloatMatrix postProjectionMatrix(MDGContext&, MStatus* ReturnStatus = NULL) const;
#endif
  MStatus setDisplayFilmGate(bool);
  bool isDisplayFilmGate(MStatus* ReturnStatus = NULL) const;
  // Tied to aperture and focal length by fov = 2 * atan(aperture * 25.4 / (2 * focal)). A film 36
  // mm wide with a 35 mm lens gives 2 * atan(36 / 70), about 0.95 radians or 54.4 degrees. Read
  // the related values again after changing one of them.
  MStatus setHorizontalFieldOfView(double);
  double horizontalFieldOfView(MStatus* ReturnStatus = NULL) const;
  MStatus setVerticalFieldOfView(double);
  double verticalFieldOfView(MStatus* ReturnStatus = NULL) const;
  MStatus setFocalLength(double);
  double focalLength(MStatus* ReturnStatus = NULL) const;
  MStatus getFocalLengthLimits(double& min, double& max) const;
  MStatus setLensSqueezeRatio(double);
  double lensSqueezeRatio(MStatus* ReturnStatus = NULL) const;
  MStatus setClippingPlanes(bool);
  bool isClippingPlanes(MStatus* ReturnStatus = NULL) const;
  MStatus setNearClippingPlane(double dNear);
  double nearClippingPlane(MStatus* ReturnStatus = NULL) const;
  MStatus setFarClippingPlane(double dFar);
  double farClippingPlane(MStatus* ReturnStatus = NULL) const;
  // Moves both planes in one call. Going from 0.1 and 100 to 200 and 1000 with the single setters,
  // near first, would leave near at 200 beyond far at 100 for a moment.
  MStatus setNearFarClippingPlanes(double dNear, double dFar);
  MStatus setDepthOfField(bool);
  bool isDepthOfField(MStatus* ReturnStatus = NULL) const;
  MStatus setFStop(double);
  double fStop(MStatus* ReturnStatus = NULL) const;
  MStatus setFocusDistance(double);
  double focusDistance(MStatus* ReturnStatus = NULL) const;
  MStatus setNearFocusDistance(double);
  double nearFocusDistance(MStatus* ReturnStatus = NULL) const;
  MStatus setFarFocusDistance(double);
  double farFocusDistance(MStatus* ReturnStatus = NULL) const;
  // Derives the near and far focus distances from the lens settings, so set the f-stop and focus
  // distance first.
  MStatus computeDepthOfField();
  MStatus computeDepthOfField(double nearLimit);
  MStatus setMotionBlur(bool);
  bool isMotionBlur(MStatus* ReturnStatus = NULL) const;
  MStatus setShutterAngle(double);
  double shutterAngle(MStatus* ReturnStatus = NULL) const;
  MStatus setCenterOfInterest(double);
  double centerOfInterest(MStatus* ReturnStatus = NULL) const;
  MStatus setIsOrtho(bool);
  MStatus setIsOrtho(bool orthoState, double useDist);
  bool isOrtho(MStatus* ReturnStatus = NULL) const;
  // An orthographic view takes its size from this width, not from the field of view.
  MStatus setOrthoWidth(double);
  double orthoWidth(MStatus* ReturnStatus = NULL) const;
  MStatus setCameraScale(double);
  double cameraScale(MStatus* ReturnStatus = NULL) const;
  MStatus setStereo(bool);
  bool isStereo(MStatus* ReturnStatus = NULL) const;
  MStatus setParallelView(bool);
  bool isParallelView(MStatus* ReturnStatus = NULL) const;
  MStatus setEyeOffset(double);
  double eyeOffset(MStatus* ReturnStatus = NULL) const;
  MStatus setTumblePivot(const MPoint&);
  MPoint tumblePivot(MStatus* ReturnStatus = NULL) const;
};

#endif

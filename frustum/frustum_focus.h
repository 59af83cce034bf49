// Frustum focus: where a camera focuses and how deep its sharp zone is, as rectangles across the
// frustum.
//
// Conventions. Those of frustum_geometry.h and frustum_lens.h: camera space looks along -z, +x
// right, +y up, corners 0 = (right, top), 1 = (left, top), 2 = (left, bottom), 3 = (right,
// bottom). Distances (the focus distance, the clips, the limits) are in the internal unit,
// centimetres; the focal length and the circle of confusion in millimetres, as the camera has
// them. The focal length is the physical lens: cameraScale changes the rectangles' extents, as it
// does the frustum's, but not the limits.
//
// Depth of field, by the standard thin-lens formulas, with f = focalLength / 10 and
// c = circleOfConfusion / 10 (cm), N = fStop and s = focusDistance:
//   hyperfocal distance H = f * f / (N * c) + f,
//   near limit = s * (H - f) / (H + s - 2 * f),
//   far limit  = s * (H - f) / (H - s) when s < H, otherwise unbounded.
// Worked by hand: 35 mm at f/5.6 with c = 0.03 mm focused at 500 cm gives H = 12.25 / 0.0168 +
// 3.5 = 732.67 cm, near = 500 * 729.17 / 1225.67 = 297.46 cm, far = 500 * 729.17 / 232.67 =
// 1566.98 cm.
//
// A focal length, f-stop or circle of confusion that is not a positive number, or a focus distance
// not beyond the focal length (no image forms there), has no limits: Range then draws the plane
// only. Each rectangle is the frustum's cross-section at its distance
// (computeLocalLensRectangle), drawn only where it lies between the drawn near rectangle and the
// drawn far one (the far clip or the far display limit), both included; an unbounded far limit
// is not drawn. An orthographic camera's rectangles are its box's cross-sections. Compiles as
// C++98.
#ifndef VISTREL_FRUSTUM_FOCUS_H
#define VISTREL_FRUSTUM_FOCUS_H

#include "frustum_geometry.h"
#include "frustum_lens.h"

// The node's showFocus values; any other value draws nothing.
enum FrustumShowFocus {
  kFrustumShowFocusOff = 0,
  kFrustumShowFocusPlane = 1,
  kFrustumShowFocusRange = 2
};

struct FrustumFocus {
  int showFocus;
  double focusDistance;  // cm
  double fStop;
  double circleOfConfusion;  // mm
};

// Off, 5 cm, f/5.6, 0.03 mm: the host camera's focusDistance and fStop defaults.
FrustumFocus defaultFrustumFocus();

struct FrustumDepthOfField {
  bool hasLimits;     // false: only the plane is known (see above)
  double hyperfocal;  // cm
  double nearLimit;   // cm
  bool farUnbounded;  // the focus is at or beyond the hyperfocal distance
  double farLimit;    // cm; not set when unbounded
};

FrustumDepthOfField computeDepthOfField(double focalLength, const FrustumFocus& focus);

// At most three rectangles: the focus plane, then the near limit, then the far limit, those that
// are drawn, in that order.
const int kFrustumMaxFocusRectangles = 3;

struct FrustumFocusRectangles {
  int count;
  double corners[kFrustumMaxFocusRectangles][4][4];
};

// In camera space. local is computeLocalLensPoints(inputs, lens): its near and far rectangles
// are the bounds the focus rectangles must lie between.
FrustumFocusRectangles computeLocalFocusRectangles(const FrustumInputs& inputs,
                                                   const FrustumLens& lens,
                                                   const FrustumPoints& local,
                                                   const FrustumFocus& focus);

#endif

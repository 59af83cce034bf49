#include "frustum_focus.h"

#include "stored_double.h"

namespace {

const double kMillimetresPerCentimetre = 10.0;

// Adds the cross-section at distance when it lies between the drawn near and far rectangles.
// A distance that is not a number fails both comparisons and is not drawn.
void addRectangle(const FrustumInputs& inputs, const FrustumLens& lens, double nearDraw,
                  double farDraw, double distance, FrustumFocusRectangles& out) {
  if (!(distance >= nearDraw && distance <= farDraw)) {
    return;
  }
  computeLocalLensRectangle(inputs, lens, distance, out.corners[out.count]);
  ++out.count;
}

}  // namespace

FrustumFocus defaultFrustumFocus() {
  FrustumFocus focus;
  focus.showFocus = kFrustumShowFocusOff;
  focus.focusDistance = 5.0;
  focus.fStop = 5.6;
  focus.circleOfConfusion = 0.03;
  return focus;
}

FrustumDepthOfField computeDepthOfField(double focalLength, const FrustumFocus& focus) {
  FrustumDepthOfField dof;
  dof.hasLimits = false;
  dof.hyperfocal = 0.0;
  dof.nearLimit = 0.0;
  dof.farUnbounded = false;
  dof.farLimit = 0.0;
  const double n = focus.fStop;
  if (!(focalLength > 0.0 && n > 0.0 && focus.circleOfConfusion > 0.0)) {
    return dof;
  }
  const double f = StoredDouble(focalLength) / kMillimetresPerCentimetre;
  const double c = StoredDouble(focus.circleOfConfusion) / kMillimetresPerCentimetre;
  const double s = focus.focusDistance;
  // Nearer than its focal length a lens forms no image: the formulas would swap the limits.
  if (!(s > f)) {
    return dof;
  }
  dof.hasLimits = true;
  dof.hyperfocal = (StoredDouble(f) * f) / (StoredDouble(n) * c) + f;
  const double h = dof.hyperfocal;
  const double sharp = StoredDouble(s) * (StoredDouble(h) - f);
  dof.nearLimit = StoredDouble(sharp) / ((StoredDouble(h) + s) - StoredDouble(2.0) * f);
  if (s < h) {
    dof.farLimit = StoredDouble(sharp) / (StoredDouble(h) - s);
  } else {
    dof.farUnbounded = true;
  }
  return dof;
}

FrustumFocusRectangles computeLocalFocusRectangles(const FrustumInputs& inputs,
                                                   const FrustumLens& lens,
                                                   const FrustumPoints& local,
                                                   const FrustumFocus& focus) {
  FrustumFocusRectangles out;
  out.count = 0;
  if (focus.showFocus != kFrustumShowFocusPlane && focus.showFocus != kFrustumShowFocusRange) {
    return out;
  }
  // The drawn rectangles' depths, margins and far display limit included.
  const double nearDraw = -local.near0[2];
  const double farDraw = -local.far0[2];
  addRectangle(inputs, lens, nearDraw, farDraw, focus.focusDistance, out);
  if (focus.showFocus != kFrustumShowFocusRange) {
    return out;
  }
  const FrustumDepthOfField dof = computeDepthOfField(inputs.focalLength, focus);
  if (!dof.hasLimits) {
    return out;
  }
  addRectangle(inputs, lens, nearDraw, farDraw, dof.nearLimit, out);
  if (!dof.farUnbounded) {
    addRectangle(inputs, lens, nearDraw, farDraw, dof.farLimit, out);
  }
  return out;
}

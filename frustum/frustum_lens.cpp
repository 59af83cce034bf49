#include "frustum_lens.h"

#include "stored_double.h"

namespace {

const double kClipMargin = 0.001;
const double kHalf = 0.5;
const double kMillimetresToInches = 0.03937;

// One axis of the rendered rectangle: its centre and half size.
struct Span {
  double centre;
  double half;
};

struct Rectangle {
  Span x;
  Span y;
};

void setPoint(double p[4], double x, double y, double z) {
  p[0] = x;
  p[1] = y;
  p[2] = z;
  p[3] = 1.0;
}

// The drawn extents are single precision by design; the round trip must survive optimization.
double roundToSingle(double value) {
  return static_cast<double>(static_cast<float>(value));
}

bool keepsWidth(int filmFit, double filmAspect, double deviceAspect) {
  switch (filmFit) {
    case kFrustumFilmFitHorizontal:
      return true;
    case kFrustumFilmFitVertical:
      return false;
    case kFrustumFilmFitOverscan:
      return filmAspect > deviceAspect;
    default:
      return filmAspect < deviceAspect;
  }
}

Rectangle renderedRectangle(const FrustumInputs& in, const FrustumLens& lens) {
  double width = StoredDouble(in.horizontalFilmAperture) * lens.lensSqueezeRatio;
  double height = in.verticalFilmAperture;
  double centreX = lens.horizontalFilmOffset;
  double centreY = lens.verticalFilmOffset;
  if (lens.orthographic) {
    width = lens.orthographicWidth;
    height = lens.orthographicWidth;
    centreX = 0.0;
    centreY = 0.0;
  }
  const double device = lens.deviceAspectRatio;
  if (device > 0.0) {
    if (keepsWidth(lens.filmFit, StoredDouble(width) / height, device)) {
      height = StoredDouble(width) / device;
    } else {
      width = StoredDouble(height) * device;
    }
  }
  Rectangle r;
  r.x.centre = centreX;
  r.x.half = StoredDouble(width) * kHalf;
  r.y.centre = centreY;
  r.y.half = StoredDouble(height) * kHalf;
  return r;
}

// Corner extents along one axis at one distance: plus is the right (top) edge, minus the left
// (bottom) one. Without an offset the pair is symmetric, negated after rounding as it always was.
void extents(const Span& span, bool orthographic, double distance, double lensDepth, double& plus,
             double& minus) {
  if (orthographic) {
    plus = roundToSingle(span.half);
    minus = -plus;
    return;
  }
  if (span.centre == 0.0) {
    plus = roundToSingle(StoredDouble(distance) * (StoredDouble(span.half) / lensDepth));
    minus = -plus;
    return;
  }
  plus =
      roundToSingle(StoredDouble(distance) * ((StoredDouble(span.centre) + span.half) / lensDepth));
  minus =
      roundToSingle(StoredDouble(distance) * ((StoredDouble(span.centre) - span.half) / lensDepth));
}

}  // namespace

FrustumLens defaultFrustumLens() {
  FrustumLens lens;
  lens.filmFit = kFrustumFilmFitFill;
  lens.deviceAspectRatio = 0.0;
  lens.lensSqueezeRatio = 1.0;
  lens.horizontalFilmOffset = 0.0;
  lens.verticalFilmOffset = 0.0;
  lens.cameraScale = 1.0;
  lens.orthographic = false;
  lens.orthographicWidth = 30.0;
  lens.farDisplayLimit = 0.0;
  return lens;
}

FrustumFilmRectangle computeFilmRectangle(const FrustumInputs& inputs, const FrustumLens& lens) {
  const Rectangle r = renderedRectangle(inputs, lens);
  FrustumFilmRectangle film;
  film.right = StoredDouble(r.x.centre) + r.x.half;
  film.left = StoredDouble(r.x.centre) - r.x.half;
  film.top = StoredDouble(r.y.centre) + r.y.half;
  film.bottom = StoredDouble(r.y.centre) - r.y.half;
  return film;
}

FrustumPoints computeLocalLensPoints(const FrustumInputs& in, const FrustumLens& lens) {
  double farClip = in.farClip;
  if (lens.farDisplayLimit > 0.0 && lens.farDisplayLimit < farClip) {
    // Never nearer than the near clip: the far rectangle stays beyond the near one. A near clip
    // that is not a number leaves the limit, as it leaves the far clip without one.
    farClip = lens.farDisplayLimit <= in.nearClip ? in.nearClip : lens.farDisplayLimit;
  }
  const double nearDraw = StoredDouble(in.nearClip) - kClipMargin;
  const double farDraw = StoredDouble(farClip) + kClipMargin;
  const double lensDepth = (StoredDouble(in.focalLength) / lens.cameraScale) * kMillimetresToInches;
  const Rectangle r = renderedRectangle(in, lens);

  double farRight, farLeft, farTop, farBottom, nearRight, nearLeft, nearTop, nearBottom;
  extents(r.x, lens.orthographic, farDraw, lensDepth, farRight, farLeft);
  extents(r.y, lens.orthographic, farDraw, lensDepth, farTop, farBottom);
  extents(r.x, lens.orthographic, nearDraw, lensDepth, nearRight, nearLeft);
  extents(r.y, lens.orthographic, nearDraw, lensDepth, nearTop, nearBottom);

  FrustumPoints local;
  setPoint(local.eye, 0.0, 0.0, 0.0);
  setPoint(local.far0, farRight, farTop, -farDraw);
  setPoint(local.far1, farLeft, farTop, -farDraw);
  setPoint(local.far2, farLeft, farBottom, -farDraw);
  setPoint(local.far3, farRight, farBottom, -farDraw);
  setPoint(local.near0, nearRight, nearTop, -nearDraw);
  setPoint(local.near1, nearLeft, nearTop, -nearDraw);
  setPoint(local.near2, nearLeft, nearBottom, -nearDraw);
  setPoint(local.near3, nearRight, nearBottom, -nearDraw);
  return local;
}

FrustumPoints computeLensFrustumPoints(const FrustumInputs& inputs, const FrustumLens& lens) {
  const FrustumPoints local = computeLocalLensPoints(inputs, lens);
  const double(*m)[4] = inputs.cameraMatrix;
  FrustumPoints world;
  transformFrustumPoint(local.eye, m, world.eye);
  transformFrustumPoint(local.far0, m, world.far0);
  transformFrustumPoint(local.far1, m, world.far1);
  transformFrustumPoint(local.far2, m, world.far2);
  transformFrustumPoint(local.far3, m, world.far3);
  transformFrustumPoint(local.near0, m, world.near0);
  transformFrustumPoint(local.near1, m, world.near1);
  transformFrustumPoint(local.near2, m, world.near2);
  transformFrustumPoint(local.near3, m, world.near3);
  return world;
}

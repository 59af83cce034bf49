#include "frustum_lens.h"

#include "frustum_arithmetic.h"
#include "stored_double.h"

namespace {

// One axis of the rendered rectangle: its centre and half size.
struct Span {
  double centre;
  double half;
};

struct Rectangle {
  Span x;
  Span y;
};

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

// One axis's two edges as the corners need them: for a perspective camera their tangents, which
// each distance multiplies; for an orthographic one the edges themselves, at any distance, as
// the host's camera has them: cameraScale * (offset +- half). Without an offset the pair is
// symmetric: the minus extent is the plus one negated after rounding, as it always was.
struct Edges {
  double plus;
  double minus;
  bool symmetric;
};

Edges edgesOf(const Span& span, const FrustumLens& lens, double lensDepth) {
  Edges edges;
  edges.symmetric = span.centre == 0.0;
  edges.minus = 0.0;
  if (lens.orthographic && edges.symmetric) {
    edges.plus = StoredDouble(span.half) * lens.cameraScale;
  } else if (lens.orthographic) {
    edges.plus = (StoredDouble(span.centre) + span.half) * lens.cameraScale;
    edges.minus = (StoredDouble(span.centre) - span.half) * lens.cameraScale;
  } else if (edges.symmetric) {
    edges.plus = StoredDouble(span.half) / lensDepth;
  } else {
    edges.plus = (StoredDouble(span.centre) + span.half) / lensDepth;
    edges.minus = (StoredDouble(span.centre) - span.half) / lensDepth;
  }
  return edges;
}

// Corner extents along one axis at one distance: plus is the right (top) edge, minus the left
// (bottom) one, in single precision.
void extents(const Edges& edges, bool orthographic, double distance, double& plus, double& minus) {
  plus = roundToSingle(orthographic ? edges.plus : double(StoredDouble(distance) * edges.plus));
  if (edges.symmetric) {
    minus = -plus;
  } else {
    minus =
        roundToSingle(orthographic ? edges.minus : double(StoredDouble(distance) * edges.minus));
  }
}

// Both axes' edges of one camera, as every rectangle of its frustum uses them.
struct CornerEdges {
  Edges x;
  Edges y;
  bool orthographic;
};

CornerEdges cornerEdgesOf(const FrustumInputs& in, const FrustumLens& lens) {
  const double lensDepth = (StoredDouble(in.focalLength) / lens.cameraScale) * kMillimetresToInches;
  const Rectangle r = renderedRectangle(in, lens);
  CornerEdges edges;
  edges.x = edgesOf(r.x, lens, lensDepth);
  edges.y = edgesOf(r.y, lens, lensDepth);
  edges.orthographic = lens.orthographic;
  return edges;
}

// The four corners of the cross-section at one distance, at depth -distance.
void setRectangle(const CornerEdges& edges, double distance, double c0[4], double c1[4],
                  double c2[4], double c3[4]) {
  double right, left, top, bottom;
  extents(edges.x, edges.orthographic, distance, right, left);
  extents(edges.y, edges.orthographic, distance, top, bottom);
  setPoint(c0, right, top, -distance);
  setPoint(c1, left, top, -distance);
  setPoint(c2, left, bottom, -distance);
  setPoint(c3, right, bottom, -distance);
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

FrustumPoints computeLocalLensPoints(const FrustumInputs& in, const FrustumLens& lens) {
  double farClip = in.farClip;
  if (lens.farDisplayLimit > 0.0 && lens.farDisplayLimit < farClip) {
    // Never nearer than the near clip: the far rectangle stays beyond the near one. A near clip
    // that is not a number leaves the limit, as it leaves the far clip without one.
    farClip = lens.farDisplayLimit <= in.nearClip ? in.nearClip : lens.farDisplayLimit;
  }
  const double nearDraw = StoredDouble(in.nearClip) - kClipMargin;
  const double farDraw = StoredDouble(farClip) + kClipMargin;
  const CornerEdges edges = cornerEdgesOf(in, lens);

  FrustumPoints local;
  setPoint(local.eye, 0.0, 0.0, 0.0);
  setRectangle(edges, farDraw, local.far0, local.far1, local.far2, local.far3);
  setRectangle(edges, nearDraw, local.near0, local.near1, local.near2, local.near3);
  return local;
}

void computeLocalLensRectangle(const FrustumInputs& inputs, const FrustumLens& lens,
                               double distance, double corners[4][4]) {
  setRectangle(cornerEdgesOf(inputs, lens), distance, corners[0], corners[1], corners[2],
               corners[3]);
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

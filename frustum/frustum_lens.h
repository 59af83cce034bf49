// Frustum lens: the part of the film a camera renders, and how far the frustum is drawn.
//
// Conventions. Those of frustum_geometry.h: camera space looks along -z, +x right, +y up, corners
// 0 = (right, top), 1 = (left, top), 2 = (left, bottom), 3 = (right, bottom). Film apertures
// and film offsets are in inches on the film, the focal length in millimetres, distances and the
// orthographic width in scene units (an orthographic camera has no lens: the host adds its film
// offset to the width's half as it stands).
//
// The rendered rectangle on the film, in inches:
// - film W = horizontalFilmAperture * lensSqueezeRatio, H = verticalFilmAperture (an
//   orthographic camera: W = H = orthographicWidth);
// - with deviceAspectRatio D > 0 the gate is fitted to it. With A = W / H, the width is kept for
//   Horizontal, for Fill when A < D and for Overscan when A > D (Wr = W, Hr = W / D); otherwise
//   the height is kept (Hr = H, Wr = H * D). Without a positive D, Wr = W and Hr = H;
// - centred on the film offset: right = hfo + Wr / 2, left = hfo - Wr / 2, top = vfo + Hr / 2,
//   bottom = vfo - Hr / 2.
// A perspective corner extent is distance * (edge / ((focalLength / cameraScale) * 0.03937)),
// rounded to single precision; an orthographic one is cameraScale * edge, rounded, at any
// distance: the host's orthographic window, cameraScale * (offset +- 0.5 * aperture), with the
// orthographic width for the aperture.
// A film offset of exactly zero leaves today's symmetric arithmetic (the left and bottom extents
// are the negated right and top ones), so signed zeros and not-a-numbers come out as before.
//
// farDisplayLimit > 0 and below farClip draws the far rectangle at the limit instead of the far
// clip; a limit at or below nearClip draws it at nearClip, just beyond the near rectangle (a
// nearClip that is not a number leaves the limit).
// Inputs are not validated: non-finite values flow through the arithmetic. Compiles as C++98.
#ifndef VISTREL_FRUSTUM_LENS_H
#define VISTREL_FRUSTUM_LENS_H

#include "frustum_geometry.h"

// The host camera's filmFit values; any other value fits as Fill.
enum FrustumFilmFit {
  kFrustumFilmFitFill = 0,
  kFrustumFilmFitHorizontal = 1,
  kFrustumFilmFitVertical = 2,
  kFrustumFilmFitOverscan = 3
};

struct FrustumLens {
  int filmFit;
  double deviceAspectRatio;  // 0 (or not positive): no render resolution, the film gate
  double lensSqueezeRatio;
  double horizontalFilmOffset;
  double verticalFilmOffset;
  double cameraScale;
  bool orthographic;
  double orthographicWidth;
  double farDisplayLimit;  // 0 (or not positive): to the far clip
};

// Fill, no resolution, squeeze 1, no offset, scale 1, perspective, width 30, no limit: with these
// the points equal computeLocalFrustumPoints' bit for bit.
FrustumLens defaultFrustumLens();

// The nine points in camera space (cameraMatrix is ignored). An orthographic eye is the origin,
// as for a perspective camera; the drawing does not use it (frustum_draw.h).
FrustumPoints computeLocalLensPoints(const FrustumInputs& inputs, const FrustumLens& lens);

// The frustum's cross-section at one distance in camera space: corners 0 to 3 at depth -distance,
// with the extents and rounding that the near and far rectangles have at theirs.
void computeLocalLensRectangle(const FrustumInputs& inputs, const FrustumLens& lens,
                               double distance, double corners[4][4]);

// The world-space points: the local points, each transformed by inputs.cameraMatrix.
FrustumPoints computeLensFrustumPoints(const FrustumInputs& inputs, const FrustumLens& lens);

#endif

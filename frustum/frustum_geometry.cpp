#include "frustum_geometry.h"

#include "frustum_arithmetic.h"
#include "stored_double.h"

FrustumPoints computeLocalFrustumPoints(const FrustumInputs& in) {
  const double nearDraw = StoredDouble(in.nearClip) - kClipMargin;
  const double farDraw = StoredDouble(in.farClip) + kClipMargin;
  const double tanX = (StoredDouble(in.horizontalFilmAperture) * kHalf) /
                      (StoredDouble(in.focalLength) * kMillimetresToInches);
  const double tanY = (StoredDouble(in.verticalFilmAperture) * kHalf) /
                      (StoredDouble(in.focalLength) * kMillimetresToInches);

  const double farHalfW = roundToSingle(StoredDouble(farDraw) * tanX);
  const double farHalfH = roundToSingle(StoredDouble(farDraw) * tanY);
  const double nearHalfW = roundToSingle(StoredDouble(nearDraw) * tanX);
  const double nearHalfH = roundToSingle(StoredDouble(nearDraw) * tanY);

  FrustumPoints local;
  setPoint(local.eye, 0.0, 0.0, 0.0);
  setPoint(local.far0, +farHalfW, +farHalfH, -farDraw);
  setPoint(local.far1, -farHalfW, +farHalfH, -farDraw);
  setPoint(local.far2, -farHalfW, -farHalfH, -farDraw);
  setPoint(local.far3, +farHalfW, -farHalfH, -farDraw);
  setPoint(local.near0, +nearHalfW, +nearHalfH, -nearDraw);
  setPoint(local.near1, -nearHalfW, +nearHalfH, -nearDraw);
  setPoint(local.near2, -nearHalfW, -nearHalfH, -nearDraw);
  setPoint(local.near3, +nearHalfW, -nearHalfH, -nearDraw);
  return local;
}

void transformFrustumPoint(const double p[4], const double m[4][4], double out[4]) {
  double result[4];
  for (int j = 0; j < 4; ++j) {
    result[j] = StoredDouble(p[0]) * m[0][j] + StoredDouble(p[1]) * m[1][j] +
                StoredDouble(p[2]) * m[2][j] + StoredDouble(p[3]) * m[3][j];
  }
  for (int j = 0; j < 4; ++j) {
    out[j] = result[j];
  }
}

FrustumPoints computeFrustumPoints(const FrustumInputs& inputs) {
  const FrustumPoints local = computeLocalFrustumPoints(inputs);
  FrustumPoints world;
  transformFrustumPoint(local.eye, inputs.cameraMatrix, world.eye);
  transformFrustumPoint(local.far0, inputs.cameraMatrix, world.far0);
  transformFrustumPoint(local.far1, inputs.cameraMatrix, world.far1);
  transformFrustumPoint(local.far2, inputs.cameraMatrix, world.far2);
  transformFrustumPoint(local.far3, inputs.cameraMatrix, world.far3);
  transformFrustumPoint(local.near0, inputs.cameraMatrix, world.near0);
  transformFrustumPoint(local.near1, inputs.cameraMatrix, world.near1);
  transformFrustumPoint(local.near2, inputs.cameraMatrix, world.near2);
  transformFrustumPoint(local.near3, inputs.cameraMatrix, world.near3);
  return world;
}

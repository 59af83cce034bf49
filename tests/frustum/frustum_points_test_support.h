// What the frustum geometry tests share: the identity camera, the nine points by index (eye,
// far0..far3, near0..near3) with their names, a double's bits, and inputs from camera values.
#ifndef VISTREL_TESTS_FRUSTUM_POINTS_TEST_SUPPORT_H
#define VISTREL_TESTS_FRUSTUM_POINTS_TEST_SUPPORT_H

#include "frustum_geometry.h"
#include "test_camera.h"

#include <cstdint>
#include <cstring>

namespace {

const double kIdentity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

const double* pointAt(const FrustumPoints& p, int i) {
  const double* all[9] = {p.eye,   p.far0,  p.far1,  p.far2, p.far3,
                          p.near0, p.near1, p.near2, p.near3};
  return all[i];
}

const char* const kPointNames[9] = {"eye",   "far0",  "far1",  "far2", "far3",
                                    "near0", "near1", "near2", "near3"};

std::uint64_t bitsOf(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline FrustumInputs inputsFor(const Camera& c, const double m[4][4] = kIdentity) {
  FrustumInputs in;
  std::memcpy(in.cameraMatrix, m, sizeof in.cameraMatrix);
  in.nearClip = c.nearClip;
  in.farClip = c.farClip;
  in.horizontalFilmAperture = c.hfa;
  in.verticalFilmAperture = c.vfa;
  in.focalLength = c.focalLength;
  return in;
}

}  // namespace

#endif

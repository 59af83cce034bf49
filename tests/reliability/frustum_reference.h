// The frustum arithmetic written out once more, straight from its documented steps, so that tests
// and fuzz targets check the library and the node against something other than the library.
//
// Points are numbered eye, far0..far3, near0..near3. Values are compared bit for bit, except that
// any not-a-number equals any other: the arithmetic is deterministic (no contraction, no
// fast-math), so the same steps give the same bits, zeros' signs included.
#ifndef VISTREL_TESTS_FRUSTUM_REFERENCE_H
#define VISTREL_TESTS_FRUSTUM_REFERENCE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace reference {

enum { kEye, kFar0, kFar1, kFar2, kFar3, kNear0, kNear1, kNear2, kNear3, kPointCount };

inline const char* pointName(int index) {
  static const char* const names[kPointCount] = {"eye",   "far0",  "far1",  "far2", "far3",
                                                 "near0", "near1", "near2", "near3"};
  return names[index];
}

struct Camera {
  double matrix[4][4];
  double nearClip;
  double farClip;
  double horizontalFilmAperture;
  double verticalFilmAperture;
  double focalLength;
};

struct Points {
  double p[kPointCount][4];
};

inline Points frustum(const Camera& c) {
  const double nearDraw = c.nearClip - 0.001;
  const double farDraw = c.farClip + 0.001;
  const double tanX = (c.horizontalFilmAperture * 0.5) / (c.focalLength * 0.03937);
  const double tanY = (c.verticalFilmAperture * 0.5) / (c.focalLength * 0.03937);
  // Half extents pass through single precision; the depths do not.
  const double farW = static_cast<float>(farDraw * tanX);
  const double farH = static_cast<float>(farDraw * tanY);
  const double nearW = static_cast<float>(nearDraw * tanX);
  const double nearH = static_cast<float>(nearDraw * tanY);

  // Corner signs: 0 = (+x, +y), 1 = (-x, +y), 2 = (-x, -y), 3 = (+x, -y).
  const double sx[4] = {+1, -1, -1, +1};
  const double sy[4] = {+1, +1, -1, -1};
  double local[kPointCount][4] = {{0, 0, 0, 1}};
  for (int k = 0; k < 4; ++k) {
    const double farPoint[4] = {sx[k] > 0 ? farW : -farW, sy[k] > 0 ? farH : -farH, -farDraw, 1};
    const double nearPoint[4] = {sx[k] > 0 ? nearW : -nearW, sy[k] > 0 ? nearH : -nearH, -nearDraw,
                                 1};
    std::memcpy(local[kFar0 + k], farPoint, sizeof farPoint);
    std::memcpy(local[kNear0 + k], nearPoint, sizeof nearPoint);
  }

  // Row vector times matrix, summed in row order.
  Points world;
  for (int n = 0; n < kPointCount; ++n) {
    for (int j = 0; j < 4; ++j) {
      double sum = local[n][0] * c.matrix[0][j];
      sum = sum + local[n][1] * c.matrix[1][j];
      sum = sum + local[n][2] * c.matrix[2][j];
      sum = sum + local[n][3] * c.matrix[3][j];
      world.p[n][j] = sum;
    }
  }
  return world;
}

inline bool sameDouble(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) {
    return std::isnan(a) && std::isnan(b);
  }
  std::uint64_t ba, bb;
  std::memcpy(&ba, &a, sizeof a);
  std::memcpy(&bb, &b, sizeof b);
  return ba == bb;
}

inline bool sameFloat(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) {
    return std::isnan(a) && std::isnan(b);
  }
  std::uint32_t ba, bb;
  std::memcpy(&ba, &a, sizeof a);
  std::memcpy(&bb, &b, sizeof b);
  return ba == bb;
}

inline std::string describe(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

}  // namespace reference

#endif

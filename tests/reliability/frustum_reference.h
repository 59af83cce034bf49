// The frustum arithmetic written out once more, straight from its documented steps, so that tests
// and fuzz targets check the library and the node against something other than the library.
//
// Points are numbered eye, far0..far3, near0..near3. Values are compared bit for bit, except that
// any not-a-number equals any other: the arithmetic is deterministic (no contraction, no
// fast-math), so the same steps give the same bits, zeros' signs included.
#ifndef VISTREL_TESTS_FRUSTUM_REFERENCE_H
#define VISTREL_TESTS_FRUSTUM_REFERENCE_H

#include <algorithm>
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

// Each local point as a row vector times the camera matrix, summed in row order.
inline Points transformed(const double local[kPointCount][4], const double matrix[4][4]) {
  Points world;
  for (int n = 0; n < kPointCount; ++n) {
    for (int j = 0; j < 4; ++j) {
      double sum = local[n][0] * matrix[0][j];
      sum = sum + local[n][1] * matrix[1][j];
      sum = sum + local[n][2] * matrix[2][j];
      sum = sum + local[n][3] * matrix[3][j];
      world.p[n][j] = sum;
    }
  }
  return world;
}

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

  return transformed(local, c.matrix);
}

// The rest of the camera and the display options, as the node's inputs name them; the defaults
// draw what the six camera values alone draw.
struct Lens {
  int filmFit = 0;  // Fill 0, Horizontal 1, Vertical 2, Overscan 3; any other value is Fill
  double deviceAspectRatio = 0;
  double lensSqueezeRatio = 1;
  double horizontalFilmOffset = 0;
  double verticalFilmOffset = 0;
  double cameraScale = 1;
  bool orthographic = false;
  double orthographicWidth = 30;
  double farDisplayLimit = 0;
  float faceColor[4] = {0.05f, 0.6f, 0.2f, 0.2f};
};

// The face colour component drawn for the value held: between 0 and 1, and one that is not a
// number drawn as the default's (0.05, 0.6, 0.2, opacity 0.2).
inline float drawnFaceColor(const Lens& lens, int component) {
  static const float kDefault[4] = {0.05f, 0.6f, 0.2f, 0.2f};
  const float held = lens.faceColor[component];
  return std::isnan(held) ? kDefault[component] : std::min(std::max(held, 0.0f), 1.0f);
}

// Written from the rules: the film W x H (orthographic: ow x ow) fitted to a positive device
// aspect D, centred on the film offset; a perspective extent is
// distance * (edge / ((fl / cs) * 0.03937)) in single precision, an orthographic one cs * edge
// (the host's window, cs * (offset +- half)); with no offset the negative edge's extent is the
// positive one negated. The far distance is the limit when 0 < limit < far clip, never nearer than
// the near clip.
inline Points frustum(const Camera& c, const Lens& lens) {
  double w =
      lens.orthographic ? lens.orthographicWidth : c.horizontalFilmAperture * lens.lensSqueezeRatio;
  double h = lens.orthographic ? lens.orthographicWidth : c.verticalFilmAperture;
  const double cx = lens.horizontalFilmOffset;
  const double cy = lens.verticalFilmOffset;
  const double d = lens.deviceAspectRatio;
  if (d > 0) {
    const double a = w / h;
    const int fit = lens.filmFit >= 0 && lens.filmFit <= 3 ? lens.filmFit : 0;
    const bool keepWidth = fit == 1 || (fit == 0 && a < d) || (fit == 3 && a > d);
    if (keepWidth) {
      h = w / d;
    } else {
      w = h * d;
    }
  }
  double farClip = c.farClip;
  if (lens.farDisplayLimit > 0 && lens.farDisplayLimit < farClip) {
    farClip = lens.farDisplayLimit <= c.nearClip ? c.nearClip : lens.farDisplayLimit;
  }
  const double nearDraw = c.nearClip - 0.001;
  const double farDraw = farClip + 0.001;
  const double depth = (c.focalLength / lens.cameraScale) * 0.03937;
  // [0] the positive edge, [1] the negative one, per axis and distance.
  const auto extents = [&](double centre, double size, double distance, double out[2]) {
    const double half = size * 0.5;
    if (lens.orthographic && centre == 0) {
      out[0] = static_cast<float>(lens.cameraScale * half);
      out[1] = -out[0];
    } else if (lens.orthographic) {
      out[0] = static_cast<float>(lens.cameraScale * (centre + half));
      out[1] = static_cast<float>(lens.cameraScale * (centre - half));
    } else if (centre == 0) {
      out[0] = static_cast<float>(distance * (half / depth));
      out[1] = -out[0];
    } else {
      out[0] = static_cast<float>(distance * ((centre + half) / depth));
      out[1] = static_cast<float>(distance * ((centre - half) / depth));
    }
  };
  double farX[2], farY[2], nearX[2], nearY[2];
  extents(cx, w, farDraw, farX);
  extents(cy, h, farDraw, farY);
  extents(cx, w, nearDraw, nearX);
  extents(cy, h, nearDraw, nearY);
  // Corner k's side: x positive for 0 and 3, y positive for 0 and 1.
  const int xSide[4] = {0, 1, 1, 0};
  const int ySide[4] = {0, 0, 1, 1};
  double local[kPointCount][4] = {{0, 0, 0, 1}};
  for (int k = 0; k < 4; ++k) {
    const double farPoint[4] = {farX[xSide[k]], farY[ySide[k]], -farDraw, 1};
    const double nearPoint[4] = {nearX[xSide[k]], nearY[ySide[k]], -nearDraw, 1};
    std::memcpy(local[kFar0 + k], farPoint, sizeof farPoint);
    std::memcpy(local[kNear0 + k], nearPoint, sizeof nearPoint);
  }
  return transformed(local, c.matrix);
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

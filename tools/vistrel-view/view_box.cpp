#include "view_box.h"

#include <cmath>

const int kBoxEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

namespace {

const double kPi = 3.14159265358979323846;

void multiply(const double a[3][3], const double b[3][3], double out[3][3]) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
  }
}

}  // namespace

void boxMatrix(const ViewBox& box, double m[4][4]) {
  double c[3];
  double s[3];
  for (int j = 0; j < 3; ++j) {
    const double radians = box.rotation[j] * kPi / 180.0;
    c[j] = std::cos(radians);
    s[j] = std::sin(radians);
  }
  // Row-vector rotations, each turning +x towards +y, +y towards +z or +z towards +x.
  const double rx[3][3] = {{1, 0, 0}, {0, c[0], s[0]}, {0, -s[0], c[0]}};
  const double ry[3][3] = {{c[1], 0, -s[1]}, {0, 1, 0}, {s[1], 0, c[1]}};
  const double rz[3][3] = {{c[2], s[2], 0}, {-s[2], c[2], 0}, {0, 0, 1}};
  double xy[3][3];
  double xyz[3][3];
  multiply(rx, ry, xy);
  multiply(xy, rz, xyz);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      m[i][j] = xyz[i][j];
    }
    m[i][3] = 0;
    m[3][i] = box.centre[i];
  }
  m[3][3] = 1;
}

void boxCorners(const ViewBox& box, double corners[8][3]) {
  double m[4][4];
  boxMatrix(box, m);
  for (int i = 0; i < 8; ++i) {
    const double local[3] = {(i & 1 ? 0.5 : -0.5) * box.size[0], (i & 2 ? 0.5 : -0.5) * box.size[1],
                             (i & 4 ? 0.5 : -0.5) * box.size[2]};
    for (int j = 0; j < 3; ++j) {
      corners[i][j] = local[0] * m[0][j] + local[1] * m[1][j] + local[2] * m[2][j] + m[3][j];
    }
  }
}

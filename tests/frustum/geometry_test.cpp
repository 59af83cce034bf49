#include "frustum_geometry.h"
#include "frustum_points_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

FrustumInputs makeInputs(const double m[4][4], double nearClip, double farClip, double hfa,
                         double vfa, double focalLength) {
  FrustumInputs in;
  std::memcpy(in.cameraMatrix, m, sizeof in.cameraMatrix);
  in.nearClip = nearClip;
  in.farClip = farClip;
  in.horizontalFilmAperture = hfa;
  in.verticalFilmAperture = vfa;
  in.focalLength = focalLength;
  return in;
}

FrustumInputs workedExample() {
  return makeInputs(kIdentity, 0.1, 1000, 1.417, 0.945, 35);
}

bool isSingle(double v) {
  return static_cast<double>(static_cast<float>(v)) == v;
}

TEST(FrustumGeometry, WorkedExample) {
  const FrustumPoints p = computeFrustumPoints(workedExample());
  // Both rectangles open at the tangents 0.7085 / 1.37795 and 0.4725 / 1.37795; the float
  // rounding of the half extents moves the ratios by under 2e-8.
  EXPECT_NEAR(p.far0[0] / 1000.001, 0.51416960, 5e-8) << "horizontal tangent, far";
  EXPECT_NEAR(p.near0[0] / 0.099, 0.51416960, 5e-8) << "horizontal tangent, near";
  EXPECT_NEAR(p.far0[1] / 1000.001, 0.34290069, 5e-8) << "vertical tangent, far";
  EXPECT_NEAR(p.near0[1] / 0.099, 0.34290069, 5e-8) << "vertical tangent, near";

  const double eye[4] = {0, 0, 0, 1};
  const double far0[4] = {514.170, 342.901, -1000.001, 1};
  const double near0[4] = {0.050903, 0.033947, -0.099, 1};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(p.eye[j], eye[j]) << "eye[" << j << "]";
    EXPECT_NEAR(p.far0[j], far0[j], 5e-4) << "far0[" << j << "]";
    EXPECT_NEAR(p.near0[j], near0[j], 5e-7) << "near0[" << j << "]";
  }
  // The depths carry the 0.001 margins in double, unrounded.
  EXPECT_EQ(p.far0[2], -(1000.0 + 0.001));
  EXPECT_EQ(p.near0[2], -(0.1 - 0.001));
}

TEST(FrustumGeometry, CornersFollowTheCounterClockwiseSignPattern) {
  const FrustumPoints p = computeFrustumPoints(workedExample());
  const double signs[4][2] = {{+1, +1}, {-1, +1}, {-1, -1}, {+1, -1}};
  for (int c = 0; c < 4; ++c) {
    const double* far = pointAt(p, 1 + c);
    const double* near = pointAt(p, 5 + c);
    EXPECT_EQ(far[0], signs[c][0] * p.far0[0]) << kPointNames[1 + c];
    EXPECT_EQ(far[1], signs[c][1] * p.far0[1]) << kPointNames[1 + c];
    EXPECT_EQ(near[0], signs[c][0] * p.near0[0]) << kPointNames[5 + c];
    EXPECT_EQ(near[1], signs[c][1] * p.near0[1]) << kPointNames[5 + c];
  }
}

TEST(FrustumGeometry, ZeroAperturesCollapseEachRectangleOntoTheAxis) {
  const FrustumPoints p = computeFrustumPoints(makeInputs(kIdentity, 0.1, 1000, 0, 0, 35));
  for (int i = 1; i < 9; ++i) {
    const double depth = i < 5 ? -(1000.0 + 0.001) : -(0.1 - 0.001);
    const double* q = pointAt(p, i);
    EXPECT_EQ(q[0], 0.0) << kPointNames[i];
    EXPECT_EQ(q[1], 0.0) << kPointNames[i];
    EXPECT_EQ(q[2], depth) << kPointNames[i];
    EXPECT_EQ(q[3], 1.0) << kPointNames[i];
  }
}

TEST(FrustumGeometry, TranslationMovesEveryPointAndKeepsTheShape) {
  const double t[3] = {10.5, -20.25, 3.125};
  const double moved[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {t[0], t[1], t[2], 1}};
  FrustumInputs in = workedExample();
  const FrustumPoints base = computeFrustumPoints(in);
  std::memcpy(in.cameraMatrix, moved, sizeof moved);
  const FrustumPoints p = computeFrustumPoints(in);
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(pointAt(p, i)[j], pointAt(base, i)[j] + t[j]) << kPointNames[i] << "[" << j << "]";
    }
    EXPECT_EQ(pointAt(p, i)[3], 1.0) << kPointNames[i];
  }
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(p.eye[j], t[j]) << "the eye is the translation row, component " << j;
  }
}

TEST(FrustumGeometry, RotationKeepsEachNearCornerOnTheRayThroughItsFarCorner) {
  // An arbitrary rotation (unit quaternion) and translation.
  const double qw = 0.8, qx = 0.2, qy = -0.4, qz = 0.4;
  const double rot[3][3] = {
      {1 - 2 * (qy * qy + qz * qz), 2 * (qx * qy + qz * qw), 2 * (qx * qz - qy * qw)},
      {2 * (qx * qy - qz * qw), 1 - 2 * (qx * qx + qz * qz), 2 * (qy * qz + qx * qw)},
      {2 * (qx * qz + qy * qw), 2 * (qy * qz - qx * qw), 1 - 2 * (qx * qx + qy * qy)}};
  const double m[4][4] = {{rot[0][0], rot[0][1], rot[0][2], 0},
                          {rot[1][0], rot[1][1], rot[1][2], 0},
                          {rot[2][0], rot[2][1], rot[2][2], 0},
                          {4, 5, -6, 1}};
  const FrustumPoints p = computeFrustumPoints(makeInputs(m, 0.5, 80, 1.417, 0.945, 35));
  for (int c = 0; c < 4; ++c) {
    const double* far = pointAt(p, 1 + c);
    const double* near = pointAt(p, 5 + c);
    double toFar[3], toNear[3];
    for (int j = 0; j < 3; ++j) {
      toFar[j] = far[j] - p.eye[j];
      toNear[j] = near[j] - p.eye[j];
    }
    const double cross[3] = {toFar[1] * toNear[2] - toFar[2] * toNear[1],
                             toFar[2] * toNear[0] - toFar[0] * toNear[2],
                             toFar[0] * toNear[1] - toFar[1] * toNear[0]};
    const double lenFar =
        std::sqrt(toFar[0] * toFar[0] + toFar[1] * toFar[1] + toFar[2] * toFar[2]);
    const double lenNear =
        std::sqrt(toNear[0] * toNear[0] + toNear[1] * toNear[1] + toNear[2] * toNear[2]);
    const double sine = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]) /
                        (lenFar * lenNear);
    // Single-precision half extents bend the ray by at most about 1e-7.
    EXPECT_LT(sine, 1e-6) << "corner " << c;
    EXPECT_GT(toFar[0] * toNear[0] + toFar[1] * toNear[1] + toFar[2] * toNear[2], 0.0)
        << "corner " << c << " near and far lie on the same side of the eye";
    EXPECT_NEAR(lenNear / lenFar, (0.5 - 0.001) / (80 + 0.001), 1e-6) << "corner " << c;
  }
}

TEST(FrustumGeometry, ZeroFocalLengthAndAperturesGiveNotANumberCornersAndAFiniteEye) {
  const double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {7, 8, 9, 1}};
  const FrustumPoints p = computeFrustumPoints(makeInputs(m, 0.1, 1000, 0, 0, 0));
  for (int i = 1; i < 9; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_TRUE(std::isnan(pointAt(p, i)[j])) << kPointNames[i] << "[" << j << "]";
    }
  }
  const double eye[4] = {7, 8, 9, 1};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(p.eye[j], eye[j]) << "eye[" << j << "]";
  }
}

// FrustumGeometryBits: the bit-exact tests, also run with the geometry built at -O1, -O2 and -O3.

TEST(FrustumGeometryBits, HalfExtentsAreSinglePrecisionAndDepthsAreNot) {
  const FrustumPoints p = computeFrustumPoints(workedExample());
  for (int i = 1; i < 9; ++i) {
    const double* q = pointAt(p, i);
    EXPECT_TRUE(isSingle(q[0])) << kPointNames[i] << ".x = " << q[0];
    EXPECT_TRUE(isSingle(q[1])) << kPointNames[i] << ".y = " << q[1];
    EXPECT_FALSE(isSingle(q[2])) << kPointNames[i] << ".z = " << q[2];
  }
  // The rounding is of the double product, not of its factors.
  const double tanX = (1.417 * 0.5) / (35 * 0.03937);
  EXPECT_EQ(p.far0[0], static_cast<double>(static_cast<float>(1000.001 * tanX)));
}

TEST(FrustumGeometryBits, NothingIsDividedByW) {
  // A camera matrix with a projective last column: w comes out different from 1 and stays.
  const double m[4][4] = {{1, 0, 0, 0.5}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}};
  const FrustumPoints p = computeFrustumPoints(makeInputs(m, 0.1, 1000, 1.417, 0.945, 35));
  EXPECT_EQ(p.eye[3], 2.0);
  EXPECT_EQ(p.far0[3], p.far0[0] * 0.5 + 2.0);
  EXPECT_EQ(p.far0[0],
            static_cast<double>(static_cast<float>(1000.001 * ((1.417 * 0.5) / (35 * 0.03937)))));
}

// Expected bits worked out outside the compiler under test, by tests/frustum/golden_points.py.
struct GoldenCase {
  const char* name;
  double matrix[4][4];
  double nearClip, farClip, hfa, vfa, focalLength;
  std::uint64_t points[9][4];
};

const GoldenCase kGolden[] = {
#include "golden_points.inc"
};

TEST(FrustumGeometryBits, GoldenBitPatterns) {
  for (const GoldenCase& g : kGolden) {
    const FrustumPoints p = computeFrustumPoints(
        makeInputs(g.matrix, g.nearClip, g.farClip, g.hfa, g.vfa, g.focalLength));
    for (int i = 0; i < 9; ++i) {
      for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(bitsOf(pointAt(p, i)[j]), g.points[i][j])
            << g.name << ": " << kPointNames[i] << "[" << j << "] = " << pointAt(p, i)[j];
      }
    }
  }
}

}  // namespace

#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "frustum_points_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

FrustumLens lensWith(int fit, double dar, double lsr, double hfo, double vfo, double cs, bool ortho,
                     double ow, double fdl) {
  FrustumLens lens;
  lens.filmFit = fit;
  lens.deviceAspectRatio = dar;
  lens.lensSqueezeRatio = lsr;
  lens.horizontalFilmOffset = hfo;
  lens.verticalFilmOffset = vfo;
  lens.cameraScale = cs;
  lens.orthographic = ortho;
  lens.orthographicWidth = ow;
  lens.farDisplayLimit = fdl;
  return lens;
}

double fromBits(std::uint64_t b) {
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Worked by lens_cases.py from the written rules, not from this code: local x, y, z of the nine
// points (w is 1), with the identity camera matrix.
struct WorkedCase {
  const char* name;
  Camera camera;
  FrustumLens lens;
  std::uint64_t points[9][3];
};

const WorkedCase kWorkedCases[] = {
#include "lens_cases.inc"
};

TEST(FrustumLensBits, WorkedCasesFromTheWrittenRules) {
  for (const WorkedCase& c : kWorkedCases) {
    const FrustumInputs in = inputsFor(c.camera);
    const FrustumPoints local = computeLocalLensPoints(in, c.lens);
    const FrustumPoints world = computeLensFrustumPoints(in, c.lens);
    for (int i = 0; i < 9; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(bitsOf(pointAt(local, i)[j]), c.points[i][j])
            << c.name << ": " << kPointNames[i] << "[" << j << "] is " << pointAt(local, i)[j]
            << ", worked " << fromBits(c.points[i][j]);
        EXPECT_EQ(bitsOf(pointAt(world, i)[j]), c.points[i][j])
            << c.name << ", world: " << kPointNames[i] << "[" << j << "]";
      }
      EXPECT_EQ(pointAt(local, i)[3], 1.0) << c.name << ": " << kPointNames[i] << " w";
    }
  }
}

// The worked figure, by hand: the host's default camera (1.417 x 0.945 in, 35 mm, Fill) at
// 640 x 480 renders 0.945 * 4/3 = 1.26 in by 0.945 in, so at distance 100 the half extents are
// 100 * 0.63 / 1.37795 = 45.7201 and 100 * 0.4725 / 1.37795 = 34.2901 (the gate: 51.4170).
TEST(FrustumLens, DefaultCameraAt640By480RendersNarrowerThanTheGate) {
  const Camera camera = {0.1, 99.999, 1.417, 0.945, 35};
  const FrustumLens fitted = lensWith(kFrustumFilmFitFill, 640.0 / 480.0, 1, 0, 0, 1, false, 30, 0);
  const FrustumPoints p = computeLocalLensPoints(inputsFor(camera), fitted);
  EXPECT_EQ(p.far0[2], -100.0);
  EXPECT_NEAR(p.far0[0], 45.7201, 1e-4);
  EXPECT_NEAR(p.far0[1], 34.2901, 1e-4);
  const FrustumPoints gate = computeLocalLensPoints(inputsFor(camera), defaultFrustumLens());
  EXPECT_NEAR(gate.far0[0], 51.4170, 1e-4);
}

// With the default lens the points are today's, bit for bit, whatever the camera values: signed
// zeros and not-a-numbers included.
TEST(FrustumLensBits, DefaultLensGivesTheFilmGatePointsBitForBit) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double rotated[4][4] = {
      {0.8, 0, -0.6, 0}, {0, 1, 0, 0}, {0.6, 0, 0.8, 0}, {12.5, -3.25, 7, 1}};
  const struct {
    const char* why;
    Camera camera;
  } cases[] = {
      {"the host's default camera", {0.1, 1000, 1.417, 0.945, 35}},
      {"an unconnected node: 0 / 0", {0.1, 1000, 0, 0, 0}},
      {"negative zero apertures", {0.1, 1000, -0.0, -0.0, 35}},
      {"negative zero focal length", {0.1, 1000, 1.417, 0.945, -0.0}},
      {"infinite focal length", {0.1, 1000, 1.417, 0.945, inf}},
      {"not-a-number aperture", {0.1, 1000, nan, -nan, 35}},
      {"not-a-number clips", {nan, nan, 1.417, 0.945, 35}},
      {"near beyond far", {50, 5, 1.417, 0.945, 35}},
      {"negative apertures", {0.1, 1000, -1.417, -0.945, 35}},
      {"subnormal focal length", {0.1, 1000, 1e-307, 1e-307, 2.5e-317}},
      {"huge far clip", {0.1, 1e300, 1.417, 0.945, 35}},
  };
  for (const auto& c : cases) {
    for (int m = 0; m < 2; ++m) {
      const FrustumInputs in = inputsFor(c.camera, m == 0 ? kIdentity : rotated);
      const FrustumPoints today = computeFrustumPoints(in);
      const FrustumPoints lens = computeLensFrustumPoints(in, defaultFrustumLens());
      const FrustumPoints todayLocal = computeLocalFrustumPoints(in);
      const FrustumPoints lensLocal = computeLocalLensPoints(in, defaultFrustumLens());
      for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 4; ++j) {
          EXPECT_EQ(bitsOf(pointAt(lens, i)[j]), bitsOf(pointAt(today, i)[j]))
              << c.why << (m ? ", rotated" : "") << ": " << kPointNames[i] << "[" << j << "]";
          EXPECT_EQ(bitsOf(pointAt(lensLocal, i)[j]), bitsOf(pointAt(todayLocal, i)[j]))
              << c.why << ", local: " << kPointNames[i] << "[" << j << "]";
        }
      }
    }
  }
}

// What must hold for every lens: a perspective near corner and the far corner of the same
// number lie on one ray from the eye; an orthographic one has the same x and y at both depths.
TEST(FrustumLens, CornersOfOneNumberShareARayOrAParallel) {
  const Camera camera = {0.5, 250, 0.98, 0.735, 50};
  const struct {
    const char* why;
    FrustumLens lens;
  } cases[] = {
      {"offset and squeeze", lensWith(kFrustumFilmFitFill, 0, 2, 0.3, -0.2, 1, false, 30, 0)},
      {"Overscan at 2.35 with an offset",
       lensWith(kFrustumFilmFitOverscan, 2.35, 1, -0.4, 0.1, 1, false, 30, 0)},
      {"camera scale 0.5 and a far limit",
       lensWith(kFrustumFilmFitVertical, 1.5, 1, 0, 0.25, 0.5, false, 30, 40)},
      {"orthographic Overscan", lensWith(kFrustumFilmFitOverscan, 1.5, 1, 0, 0, 1, true, 8, 0)},
  };
  for (const auto& c : cases) {
    const FrustumPoints p = computeLocalLensPoints(inputsFor(camera), c.lens);
    for (int corner = 0; corner < 4; ++corner) {
      const double* far = pointAt(p, 1 + corner);
      const double* near = pointAt(p, 5 + corner);
      for (int j = 0; j < 2; ++j) {
        // Each extent is rounded to single precision once: a relative error below 2^-23.
        const double expected = c.lens.orthographic ? near[j] : near[j] / near[2] * far[2];
        EXPECT_NEAR(far[j], expected, std::fabs(expected) * 3e-7 + 1e-12)
            << c.why << ": corner " << corner << " axis " << j;
      }
    }
  }
}

// An offset moves the rectangle without changing its size: at distance d each extent moves by
// d * offset / lens depth (1 mm = 0.03937 in); a camera scale of 2 halves the focal length, and
// so doubles the extents.
TEST(FrustumLens, OffsetShiftsAndScaleWidens) {
  const Camera camera = {1, 100, 1.5, 1.0, 30};
  const FrustumInputs in = inputsFor(camera);
  const FrustumPoints centred =
      computeLocalLensPoints(in, lensWith(kFrustumFilmFitFill, 1.5, 1, 0, 0, 1, false, 30, 0));
  const FrustumPoints moved = computeLocalLensPoints(
      in, lensWith(kFrustumFilmFitFill, 1.5, 1, 0.25, -0.5, 1, false, 30, 0));
  const double depth = 30 * 0.03937;
  for (int corner = 0; corner < 8; ++corner) {
    const double* a = pointAt(moved, 1 + corner);
    const double* b = pointAt(centred, 1 + corner);
    const double distance = -b[2];
    // Each extent is rounded to single precision once: within 2^-23 of its size.
    EXPECT_NEAR(a[0] - b[0], distance * 0.25 / depth, std::fabs(b[0]) * 3e-7 + 1e-6) << corner;
    EXPECT_NEAR(a[1] - b[1], distance * -0.5 / depth, std::fabs(b[1]) * 3e-7 + 1e-6) << corner;
    EXPECT_EQ(a[2], b[2]) << corner;
  }

  const FrustumPoints one = computeLocalLensPoints(in, defaultFrustumLens());
  FrustumLens scaled = defaultFrustumLens();
  scaled.cameraScale = 2;
  const FrustumPoints two = computeLocalLensPoints(in, scaled);
  // Doubling a double is exact, and so is doubling its single rounding.
  EXPECT_EQ(two.far0[0], 2 * one.far0[0]);
  EXPECT_EQ(two.near2[1], 2 * one.near2[1]);
  EXPECT_EQ(two.far0[2], one.far0[2]);
}

// The host's orthographic window is cameraScale * (offset +- width / 2), the same at every
// distance. Worked by hand for a 12-unit box (half 6), values exact in single precision; the far
// and near corners of one number have the same x and y.
TEST(FrustumLens, OrthographicBoxIsScaledAndMovedAsTheHostsWindow) {
  const Camera camera = {1, 100, 1.417, 0.945, 35};
  const struct {
    const char* why;
    double cameraScale, horizontalOffset, verticalOffset;
    double right, left, top, bottom;
  } cases[] = {
      {"scale 1, no offset: the width", 1, 0, 0, 6, -6, 6, -6},
      {"scale 2: twice the box", 2, 0, 0, 12, -12, 12, -12},
      {"scale 0.25", 0.25, 0, 0, 1.5, -1.5, 1.5, -1.5},
      {"an offset moves the box", 1, 0.5, -0.25, 6.5, -5.5, 5.75, -6.25},
      {"the scale takes the offset with it", 2, 0.5, -0.25, 13, -11, 11.5, -12.5},
  };
  for (const auto& c : cases) {
    const FrustumLens lens = lensWith(kFrustumFilmFitFill, 0, 1, c.horizontalOffset,
                                      c.verticalOffset, c.cameraScale, true, 12, 0);
    const FrustumPoints p = computeLocalLensPoints(inputsFor(camera), lens);
    for (const bool far : {true, false}) {
      const double* c0 = far ? p.far0 : p.near0;
      const double* c2 = far ? p.far2 : p.near2;
      const char* const where = far ? ", far" : ", near";
      EXPECT_EQ(c0[0], c.right) << c.why << where;
      EXPECT_EQ(c0[1], c.top) << c.why << where;
      EXPECT_EQ(c2[0], c.left) << c.why << where;
      EXPECT_EQ(c2[1], c.bottom) << c.why << where;
    }
  }
}

// A far limit never turns the frustum inside out, and bad lens values never stop the arithmetic.
TEST(FrustumLens, FarLimitAndBadLensValues) {
  const Camera camera = {10, 1000, 1.417, 0.945, 35};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* why;
    double limit;
    double farDepth;
  } limits[] = {
      {"between the clips", 250, -250.001},
      {"just above the near clip", 10.5, -10.501},
      {"equal to the near clip", 10, -10.001},
      {"below the near clip", 1, -10.001},
      {"negative: none", -5, -1000.001},
      {"not a number: none", nan, -1000.001},
      {"infinite: above the far clip", inf, -1000.001},
  };
  // A near clip that is not a number does not take the far rectangle with it.
  {
    FrustumLens lens = defaultFrustumLens();
    lens.farDisplayLimit = 250;
    const Camera nanNear = {std::numeric_limits<double>::quiet_NaN(), 1000, 1.417, 0.945, 35};
    EXPECT_DOUBLE_EQ(computeLocalLensPoints(inputsFor(nanNear), lens).far0[2], -250.001);
  }
  for (const auto& c : limits) {
    FrustumLens lens = defaultFrustumLens();
    lens.farDisplayLimit = c.limit;
    const FrustumPoints p = computeLocalLensPoints(inputsFor(camera), lens);
    EXPECT_DOUBLE_EQ(p.far0[2], c.farDepth) << c.why;
    EXPECT_LT(p.far0[2], p.near0[2]) << c.why << ": far beyond near";
    EXPECT_GT(std::fabs(p.far0[0]), std::fabs(p.near0[0])) << c.why << ": widening to the far";
  }

  const double bad[] = {nan, inf, -inf, 0.0, -0.0, -1.0, 1e308};
  for (double v : bad) {
    for (int field = 0; field < 7; ++field) {
      FrustumLens lens = lensWith(kFrustumFilmFitOverscan, 1.5, 1, 0.1, 0.1, 1, field == 6, 30, 0);
      double* fields[7] = {&lens.deviceAspectRatio,    &lens.lensSqueezeRatio,
                           &lens.horizontalFilmOffset, &lens.verticalFilmOffset,
                           &lens.cameraScale,          &lens.farDisplayLimit,
                           &lens.orthographicWidth};
      *fields[field] = v;
      const FrustumPoints p = computeLocalLensPoints(inputsFor(camera), lens);
      // Local depths do not depend on the lens values apart from the limit.
      EXPECT_EQ(p.near0[2], -(10 - 0.001)) << "field " << field << " = " << v;
      EXPECT_EQ(p.eye[3], 1.0);
    }
  }
}

}  // namespace

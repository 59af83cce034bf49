#include "frustum_focus.h"
#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "frustum_points_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Worked by focus_cases.py from the written rules, not from this code: the depth of field and
// the local x, y, z of each drawn rectangle's corners 0 to 3 (w is 1).
struct WorkedCase {
  const char* name;
  Camera camera;
  FrustumLens lens;
  FrustumFocus focus;
  bool hasLimits;
  std::uint64_t hyperfocal, nearLimit;
  bool farUnbounded;
  std::uint64_t farLimit;
  int count;
  std::uint64_t corners[kFrustumMaxFocusRectangles][4][3];
};

const WorkedCase kWorkedCases[] = {
#include "focus_cases.inc"
};

TEST(FrustumFocusBits, WorkedCasesFromTheWrittenRules) {
  for (const WorkedCase& c : kWorkedCases) {
    const FrustumInputs in = inputsFor(c.camera);
    const FrustumDepthOfField dof = computeDepthOfField(c.camera.focalLength, c.focus);
    EXPECT_EQ(dof.hasLimits, c.hasLimits) << c.name;
    if (c.hasLimits) {
      EXPECT_EQ(bitsOf(dof.hyperfocal), c.hyperfocal)
          << c.name << ": hyperfocal " << dof.hyperfocal;
      EXPECT_EQ(bitsOf(dof.nearLimit), c.nearLimit) << c.name << ": near limit " << dof.nearLimit;
      EXPECT_EQ(dof.farUnbounded, c.farUnbounded) << c.name;
      if (!c.farUnbounded) {
        EXPECT_EQ(bitsOf(dof.farLimit), c.farLimit) << c.name << ": far limit " << dof.farLimit;
      }
    }
    const FrustumFocusRectangles got =
        computeLocalFocusRectangles(in, c.lens, computeLocalLensPoints(in, c.lens), c.focus);
    ASSERT_EQ(got.count, c.count) << c.name << ": rectangles drawn";
    for (int r = 0; r < c.count; ++r) {
      for (int corner = 0; corner < 4; ++corner) {
        for (int j = 0; j < 3; ++j) {
          EXPECT_EQ(bitsOf(got.corners[r][corner][j]), c.corners[r][corner][j])
              << c.name << ": rectangle " << r << " corner " << corner << "[" << j << "] is "
              << got.corners[r][corner][j];
        }
        EXPECT_EQ(got.corners[r][corner][3], 1.0) << c.name;
      }
    }
  }
}

// The worked figure, by hand: 35 mm at f/5.6, c 0.03 mm, focused at 500 cm.
TEST(FrustumFocus, WorkedExampleByHand) {
  FrustumFocus focus = defaultFrustumFocus();
  focus.focusDistance = 500;
  const FrustumDepthOfField dof = computeDepthOfField(35, focus);
  ASSERT_TRUE(dof.hasLimits);
  EXPECT_NEAR(dof.hyperfocal, 732.67, 0.005);
  EXPECT_NEAR(dof.nearLimit, 297.46, 0.005);
  EXPECT_FALSE(dof.farUnbounded);
  EXPECT_NEAR(dof.farLimit, 1566.98, 0.005);
}

// What must hold for every camera: a focus rectangle's corner lies on the ray from the eye
// through the near corner of the same number (a perspective camera), or has the near corner's
// x and y (an orthographic one); and the limits bracket the focus distance.
TEST(FrustumFocus, RectanglesAreCrossSectionsOfTheFrustum) {
  const Camera camera = {0.5, 3000, 0.98, 0.735, 50};
  for (int ortho = 0; ortho < 2; ++ortho) {
    FrustumLens lens = defaultFrustumLens();
    lens.orthographic = ortho == 1;
    lens.deviceAspectRatio = 2.35;
    lens.horizontalFilmOffset = 0.2;
    const FrustumInputs in = inputsFor(camera);
    const FrustumPoints local = computeLocalLensPoints(in, lens);
    const double distances[] = {5.5, 37.5, 250, 999};
    for (double s : distances) {
      FrustumFocus focus = defaultFrustumFocus();
      focus.showFocus = kFrustumShowFocusRange;
      focus.focusDistance = s;
      focus.fStop = 2.8;
      const FrustumDepthOfField dof = computeDepthOfField(camera.focalLength, focus);
      EXPECT_LT(dof.nearLimit, s);
      EXPECT_TRUE(dof.farUnbounded || dof.farLimit > s) << s;
      const FrustumFocusRectangles r = computeLocalFocusRectangles(in, lens, local, focus);
      ASSERT_GE(r.count, 1) << s;
      EXPECT_EQ(r.corners[0][0][2], -s);
      for (int i = 0; i < r.count; ++i) {
        for (int corner = 0; corner < 4; ++corner) {
          const double* near = pointAt(local, 5 + corner);
          const double* p = r.corners[i][corner];
          for (int j = 0; j < 2; ++j) {
            const double expected = ortho ? near[j] : near[j] / near[2] * p[2];
            EXPECT_NEAR(p[j], expected, std::fabs(expected) * 3e-7 + 1e-12)
                << (ortho ? "orthographic" : "perspective") << " s " << s << " rectangle " << i
                << " corner " << corner << " axis " << j;
          }
        }
      }
    }
  }
}

}  // namespace

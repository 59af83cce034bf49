#include "frustum_in_view.h"
#include "frustum_lens.h"
#include "frustum_points_test_support.h"
#include "in_view_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const InViewCase kCases[] = {
#include "in_view_cases.inc"
};

FrustumSolid solidFor(const Camera& camera, const FrustumLens& lens, double padding,
                      const double cameraMatrix[4][4]) {
  FrustumSolid solid;
  makeRenderFrustumSolid(inputsFor(camera, cameraMatrix), lens, padding, &solid);
  return solid;
}

// m * (translation by t), row vectors: the points m gives, moved by t.
void translated(const double m[4][4], const double t[3], double out[4][4]) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) {
      out[i][j] = m[i][j] + m[i][3] * t[j];
    }
    out[i][3] = m[i][3];
  }
}

TEST(FrustumInView, WorkedCasesBothTests) {
  for (const InViewCase& c : kCases) {
    const FrustumSolid solid = solidFor(c.camera, c.lens, c.padding, c.cameraMatrix);
    EXPECT_EQ(frustumBoxTest(solid, c.boxMin, c.boxMax, c.boxMatrix, c.whole), c.exact)
        << c.name << ": exact test";
    EXPECT_EQ(frustumBoxCornerPlaneTest(solid, c.boxMin, c.boxMax, c.boxMatrix), c.cornerPlane)
        << c.name << ": corner-per-plane test";
  }
}

// Moving the camera and the box by the same (dyadic) step changes neither answer.
TEST(FrustumInView, TranslatingBoxAndFrustumTogetherKeepsTheAnswer) {
  const double steps[][3] = {{1024, -512, 256}, {-3.5, 7.25, 12.125}};
  for (const InViewCase& c : kCases) {
    const FrustumSolid solid = solidFor(c.camera, c.lens, c.padding, c.cameraMatrix);
    const int here = frustumBoxTest(solid, c.boxMin, c.boxMax, c.boxMatrix, c.whole);
    const bool keptHere = frustumBoxCornerPlaneTest(solid, c.boxMin, c.boxMax, c.boxMatrix);
    for (const auto& t : steps) {
      double camera[4][4], box[4][4];
      translated(c.cameraMatrix, t, camera);
      translated(c.boxMatrix, t, box);
      const FrustumSolid moved = solidFor(c.camera, c.lens, c.padding, camera);
      EXPECT_EQ(frustumBoxTest(moved, c.boxMin, c.boxMax, box, c.whole), here)
          << c.name << ", moved by " << t[0] << ", " << t[1] << ", " << t[2];
      EXPECT_EQ(frustumBoxCornerPlaneTest(moved, c.boxMin, c.boxMax, box), keptHere)
          << c.name << ", moved, corner per plane";
    }
  }
}

// The lenses the properties run over, each under a rotated and moved camera.
struct LensCase {
  const char* why;
  FrustumLens lens;
  double padding;
};

std::vector<LensCase> lensCases() {
  FrustumLens offset = defaultFrustumLens();
  offset.horizontalFilmOffset = 0.3;
  offset.verticalFilmOffset = -0.2;
  offset.deviceAspectRatio = 16.0 / 9.0;
  FrustumLens ortho = defaultFrustumLens();
  ortho.orthographic = true;
  ortho.orthographicWidth = 12.0;
  FrustumLens orthoOffset = ortho;
  orthoOffset.horizontalFilmOffset = 2.0;
  return {{"perspective", defaultFrustumLens(), 0.0},
          {"perspective with offsets, padding 0.25", offset, 0.25},
          {"orthographic", ortho, 0.0},
          {"orthographic with an offset, padding 0.1", orthoOffset, 0.1}};
}

const Camera kCamera = {0.5, 80, 1.417, 0.945, 35};
const double kRotated[4][4] = {
    {0.8, 0, -0.6, 0}, {0.36, 0.8, 0.48, 0}, {0.48, -0.6, 0.64, 0}, {12.5, -3.25, 7, 1}};

TEST(FrustumInView, EveryFrustumCornerIsInViewAsATinyBox) {
  for (const LensCase& c : lensCases()) {
    const FrustumSolid solid = solidFor(kCamera, c.lens, c.padding, kRotated);
    for (int i = 0; i < 8; ++i) {
      const double* p = solid.corners[i];
      for (double half : {0.0, 1e-6}) {
        const double lo[3] = {p[0] - half, p[1] - half, p[2] - half};
        const double hi[3] = {p[0] + half, p[1] + half, p[2] + half};
        EXPECT_EQ(frustumBoxTest(solid, lo, hi, kIdentity, false), kFrustumBoxInView)
            << c.why << ": corner " << i << ", half size " << half;
      }
    }
  }
}

TEST(FrustumInView, ABoxHoldingTheWholeFrustumIsInViewButNotWhole) {
  for (const LensCase& c : lensCases()) {
    const FrustumSolid solid = solidFor(kCamera, c.lens, c.padding, kRotated);
    double lo[3], hi[3];
    for (int j = 0; j < 3; ++j) {
      lo[j] = hi[j] = solid.corners[0][j];
      for (int i = 1; i < 8; ++i) {
        lo[j] = std::fmin(lo[j], solid.corners[i][j]);
        hi[j] = std::fmax(hi[j], solid.corners[i][j]);
      }
      lo[j] -= 1;
      hi[j] += 1;
    }
    EXPECT_EQ(frustumBoxTest(solid, lo, hi, kIdentity, false), kFrustumBoxInView) << c.why;
    EXPECT_EQ(frustumBoxTest(solid, lo, hi, kIdentity, true), kFrustumBoxOutside) << c.why;
  }
}

// Over many random boxes: what is whole is in view, and what is in view the common test keeps.
// Uniform doubles in [low, high) from a fixed seed, by the minimal standard generator with
// products that fit: the standard library's engines wrap unsigned integers on purpose, which
// the sanitize preset reports.
class Uniform {
 public:
  explicit Uniform(std::uint64_t seed) : state_(seed % kModulus + 1) {}
  double operator()(double low, double high) {
    state_ = state_ * 48271 % kModulus;
    return low + (high - low) * static_cast<double>(state_ - 1) / (kModulus - 1);
  }

 private:
  static const std::uint64_t kModulus = 2147483647;
  std::uint64_t state_;
};

TEST(FrustumInView, WholeIsInViewAndInViewIsKept) {
  Uniform random(27u);
  auto place = [&] { return random(-60, 60); };
  auto depth = [&] { return random(-100, 10); };
  auto size = [&] { return random(0.1, 20); };
  auto angle = [&] { return random(-3.14159, 3.14159); };
  const FrustumSolid solid = solidFor(kCamera, defaultFrustumLens(), 0.0, kIdentity);
  int counts[2] = {0, 0};
  for (int n = 0; n < 2000; ++n) {
    const double a = angle(), b = angle();
    const double m[4][4] = {{std::cos(a), std::sin(a), 0, 0},
                            {-std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b), 0},
                            {std::sin(a) * std::sin(b), -std::cos(a) * std::sin(b), std::cos(b), 0},
                            {place(), place(), depth(), 1}};
    const double half[3] = {size() / 2, size() / 2, size() / 2};
    const double lo[3] = {-half[0], -half[1], -half[2]};
    const bool whole = frustumBoxTest(solid, lo, half, m, true) == kFrustumBoxInView;
    const bool inView = frustumBoxTest(solid, lo, half, m, false) == kFrustumBoxInView;
    const bool kept = frustumBoxCornerPlaneTest(solid, lo, half, m);
    EXPECT_TRUE(!whole || inView) << "box " << n;
    EXPECT_TRUE(!inView || kept) << "box " << n;
    counts[0] += inView;
    counts[1] += kept && !inView;
  }
  // The draw reaches both answers and the boxes only the exact test parts.
  EXPECT_GT(counts[0], 100);
  EXPECT_GT(counts[1], 0);
}

TEST(FrustumInView, SolidCornersLieExactlyOnTheClipPlanes) {
  const Camera camera = {0.1, 1000, 1.417, 0.945, 35};
  FrustumLens lens = defaultFrustumLens();
  lens.farDisplayLimit = 50;  // only shortens the display
  const FrustumSolid solid = solidFor(camera, lens, 0.0, kIdentity);
  const FrustumInputs in = inputsFor(camera);
  double nearRect[4][4], farRect[4][4];
  computeLocalLensRectangle(in, lens, 0.1, nearRect);
  computeLocalLensRectangle(in, lens, 1000, farRect);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(bitsOf(solid.corners[i][j]), bitsOf(nearRect[i][j]))
          << "near " << i << "[" << j << "]";
      EXPECT_EQ(bitsOf(solid.corners[4 + i][j]), bitsOf(farRect[i][j]))
          << "far " << i << "[" << j << "]";
    }
  }
  EXPECT_EQ(solid.corners[0][2], -0.1);
  EXPECT_EQ(solid.corners[4][2], -1000.0);
  EXPECT_EQ(solid.edgeCount, 6);
  EXPECT_TRUE(solid.renders);
}

void faceCentre(const double corners[8][3], int f, double centre[3]) {
  for (int j = 0; j < 3; ++j) {
    centre[j] = 0;
    for (int k = 0; k < 4; ++k) {
      centre[j] += corners[kFrustumMeshFaces[f][k]][j] / 4;
    }
  }
}

void centroidOf(const double corners[8][3], double centroid[3]) {
  for (int j = 0; j < 3; ++j) {
    centroid[j] = 0;
    for (int i = 0; i < 8; ++i) {
      centroid[j] += corners[i][j] / 8;
    }
  }
}

double dot3(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void cross3(const double a[3], const double b[3], double out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

// The winding's normal of one quad, by Newell's sum over its edges.
void newellNormal(const double corners[8][3], int f, double n[3]) {
  n[0] = n[1] = n[2] = 0;
  for (int k = 0; k < 4; ++k) {
    const double* a = corners[kFrustumMeshFaces[f][k]];
    const double* b = corners[kFrustumMeshFaces[f][(k + 1) % 4]];
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
}

// Six times the volume the quads enclose, each split into two triangles from its first corner.
double signedVolume(const double corners[8][3]) {
  double volume = 0;
  for (int f = 0; f < 6; ++f) {
    const int* q = kFrustumMeshFaces[f];
    for (int t = 1; t < 3; ++t) {
      double c[3];
      cross3(corners[q[t]], corners[q[t + 1]], c);
      volume += dot3(corners[q[0]], c);
    }
  }
  return volume;
}

// The mesh faces wound outward, on the solid's corners and on the drawn points alike.
TEST(FrustumInView, MeshFacesFaceOutOfTheVolume) {
  for (const LensCase& c : lensCases()) {
    for (int m = 0; m < 2; ++m) {
      const double(*matrix)[4] = m == 0 ? kIdentity : kRotated;
      const FrustumSolid solid = solidFor(kCamera, c.lens, c.padding, matrix);
      const FrustumPoints drawn = computeLensFrustumPoints(inputsFor(kCamera, matrix), c.lens);
      double drawnCorners[8][3];
      for (int i = 0; i < 8; ++i) {
        std::memcpy(drawnCorners[i], pointAt(drawn, i < 4 ? 5 + i : 1 + i - 4),
                    sizeof drawnCorners[i]);
      }
      const double(*sets[2])[3] = {solid.corners, drawnCorners};
      const char* setNames[2] = {"solid", "drawn"};
      for (int s = 0; s < 2; ++s) {
        const std::string where = std::string(c.why) + (m ? ", rotated" : "") + ", " + setNames[s];
        EXPECT_GT(signedVolume(sets[s]), 0) << where;
        double centroid[3];
        centroidOf(sets[s], centroid);
        for (int f = 0; f < 6; ++f) {
          double centre[3], n[3], out[3];
          faceCentre(sets[s], f, centre);
          newellNormal(sets[s], f, n);
          for (int j = 0; j < 3; ++j) {
            out[j] = centre[j] - centroid[j];
          }
          EXPECT_GT(dot3(n, out), 0) << where << ": face " << f;
        }
      }
      // The solid's own normals agree with the winding and hold every corner.
      for (int f = 0; f < 6; ++f) {
        double n[3];
        newellNormal(solid.corners, f, n);
        EXPECT_GT(dot3(n, solid.normals[f]), 0) << c.why << ": solid normal " << f;
        for (int i = 0; i < 8; ++i) {
          EXPECT_LE(dot3(solid.normals[f], solid.corners[i]), solid.offsets[f])
              << c.why << ": corner " << i << " outside face " << f;
        }
      }
      EXPECT_EQ(solid.edgeCount, c.lens.orthographic ? 3 : 6) << c.why;
    }
  }
}

// A mirroring camera matrix turns the quads inside out, as the header says, but the solid's
// normals still face out and the answers do not change.
TEST(FrustumInView, MirroredCameraKeepsOutwardPlanes) {
  const double mirrored[4][4] = {{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  const FrustumSolid solid = solidFor(kCamera, defaultFrustumLens(), 0.0, mirrored);
  EXPECT_LT(signedVolume(solid.corners), 0);
  double centroid[3];
  centroidOf(solid.corners, centroid);
  for (int f = 0; f < 6; ++f) {
    double centre[3], out[3];
    faceCentre(solid.corners, f, centre);
    for (int j = 0; j < 3; ++j) {
      out[j] = centre[j] - centroid[j];
    }
    EXPECT_GT(dot3(solid.normals[f], out), 0) << "face " << f;
  }
  const double lo[3] = {-1, -1, -11}, hi[3] = {1, 1, -9};
  EXPECT_EQ(frustumBoxTest(solid, lo, hi, kIdentity, true), kFrustumBoxInView);
}

}  // namespace

// The exact box-against-frustum test beside the common corner-per-plane test, on the same 10,000
// boxes in and around one camera's render frustum: random positions, sizes and rotations from a
// fixed seed. Before timing it counts what each test answers, and stops if the exact test keeps a
// box the common one culls (the exact answer is the narrower one). Prints the ratio of their times
// and how many boxes the common test keeps that are outside.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "frustum_in_view.h"
#include "side_by_side.h"

namespace {

const int kBoxes = 10000;

struct Box {
  double min[3];
  double max[3];
  double matrix[4][4];
};

void multiply(const double a[4][4], const double b[4][4], double out[4][4]) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
    }
  }
}

// Row-vector matrix: rotate about x, then y, then z, then translate.
void rotationTranslation(double ax, double ay, double az, const double t[3], double m[4][4]) {
  const double cx = std::cos(ax), sx = std::sin(ax);
  const double cy = std::cos(ay), sy = std::sin(ay);
  const double cz = std::cos(az), sz = std::sin(az);
  const double rx[4][4] = {{1, 0, 0, 0}, {0, cx, sx, 0}, {0, -sx, cx, 0}, {0, 0, 0, 1}};
  const double ry[4][4] = {{cy, 0, -sy, 0}, {0, 1, 0, 0}, {sy, 0, cy, 0}, {0, 0, 0, 1}};
  const double rz[4][4] = {{cz, sz, 0, 0}, {-sz, cz, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  double rxy[4][4];
  multiply(rx, ry, rxy);
  multiply(rxy, rz, m);
  m[3][0] = t[0];
  m[3][1] = t[1];
  m[3][2] = t[2];
}

// The host's default camera (35 mm on 1.417 x 0.945 in) from 0.1 to 100, turned and moved.
FrustumInputs camera() {
  FrustumInputs in;
  const double t[3] = {12.5, -3.25, 7.0};
  rotationTranslation(0.3, -0.7, 0.2, t, in.cameraMatrix);
  in.nearClip = 0.1;
  in.farClip = 100.0;
  in.horizontalFilmAperture = 1.417;
  in.verticalFilmAperture = 0.945;
  in.focalLength = 35.0;
  return in;
}

// In camera space: a depth from 5 in front of the eye to 15 beyond the far clip, and across the
// cross-section at that depth half as wide again on each side; sides of 0.2 to 10. Then into the
// world with the camera.
std::vector<Box> makeBoxes(const FrustumInputs& in) {
  std::mt19937 random(20270102u);
  std::uniform_real_distribution<double> depth(-5.0, 115.0);
  std::uniform_real_distribution<double> across(-1.5, 1.5);
  std::uniform_real_distribution<double> side(0.2, 10.0);
  std::uniform_real_distribution<double> angle(-3.14159, 3.14159);
  const double tanX = 0.7085 / (35.0 * 0.03937), tanY = 0.4725 / (35.0 * 0.03937);
  std::vector<Box> boxes(kBoxes);
  for (Box& box : boxes) {
    const double d = depth(random);
    const double reach = std::fmax(d, 1.0);
    const double centre[3] = {across(random) * tanX * reach, across(random) * tanY * reach, -d};
    for (int j = 0; j < 3; ++j) {
      box.max[j] = side(random) / 2;
      box.min[j] = -box.max[j];
    }
    double local[4][4];
    rotationTranslation(angle(random), angle(random), angle(random), centre, local);
    multiply(local, in.cameraMatrix, box.matrix);
  }
  return boxes;
}

struct Scene {
  FrustumSolid frustum;
  std::vector<Box> boxes;
};

const Scene& scene() {
  static const Scene all = [] {
    Scene s;
    const FrustumInputs in = camera();
    makeRenderFrustumSolid(in, defaultFrustumLens(), 0.0, &s.frustum);
    s.boxes = makeBoxes(in);
    return s;
  }();
  return all;
}

// What each test answers; exits before any timing if the exact test keeps what the other culls.
void countAnswers() {
  const Scene& s = scene();
  int inView = 0, kept = 0, keptOutside = 0, whole = 0;
  for (int i = 0; i < kBoxes; ++i) {
    const Box& b = s.boxes[i];
    const bool exact =
        frustumBoxTest(s.frustum, b.min, b.max, b.matrix, false) != kFrustumBoxOutside;
    const bool common = frustumBoxCornerPlaneTest(s.frustum, b.min, b.max, b.matrix);
    if (exact && !common) {
      std::fprintf(stderr,
                   "in_view_bench: box %d is in view but the corner-per-plane test culls it\n", i);
      std::exit(1);
    }
    inView += exact;
    kept += common;
    keptOutside += common && !exact;
    whole += frustumBoxTest(s.frustum, b.min, b.max, b.matrix, true) != kFrustumBoxOutside;
  }
  std::printf("setup: %d boxes: %d in view (%d whole), the corner-per-plane test keeps %d\n",
              kBoxes, inView, whole, kept);
  std::printf(
      "boxes the corner-per-plane test keeps that are outside: %d (%.1f %% of those it keeps)\n",
      keptOutside, 100.0 * keptOutside / kept);
}

void BM_ExactTest(benchmark::State& state) {
  const Scene& s = scene();
  for (auto _ : state) {
    int count = 0;
    for (const Box& b : s.boxes) {
      count += frustumBoxTest(s.frustum, b.min, b.max, b.matrix, false) != kFrustumBoxOutside;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kBoxes);
}

void BM_CornerPlaneTest(benchmark::State& state) {
  const Scene& s = scene();
  for (auto _ : state) {
    int count = 0;
    for (const Box& b : s.boxes) {
      count += frustumBoxCornerPlaneTest(s.frustum, b.min, b.max, b.matrix);
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kBoxes);
}

BENCHMARK(BM_ExactTest);
BENCHMARK(BM_CornerPlaneTest);

}  // namespace

int main(int argc, char** argv) {
  if (!initializeSideBySide(argc, argv, 9)) {
    return 1;
  }
  countAnswers();
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatioOf(reporter, "exact test / corner-per-plane test (time per box, median)",
               "BM_ExactTest", "BM_CornerPlaneTest", 2.0);
  benchmark::Shutdown();
  return 0;
}

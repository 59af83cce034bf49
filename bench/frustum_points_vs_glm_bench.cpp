// computeFrustumPoints beside the common peer approach, written with glm: build the projection
// from the same camera, invert projection times view, and unproject the eight corners of the
// normalized cube with the divide. Both run over the same cameras in one program, and the ratio
// of their times is printed at the end.
//
// Our half extents are single precision by design, so for arbitrary lenses the two differ by the
// float rounding (about 1e-8 relative). The cameras here use lenses whose extents are exact in
// single precision, which the setup checks, so that agreement to 1e-9 shows the same geometry.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <random>
#include <vector>

#include "frustum_geometry.h"
#include "side_by_side.h"

namespace {

const int kCameras = 1024;
const double kTolerance = 1e-9;

[[noreturn]] void setupFailed(int camera, const char* what, double value) {
  std::fprintf(stderr, "frustum_points_vs_glm_bench: setup check failed for camera %d: %s (%.3g)\n",
               camera, what, value);
  std::exit(1);
}

bool exactInSingle(double value) {
  return static_cast<double>(static_cast<float>(value)) == value;
}

// Row-vector camera-to-world matrix: rotate about x, then y, then z, then translate.
void rotationTranslation(double ax, double ay, double az, const double t[3], double m[4][4]) {
  const double cx = std::cos(ax), sx = std::sin(ax);
  const double cy = std::cos(ay), sy = std::sin(ay);
  const double cz = std::cos(az), sz = std::sin(az);
  const double rx[3][3] = {{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}};
  const double ry[3][3] = {{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}};
  const double rz[3][3] = {{cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1}};
  double rxy[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      rxy[i][j] = rx[i][0] * ry[0][j] + rx[i][1] * ry[1][j] + rx[i][2] * ry[2][j];
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      m[i][j] = rxy[i][0] * rz[0][j] + rxy[i][1] * rz[1][j] + rxy[i][2] * rz[2][j];
    }
    m[i][3] = 0;
    m[3][i] = t[i];
  }
  m[3][3] = 1;
}

// A lens whose four half extents are exact floats: tangents 1/2 or 1/4 of a power of two and
// clip distances (after the 0.001 margins) that are short binary fractions.
bool exactLens(std::mt19937& random, FrustumInputs& in) {
  std::uniform_real_distribution<double> focal(18.0, 85.0);
  std::uniform_int_distribution<int> eighths(1, 16);
  std::uniform_int_distribution<int> sixteenths(80, 1600);
  const double tangents[] = {0.25, 0.5, 1.0};
  in.focalLength = focal(random);
  const double toInches = in.focalLength * 0.03937;
  in.horizontalFilmAperture = 2.0 * tangents[random() % 3] * toInches;
  in.verticalFilmAperture = 2.0 * tangents[random() % 2] * toInches;
  const double nearDraw = eighths(random) / 64.0;
  const double farDraw = sixteenths(random) / 16.0;
  in.nearClip = nearDraw + 0.001;
  in.farClip = farDraw - 0.001;
  return in.nearClip - 0.001 == nearDraw && in.farClip + 0.001 == farDraw;
}

std::vector<FrustumInputs> makeCameras() {
  std::mt19937 random(20061222u);
  std::uniform_real_distribution<double> angle(-3.14159, 3.14159);
  std::uniform_real_distribution<double> offset(-50.0, 50.0);
  std::vector<FrustumInputs> cameras;
  while (cameras.size() < static_cast<std::size_t>(kCameras)) {
    FrustumInputs in;
    const double t[3] = {offset(random), offset(random), offset(random)};
    rotationTranslation(angle(random), angle(random), angle(random), t, in.cameraMatrix);
    if (exactLens(random, in)) {
      cameras.push_back(in);
    }
  }
  return cameras;
}

struct PeerPoints {
  glm::dvec4 points[9];  // eye, far0..far3, near0..near3, as FrustumPoints orders them
};

// What a renderer with glm at hand writes: view is the inverse of the camera's world matrix, the
// projection comes from the field of view and aspect of the film back, and the corners of the
// clip cube map back through the inverse of projection times view.
PeerPoints peerFrustumPoints(const FrustumInputs& in) {
  const glm::dmat4 world = glm::make_mat4(&in.cameraMatrix[0][0]);
  const glm::dmat4 view = glm::inverse(world);
  const double nearDraw = in.nearClip - 0.001;
  const double farDraw = in.farClip + 0.001;
  const double tanX = (in.horizontalFilmAperture * 0.5) / (in.focalLength * 0.03937);
  const double tanY = (in.verticalFilmAperture * 0.5) / (in.focalLength * 0.03937);
  const glm::dmat4 projection =
      glm::perspective(2.0 * std::atan(tanY), tanX / tanY, nearDraw, farDraw);
  const glm::dmat4 inverse = glm::inverse(projection * view);
  static const double kCorners[8][3] = {{1, 1, 1},  {-1, 1, 1},  {-1, -1, 1},  {1, -1, 1},
                                        {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
  PeerPoints out;
  out.points[0] = world[3];
  for (int c = 0; c < 8; ++c) {
    const glm::dvec4 p = inverse * glm::dvec4(kCorners[c][0], kCorners[c][1], kCorners[c][2], 1.0);
    out.points[1 + c] = p / p.w;
  }
  return out;
}

const std::vector<FrustumInputs>& cameras() {
  static const std::vector<FrustumInputs> all = makeCameras();
  return all;
}

// Fails the program before any timing when the two ways disagree or the lenses are not exact.
void checkAgreement() {
  const std::vector<FrustumInputs>& all = cameras();
  double worst = 0;
  for (int c = 0; c < kCameras; ++c) {
    const FrustumInputs& in = all[c];
    const FrustumPoints local = computeLocalFrustumPoints(in);
    const double tanX = (in.horizontalFilmAperture * 0.5) / (in.focalLength * 0.03937);
    const double nearDraw = in.nearClip - 0.001;
    if (!exactInSingle(nearDraw * tanX) || local.near0[0] != nearDraw * tanX) {
      setupFailed(c, "half extent not exact in single precision", nearDraw * tanX);
    }
    const FrustumPoints ours = computeFrustumPoints(in);
    const PeerPoints peer = peerFrustumPoints(in);
    const double* oursPoints[9] = {ours.eye,   ours.far0,  ours.far1,  ours.far2, ours.far3,
                                   ours.near0, ours.near1, ours.near2, ours.near3};
    for (int p = 0; p < 9; ++p) {
      double size = 0;
      double difference = 0;
      for (int j = 0; j < 4; ++j) {
        size = std::fmax(size, std::fabs(oursPoints[p][j]));
        difference = std::fmax(difference, std::fabs(oursPoints[p][j] - peer.points[p][j]));
      }
      const double relative = difference / size;
      worst = std::fmax(worst, relative);
      if (!(relative <= kTolerance)) {
        setupFailed(c, p == 0 ? "eye differs from the peer's" : "a corner differs from the peer's",
                    relative);
      }
    }
  }
  std::printf(
      "setup: %d cameras, ours and the glm peer agree; worst relative difference %.2e "
      "(limit %.0e)\n",
      kCameras, worst, kTolerance);
}

void BM_ComputeFrustumPoints(benchmark::State& state) {
  const std::vector<FrustumInputs>& all = cameras();
  for (auto _ : state) {
    for (const FrustumInputs& in : all) {
      FrustumPoints points = computeFrustumPoints(in);
      benchmark::DoNotOptimize(points);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCameras);
}

void BM_GlmUnprojectPeer(benchmark::State& state) {
  const std::vector<FrustumInputs>& all = cameras();
  for (auto _ : state) {
    for (const FrustumInputs& in : all) {
      PeerPoints points = peerFrustumPoints(in);
      benchmark::DoNotOptimize(points);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCameras);
}

BENCHMARK(BM_ComputeFrustumPoints);
BENCHMARK(BM_GlmUnprojectPeer);

}  // namespace

int main(int argc, char** argv) {
  if (!initializeSideBySide(argc, argv, 9)) {
    return 1;
  }
  checkAgreement();
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatioOf(reporter, "computeFrustumPoints / glm peer (time per camera, median)",
               "BM_ComputeFrustumPoints", "BM_GlmUnprojectPeer", 0.3);
  benchmark::Shutdown();
  return 0;
}

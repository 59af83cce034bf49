// A full vistrelNode draw through the stand-in host (plug reads, geometry, GL) per instance,
// beside the floor: drawFrustum alone on precomputed points. Both draw into the same offscreen
// Mesa context and the same scene, 10,000 small cameras on a lattice framed by the overview
// camera; a frame draws the first 1, 1,000 or 10,000 of them and ends with glFinish, so the
// rasterization is in the time. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "direct_frustum_drawer.h"
#include "frustum_draw.h"
#include "host_frustum_drawer.h"
#include "side_by_side.h"
#include "viewport_scene.h"

namespace {

const int kWidth = 640;
const int kHeight = 480;
const int kMaxInstances = 10000;
const int kStyles[] = {kViewWireframe, kViewSmoothShaded};

struct Scene {
  std::unique_ptr<OffscreenGLContext> context;
  std::vector<ViewCamera> cameras;
  std::vector<FrustumPoints> points;
  std::unique_ptr<HostFrustumDrawer> host;
  OverviewCamera overview;
};

// Cameras one unit apart on a 100 x 100 lattice, each looking a different way, all visible.
std::vector<ViewCamera> latticeCameras() {
  std::vector<ViewCamera> cameras;
  const int side = 100;
  for (int i = 0; i < kMaxInstances; ++i) {
    const double x = (i % side) - side / 2.0;
    const double z = (i / side) - side / 2.0;
    const double turn = i * 0.7;
    const double eye[3] = {x, 0.5, z};
    const double aim[3] = {x + std::cos(turn), 0.3, z + std::sin(turn)};
    ViewCamera camera;
    lookAtCameraMatrix(eye, aim, camera.worldMatrix);
    camera.nearClipPlane = 0.1;
    camera.farClipPlane = 0.8;
    camera.horizontalFilmAperture = 1.417;
    camera.verticalFilmAperture = 0.945;
    camera.focalLength = 35.0;
    camera.active = false;
    cameras.push_back(camera);
  }
  return cameras;
}

Scene& scene() {
  static Scene* built = [] {
    Scene* s = new Scene;
    s->context = std::make_unique<OffscreenGLContext>(kWidth, kHeight);
    s->cameras = latticeCameras();
    for (const ViewCamera& camera : s->cameras) {
      s->points.push_back(computeFrustumPoints(frustumInputsOf(camera)));
    }
    std::string error;
    s->host = HostFrustumDrawer::create(VISTREL_BENCH_MODULE, s->cameras, *s->context, error);
    if (!s->host) {
      std::fprintf(stderr, "node_draw_bench: %s\n", error.c_str());
      std::exit(1);
    }
    s->overview = frameOverview(frustumBounds(s->points), double(kWidth) / kHeight);
    return s;
  }();
  return *built;
}

// The viewport as the host leaves it before it draws its nodes.
void startFrame(Scene& s) {
  s.context->makeCurrent();
  drawViewportSurroundings(s.overview, 0, 0, kWidth, kHeight);
  setHostEdgeState(false);
  glFinish();
}

void BM_FloorDraw(benchmark::State& state) {
  Scene& s = scene();
  const int style = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  startFrame(s);
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      drawFrustum(s.points[i], style);
    }
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_NodeDraw(benchmark::State& state) {
  Scene& s = scene();
  const int style = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  startFrame(s);
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      s.host->drawNode(i, style, false);
    }
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// What a frame costs with nothing in it, to take out of the per-instance figures.
void BM_EmptyFrame(benchmark::State& state) {
  Scene& s = scene();
  startFrame(s);
  for (auto _ : state) {
    glFinish();
  }
}

BENCHMARK(BM_EmptyFrame)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorDraw)
    ->ArgsProduct({{kViewWireframe, kViewSmoothShaded}, {1, 1000, 10000}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_NodeDraw)
    ->ArgsProduct({{kViewWireframe, kViewSmoothShaded}, {1, 1000, 10000}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

std::string name(const char* benchmark, int style, int count) {
  return std::string(benchmark) + "/" + std::to_string(style) + "/" + std::to_string(count);
}

void printFigures(const SideBySideReporter& r) {
  if (!r.has("BM_EmptyFrame")) {
    return;
  }
  const double empty = r.seconds("BM_EmptyFrame");
  std::printf("\nper instance, empty frame (%.1f us) taken out, microseconds:\n", empty * 1e6);
  std::printf("%-10s %9s %12s %12s %12s\n", "style", "instances", "floor", "node", "node/floor");
  for (int style : kStyles) {
    for (int count : {1, 1000, 10000}) {
      const std::string floor = name("BM_FloorDraw", style, count);
      const std::string node = name("BM_NodeDraw", style, count);
      if (!r.has(floor) || !r.has(node)) {
        continue;
      }
      const double f = (r.seconds(floor) - empty) / count * 1e6;
      const double n = (r.seconds(node) - empty) / count * 1e6;
      std::printf("%-10s %9d %12.3f %12.3f %12.3f\n", displayStyleName(style), count, f, n, n / f);
    }
  }
  std::printf("\n");
  for (int style : kStyles) {
    const std::string node10k = name("BM_NodeDraw", style, 10000);
    const std::string floor10k = name("BM_FloorDraw", style, 10000);
    const std::string node1k = name("BM_NodeDraw", style, 1000);
    if (r.has(node10k) && r.has(floor10k)) {
      printRatio(
          (std::string(displayStyleName(style)) + ": node / floor, 10,000 instances").c_str(),
          r.seconds(node10k), r.seconds(floor10k), 1.2);
    }
    if (r.has(node10k) && r.has(node1k)) {
      printRatio(
          (std::string(displayStyleName(style)) + ": node per instance, 10,000 / 1,000 instances")
              .c_str(),
          (r.seconds(node10k) - empty) / 10000, (r.seconds(node1k) - empty) / 1000, 1.1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args = interleavedArguments(argc, argv);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
    return 1;
  }
  std::printf("%s\n",
              [] {
                scene().context->makeCurrent();
                return OffscreenGLContext::describeCurrent();
              }()
                  .c_str());
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printFigures(reporter);
  benchmark::Shutdown();
  // The host session and the context live to the end of the process on purpose.
  return 0;
}

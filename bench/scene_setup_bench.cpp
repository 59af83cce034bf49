// What vistrel-view does per camera besides drawing: through the stand-in host, build the scene
// (a host camera, its six lens values, a vistrelNode and the six connections) and tear it down
// (every node destroyed, the module uninitialized and unloaded), at 1,000 and at 30,000 cameras.
// The cost per camera should not grow with the number of cameras; the program prints the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host_frustum_drawer.h"
#include "side_by_side.h"
#include "view_options.h"

namespace {

const int kSmall = 1000;
const int kLarge = 30000;

std::vector<ViewCamera> rowOfCameras(int count) {
  std::vector<ViewCamera> cameras(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double eye[3] = {double(i % 200), 0.5, double(i / 200)};
    const double aim[3] = {eye[0] + 1.0, 0.3, eye[2] + 0.5};
    ViewCamera& camera = cameras[static_cast<std::size_t>(i)];
    lookAtCameraMatrix(eye, aim, camera.worldMatrix);
    camera.lens.nearClipPlane = kDefaultNearClip;
    camera.lens.farClipPlane = kDefaultFarClip;
    camera.lens.horizontalFilmAperture = kDefaultHorizontalFilmAperture;
    camera.lens.verticalFilmAperture = kDefaultVerticalFilmAperture;
    camera.lens.focalLength = kDefaultFocalLength;
    camera.active = false;
  }
  return cameras;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SceneBuildAndTearDown(benchmark::State& state) {
  const std::vector<ViewCamera> cameras = rowOfCameras(static_cast<int>(state.range(0)));
  double build = 0;
  double tearDown = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    std::unique_ptr<HostFrustumDrawer> drawer =
        HostFrustumDrawer::create(VISTREL_BENCH_MODULE, cameras, error);
    if (!drawer || drawer->nodeCount() != cameras.size()) {
      state.SkipWithError(("the scene was not built: " + error).c_str());
      return;
    }
    build += secondsSince(started);
    const auto built = std::chrono::steady_clock::now();
    drawer.reset();
    tearDown += secondsSince(built);
  }
  const double perCamera = 1e6 / double(cameras.size()) / double(state.iterations());
  state.counters["build_us_per_camera"] = build * perCamera;
  state.counters["teardown_us_per_camera"] = tearDown * perCamera;
}
BENCHMARK(BM_SceneBuildAndTearDown)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  if (!initializeSideBySide(argc, argv, 3)) {
    return 1;
  }
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printGrowth(reporter, "scene build and teardown per camera", "BM_SceneBuildAndTearDown", kSmall,
              kLarge);
  benchmark::Shutdown();
  return 0;
}

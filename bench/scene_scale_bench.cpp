// Costs that must grow with the scene no faster than the scene, through the stand-in host and the
// 7.0 module: `vistrelFrustum "camera*"` on 1,000 to 20,000 cameras (per camera) and its undo on
// 1,000 and 10,000, one draw of a node with 4,096 and 16,384 instance paths (per path), and a MEL
// script that builds a hierarchy 2,000 and 20,000 transforms deep (per level). The program prints
// each large case's cost per item over the small one's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host_session.h"
#include "recording_gl.h"
#include "side_by_side.h"

namespace {

using vistrel_host::HostCore;
using vistrel_host::HostSession;
using vistrel_host::HostView;
using vistrel_host::NodeId;

const int kWireFrame = 2;  // M3dView::kWireFrame

HostSession* session = nullptr;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void clearScene() {
  HostCore::instance().undoQueue().flush();
  for (const NodeId node : session->scene().nodes()) {
    session->scene().destroyNode(node);
  }
}

// The frustums of every camera the pattern finds: transforms and shapes, each camera once.
void BM_FrustumCommand(benchmark::State& state) {
  const int cameras = static_cast<int>(state.range(0));
  clearScene();
  for (int i = 0; i < cameras; ++i) {
    session->scene().createNode("camera");
  }
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    const vistrel_host::CommandOutcome outcome = session->runMel("vistrelFrustum \"camera*\"");
    state.SetIterationTime(secondsSince(started));
    if (outcome.status != 0 || outcome.result.size() != static_cast<std::size_t>(cameras)) {
      state.SkipWithError(("the frustums were not made: " + session->errorOutput()).c_str());
      break;
    }
    session->undo();
    HostCore::instance().undoQueue().flush();
  }
  clearScene();
}
BENCHMARK(BM_FrustumCommand)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The undo of that command: every frustum and its connections taken back, the newest first.
void BM_FrustumCommandUndo(benchmark::State& state) {
  const int cameras = static_cast<int>(state.range(0));
  clearScene();
  for (int i = 0; i < cameras; ++i) {
    session->scene().createNode("camera");
  }
  for (auto _ : state) {
    HostCore::instance().defaultResolution();  // made when first asked for: not the command's
    const std::size_t before = session->scene().nodes().size();
    const vistrel_host::CommandOutcome outcome = session->runMel("vistrelFrustum \"camera*\"");
    if (outcome.status != 0 || outcome.result.size() != static_cast<std::size_t>(cameras)) {
      state.SkipWithError(("the frustums were not made: " + session->errorOutput()).c_str());
      break;
    }
    const auto started = std::chrono::steady_clock::now();
    const bool undone = session->undo();
    state.SetIterationTime(secondsSince(started));
    if (!undone || session->scene().nodes().size() != before) {
      state.SkipWithError("the frustums were not undone");
      break;
    }
    HostCore::instance().undoQueue().flush();
  }
  clearScene();
}
BENCHMARK(BM_FrustumCommandUndo)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// One draw of a node under as many transforms as paths, as `instance` makes them.
void BM_InstancedDraw(benchmark::State& state) {
  const int paths = static_cast<int>(state.range(0));
  clearScene();
  HostCore& core = HostCore::instance();
  const NodeId node = session->scene().createNode("vistrelNode");
  const NodeId transform = session->scene().parentOf(node);
  for (int i = 1; i < paths; ++i) {
    core.instanceTransform(transform, nullptr);
  }
  if (core.pathsTo(node).size() != static_cast<std::size_t>(paths)) {
    state.SkipWithError("the instances were not made");
    return;
  }
  HostView view(nullptr, nullptr);
  for (auto _ : state) {
    resetRecordedGL();
    const auto started = std::chrono::steady_clock::now();
    const bool drawn = session->draw(node, view, kWireFrame);
    state.SetIterationTime(secondsSince(started));
    if (!drawn) {
      state.SkipWithError("the node was not drawn");
      break;
    }
  }
  resetRecordedGL();
  clearScene();
}
BENCHMARK(BM_InstancedDraw)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond)->UseManualTime();

// "createNode transform -n d0;" and then each level under the one before, by name.
void BM_DeepHierarchyMel(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  std::string script = "createNode transform -n d0;\n";
  for (int i = 1; i < depth; ++i) {
    script +=
        "createNode transform -n d" + std::to_string(i) + " -p d" + std::to_string(i - 1) + ";\n";
  }
  clearScene();
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    const vistrel_host::CommandOutcome outcome = session->runMel(script);
    state.SetIterationTime(secondsSince(started));
    const NodeId last = session->scene().nodeNamed("d" + std::to_string(depth - 1));
    if (outcome.status != 0 || last < 0 || HostCore::instance().pathsTo(last).size() != 1 ||
        HostCore::instance().pathsTo(last)[0].size() != static_cast<std::size_t>(depth)) {
      state.SkipWithError(("the hierarchy was not built: " + session->errorOutput()).c_str());
      break;
    }
    clearScene();
  }
}
BENCHMARK(BM_DeepHierarchyMel)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  if (!initializeSideBySide(argc, argv, 3)) {
    return 1;
  }
  HostSession host;
  std::string error;
  const vistrel_host::ModuleId module = host.loadModule(VISTREL_BENCH_MODULE, &error);
  if (module < 0 || host.initializePlugin(module) != 0) {
    std::fprintf(stderr, "scene_scale_bench: cannot load %s: %s\n", VISTREL_BENCH_MODULE,
                 error.c_str());
    return 1;
  }
  session = &host;
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printGrowth(reporter, "vistrelFrustum per camera", "BM_FrustumCommand", 1000, 10000);
  printGrowth(reporter, "vistrelFrustum per camera", "BM_FrustumCommand", 1000, 20000);
  printGrowth(reporter, "its undo per camera", "BM_FrustumCommandUndo", 1000, 10000);
  printGrowth(reporter, "instanced draw per path", "BM_InstancedDraw", 4096, 16384);
  printGrowth(reporter, "deep hierarchy in MEL per level", "BM_DeepHierarchyMel", 2000, 20000);
  clearScene();
  host.uninitializePlugin(module);
  host.unloadModule(module);
  session = nullptr;
  benchmark::Shutdown();
  return 0;
}

// vistrelInView through the stand-in host on 1,000 and 10,000 static boxes over 100 samples: the
// cost per box and sample should not grow with the number of boxes (target: at 10,000 at most
// 1.2 x at 1,000). Then the host calls one sample makes per box, by kind, from the host's own
// counts: the mixed difference of four runs (two box counts, two sample counts), so that what the
// command does once per box or once per sample drops out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host_session.h"
#include "side_by_side.h"

namespace {

using vistrel_host::HostOperation;
using vistrel_host::HostSession;

const int kSmall = 1000;
const int kLarge = 10000;
const int kSamples = 100;

HostSession& session() {
  static HostSession* host = nullptr;
  if (host == nullptr) {
    host = new HostSession;
    std::string error;
    const int module = host->loadModule(VISTREL_BENCH_MODULE, &error);
    if (module < 0 || !host->initializePlugin(module)) {
      std::fprintf(stderr, "in_view_command_bench: cannot load %s: %s\n", VISTREL_BENCH_MODULE,
                   error.c_str());
      std::exit(1);
    }
  }
  return *host;
}

int sceneBoxes = -1;
bool sceneBehind = false;

// camera1 at the origin looking down -z, and count boxes of size 1 in a grid 100 wide between the
// depths 5 and 105, rows closer together for more boxes, so that the same share is in view at
// either count; or, behind, the same grid behind the camera, where every box is tested at every
// sample (a box in view is tested only until its first).
bool buildScene(int count, bool behind = false) {
  HostSession& host = session();
  if (sceneBoxes == count && sceneBehind == behind) {
    return true;
  }
  vistrel_host::HostCore::instance().undoQueue().flush();
  for (const vistrel_host::NodeId node : host.scene().nodes()) {
    host.scene().destroyNode(node);
  }
  if (host.scene().createNode("camera") < 0 || host.scene().defaultResolution() < 0) {
    return false;
  }
  std::ostringstream mel;
  for (int i = 0; i < count; ++i) {
    mel << "polyCube -n box" << i << "; setAttr box" << i << ".translateX " << (i % 100) - 50
        << "; setAttr box" << i << ".translateZ "
        << (behind ? 1 : -1) * (5 + (i / 100) * (10000.0 / count)) << ";\n";
  }
  if (host.runMel(mel.str()).status != 0) {
    return false;
  }
  sceneBoxes = count;
  sceneBehind = behind;
  return true;
}

std::string command(int samples) {
  return "vistrelInView -st 1 -et " + std::to_string(samples) + " camera1";
}

void BM_InViewCommand(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  if (!buildScene(count, state.range(1) != 0)) {
    state.SkipWithError("the scene was not built");
    return;
  }
  HostSession& host = session();
  std::size_t seen = 0;
  for (auto _ : state) {
    const vistrel_host::CommandOutcome outcome = host.runMel(command(kSamples));
    if (outcome.status != 0) {
      state.SkipWithError(("the command failed: " + host.errorOutput()).c_str());
      return;
    }
    seen = outcome.result.size();
  }
  state.counters["in_view"] = static_cast<double>(seen);
  state.counters["ns_per_box_and_sample"] =
      benchmark::Counter(double(count) * kSamples * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InViewCommand)
    ->ArgNames({"boxes", "behind"})
    ->Args({kSmall, 0})
    ->Args({kLarge, 0})
    ->Args({kSmall, 1})
    ->Args({kLarge, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

const HostOperation kCounted[] = {HostOperation::FindPlug, HostOperation::GetValue,
                                  HostOperation::MatrixData, HostOperation::ConnectedTo};

// The host's counts of each kind of call in one run of the command.
std::vector<long> callsOf(int boxes, int samples) {
  HostSession& host = session();
  std::vector<long> calls;
  if (!buildScene(boxes, true)) {
    return calls;
  }
  std::vector<long> before;
  for (const HostOperation op : kCounted) {
    before.push_back(host.scene().faults().calls(op));
  }
  if (host.runMel(command(samples)).status != 0) {
    return calls;
  }
  for (std::size_t k = 0; k < sizeof kCounted / sizeof kCounted[0]; ++k) {
    calls.push_back(host.scene().faults().calls(kCounted[k]) - before[k]);
  }
  return calls;
}

// Per box and sample, for boxes behind the camera: tested at every sample, as a box in view is
// only until its first.
void printCallsPerBoxAndSample() {
  const int boxes[2] = {200, 400};
  const int samples[2] = {10, 20};
  std::vector<long> c[2][2];
  for (int b = 0; b < 2; ++b) {
    for (int s = 0; s < 2; ++s) {
      c[b][s] = callsOf(boxes[b], samples[s]);
      if (c[b][s].empty()) {
        std::printf("host calls: the command failed\n");
        return;
      }
    }
  }
  std::printf("host calls per box and sample (boxes out of view), by kind:\n");
  for (std::size_t k = 0; k < sizeof kCounted / sizeof kCounted[0]; ++k) {
    const double mixed = double(c[1][1][k] - c[0][1][k] - c[1][0][k] + c[0][0][k]) /
                         (double(boxes[1] - boxes[0]) * (samples[1] - samples[0]));
    const double perBoxOnce =
        double(c[1][0][k] - c[0][0][k]) / (boxes[1] - boxes[0]) - mixed * samples[0];
    const double perSampleOnce =
        double(c[0][1][k] - c[0][0][k]) / (samples[1] - samples[0]) - mixed * boxes[0];
    std::printf("  %-12s %6.2f per box and sample, %6.2f per box once, %6.2f per sample\n",
                vistrel_host::operationName(kCounted[k]), mixed, perBoxOnce, perSampleOnce);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!initializeSideBySide(argc, argv, 3)) {
    return 1;
  }
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (int behind = 0; behind <= 1; ++behind) {
    const std::string tail = "/behind:" + std::to_string(behind);
    const std::string small = "BM_InViewCommand/boxes:" + std::to_string(kSmall) + tail;
    const std::string large = "BM_InViewCommand/boxes:" + std::to_string(kLarge) + tail;
    if (!reporter.has(small) || !reporter.has(large)) {
      continue;
    }
    const double perSmall = reporter.seconds(small) / (double(kSmall) * kSamples);
    const double perLarge = reporter.seconds(large) / (double(kLarge) * kSamples);
    std::printf("%s: per box and sample %.1f ns at %d boxes, %.1f ns at %d boxes (%d samples)\n",
                behind ? "boxes behind the camera" : "boxes in front", perSmall * 1e9, kSmall,
                perLarge * 1e9, kLarge, kSamples);
    printRatio(behind ? "per box and sample, 10,000 over 1,000, behind"
                      : "per box and sample, 10,000 over 1,000, in front",
               perLarge, perSmall, 1.2);
  }
  printCallsPerBoxAndSample();
  benchmark::Shutdown();
  return 0;
}

// Geometry, and drawing into the recording GL (the cost of the command stream itself).
#include <benchmark/benchmark.h>

#include "frustum_bench_common.h"
#include "frustum_draw.h"
#include "recording_gl.h"

static void BM_ComputeFrustumPoints(benchmark::State& state) {
  FrustumInputs in = benchCamera();
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    FrustumPoints p = computeFrustumPoints(in);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_ComputeFrustumPoints);

static void BM_DrawFrustumRecording(benchmark::State& state) {
  const FrustumPoints p = computeFrustumPoints(benchCamera());
  const int style = static_cast<int>(state.range(0));
  for (auto _ : state) {
    resetRecordedGL();  // keeps the log at one draw; clear() keeps its capacity
    drawFrustum(p, style);
  }
  state.counters["calls"] = static_cast<double>(recordedGLCallCount());
}
BENCHMARK(BM_DrawFrustumRecording)->VISTREL_BENCH_STYLES;

BENCHMARK_MAIN();

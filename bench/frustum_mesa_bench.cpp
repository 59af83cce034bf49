// Drawing into a real Mesa (llvmpipe) context, 100 draws and a glFinish per iteration so the
// rasterization is counted, not only the queuing.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "frustum_bench_common.h"
#include "frustum_draw.h"
#include "offscreen_gl_context.h"

namespace {

const int kDrawsPerIteration = 100;

OffscreenGLContext& context() {
  static std::unique_ptr<OffscreenGLContext> ctx;
  if (!ctx) {
    ctx = std::make_unique<OffscreenGLContext>(512, 512);
    ctx->makeCurrent();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.1, 0.1, -0.1, 0.1, 0.1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0, -2, -60);  // the whole frustum in view
    glRotated(30, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
  }
  return *ctx;
}

void BM_DrawFrustumMesa(benchmark::State& state) {
  context();
  const FrustumPoints p = computeFrustumPoints(benchCamera());
  const int style = static_cast<int>(state.range(0));
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < kDrawsPerIteration; ++i) {
      drawFrustum(p, style);
    }
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}

}  // namespace

// llvmpipe rasterizes on its own threads, so wall time is what counts.
BENCHMARK(BM_DrawFrustumMesa)->VISTREL_BENCH_STYLES->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  // Made here, so that a machine without a usable EGL gets one line instead of an abort.
  try {
    context();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "frustum_mesa_bench: %s\n", e.what());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

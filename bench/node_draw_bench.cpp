// A full vistrelNode draw through the stand-in host (plug reads, geometry, GL) per instance,
// beside the floor: drawFrustum alone on precomputed points. Both draw into the same offscreen
// Mesa context and the same scene, 10,000 small cameras on a lattice framed by the overview
// camera; a frame draws the first 1, 1,000 or 10,000 of them and ends with glFinish, so the
// rasterization is in the time. The node's plug reads (the six camera inputs, and the eleven lens
// inputs and display options apart) and its geometry are also timed alone, to show where a
// draw's time goes; and the node with every display option on. The ratios are printed at the end.
//
// Before any timing, one frame of all 10,000 drawn each way must give the same pixels, and not
// the pixels of an empty frame; otherwise the program stops.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <maya/MDGContext.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericData.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

#include "direct_frustum_drawer.h"
#include "frustum_draw.h"
#include "frustum_lens.h"
#include "host_frustum_drawer.h"
#include "offscreen_gl_context.h"
#include "side_by_side.h"
#include "viewport_scene.h"

namespace {

const int kWidth = 640;
const int kHeight = 480;
const int kMaxInstances = 10000;
const int kStyles[] = {kViewWireframe, kViewSmoothShaded};
const int kCounts[] = {1, 1000, 10000};

struct Scene {
  std::unique_ptr<OffscreenGLContext> context;
  std::vector<ViewCamera> cameras;
  std::vector<FrustumInputs> inputs;
  std::vector<FrustumPoints> points;
  std::vector<FrustumLens> lenses;
  std::unique_ptr<HostFrustumDrawer> host;
  OverviewCamera overview;
};

[[noreturn]] void fail(const std::string& line) {
  std::fprintf(stderr, "node_draw_bench: %s\n", line.c_str());
  std::exit(1);
}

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
    camera.lens.nearClipPlane = 0.1;
    camera.lens.farClipPlane = 0.8;
    camera.lens.horizontalFilmAperture = 1.417;
    camera.lens.verticalFilmAperture = 0.945;
    camera.lens.focalLength = 35.0;
    // Between the clips, so that a focus range on (BM_NodeDrawAllOptions) draws its rectangles.
    camera.lens.display.focusDistance = 0.5;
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
      s->inputs.push_back(frustumInputsOf(camera));
      s->points.push_back(computeFrustumPoints(s->inputs.back()));
      s->lenses.push_back(frustumLensOf(camera, 0));
    }
    std::string error;
    s->host = HostFrustumDrawer::create(VISTREL_BENCH_MODULE, s->cameras, error);
    if (!s->host) {
      fail(error);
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

void drawFloor(Scene& s, int style, int count) {
  for (int i = 0; i < count; ++i) {
    drawFrustum(s.points[i], style);
  }
}

void drawNodes(Scene& s, int style, int count) {
  for (int i = 0; i < count; ++i) {
    s.host->drawNode(static_cast<std::size_t>(i), style, false);
  }
}

// The same plug reads as the node's draw, through the same host library, without the drawing:
// the six camera inputs of old ...
void readPlugs(Scene& s, int count) {
  for (int i = 0; i < count; ++i) {
    MObject object = s.host->nodeObject(static_cast<std::size_t>(i));
    MFnDependencyNode node(object);
    MObject data;
    node.findPlug("cameraMatrix").getValue(data, MDGContext::fsNormal);
    MFnMatrixData matrixData(data);
    MMatrix matrix = matrixData.matrix();
    double values[5];
    node.findPlug("nearClip").getValue(values[0], MDGContext::fsNormal);
    node.findPlug("farClip").getValue(values[1], MDGContext::fsNormal);
    node.findPlug("horizontalFilmAperture").getValue(values[2], MDGContext::fsNormal);
    node.findPlug("verticalFilmAperture").getValue(values[3], MDGContext::fsNormal);
    node.findPlug("focalLength").getValue(values[4], MDGContext::fsNormal);
    benchmark::DoNotOptimize(matrix);
    benchmark::DoNotOptimize(values);
  }
}

// ... and the eleven the lens added.
void readLensPlugs(Scene& s, int count) {
  for (int i = 0; i < count; ++i) {
    MObject object = s.host->nodeObject(static_cast<std::size_t>(i));
    MFnDependencyNode node(object);
    short fit = 0;
    bool orthographic = false;
    double values[8];
    float color[3] = {0, 0, 0};
    node.findPlug("filmFit").getValue(fit, MDGContext::fsNormal);
    node.findPlug("deviceAspectRatio").getValue(values[0], MDGContext::fsNormal);
    node.findPlug("lensSqueezeRatio").getValue(values[1], MDGContext::fsNormal);
    node.findPlug("horizontalFilmOffset").getValue(values[2], MDGContext::fsNormal);
    node.findPlug("verticalFilmOffset").getValue(values[3], MDGContext::fsNormal);
    node.findPlug("cameraScale").getValue(values[4], MDGContext::fsNormal);
    node.findPlug("orthographic").getValue(orthographic, MDGContext::fsNormal);
    node.findPlug("orthographicWidth").getValue(values[5], MDGContext::fsNormal);
    node.findPlug("farDisplayLimit").getValue(values[6], MDGContext::fsNormal);
    MObject data;
    node.findPlug("faceColor").getValue(data, MDGContext::fsNormal);
    MFnNumericData colorData(data);
    colorData.getData(color[0], color[1], color[2]);
    node.findPlug("faceOpacity").getValue(values[7], MDGContext::fsNormal);
    benchmark::DoNotOptimize(fit);
    benchmark::DoNotOptimize(orthographic);
    benchmark::DoNotOptimize(values);
    benchmark::DoNotOptimize(color);
  }
}

// Stops the program unless both ways draw the same, non-empty picture in every style.
void checkSameScene() {
  Scene& s = scene();
  startFrame(s);
  const std::vector<unsigned char> empty = s.context->readPixels();
  for (int style : kStyles) {
    startFrame(s);
    drawFloor(s, style, kMaxInstances);
    const std::vector<unsigned char> floor = s.context->readPixels();
    startFrame(s);
    drawNodes(s, style, kMaxInstances);
    const std::vector<unsigned char> node = s.context->readPixels();
    std::size_t covered = 0;
    std::size_t differing = 0;
    for (std::size_t p = 0; p < floor.size(); p += 4) {
      bool drawnOver = false;
      bool differs = false;
      for (std::size_t c = 0; c < 4; ++c) {
        drawnOver = drawnOver || floor[p + c] != empty[p + c];
        differs = differs || floor[p + c] != node[p + c];
      }
      covered += drawnOver ? 1 : 0;
      differing += differs ? 1 : 0;
    }
    const std::size_t pixels = floor.size() / 4;
    if (differing != 0) {
      fail(std::string(displayStyleName(style)) + ": the node draw and the floor differ in " +
           std::to_string(differing) + " pixels");
    }
    // The lattice fills a good part of the panel; far less means the scene is not in view.
    if (covered * 10 < pixels) {
      fail(std::string(displayStyleName(style)) + ": only " + std::to_string(covered) + " of " +
           std::to_string(pixels) + " pixels drawn over");
    }
    std::printf("setup: %s, node and floor frames identical, %zu of %zu pixels drawn over\n",
                displayStyleName(style), covered, pixels);
  }
}

void BM_FloorDraw(benchmark::State& state) {
  Scene& s = scene();
  const int style = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  startFrame(s);
  for (auto _ : state) {
    drawFloor(s, style, count);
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
    drawNodes(s, style, count);
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// Every display option on for every node: the focus range (three rectangles), line width 2, the
// edge colour, the label, selectedOnly (the nodes drawn as selected, so all are drawn and keep
// the host's active colour) and hideInOwnView (the view looking through camera 0, so its frustum
// alone is hidden). Turned off again afterwards, for the other benchmarks.
const struct {
  const char* attribute;
  double on;
  double off;
} kAllOptions[] = {{"showFocus", 2, 0}, {"lineWidth", 2, 1},    {"useEdgeColor", 1, 0},
                   {"showLabel", 1, 0}, {"selectedOnly", 1, 0}, {"hideInOwnView", 1, 0}};

void setAllOptions(Scene& s, bool on) {
  for (int i = 0; i < kMaxInstances; ++i) {
    for (const auto& option : kAllOptions) {
      if (!s.host->setNodeValue(static_cast<std::size_t>(i), option.attribute,
                                on ? option.on : option.off)) {
        fail(std::string("the host refused ") + option.attribute);
      }
    }
  }
  s.host->lookThrough(on ? 0 : kMaxInstances);
}

void BM_NodeDrawAllOptions(benchmark::State& state) {
  Scene& s = scene();
  const int style = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  setAllOptions(s, true);
  startFrame(s);
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      s.host->drawNode(static_cast<std::size_t>(i), style, true);
    }
    glFinish();
  }
  setAllOptions(s, false);
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_PlugReads(benchmark::State& state) {
  Scene& s = scene();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    readPlugs(s, count);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_LensPlugReads(benchmark::State& state) {
  Scene& s = scene();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    readLensPlugs(s, count);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The plug-in's own arithmetic per draw: the points through the lens, as the node computes them.
void BM_Geometry(benchmark::State& state) {
  Scene& s = scene();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      FrustumPoints points = computeLensFrustumPoints(s.inputs[i], s.lenses[i]);
      benchmark::DoNotOptimize(points);
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FloorDraw)->ArgsProduct({{kViewWireframe, kViewSmoothShaded}, {1, 1000, 10000}});
BENCHMARK(BM_NodeDraw)->ArgsProduct({{kViewWireframe, kViewSmoothShaded}, {1, 1000, 10000}});
BENCHMARK(BM_NodeDrawAllOptions)
    ->ArgsProduct({{kViewWireframe, kViewSmoothShaded}, {1, 1000, 10000}});
BENCHMARK(BM_PlugReads)->Arg(1)->Arg(1000)->Arg(10000);
BENCHMARK(BM_LensPlugReads)->Arg(1)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Geometry)->Arg(1)->Arg(1000)->Arg(10000);

std::string name(const char* benchmark, int count) {
  return std::string(benchmark) + "/" + std::to_string(count);
}

std::string name(const char* benchmark, int style, int count) {
  return std::string(benchmark) + "/" + std::to_string(style) + "/" + std::to_string(count);
}

// A frame's cost past its first instance, per instance: what one more node costs, without the
// fixed cost of a frame (with llvmpipe's rasterizer threads, a glFinish after any drawing at all
// costs some 200 us).
double perInstance(const SideBySideReporter& r, const std::string& benchmark, int style,
                   int count) {
  return (r.seconds(name(benchmark.c_str(), style, count)) -
          r.seconds(name(benchmark.c_str(), style, 1))) /
         (count - 1);
}

bool ranAll(const SideBySideReporter& r, int style) {
  for (int count : kCounts) {
    if (!r.has(name("BM_FloorDraw", style, count)) || !r.has(name("BM_NodeDraw", style, count)) ||
        !r.has(name("BM_PlugReads", count)) || !r.has(name("BM_LensPlugReads", count)) ||
        !r.has(name("BM_Geometry", count))) {
      return false;
    }
  }
  return true;
}

void printFigures(const SideBySideReporter& r) {
  std::printf(
      "\nmicroseconds (medians): a frame of 1 instance; per instance past the first at 1,000 "
      "and 10,000\n");
  std::printf("%-10s %9s %9s %9s %10s %11s %11s %9s %9s\n", "style", "instances", "floor", "node",
              "node/floor", "six reads", "lens reads", "geometry", "rest");
  for (int style : kStyles) {
    if (!ranAll(r, style)) {
      continue;
    }
    for (int count : kCounts) {
      const double reads = r.seconds(name("BM_PlugReads", count)) / count * 1e6;
      const double lensReads = r.seconds(name("BM_LensPlugReads", count)) / count * 1e6;
      const double geometry = r.seconds(name("BM_Geometry", count)) / count * 1e6;
      const double f = count == 1 ? r.seconds(name("BM_FloorDraw", style, 1)) * 1e6
                                  : perInstance(r, "BM_FloorDraw", style, count) * 1e6;
      const double n = count == 1 ? r.seconds(name("BM_NodeDraw", style, 1)) * 1e6
                                  : perInstance(r, "BM_NodeDraw", style, count) * 1e6;
      // What the node's draw adds beyond its reads, its geometry and the floor's GL: the host's
      // draw call and view, beginGL/endGL, and GL that runs slower after the host's work.
      std::printf("%-10s %9d %9.3f %9.3f %10.3f %11.3f %11.3f %9.3f %9.3f\n",
                  displayStyleName(style), count, f, n, n / f, reads, lensReads, geometry,
                  n - f - reads - lensReads - geometry);
    }
  }
  std::printf("\n");
  for (int style : kStyles) {
    if (!ranAll(r, style)) {
      continue;
    }
    const std::string label = displayStyleName(style);
    printRatio((label + ": node / floor, frames of 10,000 instances").c_str(),
               r.seconds(name("BM_NodeDraw", style, 10000)),
               r.seconds(name("BM_FloorDraw", style, 10000)), 1.2);
    printRatio((label + ": node per instance, 10,000 / 1,000 instances").c_str(),
               perInstance(r, "BM_NodeDraw", style, 10000),
               perInstance(r, "BM_NodeDraw", style, 1000), 1.1);
    std::printf(
        "%-64s %7.3f  (no target; for comparison)\n",
        (label + ": floor per instance, 10,000 / 1,000 instances").c_str(),
        perInstance(r, "BM_FloorDraw", style, 10000) / perInstance(r, "BM_FloorDraw", style, 1000));
    if (r.has(name("BM_NodeDrawAllOptions", style, 10000))) {
      std::printf("%-64s %7.3f  (no target; for comparison)\n",
                  (label + ": every option on / floor, frames of 10,000 instances").c_str(),
                  r.seconds(name("BM_NodeDrawAllOptions", style, 10000)) /
                      r.seconds(name("BM_FloorDraw", style, 10000)));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Mesa frees and takes back its large scene buffers every frame; left to glibc's defaults they
  // go back to the kernel and fault in again, noise that lands on whichever benchmark runs next.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  if (!initializeSideBySide(argc, argv, 7)) {
    return 1;
  }
  // The context, the host and the module are set up here, and the scene checked, so that a
  // failure among them gets one line instead of an abort.
  try {
    scene().context->makeCurrent();
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("%s, LP_NUM_THREADS=%s\n", OffscreenGLContext::describeCurrent().c_str(),
                threads != nullptr ? threads : "(unset: one rasterizer thread per core)");
    checkSameScene();
  } catch (const std::exception& e) {
    fail(e.what());
  }
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printFigures(reporter);
  benchmark::Shutdown();
  // The host session and the context live to the end of the process on purpose.
  return 0;
}

// Many whole sessions with one module in one process: load, initialize, 100 frustum nodes fed by
// cameras, each drawn in every style, destroyed, uninitialize, unload. Each cycle must leave
// nothing behind: no type, node, attribute object or error output, no leak (the leak checker
// also runs at exit in the sanitize build), and resident memory stays within a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "reliability_support.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VISTREL_LEAK_CHECKER 1
#endif
#endif

namespace {

using namespace reliability;

const int kCycles = VISTREL_LOAD_CYCLES;
const int kNodesPerCycle = 100;

// A steady process gains at most this much resident memory between the end of the first cycle
// and the end of the last: allocator caches and the loader's bookkeeping settle within a few
// cycles, while a leak of even one node per draw or one module image per cycle passes it.
const long kResidentGrowthBoundKiB = 4096;

reference::Camera cameraFor(int i) {
  reference::Camera c = typicalCamera();
  c.matrix[3][0] += i;
  c.matrix[3][2] -= 0.5 * i;
  c.focalLength = 20.0 + i;
  c.farClip = 100.0 + 10.0 * i;
  return c;
}

std::size_t callsPerDraw(int style) {
  return reference::shadedStyle(style) ? 2 + 61 : 2 + 26;
}

TEST(LoadCycles, EveryCycleLeavesNothingBehind) {
  HostSession host;
  const int attributesBefore = host.attributeObjectsAlive();
  long residentAfterFirst = -1;
  const auto start = std::chrono::steady_clock::now();

  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    std::string error;
    const ModuleId module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
    ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();

    std::vector<NodeId> cameras;
    std::vector<NodeId> nodes;
    for (int i = 0; i < kNodesPerCycle; ++i) {
      cameras.push_back(host.createNode("camera", &error));
      nodes.push_back(host.createNode("vistrelNode", &error));
      ASSERT_GE(cameras.back(), 0) << error;
      ASSERT_GE(nodes.back(), 0) << error;
      ASSERT_TRUE(setValues(host, cameras.back(), kCameraAttributes, cameraFor(i), &error))
          << error;
      ASSERT_TRUE(host.connectCamera(cameras.back(), nodes.back(), &error)) << error;
    }

    // Every vertex is checked in the first and the last cycle; the call count in all of them.
    const bool checkVertices = cycle == 1 || cycle == kCycles;
    for (int i = 0; i < kNodesPerCycle; ++i) {
      for (const M3dView::DisplayStyle style : kStyles) {
        resetRecordedGL();
        HostView view = recordingView();
        ASSERT_TRUE(host.draw(nodes[i], view, style)) << "node " << i << ", style " << style;
        if (checkVertices) {
          const std::string problem = checkRecordedDraw(throughNode(cameraFor(i)), style);
          ASSERT_EQ(problem, "") << "node " << i << ", style " << style;
        } else {
          ASSERT_EQ(recordedGLCallCount(), callsPerDraw(style))
              << "node " << i << ", style " << style;
        }
      }
    }

    for (std::size_t i = 0; i < nodes.size(); ++i) {
      ASSERT_TRUE(host.destroyNode(nodes[i]));
      ASSERT_TRUE(host.destroyNode(cameras[i]));
    }
    ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
    ASSERT_TRUE(host.unloadModule(module, &error)) << error;

    ASSERT_TRUE(host.nodes().empty());
    ASSERT_FALSE(host.nodeType("vistrelNode").has_value());
    ASSERT_EQ(host.attributeObjectsAlive(), attributesBefore) << "attribute objects left alive";
    ASSERT_EQ(host.errorOutput(), "");
    if (cycle == 1) {
      residentAfterFirst = residentKiB();
    }
  }
  resetRecordedGL();

  const long residentAfterLast = residentKiB();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %d cycles of %d nodes in %.1f s; resident after the first %ld KiB, after the "
              "last %ld KiB\n",
              VISTREL_MODULE_NAME, kCycles, kNodesPerCycle, seconds, residentAfterFirst,
              residentAfterLast);
  ASSERT_GT(residentAfterFirst, 0) << "no VmRSS in /proc/self/status";
  EXPECT_LE(residentAfterLast - residentAfterFirst, kResidentGrowthBoundKiB)
      << "resident memory grew from " << residentAfterFirst << " KiB to " << residentAfterLast
      << " KiB over " << kCycles << " cycles";
#ifdef VISTREL_LEAK_CHECKER
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks after the last cycle (see above)";
#endif
}

}  // namespace

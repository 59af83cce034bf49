// Many whole sessions with one module in one process: load, initialize, 100 frustum nodes fed by
// cameras, each drawn in every style, destroyed, uninitialize, unload. Each cycle must leave
// nothing behind: no type, node, attribute object or error output, no leak (the leak checker
// also runs at exit in the sanitize build), and memory stays within a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "reliability_support.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#define VISTREL_LEAK_CHECKER 1
#endif
#endif

namespace {

using namespace reliability;

const int kCycles = VISTREL_LOAD_CYCLES;
const int kNodesPerCycle = 100;

// A steady process gains at most this much between the end of the first cycle and the end of the
// last, per cycle: the stand-in host keeps a small record of every module it loaded and the C
// library's exit-handler list grows a little with each load (together under 1 KiB a cycle),
// while a leak of one node per draw (500 a cycle) or of a module image per cycle passes it.
// Resident memory in an optimized build; under AddressSanitizer resident memory mostly reflects
// its quarantine of freed blocks (up to 256 MiB by design), so there the bound is on the bytes
// the allocator holds for the program, and the leak checker covers what is unreachable.
const long kGrowthBoundBytesPerCycle = 2048;

// The measure the bound applies to, in bytes.
long memoryInUse() {
#ifdef VISTREL_LEAK_CHECKER
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  return residentKiB() * 1024;
#endif
}
#ifdef VISTREL_LEAK_CHECKER
const char* const kMeasure = "heap held by the allocator";
#else
const char* const kMeasure = "resident memory";
#endif

reference::Camera cameraFor(int i) {
  reference::Camera c = typicalCamera();
  c.matrix[3][0] += i;
  c.matrix[3][2] -= 0.5 * i;
  c.focalLength = 20.0 + i;
  c.farClip = 100.0 + 10.0 * i;
  return c;
}

TEST(LoadCycles, EveryCycleLeavesNothingBehind) {
  HostSession host;
  const int attributesBefore = host.attributeObjectsAlive();
  long residentAfterFirst = -1;
  long inUseAfterFirst = -1;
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

    for (int i = 0; i < kNodesPerCycle; ++i) {
      for (const M3dView::DisplayStyle style : kStyles) {
        resetRecordedGL();
        HostView view = recordingView();
        ASSERT_TRUE(host.draw(nodes[i], view, style)) << "node " << i << ", style " << style;
        const std::string problem = checkRecordedDraw(throughNode(cameraFor(i)), style);
        ASSERT_EQ(problem, "") << "node " << i << ", style " << style;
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
      inUseAfterFirst = memoryInUse();
    }
  }
  resetRecordedGL();

  const long residentAfterLast = residentKiB();
  const long inUseAfterLast = memoryInUse();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%s: %d cycles of %d nodes in %.1f s; resident after the first %ld KiB, after the "
      "last %ld KiB\n",
      VISTREL_MODULE_NAME, kCycles, kNodesPerCycle, seconds, residentAfterFirst, residentAfterLast);
#ifdef VISTREL_LEAK_CHECKER
  std::printf("%s: %s after the first cycle %ld bytes, after the last %ld bytes\n",
              VISTREL_MODULE_NAME, kMeasure, inUseAfterFirst, inUseAfterLast);
#endif
  ASSERT_GT(residentAfterFirst, 0) << "no VmRSS in /proc/self/status";
  EXPECT_LE(inUseAfterLast - inUseAfterFirst, kGrowthBoundBytesPerCycle * (kCycles - 1))
      << kMeasure << " grew from " << inUseAfterFirst << " to " << inUseAfterLast << " bytes over "
      << kCycles << " cycles";
#ifdef VISTREL_LEAK_CHECKER
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks after the last cycle (see above)";
#endif
}

}  // namespace

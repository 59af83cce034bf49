// Many whole sessions with one module in one process: load, initialize, 100 frustum nodes fed by
// cameras, each drawn in every style, destroyed, uninitialize, unload. Each cycle must leave
// nothing behind: no type, node, attribute object or error output, no leak (the leak checker
// also runs at exit in the sanitize build), and memory stays within a bound; and each cycle draws
// call for call what the first one drew.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "camera_wiring.h"
#include "expected_deliverables.h"
#include "reliability_support.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#define VISTREL_LEAK_CHECKER 1
#endif
#endif

#ifdef VISTREL_LEAK_CHECKER
namespace {
// The bytes the C library's list of exit handlers has taken. Under AddressSanitizer the list
// grows with every load by two entries per handler the module registers (one for each of its
// static objects with a destructor): the sanitizer's __cxa_atexit adds a handler of its own
// after each one, for no module, which outlives the unload and keeps the module's freed entries
// below it from being used again (the C library reuses only the free entries at the list's end).
// That is the sanitizer's record, not the host's or the module's, so the measure leaves it out;
// without the sanitizer (and in the host, where a DLL's exit handlers are its own) the list
// stays as it was.
long exitHandlerListBytes = 0;
}  // namespace

// Every registration in the process reaches the sanitizer's through here (the program's own
// definition comes first in the lookup), so what the list gains is what it took.
extern "C" int __cxa_atexit(void (*handler)(void*), void* argument, void* module) {
  using Register = int (*)(void (*)(void*), void*, void*);
  static const auto next = reinterpret_cast<Register>(dlsym(RTLD_NEXT, "__cxa_atexit"));
  const std::size_t before = __sanitizer_get_current_allocated_bytes();
  const int result = next(handler, argument, module);
  exitHandlerListBytes += static_cast<long>(__sanitizer_get_current_allocated_bytes() - before);
  return result;
}
#endif

namespace {

using namespace reliability;

const int kCycles = VISTREL_LOAD_CYCLES;
const int kNodesPerCycle = 100;

// A steady process gains at most this much between the end of the first cycle and the end of the
// last, per cycle, while a leak of one node per draw (500 a cycle), of a module image or of the
// plug-in's MEL procedures per cycle passes it. Resident memory in an optimized build; under
// AddressSanitizer resident memory mostly reflects its quarantine of freed blocks (up to 256 MiB
// by design), so there the bound is on the bytes the allocator holds for the program less the
// exit-handler list (above), and the leak checker covers what is unreachable.
const long kGrowthBoundBytesPerCycle = 2048;

// The measure the bound applies to, in bytes.
long memoryInUse() {
#ifdef VISTREL_LEAK_CHECKER
  return static_cast<long>(__sanitizer_get_current_allocated_bytes()) - exitHandlerListBytes;
#else
  return residentKiB() * 1024;
#endif
}
#ifdef VISTREL_LEAK_CHECKER
const char* const kMeasure = "heap held by the allocator, less the exit-handler list";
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
  const std::vector<std::string> typesBefore = host.scene().typeNames();
  std::vector<std::vector<Call>> firstCycle;
  long residentAfterFirst = -1;
  long inUseAfterFirst = -1;
  const auto start = std::chrono::steady_clock::now();

  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    std::string error;
    const ModuleId module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
    ASSERT_EQ(host.apiVersion(module), expectedDeliverable(VISTREL_MODULE_NAME).apiVersion);
    ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();

    std::vector<NodeId> cameras;
    std::vector<NodeId> nodes;
    for (int i = 0; i < kNodesPerCycle; ++i) {
      cameras.push_back(host.scene().createNode("camera", &error));
      nodes.push_back(host.scene().createNode("vistrelNode", &error));
      ASSERT_GE(cameras.back(), 0) << error;
      ASSERT_GE(nodes.back(), 0) << error;
      ASSERT_TRUE(setValues(host, cameras.back(), kCameraAttributes, cameraFor(i), &error))
          << error;
      ASSERT_TRUE(connectCamera(host, cameras.back(), nodes.back(), &error)) << error;
    }

    std::size_t drawing = 0;
    for (int i = 0; i < kNodesPerCycle; ++i) {
      for (const M3dView::DisplayStyle style : kStyles) {
        resetRecordedGL();
        HostView view = recordingView();
        ASSERT_TRUE(host.draw(nodes[i], view, style)) << "node " << i << ", style " << style;
        const std::string problem = checkRecordedDraw(throughNode(cameraFor(i)), style);
        ASSERT_EQ(problem, "") << "node " << i << ", style " << style;
        if (cycle == 1) {
          firstCycle.push_back(recordedCalls());
        } else {
          const std::vector<Call>& first = firstCycle[drawing];
          const std::vector<Call> calls = recordedCalls();
          ASSERT_EQ(calls.size(), first.size()) << "node " << i << ", style " << style;
          for (std::size_t c = 0; c < first.size(); ++c) {
            ASSERT_TRUE(sameCall(calls[c], first[c]))
                << "node " << i << ", style " << style << ", call " << c << " (" << calls[c].name
                << ") differs from the first cycle's";
          }
        }
        ++drawing;
      }
    }

    for (std::size_t i = 0; i < nodes.size(); ++i) {
      ASSERT_TRUE(host.scene().destroyNode(nodes[i]));
      ASSERT_TRUE(host.scene().destroyNode(cameras[i]));
    }
    ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
    ASSERT_TRUE(host.unloadModule(module, &error)) << error;

    ASSERT_TRUE(host.scene().nodes().empty());
    ASSERT_FALSE(host.scene().typeInfo("vistrelNode").has_value());
    ASSERT_EQ(host.scene().typeNames(), typesBefore);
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
  std::printf("%s: %s after the first cycle %ld bytes, after the last %ld bytes (the list: %ld)\n",
              VISTREL_MODULE_NAME, kMeasure, inUseAfterFirst, inUseAfterLast, exitHandlerListBytes);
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

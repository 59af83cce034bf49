// The mingw side: linked against toy_state.dll (mingw) and against toy_sdk.dll (lld-link) through
// its import library, it loads the Microsoft-mode module and checks that the static objects of
// both Microsoft-mode DLLs were built at load and the module's destroyed at unload, in the order
// the Microsoft runtime runs them, and that the module's global operator delete gives memory back.
#include "toy_state.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

extern "C" __declspec(dllimport) int toy_sdk_total(void);
extern "C" __declspec(dllimport) int toy_sdk_live_counters(void);

namespace {

int failures = 0;

void expect(const char* what, int got, int want) {
  std::printf("%s: %d%s\n", what, got, got == want ? "" : " (wrong)");
  if (got != want) {
    std::printf("  expected %d\n", want);
    ++failures;
  }
}

void expectText(const char* what, const char* got, const char* want) {
  const bool same = std::strcmp(got, want) == 0;
  std::printf("%s: '%s'%s\n", what, got, same ? "" : " (wrong)");
  if (!same) {
    std::printf("  expected '%s'\n", want);
    ++failures;
  }
}

bool committed(const void* address) {
  MEMORY_BASIC_INFORMATION info;
  return VirtualQuery(address, &info, sizeof info) == sizeof info && info.State == MEM_COMMIT;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: interop_program MODULE\n");
    return 2;
  }
  // toy_sdk.dll is loaded with the program: its static counter put 1000 into the state.
  expect("total before the module", toy_sdk_total(), 1000);
  expect("live counters before the module", toy_sdk_live_counters(), 1);

  HMODULE module = LoadLibraryA(argv[1]);
  if (module == 0) {
    std::printf("LoadLibrary(%s) failed: error %lu\n", argv[1], GetLastError());
    return 1;
  }
  typedef int (*RunFunction)(int);
  RunFunction run = reinterpret_cast<RunFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "toy_module_run")));
  if (run == 0) {
    std::printf("toy_module_run is not exported\n");
    FreeLibrary(module);
    return 1;
  }
  expect("live counters after loading", toy_sdk_live_counters(), 2);
  // Constructors in link order (toy_module.cpp, then toy_module_later.cpp), each unit's in order.
  expectText("static objects after loading", toy_state_events(),
             "construct:first construct:second");

  // 4 MiB: far above the size from which the heap maps a block by itself and unmaps it on free.
  typedef void* (*AllocateFunction)(int, unsigned);
  typedef void (*ReleaseFunction)(int, void*);
  AllocateFunction allocate = reinterpret_cast<AllocateFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "toy_module_allocate")));
  ReleaseFunction release = reinterpret_cast<ReleaseFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "toy_module_release")));
  if (allocate == 0 || release == 0) {
    std::printf("toy_module_allocate or _release is not exported\n");
    FreeLibrary(module);
    return 1;
  }
  const char* const kinds[2] = {"operator new/delete", "operator new[]/delete[]"};
  for (int kind = 0; kind < 2; ++kind) {
    void* block = allocate(kind, 4u << 20);
    const bool before = block != 0 && committed(block);
    if (block != 0) {
      release(kind, block);
    }
    std::printf("%s: 4 MiB block %s, %s after release\n", kinds[kind],
                before ? "committed" : "missing",
                block && committed(block) ? "still there" : "gone");
    if (!before || committed(block)) {
      std::printf("  expected a committed block that the release unmaps\n");
      ++failures;
    }
  }

  // The Microsoft-mode runtime's helpers against the cross compiler's own 64-bit arithmetic.
  typedef void (*DivideFunction)(long long, long long, long long[4]);
  typedef int (*DeepFrameFunction)(int, int);
  DivideFunction divide = reinterpret_cast<DivideFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "toy_module_divide")));
  DivideFunction remainder = reinterpret_cast<DivideFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "toy_module_remainder")));
  DeepFrameFunction deepFrame = reinterpret_cast<DeepFrameFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "toy_module_deep_frame")));
  if (divide == 0 || remainder == 0 || deepFrame == 0) {
    std::printf("toy_module_divide, _remainder or _deep_frame is not exported\n");
    FreeLibrary(module);
    return 1;
  }
  const long long cases[][2] = {
      {1000000000007LL, 97},
      {-1000000000007LL, 97},
      {1000000000007LL, -97},
      {-9223372036854775807LL - 1, 3},
      {123456789012345LL, 1234567890123LL},
      {7, 9},
      {-1, 0x100000001LL},
  };
  for (const auto& c : cases) {
    long long got[4];
    divide(c[0], c[1], got);
    remainder(c[0], c[1], got);
    const unsigned long long ua = static_cast<unsigned long long>(c[0]);
    const unsigned long long ub = static_cast<unsigned long long>(c[1]);
    const long long want[4] = {c[0] / c[1], static_cast<long long>(ua / ub), c[0] % c[1],
                               static_cast<long long>(ua % ub)};
    for (int i = 0; i < 4; ++i) {
      if (got[i] != want[i]) {
        std::printf("divide(%lld, %lld)[%d]: %lld, expected %lld\n", c[0], c[1], i, got[i],
                    want[i]);
        ++failures;
      }
    }
  }
  expect("deep frame over 5 pages, a byte a page", deepFrame(3, 4096), 18);
  expect("module counter after run(5)", run(5), 25);
  expect("total after run(5)", toy_state_total(), 1025);
  FreeLibrary(module);
  expect("live counters after unloading", toy_sdk_live_counters(), 1);
  // Destructors in reverse order of construction.
  expectText("static objects after unloading", toy_state_events(),
             "construct:first construct:second destroy:second destroy:first");
  return failures == 0 ? 0 : 1;
}

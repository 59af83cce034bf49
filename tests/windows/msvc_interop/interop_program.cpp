// The mingw side: linked against toy_state.dll (mingw) and against toy_sdk.dll (lld-link) through
// its import library, it loads the Microsoft-mode module and checks that the static objects of
// both Microsoft-mode DLLs were built at load and the module's destroyed at unload.
#include "toy_state.h"

#include <windows.h>

#include <cstdio>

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
  expect("module counter after run(5)", run(5), 25);
  expect("total after run(5)", toy_state_total(), 1025);
  FreeLibrary(module);
  expect("live counters after unloading", toy_sdk_live_counters(), 1);
  return failures == 0 ? 0 : 1;
}

// A toy module in Microsoft mode: a class derived from the SDK's, a static object built at load
// and destroyed at unload, and its own DllMain, as the host SDK's MFnPlugin.h puts one there.
#include "toy_sdk.h"

#include <windows.h>
#include <new>

namespace {

class ModuleCounter : public ToyCounter {
 public:
  explicit ModuleCounter(int start) : ToyCounter(start) {}
  virtual int kind() const { return 7; }
};

ModuleCounter moduleCounter(20);
HINSTANCE moduleInstance;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
  moduleInstance = instance;
  return TRUE;
}

// Adds through the static object, then checks a heap object's vftable across the DLLs; returns
// the static counter's value, or -1 when something did not hold.
extern "C" __declspec(dllexport) int toy_module_run(int amount) {
  if (moduleInstance == 0) {
    return -1;
  }
  moduleCounter.add(amount);
  ToyCounter* heapCounter = new (std::nothrow) ModuleCounter(0);
  if (heapCounter == 0) {
    return -1;
  }
  const int kind = heapCounter->kind();
  delete heapCounter;
  return kind == 7 && moduleCounter.kind() == 7 ? moduleCounter.value() : -1;
}

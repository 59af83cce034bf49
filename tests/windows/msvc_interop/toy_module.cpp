// A toy module in Microsoft mode: a class derived from the SDK's, static objects built at load
// and destroyed at unload (one here, recorded, and one in toy_module_later.cpp), and its own
// DllMain, as the host SDK's MFnPlugin.h puts one there.
#include "toy_module_events.h"
#include "toy_sdk.h"

#include <windows.h>
#include <new>

namespace {

class ModuleCounter : public ToyCounter {
 public:
  explicit ModuleCounter(int start) : ToyCounter(start) {}
  virtual int kind() const { return 7; }
};

RecordedStatic firstStatic("first");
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

// A block through the global operators (kind 0: operator new and delete, 1: their array forms),
// and its release. The program asks for blocks the heap maps on their own, so it can see them go.
extern "C" __declspec(dllexport) void* toy_module_allocate(int kind, unsigned size) {
  return kind == 0 ? ::operator new(size) : new char[size];
}
extern "C" __declspec(dllexport) void toy_module_release(int kind, void* block) {
  if (kind == 0) {
    ::operator delete(block);
  } else {
    delete[] static_cast<char*>(block);
  }
}

// 64-bit division, which clang leaves to the runtime's _alldiv and _aulldiv, and, where only the
// remainder is wanted, to _allrem and _aullrem.
extern "C" __declspec(dllexport) void toy_module_divide(long long a, long long b,
                                                        long long results[4]) {
  const unsigned long long ua = static_cast<unsigned long long>(a);
  const unsigned long long ub = static_cast<unsigned long long>(b);
  results[0] = a / b;
  results[1] = static_cast<long long>(ua / ub);
}
extern "C" __declspec(dllexport) void toy_module_remainder(long long a, long long b,
                                                           long long results[4]) {
  const unsigned long long ua = static_cast<unsigned long long>(a);
  const unsigned long long ub = static_cast<unsigned long long>(b);
  results[2] = a % b;
  results[3] = static_cast<long long>(ua % ub);
}

// A frame of several pages, which clang opens through the runtime's __chkstk; writes value every
// stride bytes (a run-time stride keeps the frame whole) and returns the sum of what it wrote.
extern "C" __declspec(dllexport) int toy_module_deep_frame(int value, int stride) {
  volatile char frame[5 * 4096 + 100];  // not a whole number of pages
  int sum = 0;
  for (int i = 0; i < static_cast<int>(sizeof frame); i += stride) {
    frame[i] = static_cast<char>(value);
    sum += frame[i];
  }
  return sum;
}

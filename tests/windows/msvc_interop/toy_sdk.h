// A toy "SDK" DLL built in Microsoft mode: a C++ class exported with dllexport, used with
// dllimport, as the host's libraries export theirs; its state lives in toy_state.dll.
#ifndef VISTREL_TOY_SDK_H
#define VISTREL_TOY_SDK_H

#ifdef TOY_SDK_BUILDING
#define TOY_SDK_API __declspec(dllexport)
#else
#define TOY_SDK_API __declspec(dllimport)
#endif

class TOY_SDK_API ToyCounter {
 public:
  explicit ToyCounter(int start);
  virtual ~ToyCounter();
  // Adds to this counter and to the host state's total.
  void add(int amount);
  int value() const;
  // 0 unless a derived class says otherwise; called through the vftable across the DLLs.
  virtual int kind() const;

 private:
  int count;
};

// C exports, for the mingw side.
extern "C" TOY_SDK_API int toy_sdk_total(void);
// Counters the SDK has constructed minus those destroyed.
extern "C" TOY_SDK_API int toy_sdk_live_counters(void);

#endif

#define TOY_SDK_BUILDING
#include "toy_sdk.h"

#include "toy_state.h"

namespace {
int liveCounters;
}

ToyCounter::ToyCounter(int start) : count(start) {
  ++liveCounters;
  toy_state_add(start);
}
ToyCounter::~ToyCounter() {
  --liveCounters;
}
void ToyCounter::add(int amount) {
  count += amount;
  toy_state_add(amount);
}
int ToyCounter::value() const {
  return count;
}
int ToyCounter::kind() const {
  return 0;
}

// Built when the DLL loads, by the module runtime's entry point; puts 1000 into the host state.
static ToyCounter sdkCounter(1000);

int toy_sdk_total(void) {
  return toy_state_total();
}
int toy_sdk_live_counters(void) {
  return liveCounters;
}

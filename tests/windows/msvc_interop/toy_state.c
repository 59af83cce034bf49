#define TOY_STATE_BUILDING
#include "toy_state.h"

static int total;

int toy_state_add(int amount) {
  total += amount;
  return total;
}

int toy_state_total(void) {
  return total;
}

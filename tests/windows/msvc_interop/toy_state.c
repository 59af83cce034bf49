#define TOY_STATE_BUILDING
#include "toy_state.h"

#include <string.h>

static int total;
static char events[256];

int toy_state_add(int amount) {
  total += amount;
  return total;
}

int toy_state_total(void) {
  return total;
}

void toy_state_record(const char* event) {
  if (strlen(events) + strlen(event) + 2 < sizeof events) {
    if (events[0] != '\0') {
      strcat(events, " ");
    }
    strcat(events, event);
  }
}

const char* toy_state_events(void) {
  return events;
}

// A static object of the toy module that records its construction and destruction in the host
// state (construct:NAME, destroy:NAME), so the program can read the order the runtime ran them in.
#ifndef VISTREL_TOY_MODULE_EVENTS_H
#define VISTREL_TOY_MODULE_EVENTS_H

#include "toy_state.h"

class RecordedStatic {
 public:
  explicit RecordedStatic(const char* name) : name_(name) { record("construct:"); }
  ~RecordedStatic() { record("destroy:"); }

 private:
  void record(const char* what) {
    char event[64];
    int n = 0;
    for (const char* p = what; *p && n < 32; ++p) {
      event[n++] = *p;
    }
    for (const char* p = name_; *p && n < 63; ++p) {
      event[n++] = *p;
    }
    event[n] = '\0';
    toy_state_record(event);
  }

  const char* name_;
};

#endif

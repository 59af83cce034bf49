// A recorded GL call as a value (recording_gl.h records them in a buffer the next draw reuses),
// so one drawing can be held against another, and the rule two calls are the same by.
#ifndef VISTREL_TESTS_RECORDED_CALLS_H
#define VISTREL_TESTS_RECORDED_CALLS_H

#include "recording_gl.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

struct Call {
  std::string name;
  int argCount;
  double args[4];
  std::string text;  // drawText's text and the colour it was drawn in
  float color[4];
};

inline std::vector<Call> recordedCalls() {
  std::vector<Call> calls;
  const RecordedGLCall* raw = recordedGLCalls();
  for (std::size_t i = 0; i < recordedGLCallCount(); ++i) {
    Call call{raw[i].name, raw[i].argCount, {}, raw[i].text != nullptr ? raw[i].text : "", {}};
    std::memcpy(call.args, raw[i].args, sizeof call.args);
    std::memcpy(call.color, raw[i].color, sizeof call.color);
    calls.push_back(call);
  }
  return calls;
}

// Bit for bit (so -0 differs from 0), except that any two not-a-numbers match: their sign and
// payload depend on operand order, which compilers may swap.
inline bool sameCall(const Call& a, const Call& b) {
  if (a.name != b.name || a.argCount != b.argCount || a.text != b.text ||
      std::memcmp(a.color, b.color, sizeof a.color) != 0) {
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    const bool bothNaN = std::isnan(a.args[i]) && std::isnan(b.args[i]);
    if (!bothNaN && std::memcmp(&a.args[i], &b.args[i], sizeof a.args[i]) != 0) {
      return false;
    }
  }
  return true;
}

#endif

// What the stand-in's own tests share: a session, MEL run to one line of text, and the core.
#ifndef VISTREL_STAND_IN_SUPPORT_H
#define VISTREL_STAND_IN_SUPPORT_H

#include "host_session.h"

#include <gtest/gtest.h>

#include <string>

namespace stand_in_test {

using vistrel_host::HostCore;
using vistrel_host::HostSession;
using vistrel_host::NodeId;

class StandInTest : public ::testing::Test {
 protected:
  // The result's words joined by spaces, or "status N" (and the error output) when it failed.
  std::string run(const std::string& mel) {
    host.clearErrorOutput();
    const vistrel_host::CommandOutcome outcome = host.runMel(mel);
    if (outcome.status != VH_SUCCESS) {
      return "status " + std::to_string(outcome.status) + ": " + host.errorOutput();
    }
    std::string text;
    for (const std::string& word : outcome.result) {
      text += (text.empty() ? "" : " ") + word;
    }
    return text;
  }
  static HostCore& core() { return HostCore::instance(); }
  // A film frame in ticks, the core's time.
  static double frame(double f) { return f * 250.0; }

  HostSession host;
};

}  // namespace stand_in_test

#endif

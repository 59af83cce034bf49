// Shared by the host tests: the module under test, a view bound to the recording GL, and the
// recorded sequence as values.
#ifndef VISTREL_HOST_TEST_SUPPORT_H
#define VISTREL_HOST_TEST_SUPPORT_H

#include "expected_deliverables.h"
#include "frustum_draw.h"
#include "frustum_drawing_check.h"
#include "frustum_geometry.h"
#include "host_session.h"
#include "recording_gl.h"
#include "sdk_internal.h"
#include "vistrel_deliverable.h"

#include <gtest/gtest.h>
#include <maya/MMatrix.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace host_test {

using vistrel_host::HostSession;
using vistrel_host::HostView;
using vistrel_host::ModuleId;
using vistrel_host::NodeId;

struct Call {
  std::string name;
  int argCount;
  double args[4];
};

inline std::vector<Call> recordedCalls() {
  std::vector<Call> calls;
  const RecordedGLCall* raw = recordedGLCalls();
  for (std::size_t i = 0; i < recordedGLCallCount(); ++i) {
    Call call{raw[i].name, raw[i].argCount, {}};
    std::memcpy(call.args, raw[i].args, sizeof call.args);
    calls.push_back(call);
  }
  return calls;
}

// Bit for bit (so -0 differs from 0), except that any two not-a-numbers match: their sign and
// payload depend on operand order, which compilers may swap.
inline bool sameCall(const Call& a, const Call& b) {
  if (a.name != b.name || a.argCount != b.argCount) {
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

inline std::string describe(const Call& call) {
  std::string text = call.name + "(";
  for (int i = 0; i < call.argCount; ++i) {
    text += (i > 0 ? ", " : "") + std::to_string(call.args[i]);
  }
  return text + ")";
}

// beginGL and endGL leave markers in the recorded sequence.
inline HostView recordingView() {
  return HostView([] { recordGLMarker("beginGL"); }, [] { recordGLMarker("endGL"); });
}

// What the library's own drawing of these points records, between beginGL and endGL. Built from
// the code under test, so it checks only that the node and host pass everything through (a
// plumbing check); what the drawing must be is held against the independent reference
// (referenceDrawingFault).
inline std::vector<Call> libraryDrawThroughTheNode(const FrustumPoints& points, int style) {
  resetRecordedGL();
  recordGLMarker("beginGL");
  drawFrustum(points, style);
  recordGLMarker("endGL");
  std::vector<Call> calls = recordedCalls();
  resetRecordedGL();
  return calls;
}

// A camera with a rotation about a skew axis and a translation, and values a camera might have.
struct CameraValues {
  double matrix[4][4];
  double nearClip;
  double farClip;
  double horizontalFilmAperture;
  double verticalFilmAperture;
  double focalLength;
};

inline CameraValues skewCamera() {
  const double a = 0.7, b = -0.4;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  CameraValues c = {{{cb, 0.0, -sb, 0.0},
                     {sa * sb, ca, sa * cb, 0.0},
                     {ca * sb, -sa, ca * cb, 0.0},
                     {3.25, -1.5, 7.125, 1.0}},
                    0.37,
                    812.3,
                    1.1,
                    0.7,
                    42.0};
  return c;
}

inline void setCamera(HostSession& host, NodeId camera, const CameraValues& c) {
  host.placeCamera(camera, c.matrix);
  host.setDouble(camera, "nearClipPlane", c.nearClip);
  host.setDouble(camera, "farClipPlane", c.farClip);
  host.setDouble(camera, "horizontalFilmAperture", c.horizontalFilmAperture);
  host.setDouble(camera, "verticalFilmAperture", c.verticalFilmAperture);
  host.setDouble(camera, "focalLength", c.focalLength);
}

// The inputs the node sees through its connections: the clipping distances pass through its
// single-precision attributes.
inline FrustumInputs inputsThroughNode(const CameraValues& c) {
  FrustumInputs in;
  std::memcpy(in.cameraMatrix, c.matrix, sizeof in.cameraMatrix);
  in.nearClip = static_cast<float>(c.nearClip);
  in.farClip = static_cast<float>(c.farClip);
  in.horizontalFilmAperture = c.horizontalFilmAperture;
  in.verticalFilmAperture = c.verticalFilmAperture;
  in.focalLength = c.focalLength;
  return in;
}

// The camera values of one draw, as the independent reference takes them.
inline reference::Camera referenceCamera(const FrustumInputs& in) {
  reference::Camera camera;
  std::memcpy(camera.matrix, in.cameraMatrix, sizeof camera.matrix);
  camera.nearClip = in.nearClip;
  camera.farClip = in.farClip;
  camera.horizontalFilmAperture = in.horizontalFilmAperture;
  camera.verticalFilmAperture = in.verticalFilmAperture;
  camera.focalLength = in.focalLength;
  return camera;
}

// Empty when one draw of the node records what check finds right in the recorded calls;
// otherwise the first thing wrong.
template <typename Check>
std::string recordedDrawFault(HostSession& host, NodeId node, int style, Check check) {
  resetRecordedGL();
  HostView view(nullptr, nullptr);
  if (!host.draw(node, view, style)) {
    return "the host refused the draw";
  }
  const std::string fault = check(recordedGLCalls(), recordedGLCallCount());
  resetRecordedGL();
  return fault;
}

// Empty when one draw of the node records exactly the reference drawing of these values through
// the lens; otherwise the first thing wrong.
inline std::string referenceDrawingFault(HostSession& host, NodeId node, const FrustumInputs& in,
                                         const reference::Lens& lens, int style) {
  const reference::Points want = reference::frustum(referenceCamera(in), lens);
  return recordedDrawFault(host, node, style, [&](const auto* calls, auto count) {
    return reference::checkDrawing(want, style, lens, calls, count);
  });
}

// The same against the six-input reference of old, which knows no lens.
inline std::string referenceDrawingFault(HostSession& host, NodeId node, const FrustumInputs& in,
                                         int style) {
  const reference::Points want = reference::frustum(referenceCamera(in));
  return recordedDrawFault(host, node, style, [&](const auto* calls, auto count) {
    return reference::checkDrawing(want, style, calls, count);
  });
}

// A session with the module under test loaded.
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetRecordedGL();
    std::string error;
    module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
  }

  HostSession host;
  ModuleId module = -1;
};

// ... and initialized, so vistrelNode is registered.
class InitializedModuleTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  }
};

}  // namespace host_test

#endif

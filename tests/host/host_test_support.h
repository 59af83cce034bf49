// Shared by the host tests: the module under test, a view bound to the recording GL, and the
// recorded sequence as values.
#ifndef VISTREL_HOST_TEST_SUPPORT_H
#define VISTREL_HOST_TEST_SUPPORT_H

#include "camera_wiring.h"
#include "expected_deliverables.h"
#include "frustum_draw.h"
#include "frustum_drawing_check.h"
#include "frustum_geometry.h"
#include "host_session.h"
#include "recorded_calls.h"
#include "recording_gl.h"
#include "sdk_internal.h"
#include "vistrel_deliverable.h"

#include <gtest/gtest.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MSelectionList.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace host_test {

using vistrel_host::HostSession;
using vistrel_host::HostView;
using vistrel_host::ModuleId;
using vistrel_host::NodeId;

// The plugs a default node's draw reads through its attribute handles, beyond the 17 it finds by
// name: showFocus, lineWidth, useEdgeColor, selectedOnly, hideInOwnView and showLabel.
const int kDefaultOptionReads = 6;

inline std::string describe(const Call& call) {
  std::string text = call.name + "(";
  if (call.name == "drawText") {
    text += "\"" + call.text + "\" in " + std::to_string(call.color[0]) + " " +
            std::to_string(call.color[1]) + " " + std::to_string(call.color[2]) + ", ";
  }
  for (int i = 0; i < call.argCount; ++i) {
    text += (i > 0 ? ", " : "") + std::to_string(call.args[i]);
  }
  return text + ")";
}

// beginGL and endGL leave markers in the recorded sequence, and drawText its record.
inline HostView recordingView() {
  HostView view([] { recordGLMarker("beginGL"); }, [] { recordGLMarker("endGL"); });
  view.drawTextWith([](const std::string& text, const std::array<double, 3>& p, int position) {
    recordGLText(text.c_str(), p[0], p[1], p[2], position);
  });
  return view;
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
  host.scene().setDouble(camera, "nearClipPlane", c.nearClip);
  host.scene().setDouble(camera, "farClipPlane", c.farClip);
  host.scene().setDouble(camera, "horizontalFilmAperture", c.horizontalFilmAperture);
  host.scene().setDouble(camera, "verticalFilmAperture", c.verticalFilmAperture);
  host.scene().setDouble(camera, "focalLength", c.focalLength);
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

// ... with the scene the command's tests start from: camera1 and camera2, each a transform above
// its cameraShape, transform1, which is no camera, and defaultResolution.
class CommandSceneTest : public InitializedModuleTest {
 protected:
  void SetUp() override {
    InitializedModuleTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(host.scene().createNode("camera"), 0);
    ASSERT_GE(host.scene().createNode("camera"), 0);
    ASSERT_GE(host.scene().createNode("transform"), 0);
    ASSERT_GE(host.scene().nodeNamed("defaultResolution"), 0);
    host.clearErrorOutput();
  }

  // The node of that name, as a plug-in sees it.
  static MObject objectNamed(const char* name) {
    MSelectionList list;
    MObject object;
    EXPECT_TRUE(list.add(name)) << name;
    EXPECT_TRUE(list.getDependNode(0, object)) << name;
    return object;
  }
};

}  // namespace host_test

#endif

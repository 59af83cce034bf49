// The node's display options, each drawn through the node against the default node's stream:
// only the calls the option adds differ. The expected calls are written out here.
#include "host_test_support.h"

#include <GL/gl.h>
#include <maya/M3dView.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace host_test;

class DisplayOptionsTest : public InitializedModuleTest {
 protected:
  void SetUp() override {
    InitializedModuleTest::SetUp();
    camera = host.scene().createNode("camera");
    setCamera(host, camera, skewCamera());
    node = host.scene().createNode("vistrelNode");
    std::string error;
    ASSERT_TRUE(connectCamera(host, camera, node, &error)) << error;
    ASSERT_TRUE(connectCameraLens(host, camera, node, &error)) << error;
  }

  std::vector<Call> drawAndRecord(int style, int status) {
    resetRecordedGL();
    HostView view = recordingView();
    EXPECT_TRUE(host.draw(node, view, style, status));
    std::vector<Call> calls = recordedCalls();
    resetRecordedGL();
    return calls;
  }

  void set(const char* attribute, double value) {
    std::string error;
    ASSERT_TRUE(host.scene().setDouble(node, attribute, value, &error))
        << attribute << ": " << error;
  }

  NodeId camera = -1;
  NodeId node = -1;
};

Call call(const char* name, std::vector<double> args) {
  Call c{name, static_cast<int>(args.size()), {}, "", {}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    c.args[i] = args[i];
  }
  return c;
}

// The default stream with `before` after beginGL and a glPopAttrib after the edges' glEnd.
std::vector<Call> withEdgeState(const std::vector<Call>& base, const std::vector<Call>& before) {
  std::vector<Call> want;
  bool edgesClosed = false;
  for (const Call& c : base) {
    want.push_back(c);
    if (c.name == "beginGL") {
      want.insert(want.end(), before.begin(), before.end());
    } else if (c.name == "glEnd" && !edgesClosed) {
      edgesClosed = true;
      want.push_back(call("glPopAttrib", {}));
    }
  }
  return want;
}

void expectSame(const std::vector<Call>& want, const std::vector<Call>& got,
                const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what << ": number of calls";
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_TRUE(sameCall(got[i], want[i])) << what << ": call " << i << " is " << describe(got[i])
                                           << ", expected " << describe(want[i]);
  }
}

// lineWidth 3 sets the width for the edges alone; 0, a negative width and NaN draw as 1, which
// is the default stream.
TEST_F(DisplayOptionsTest, LineWidthSetsTheEdgesWidthOrDrawsAsOne) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double width;
    bool sent;
  } cases[] = {{3, true}, {0.5, true}, {1, false}, {0, false}, {-2, false}, {nan, false}};
  for (const int style : {M3dView::kWireFrame, M3dView::kGouraudShaded}) {
    set("lineWidth", 1);
    const std::vector<Call> base = drawAndRecord(style, M3dView::kDormant);
    for (const auto& c : cases) {
      set("lineWidth", c.width);
      const std::vector<Call> want =
          c.sent ? withEdgeState(base, {call("glPushAttrib", {GL_LINE_BIT}),
                                        call("glLineWidth", {static_cast<float>(c.width)})})
                 : base;
      expectSame(want, drawAndRecord(style, M3dView::kDormant),
                 "lineWidth " + std::to_string(c.width) + ", style " + std::to_string(style));
    }
  }
}

// useEdgeColor draws a dormant frustum's edges in edgeColor; a selected one keeps the host's
// colour, so the stream is the default one.
TEST_F(DisplayOptionsTest, EdgeColourForADormantFrustumOnly) {
  std::string error;
  ASSERT_TRUE(host.scene().setComponents(node, "edgeColor", {0.9, 0.35, 0.1}, &error)) << error;
  const struct {
    int status;
    bool coloured;
  } cases[] = {{M3dView::kDormant, true}, {M3dView::kActive, false}, {M3dView::kLead, false}};
  for (const auto& c : cases) {
    set("useEdgeColor", 0);
    const std::vector<Call> base = drawAndRecord(M3dView::kFlatShaded, c.status);
    set("useEdgeColor", 1);
    const std::vector<Call> want =
        c.coloured ? withEdgeState(base, {call("glPushAttrib", {GL_CURRENT_BIT}),
                                          call("glColor4f", {0.9f, 0.35f, 0.1f, 1.0f})})
                   : base;
    expectSame(want, drawAndRecord(M3dView::kFlatShaded, c.status),
               "status " + std::to_string(c.status));
  }
  // The default edge colour is the host's dormant locator colour.
  const std::optional<std::array<double, 3>> fresh =
      host.readColor(host.scene().createNode("vistrelNode"), "edgeColor");
  ASSERT_TRUE(fresh.has_value());
  EXPECT_EQ((*fresh)[1], static_cast<double>(0.016f));
}

// selectedOnly draws the frustum while the node or its camera (shape or transform) is
// selected, and nothing at all otherwise, not even beginGL.
TEST_F(DisplayOptionsTest, SelectedOnlyDrawsWhileTheNodeOrItsCameraIsSelected) {
  const std::vector<Call> base = drawAndRecord(M3dView::kWireFrame, M3dView::kDormant);
  const std::vector<Call> active = drawAndRecord(M3dView::kWireFrame, M3dView::kActive);
  set("selectedOnly", 1);
  const std::string shape = host.scene().nameOf(camera);
  const std::string transform = host.scene().nameOf(host.scene().parentOf(camera));
  const struct {
    const char* why;
    std::string select;
    int status;
    bool drawn;
  } cases[] = {
      {"dormant, nothing selected", "select -cl", M3dView::kDormant, false},
      {"the node selected (active)", "select -cl", M3dView::kActive, true},
      {"the node selected last (lead)", "select -cl", M3dView::kLead, true},
      {"the camera's transform selected", "select -r " + transform, M3dView::kDormant, true},
      {"the camera's shape selected", "select -r " + shape, M3dView::kDormant, true},
      {"another node selected", "select -r " + host.scene().nameOf(host.scene().parentOf(node)),
       M3dView::kDormant, false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(host.runMel(c.select).status, VH_SUCCESS) << c.select;
    const std::vector<Call> got = drawAndRecord(M3dView::kWireFrame, c.status);
    const std::vector<Call> want = !c.drawn                        ? std::vector<Call>()
                                   : c.status == M3dView::kDormant ? base
                                                                   : active;
    expectSame(want, got, c.why);
  }
}

// hideInOwnView hides the frustum in a view through the camera that feeds it, and only there.
TEST_F(DisplayOptionsTest, HideInOwnViewHidesItThroughItsOwnCameraOnly) {
  const NodeId other = host.scene().createNode("camera");
  set("hideInOwnView", 1);
  const std::vector<Call> base = drawAndRecord(M3dView::kGouraudShaded, M3dView::kDormant);
  ASSERT_FALSE(base.empty()) << "a view with no camera draws it";
  const struct {
    const char* why;
    NodeId lookThrough;
    bool drawn;
  } cases[] = {{"through its own camera", camera, false}, {"through another", other, true}};
  for (const auto& c : cases) {
    resetRecordedGL();
    HostView view = recordingView();
    view.lookThrough(c.lookThrough);
    EXPECT_TRUE(host.draw(node, view, M3dView::kGouraudShaded, M3dView::kDormant));
    expectSame(c.drawn ? base : std::vector<Call>(), recordedCalls(), c.why);
    EXPECT_EQ(view.beginCount(), c.drawn ? 1 : 0) << c.why;
  }
}

// showLabel draws the camera's name (its transform's, as users call the camera) ending at far
// corner 1 after the edges, in their colour: the host's (here the recorder's white) or, for a
// dormant frustum, edgeColor. Unconnected, nothing.
TEST_F(DisplayOptionsTest, ShowLabelDrawsTheCamerasNameInTheEdgeColour) {
  const std::vector<Call> base = drawAndRecord(M3dView::kWireFrame, M3dView::kDormant);
  set("showLabel", 1);
  std::vector<Call> got = drawAndRecord(M3dView::kWireFrame, M3dView::kDormant);
  ASSERT_EQ(got.size(), base.size() + 1);
  // beginGL, glBegin, 24 vertices, glEnd, the label, endGL; far corner 1 is vertex 3.
  const Call& label = got[27];
  ASSERT_EQ(label.name, "drawText");
  EXPECT_EQ(label.text, "camera1")
      << "the camera's transform, not its shape " << host.scene().nameOf(camera);
  const Call& far1 = base[4];
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(static_cast<float>(label.args[i]), far1.args[i]) << "far corner 1, axis " << i;
  }
  EXPECT_EQ(label.args[3], M3dView::kRight) << "ends at the corner, outside the frustum";
  EXPECT_EQ(label.color[0], 1.0f);
  EXPECT_EQ(label.color[3], 1.0f);
  got.erase(got.begin() + 27);
  expectSame(base, got, "the rest as by default");

  std::string error;
  ASSERT_TRUE(host.scene().setComponents(node, "edgeColor", {0.25, 0.5, 0.75}, &error)) << error;
  set("useEdgeColor", 1);
  got = drawAndRecord(M3dView::kWireFrame, M3dView::kDormant);
  ASSERT_EQ(got.size(), base.size() + 4);
  EXPECT_EQ(got[29].name, "drawText");
  EXPECT_EQ(got[29].color[0], 0.25f);
  EXPECT_EQ(got[29].color[1], 0.5f);
  EXPECT_EQ(got[29].color[2], 0.75f);
  EXPECT_EQ(got[30].name, "glPopAttrib") << "the label before the edge colour goes";

  host.scene().disconnect(node, "cameraMatrix");
  got = drawAndRecord(M3dView::kWireFrame, M3dView::kDormant);
  for (const Call& c : got) {
    EXPECT_NE(c.name, "drawText") << "an unconnected node has no camera to name";
  }
}

// showFocus through the node, the camera at the origin looking down -z: Plane adds the focus
// rectangle's eight vertices to the edge pass, Range the near and far limits' too, nothing else
// changes. Depths worked by focus_cases.py (35 mm, f/5.6, 0.03 mm, focused at 500).
TEST_F(DisplayOptionsTest, ShowFocusAddsTheRectanglesToTheEdgePass) {
  CameraValues identity = {
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 0.1, 2000, 1.417, 0.945, 35};
  setCamera(host, camera, identity);
  std::string error;
  ASSERT_TRUE(host.scene().setDouble(camera, "focusDistance", 500, &error)) << error;
  const std::vector<Call> base = drawAndRecord(M3dView::kFlatShaded, M3dView::kDormant);
  const struct {
    const char* why;
    int mode;
    std::vector<double> depths;
  } cases[] = {
      {"Off", 0, {}},
      {"Plane", 1, {500.0}},
      {"Range", 2, {500.0, 297.4571661007731, 1566.9770772110346}},
  };
  for (const auto& c : cases) {
    set("showFocus", c.mode);
    const std::vector<Call> got = drawAndRecord(M3dView::kFlatShaded, M3dView::kDormant);
    const std::size_t added = 8 * c.depths.size();
    ASSERT_EQ(got.size(), base.size() + added) << c.why;
    // beginGL, glBegin, the 24 edge vertices, then the rectangles before the edges' glEnd.
    std::vector<Call> rest(got);
    rest.erase(rest.begin() + 26, rest.begin() + 26 + static_cast<long>(added));
    expectSame(base, rest, std::string(c.why) + ": the rest as by default");
    for (std::size_t r = 0; r < c.depths.size(); ++r) {
      for (int v = 0; v < 8; ++v) {
        const Call& vertex = got[26 + 8 * r + static_cast<std::size_t>(v)];
        EXPECT_EQ(vertex.name, "glVertex3f");
        EXPECT_EQ(vertex.args[2], static_cast<float>(-c.depths[r]))
            << c.why << ": rectangle " << r << " vertex " << v;
      }
    }
  }
  // A focus nearer than the near clip draws no rectangle, the limits neither (they are nearer).
  ASSERT_TRUE(host.scene().setDouble(camera, "focusDistance", 0.05, &error)) << error;
  set("showFocus", 2);
  expectSame(base, drawAndRecord(M3dView::kFlatShaded, M3dView::kDormant), "focus before near");
}

// The node's own circleOfConfusion sets the limits that Range draws: 0.1 mm instead of 0.03, the
// camera focused at 100, moves them from 87.9 and 115.3 to 69.4 and 178.9. Each rectangle's
// vertices are its corners, x and y the cross-section's extents at its depth, all as worked by
// focus_cases.py ("circle of confusion 0.1 mm, focused at 100"), in single precision.
TEST_F(DisplayOptionsTest, RangeDrawsTheLimitsOfTheNodesCircleOfConfusion) {
  CameraValues identity = {
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 0.1, 2000, 1.417, 0.945, 35};
  setCamera(host, camera, identity);
  std::string error;
  ASSERT_TRUE(host.scene().setDouble(camera, "focusDistance", 100, &error)) << error;
  const std::vector<Call> base = drawAndRecord(M3dView::kFlatShaded, M3dView::kDormant);
  set("showFocus", 2);
  set("circleOfConfusion", 0.1);
  const struct {
    const char* what;
    float depth, x, y;
  } rectangles[] = {
      {"the focus plane", 100.0f, 51.416961669921875f, 34.290069580078125f},
      {"the near limit", 69.38937377929688f, 35.67790603637695f, 23.793663024902344f},
      {"the far limit", 178.9365997314453f, 92.0037612915039f, 61.35748291015625f},
  };
  const std::vector<Call> got = drawAndRecord(M3dView::kFlatShaded, M3dView::kDormant);
  ASSERT_EQ(got.size(), base.size() + 24) << "three rectangles of eight vertices";
  for (std::size_t r = 0; r < 3; ++r) {
    for (int v = 0; v < 8; ++v) {
      // beginGL, glBegin and the 24 edge vertices come first.
      const Call& vertex = got[26 + 8 * r + static_cast<std::size_t>(v)];
      ASSERT_EQ(vertex.name, "glVertex3f") << rectangles[r].what << " vertex " << v;
      EXPECT_EQ(std::fabs(vertex.args[0]), rectangles[r].x)
          << rectangles[r].what << " vertex " << v;
      EXPECT_EQ(std::fabs(vertex.args[1]), rectangles[r].y)
          << rectangles[r].what << " vertex " << v;
      EXPECT_EQ(vertex.args[2], -rectangles[r].depth) << rectangles[r].what << " vertex " << v;
    }
  }
}

// vistrelFrustum hides the frustums it makes in their own camera's view, through undo and redo;
// a node made by hand keeps the default.
TEST_F(DisplayOptionsTest, TheCommandsFrustumsHideInTheirOwnView) {
  EXPECT_EQ(host.readDouble(node, "hideInOwnView"), 0.0) << "made by hand";
  const std::string transform = host.scene().nameOf(host.scene().parentOf(camera));
  const vistrel_host::CommandOutcome made = host.runMel("vistrelFrustum " + transform);
  ASSERT_EQ(made.result.size(), 1u);
  EXPECT_EQ(host.readDouble(host.scene().nodeNamed(made.result[0]), "hideInOwnView"), 1.0);
  ASSERT_TRUE(host.undo());
  ASSERT_TRUE(host.redo());
  EXPECT_EQ(host.readDouble(host.scene().nodeNamed(made.result[0]), "hideInOwnView"), 1.0)
      << "after undo and redo";
}

// The view and selection calls the options make may fail: a refused connectedTo finds no camera
// (selectedOnly then hides a dormant frustum, hideInOwnView and the label do nothing), a refused
// getCamera hides nothing, a refused drawText draws no label; the frustum itself is drawn as ever.
TEST_F(DisplayOptionsTest, RefusedViewAndSelectionCallsLeaveTheFrustumDrawn) {
  using vistrel_host::HostOperation;
  const std::vector<Call> base = drawAndRecord(M3dView::kWireFrame, M3dView::kDormant);
  set("hideInOwnView", 1);
  const struct {
    const char* why;
    HostOperation op;
    bool label;
  } cases[] = {{"getCamera refused, through its own camera", HostOperation::GetCamera, false},
               {"drawText refused", HostOperation::DrawText, true},
               {"connectedTo refused, through its own camera", HostOperation::ConnectedTo, true}};
  for (const auto& c : cases) {
    set("showLabel", c.label ? 1 : 0);
    host.scene().faults().inject(c.op, 1, -1, MStatus::kFailure);
    resetRecordedGL();
    HostView view = recordingView();
    view.lookThrough(c.op == HostOperation::DrawText ? -1 : camera);
    EXPECT_TRUE(host.draw(node, view, M3dView::kWireFrame, M3dView::kDormant));
    expectSame(base, recordedCalls(), c.why);
    host.scene().faults().clear();
  }
}

// A default node asks the view and the selection nothing: its draw's host calls by kind.
TEST_F(DisplayOptionsTest, ADefaultNodeMakesNoViewOrSelectionCall) {
  using vistrel_host::HostOperation;
  const HostOperation kinds[] = {HostOperation::ThisMObject, HostOperation::FindPlug,
                                 HostOperation::GetValue,    HostOperation::MatrixData,
                                 HostOperation::ConnectedTo, HostOperation::GetCamera,
                                 HostOperation::DrawText};
  int before[std::size(kinds)];
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    before[i] = host.scene().faults().calls(kinds[i]);
  }
  drawAndRecord(M3dView::kGouraudShaded, M3dView::kDormant);
  std::string line = "host calls of a default node's draw:";
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const int n = host.scene().faults().calls(kinds[i]) - before[i];
    line += std::string(" ") + vistrel_host::operationName(kinds[i]) + " " + std::to_string(n);
  }
  std::printf("%s\n", line.c_str());
  EXPECT_EQ(host.scene().faults().calls(HostOperation::FindPlug) - before[1], 17);
  EXPECT_EQ(host.scene().faults().calls(HostOperation::GetValue) - before[2],
            17 + kDefaultOptionReads);
  EXPECT_EQ(host.scene().faults().calls(HostOperation::ConnectedTo) - before[4], 0);
  EXPECT_EQ(host.scene().faults().calls(HostOperation::GetCamera) - before[5], 0);
  EXPECT_EQ(host.scene().faults().calls(HostOperation::DrawText) - before[6], 0);
}

}  // namespace

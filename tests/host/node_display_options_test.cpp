// The node's display options, each drawn through the node against the default node's stream:
// only the calls the option adds differ. The expected calls are written out here.
#include "host_test_support.h"

#include <GL/gl.h>
#include <maya/M3dView.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace host_test;

class DisplayOptionsTest : public InitializedModuleTest {
 protected:
  void SetUp() override {
    InitializedModuleTest::SetUp();
    camera = host.createNode("camera");
    setCamera(host, camera, skewCamera());
    node = host.createNode("vistrelNode");
    std::string error;
    ASSERT_TRUE(host.connectCamera(camera, node, &error)) << error;
    ASSERT_TRUE(host.connectCameraLens(camera, node, &error)) << error;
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
    ASSERT_TRUE(host.setDouble(node, attribute, value, &error)) << attribute << ": " << error;
  }

  NodeId camera = -1;
  NodeId node = -1;
};

Call call(const char* name, std::vector<double> args) {
  Call c{name, static_cast<int>(args.size()), {}};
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
  ASSERT_TRUE(host.setColor(node, "edgeColor", {0.9, 0.35, 0.1}, &error)) << error;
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
      host.readColor(host.createNode("vistrelNode"), "edgeColor");
  ASSERT_TRUE(fresh.has_value());
  EXPECT_EQ((*fresh)[1], static_cast<double>(0.016f));
}

}  // namespace

// The node's draw, called by the host with a view bound to the recording GL.
#include "host_test_support.h"

#include <maya/M3dView.h>

#include <GL/gl.h>

namespace {

using namespace host_test;

class DrawTest : public InitializedModuleTest {
 protected:
  void SetUp() override {
    InitializedModuleTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    node = host.scene().createNode("vistrelNode");
    ASSERT_GE(node, 0);
  }

  std::vector<Call> drawAndRecord(NodeId target, M3dView::DisplayStyle style) {
    resetRecordedGL();
    HostView view = recordingView();
    EXPECT_TRUE(host.draw(target, view, style));
    std::vector<Call> calls = recordedCalls();
    resetRecordedGL();
    return calls;
  }

  void expectSameCalls(const std::vector<Call>& got, const std::vector<Call>& want,
                       const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_TRUE(sameCall(got[i], want[i])) << what << ": call " << i << " is " << describe(got[i])
                                             << ", expected " << describe(want[i]);
    }
  }

  NodeId node = -1;
};

struct StyleCase {
  M3dView::DisplayStyle style;
  bool shaded;
  const char* name;
};

const StyleCase kStyles[] = {
    {M3dView::kBoundingBox, false, "bounding box: edges only"},
    {M3dView::kFlatShaded, true, "flat shaded: edges and faces"},
    {M3dView::kGouraudShaded, true, "smooth shaded: edges and faces"},
    {M3dView::kWireFrame, false, "wireframe: edges only"},
    {M3dView::kPoints, false, "points: edges only"},
};

// Fed by a camera's connections, each style draws between beginGL and endGL, and the vertices
// are, bit for bit, those of the camera's values (the clipping distances pass through the
// node's single-precision attributes).
TEST_F(DrawTest, EachStyleDrawsTheConnectedCamerasFrustumBetweenBeginAndEnd) {
  const NodeId camera = host.scene().createNode("camera");
  ASSERT_GE(camera, 0);
  const CameraValues values = skewCamera();
  setCamera(host, camera, values);
  std::string error;
  ASSERT_TRUE(connectCamera(host, camera, node, &error)) << error;
  const FrustumPoints points = computeFrustumPoints(inputsThroughNode(values));

  for (const StyleCase& c : kStyles) {
    SCOPED_TRACE(c.name);
    const std::vector<Call> calls = drawAndRecord(node, c.style);
    ASSERT_EQ(calls.size(), c.shaded ? 63u : 28u);
    EXPECT_EQ(calls.front().name, "beginGL");
    EXPECT_EQ(calls[1].name, "glBegin");
    EXPECT_EQ(calls[1].args[0], GL_LINES);
    EXPECT_EQ(calls[26].name, "glEnd");
    if (c.shaded) {
      EXPECT_EQ(calls[27].name, "glPushAttrib");
      EXPECT_EQ(calls[35].name, "glBegin");
      EXPECT_EQ(calls[35].args[0], GL_QUADS);
      EXPECT_EQ(calls[61].name, "glPopAttrib");
    }
    EXPECT_EQ(calls.back().name, "endGL");
    expectSameCalls(calls, libraryDrawThroughTheNode(points, c.style), c.name);
    EXPECT_EQ(referenceDrawingFault(host, node, inputsThroughNode(values), c.style), "");
  }
}

TEST_F(DrawTest, FollowsTheCameraWhenItsValuesChange) {
  const NodeId camera = host.scene().createNode("camera");
  CameraValues values = skewCamera();
  setCamera(host, camera, values);
  ASSERT_TRUE(connectCamera(host, camera, node));
  const std::vector<Call> before = drawAndRecord(node, M3dView::kWireFrame);

  values.focalLength = 85.0;
  values.matrix[3][0] = -20.0;
  setCamera(host, camera, values);
  const std::vector<Call> after = drawAndRecord(node, M3dView::kWireFrame);
  expectSameCalls(after,
                  libraryDrawThroughTheNode(computeFrustumPoints(inputsThroughNode(values)),
                                            M3dView::kWireFrame),
                  "after the camera changed");
  EXPECT_EQ(referenceDrawingFault(host, node, inputsThroughNode(values), M3dView::kWireFrame), "");
  EXPECT_FALSE(sameCall(before[1 + 1], after[1 + 1])) << "the drawing did not change";
}

TEST_F(DrawTest, TwoInstancesWithEqualValuesDrawTheSame) {
  const NodeId other = host.scene().createNode("vistrelNode");
  ASSERT_GE(other, 0);
  const CameraValues values = skewCamera();
  for (NodeId n : {node, other}) {
    ASSERT_TRUE(host.scene().setMatrix(n, "cameraMatrix", values.matrix));
    ASSERT_TRUE(host.scene().setDouble(n, "nearClip", values.nearClip));
    ASSERT_TRUE(host.scene().setDouble(n, "farClip", values.farClip));
    ASSERT_TRUE(host.scene().setDouble(n, "hfa", values.horizontalFilmAperture));
    ASSERT_TRUE(host.scene().setDouble(n, "vfa", values.verticalFilmAperture));
    ASSERT_TRUE(host.scene().setDouble(n, "fl", values.focalLength));
  }
  for (const StyleCase& c : kStyles) {
    expectSameCalls(drawAndRecord(other, c.style), drawAndRecord(node, c.style), c.name);
  }
  expectSameCalls(drawAndRecord(node, M3dView::kWireFrame),
                  libraryDrawThroughTheNode(computeFrustumPoints(inputsThroughNode(values)),
                                            M3dView::kWireFrame),
                  "values set by hand");
  EXPECT_EQ(referenceDrawingFault(host, other, inputsThroughNode(values), M3dView::kFlatShaded),
            "");
}

// Focal length and apertures default to 0: every corner is not-a-number, the eye stays at the
// origin, and the draw still completes.
TEST_F(DrawTest, AnUnconnectedNodeDrawsTheNotANumberShape) {
  for (const StyleCase& c : kStyles) {
    SCOPED_TRACE(c.name);
    const std::vector<Call> calls = drawAndRecord(node, c.style);
    ASSERT_EQ(calls.size(), c.shaded ? 63u : 28u);
    for (int i = 2; i < 26; ++i) {
      const bool isEye = i % 2 == 1 && i < 10;  // the second vertex of each side edge
      for (int axis = 0; axis < 3; ++axis) {
        if (isEye) {
          EXPECT_EQ(calls[i].args[axis], 0.0) << "eye vertex at call " << i;
        } else {
          EXPECT_TRUE(std::isnan(calls[i].args[axis])) << "corner vertex at call " << i;
        }
      }
    }
    // Every corner is not-a-number whatever the clip planes are; the clip defaults are held by
    // the next test.
    FrustumInputs zeros = FrustumInputs();
    zeros.cameraMatrix[0][0] = zeros.cameraMatrix[1][1] = 1;
    zeros.cameraMatrix[2][2] = zeros.cameraMatrix[3][3] = 1;
    expectSameCalls(calls, libraryDrawThroughTheNode(computeFrustumPoints(zeros), c.style), c.name);
  }
}

// Given only a lens, a node draws with the clip planes it declares: 0.1 and 1,000, each kept in
// single precision.
TEST_F(DrawTest, AnUnconnectedNodeDrawsWithTheDeclaredClipDefaults) {
  ASSERT_TRUE(host.scene().setDouble(node, "hfa", 1.417));
  ASSERT_TRUE(host.scene().setDouble(node, "vfa", 0.945));
  ASSERT_TRUE(host.scene().setDouble(node, "fl", 35.0));
  FrustumInputs want = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
                        0.100000001490116119384765625,  // 0.1 as a float
                        1000.0,
                        1.417,
                        0.945,
                        35.0};
  for (const StyleCase& c : kStyles) {
    EXPECT_EQ(referenceDrawingFault(host, node, want, c.style), "") << c.name;
  }
}

TEST_F(DrawTest, TheHostRefusesToDrawANodeThatIsNotALocator) {
  const NodeId camera = host.scene().createNode("camera");
  HostView view = recordingView();
  EXPECT_FALSE(host.draw(camera, view, M3dView::kWireFrame));
  EXPECT_EQ(recordedGLCallCount(), 0u);
}

}  // namespace

// The frustums of one camera shape's instances, each told apart by its path: the view through one
// instance hides that instance's frustum alone, selecting one shows its frustum alone, each label
// names its own transform, deleting an instance leaves each other frustum with its own instance,
// and a redo for a deleted or renumbered instance is refused.
#include "host_test_support.h"

#include <maya/M3dView.h>
#include <maya/MGlobal.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using namespace host_test;
using vistrel_host::CommandOutcome;

using Lines = std::vector<std::string>;

// One camera and its instance: camera1 and camera2 above cameraShape1, 20 apart.
class CameraInstancesTest : public InitializedModuleTest {
 protected:
  void SetUp() override {
    InitializedModuleTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    shape = host.scene().createNode("camera");
    ASSERT_EQ(host.scene().nameOf(shape), "cameraShape1");
    ASSERT_GE(host.scene().nodeNamed("defaultResolution"), 0);
  }

  // Runs the MEL, which must succeed.
  CommandOutcome run(const std::string& mel) {
    const CommandOutcome outcome = host.runMel(mel);
    EXPECT_EQ(outcome.status, 0) << mel << ": " << host.errorOutput();
    return outcome;
  }

  // The calls of one draw of the frustum, through a view that looks through the shape's
  // instance (-1: no camera).
  std::vector<Call> draw(const std::string& frustum, int instance = -1,
                         int status = M3dView::kDormant) {
    resetRecordedGL();
    HostView view = recordingView();
    view.lookThrough(instance >= 0 ? shape : -1, instance);
    EXPECT_TRUE(host.draw(host.scene().nodeNamed(frustum), view, M3dView::kWireFrame, status))
        << frustum;
    std::vector<Call> calls = recordedCalls();
    resetRecordedGL();
    return calls;
  }

  // The eye point of the frustum's drawing: the edge pass's second vertex (after far corner 0).
  std::array<double, 3> eyeOf(const std::string& frustum) {
    std::vector<Call> vertices;
    for (const Call& c : draw(frustum)) {
      if (c.name == "glVertex3f") {
        vertices.push_back(c);
      }
    }
    EXPECT_GE(vertices.size(), 2u) << frustum;
    return vertices.size() < 2 ? std::array<double, 3>{}
                               : std::array<double, 3>{vertices[1].args[0], vertices[1].args[1],
                                                       vertices[1].args[2]};
  }

  bool linked(const std::string& link) const {
    const Lines scene = host.scene().describeScene();
    return std::find(scene.begin(), scene.end(), link) != scene.end();
  }

  NodeId shape = -1;
};

const char* const kTwoInstances =
    "instance camera1; setAttr camera2.translate 20 0 0; vistrelFrustum camera1 camera2";

// The view's camera is a path: through |camera1|cameraShape1 only camera1's frustum is hidden,
// through |camera2|cameraShape1 only camera2's.
TEST_F(CameraInstancesTest, HideInOwnViewComparesTheViewsCameraPath) {
  run(kTwoInstances);
  const struct {
    const char* why;
    int instance;  // of cameraShape1 the view looks through; -1: no camera
    bool firstDrawn;
    bool secondDrawn;
  } cases[] = {
      {"no camera", -1, true, true},
      {"through camera1", 0, false, true},
      {"through camera2", 1, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!draw("camera1FrustumShape", c.instance).empty(), c.firstDrawn) << c.why;
    EXPECT_EQ(!draw("camera2FrustumShape", c.instance).empty(), c.secondDrawn) << c.why;
  }
}

// selectedOnly decides by the instance: its transform or its shape's path selected.
TEST_F(CameraInstancesTest, SelectedOnlyDecidesByTheInstancesPath) {
  run(kTwoInstances);
  run("setAttr camera1FrustumShape.selectedOnly 1; setAttr camera2FrustumShape.selectedOnly 1");
  const struct {
    const char* select;
    bool firstDrawn;
    bool secondDrawn;
  } cases[] = {
      {"select -cl", false, false},
      {"select -r camera1", true, false},
      {"select -r camera2", false, true},
      {"select -r \"|camera2|cameraShape1\"", false, true},
      {"select -r \"|camera1|cameraShape1\"", true, false},
      {"select -r camera2 camera1", true, true},
  };
  for (const auto& c : cases) {
    run(c.select);
    EXPECT_EQ(!draw("camera1FrustumShape").empty(), c.firstDrawn) << c.select;
    EXPECT_EQ(!draw("camera2FrustumShape").empty(), c.secondDrawn) << c.select;
  }
}

// Each label is its instance's transform, ending at its own far corner 1 (the edge pass's third
// vertex, after far corner 0 and the eye), so it reads outside the frustum.
TEST_F(CameraInstancesTest, EachLabelNamesItsInstancesTransform) {
  run(kTwoInstances);
  const struct {
    const char* frustum;
    const char* label;
    double eyeX;
  } cases[] = {{"camera1FrustumShape", "camera1", 0}, {"camera2FrustumShape", "camera2", 20}};
  for (const auto& c : cases) {
    run(std::string("setAttr ") + c.frustum + ".showLabel 1");
    const std::vector<Call> calls = draw(c.frustum);
    const auto text = std::find_if(calls.begin(), calls.end(),
                                   [](const Call& call) { return call.name == "drawText"; });
    ASSERT_NE(text, calls.end()) << c.frustum;
    EXPECT_EQ(text->text, c.label) << c.frustum;
    EXPECT_EQ(text->args[3], M3dView::kRight) << c.frustum << ": ends at the corner";
    // beginGL, glBegin, far corner 0, the eye, far corner 1.
    ASSERT_GT(calls.size(), 4u);
    EXPECT_EQ(calls[3].args[0], c.eyeX) << c.frustum << ": the eye";
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_EQ(static_cast<float>(text->args[axis]), calls[4].args[axis])
          << c.frustum << ": far corner 1, axis " << axis;
    }
  }
}

// A camera below an instanced group: its one transform stands on both instances' paths, so both
// labels name it, though neither of its paths is the transform's first path plus the shape.
TEST_F(CameraInstancesTest, BelowAnInstancedGroupBothLabelsNameTheOneTransform) {
  run("group -name rig camera1; instance rig; vistrelFrustum rig|camera1 rig1|camera1");
  ASSERT_TRUE(linked("cameraShape1.worldMatrix[1] -> camera1FrustumShape1.cameraMatrix"));
  for (const char* frustum : {"camera1FrustumShape", "camera1FrustumShape1"}) {
    run(std::string("setAttr ") + frustum + ".showLabel 1");
    Lines texts;
    for (const Call& call : draw(frustum)) {
      if (call.name == "drawText") {
        texts.push_back(call.text);
      }
    }
    EXPECT_EQ(texts, Lines{"camera1"}) << frustum;
  }
}

// Three instances, a frustum each; deleting camera2 renumbers camera3 from 2 to 1, and its
// frustum's connection moves with it; camera2's frustum loses its camera's matrix, as the
// instance is gone. Each frustum that is left draws from its own instance and names it.
TEST_F(CameraInstancesTest, DeletingAnInstanceLeavesEachFrustumWithItsOwn) {
  run("setAttr camera1.translate 1 2 3; instance camera1; instance camera1; "
      "setAttr camera2.translate 20 0 0; setAttr camera3.translate 0 0 40; "
      "vistrelFrustum camera1 camera2 camera3");
  ASSERT_TRUE(linked("cameraShape1.worldMatrix[2] -> camera3FrustumShape.cameraMatrix"));
  ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("camera2")));
  ASSERT_EQ(host.scene().nodeNamed("camera2"), -1);

  EXPECT_TRUE(linked("cameraShape1.worldMatrix[0] -> camera1FrustumShape.cameraMatrix"));
  EXPECT_TRUE(linked("cameraShape1.worldMatrix[1] -> camera3FrustumShape.cameraMatrix"));
  for (const std::string& line : host.scene().describeScene()) {
    EXPECT_EQ(line.find("-> camera2FrustumShape.cameraMatrix"), std::string::npos) << line;
  }
  const struct {
    const char* frustum;
    std::array<double, 3> eye;
    const char* label;
    int hiddenThrough;  // the instance of cameraShape1 whose view hides it
  } cases[] = {{"camera1FrustumShape", {1, 2, 3}, "camera1", 0},
               {"camera3FrustumShape", {0, 0, 40}, "camera3", 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(eyeOf(c.frustum), c.eye) << c.frustum;
    run(std::string("setAttr ") + c.frustum + ".showLabel 1");
    bool named = false;
    for (const Call& call : draw(c.frustum)) {
      if (call.name == "drawText") {
        EXPECT_EQ(call.text, c.label) << c.frustum;
        named = true;
      }
    }
    EXPECT_TRUE(named) << c.frustum;
    EXPECT_TRUE(draw(c.frustum, c.hiddenThrough).empty()) << c.frustum << ": its own view";
    EXPECT_FALSE(draw(c.frustum, 1 - c.hiddenThrough).empty()) << c.frustum << ": the other";
  }
}

// A redo for an instance deleted since the undo is refused as for a deleted camera; one for an
// instance renumbered since would connect another instance's element, and is refused too; the
// scene stays as it was. An instance before the deleted one keeps its number and is redone, and
// so is one moved under a group since (its path is another, its instance the same).
TEST_F(CameraInstancesTest, ARedoForADeletedOrRenumberedInstanceIsRefused) {
  const struct {
    const char* why;
    const char* camera;
    const char* change;  // after the undo; null: camera2 deleted
    int status;
    const char* output;
    const char* link;  // made by the redo
  } cases[] = {
      {"the instance deleted", "camera2", nullptr, MStatus::kFailure,
       "Error: could not redo vistrelFrustum: the camera \"camera2\" is no longer in the scene; "
       "the scene is as it was\n",
       nullptr},
      {"the instance after it renumbered", "camera3", nullptr, MStatus::kFailure,
       "Error: could not redo vistrelFrustum: the camera \"camera3\" is another instance of its "
       "shape than it was (one before it was deleted); the scene is as it was\n",
       nullptr},
      {"the instance before it", "camera1", nullptr, 0, "",
       "cameraShape1.worldMatrix[0] -> camera1FrustumShape.cameraMatrix"},
      {"the instance moved under a group", "camera3", "group -name rig camera3", 0, "",
       "cameraShape1.worldMatrix[2] -> camera3FrustumShape.cameraMatrix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    run("instance camera1; instance camera1");
    run(std::string("vistrelFrustum ") + c.camera + "; undo");
    if (c.change != nullptr) {
      // As a plug-in's script: not on the undo queue, so the redo stays to be tried.
      ASSERT_TRUE(MGlobal::executeCommand(c.change)) << c.change;
    } else {
      ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("camera2")));
    }
    const Lines before = host.scene().describeScene();
    host.clearErrorOutput();
    const CommandOutcome outcome = host.runMel("redo");
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(host.errorOutput(), c.output);
    if (c.link == nullptr) {
      EXPECT_EQ(host.scene().describeScene(), before);
    } else {
      EXPECT_TRUE(linked(c.link)) << c.link;
    }
    // Back to the one camera.
    vistrel_host::HostCore::instance().undoQueue().flush();
    for (const NodeId node : host.scene().nodes()) {
      host.scene().destroyNode(node);
    }
    shape = host.scene().createNode("camera");
    ASSERT_EQ(host.scene().nameOf(shape), "cameraShape1");
    ASSERT_GE(host.scene().defaultResolution(), 0);
  }
}

}  // namespace

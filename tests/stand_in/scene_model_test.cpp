// The stand-in's scene as the host documents it: working units and the conversion a connection
// gets, transforms and their matrices, parents and instances, names that one short name can
// share under two parents. The expected values are worked by hand from the documented rules.
#include "host_session.h"

#include <gtest/gtest.h>

#include <maya/MDistance.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vistrel_host::HostCore;
using vistrel_host::HostSession;
using vistrel_host::Matrix4;
using vistrel_host::NodeId;

class SceneModel : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = host.scene().createNode("camera");
    other = host.scene().createNode("camera");
    ASSERT_GE(other, 0);
  }
  std::string run(const std::string& mel) {
    host.clearErrorOutput();
    const vistrel_host::CommandOutcome outcome = host.runMel(mel);
    std::string text =
        outcome.status == VH_SUCCESS ? "" : "status " + std::to_string(outcome.status);
    for (const std::string& word : outcome.result) {
      text += (text.empty() ? "" : " ") + word;
    }
    return text;
  }
  Matrix4 world(NodeId node, int instance = 0) {
    return *host.readMatrix(node, "worldMatrix[" + std::to_string(instance) + "]");
  }

  HostSession host;
  NodeId camera = -1;  // cameraShape1 under camera1
  NodeId other = -1;   // cameraShape2 under camera2
};

void expectRows(const Matrix4& got, const double (&want)[4][4], double tolerance) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(got.m[i][j], want[i][j], tolerance) << "[" << i << "][" << j << "]";
    }
  }
}

// A distance read by a plain number arrives in the working unit, by the factor of the moment it
// was connected; two distances connect without one.
TEST_F(SceneModel, APlainNumberFedByADistanceReceivesItInTheWorkingUnit) {
  struct Case {
    const char* unit;
    MDistance::Unit asMDistance;
    double nearClipInUnit;  // the camera's default 0.1 cm
  };
  const Case cases[] = {{"mm", MDistance::kMillimeters, 1.0},
                        {"cm", MDistance::kCentimeters, 0.1},
                        {"m", MDistance::kMeters, 0.001},
                        {"in", MDistance::kInches, 0.1 / 2.54},
                        {"ft", MDistance::kFeet, 0.1 / 30.48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    ASSERT_EQ(run(std::string("currentUnit -linear ") + c.unit), "");
    EXPECT_EQ(run("currentUnit -query -linear"), c.unit);
    EXPECT_EQ(MDistance::uiUnit(), c.asMDistance);
    // focalLength is a plain number; farClipPlane a distance.
    ASSERT_TRUE(host.scene().connect(camera, "nearClipPlane", other, "focalLength"));
    ASSERT_TRUE(host.scene().connect(camera, "farClipPlane", other, "nearClipPlane"));
    EXPECT_NEAR(*host.readDouble(other, "focalLength"), c.nearClipInUnit, 1e-16);
    EXPECT_EQ(*host.readDouble(other, "nearClipPlane"), 10000.0) << "distance to distance";
    // The factor stays the one of the connection, whatever the unit becomes.
    ASSERT_EQ(run("currentUnit -linear cm"), "");
    EXPECT_NEAR(*host.readDouble(other, "focalLength"), c.nearClipInUnit, 1e-16);
    ASSERT_TRUE(host.scene().disconnect(other, "focalLength"));
    ASSERT_TRUE(host.scene().disconnect(other, "nearClipPlane"));
  }
  EXPECT_EQ(run("currentUnit -linear parsec"), "status 1");
  EXPECT_EQ(host.errorOutput(), "Error: Invalid linear unit: parsec\n");
}

// currentUnit called wrong says which flag lacks its value or which word is stray, and the unit
// stays what it was.
TEST_F(SceneModel, CurrentUnitCalledWrongSaysWhatIsWrong) {
  struct Case {
    const char* mel;
    const char* output;
  };
  const Case cases[] = {
      {"currentUnit -linear", "Error: line 1: Flag '-linear' must be passed an argument\n"},
      {"currentUnit", "Error: line 1: currentUnit takes -linear and a unit, or -query -linear\n"},
      {"currentUnit mm", "Error: line 1: currentUnit: unexpected argument 'mm'\n"},
      {"currentUnit -l in -l mm", "Error: line 1: currentUnit: -linear given more than once\n"},
      {"currentUnit -query -linear mm", "Error: line 1: currentUnit: unexpected argument 'mm'\n"},
  };
  ASSERT_EQ(run("currentUnit -linear m"), "");
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.mel), "status 1") << c.mel;
    EXPECT_EQ(host.errorOutput(), c.output) << c.mel;
    EXPECT_EQ(run("currentUnit -query -linear"), "m") << c.mel;
  }
}

// What a user types is in the working unit (angles in degrees); the attribute holds centimetres
// and radians.
TEST_F(SceneModel, SetAttrTakesTheWorkingUnitAndTheAttributeHoldsTheInternalOne) {
  ASSERT_EQ(run("currentUnit -linear m; setAttr cameraShape1.nearClipPlane 2; "
                "setAttr camera1.translate 1 2 3; setAttr camera1.rotateY 90"),
            "");
  EXPECT_EQ(*host.readDouble(camera, "nearClipPlane"), 200.0);
  EXPECT_EQ(*host.readDouble(host.scene().parentOf(camera), "translateZ"), 300.0);
  EXPECT_DOUBLE_EQ(*host.readDouble(host.scene().parentOf(camera), "rotateY"), std::acos(0.0));
  EXPECT_EQ(run("getAttr cameraShape1.nearClipPlane"), "2");
  EXPECT_EQ(run("getAttr camera1.t"), "1 2 3");
}

// Scale, then rotation in the rotate order (xyz: about x first), then translation, for row
// vectors; a parent's matrix after its child's.
TEST_F(SceneModel, AShapesWorldMatrixIsItsTransformsAboveIt) {
  ASSERT_EQ(run("setAttr camera1.translate 1 2 3; setAttr camera1.rotateY 90"), "");
  const double turned[4][4] = {{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 2, 3, 1}};
  expectRows(world(camera), turned, 1e-15);

  // x then y: the x axis goes to -z; z then y then x: to +y.
  ASSERT_EQ(run("setAttr camera2.rotate 90 90 0"), "");
  EXPECT_NEAR(world(other).m[0][2], -1.0, 1e-15);
  ASSERT_EQ(run("setAttr camera2.rotateOrder 5"), "");
  EXPECT_NEAR(world(other).m[0][1], 1.0, 1e-15);

  // Under a group moved by 10 in x and scaled by 2: the camera's 1 becomes 12.
  ASSERT_EQ(run("group -name rig camera1"), "rig");
  ASSERT_EQ(run("setAttr rig.translateX 10; setAttr rig.scale 2 2 2; setAttr camera1.rotateY 0"),
            "");
  const double grouped[4][4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {12, 4, 6, 1}};
  expectRows(world(camera), grouped, 1e-15);
  EXPECT_EQ(host.readMatrix(camera, "worldMatrix[1]"), std::nullopt) << "one instance";

  // A whole matrix, one no transform could make.
  ASSERT_EQ(run("xform -matrix 1 0 0 0.5 0 1 0 0 0 0 1 0 0 0 0 1 camera2"), "");
  const double projective[4][4] = {{1, 0, 0, 0.5}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  EXPECT_EQ(world(other), *host.readMatrix(other, "worldMatrix"));
  expectRows(world(other), projective, 0.0);
  std::string error;
  EXPECT_FALSE(host.scene().setMatrix(camera, "worldMatrix", Matrix4(), &error)) << "an output";
}

// Each rotate order turns about its axes in its own order, here 90 degrees about each, worked by
// hand for row vectors. The x axis in xzy: stays on x about x, goes to +y about z, stays about y;
// in yxz: goes to -z about y, to +y about x, to -x about z. All six give different rows, so any
// two orders swapped fail.
TEST_F(SceneModel, EveryRotateOrderTurnsInItsOwnOrder) {
  struct Case {
    int order;  // the rotateOrder enumeration: xyz, yzx, zxy, xzy, yxz, zyx
    const char* name;
    double rows[3][3];  // the images of the x, y and z axes
  };
  const Case cases[] = {
      {0, "xyz", {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
      {1, "yzx", {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
      {2, "zxy", {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
      {3, "xzy", {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
      {4, "yxz", {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
      {5, "zyx", {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}}},
  };
  ASSERT_EQ(run("setAttr camera1.rotate 90 90 90"), "");
  for (const Case& c : cases) {
    ASSERT_EQ(run("setAttr camera1.rotateOrder " + std::to_string(c.order)), "") << c.name;
    const Matrix4 m = world(camera);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(m.m[i][j], c.rows[i][j], 1e-15) << c.name << " [" << i << "][" << j << "]";
      }
    }
  }
}

// A shape under a second transform has a second path and a second worldMatrix element; the
// instance command makes a transform over the same children.
TEST_F(SceneModel, AnInstancedShapeHasAPathAndAWorldMatrixPerInstance) {
  ASSERT_EQ(run("instance camera1"), "camera3");
  ASSERT_EQ(run("setAttr camera3.translateZ 5; parent -add -shape cameraShape2 camera1"),
            "cameraShape2");
  HostCore& core = HostCore::instance();
  ASSERT_EQ(core.pathsTo(camera).size(), 2u);
  EXPECT_EQ(core.pathName(core.pathsTo(camera)[1], true), "|camera3|cameraShape1");
  EXPECT_EQ(world(camera, 1).m[3][2], 5.0);
  EXPECT_EQ(world(camera, 0).m[3][2], 0.0);
  EXPECT_EQ(core.pathName(core.pathsTo(other)[1], true), "|camera1|cameraShape2");
  const std::vector<std::string> scene = host.scene().describeScene();
  EXPECT_NE(std::find(scene.begin(), scene.end(), "cameraShape1 camera under camera1, camera3"),
            scene.end());

  // Selecting the shape by name cannot tell its instances apart; a path can.
  EXPECT_EQ(run("select cameraShape1"), "status 1");
  EXPECT_EQ(host.errorOutput(), "Error: More than one object matches name: cameraShape1\n");
  ASSERT_EQ(run("select camera3|cameraShape1"), "");
  ASSERT_EQ(core.selection().paths().size(), 1u);
  EXPECT_EQ(core.instanceNumber(core.selection().paths()[0]), 1);

  // One instance going leaves the other.
  ASSERT_TRUE(host.scene().destroyNode(core.nodeNamed("camera3")));
  EXPECT_EQ(core.pathsTo(camera).size(), 1u);
  EXPECT_EQ(host.scene().nameOf(camera), "cameraShape1");
}

// A duplicated group's children keep their names under the copy, so one short name stands under
// two parents; a path tells them apart, a pattern finds both.
TEST_F(SceneModel, OneShortNameUnderTwoParents) {
  ASSERT_EQ(run("group -name left camera1; duplicate left"), "left1");
  const NodeId copied = host.scene().nodeNamed("left1|camera1");
  ASSERT_GE(copied, 0);
  EXPECT_EQ(host.scene().nodeNamed("camera1"), -1) << "ambiguous";
  EXPECT_EQ(host.scene().nodeNamed("left|camera1"), host.scene().parentOf(camera));
  EXPECT_EQ(host.scene().nodeNamed("|left1|camera1"), copied);
  EXPECT_EQ(host.scene().nameOf(HostCore::instance().childrenOf(copied)[0]), "cameraShape1");
  EXPECT_EQ(HostCore::instance().matches("camera1").size(), 2u);
  EXPECT_EQ(HostCore::instance().matches("camera?").size(), 3u) << "camera1 twice, camera2";
  EXPECT_EQ(HostCore::instance().matches("left*|*|*Shape1").size(), 2u);
  EXPECT_EQ(run("select camera1"), "status 1");
  EXPECT_EQ(host.errorOutput(), "Error: More than one object matches name: camera1\n");
  // Moved to the world beside the other camera1? Not beside it: that one is under left.
  EXPECT_EQ(run("parent -world left1|camera1"), "camera1");
}

}  // namespace

// Keys and the values they give at a time: linear between keys, held outside them, stepped for
// booleans; every value computed from a keyed one (a transform's matrix, a shape's worldMatrix,
// a unit conversion) follows it at the time of the read, and the current time stays. Expected
// values are worked by hand from the keys.
#include "stand_in_support.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace stand_in_test;
using vistrel_host::EvalContext;
using vistrel_host::Matrix4;

class AnimationTest : public StandInTest {
 protected:
  void SetUp() override {
    camera = host.scene().createNode("camera");
    other = host.scene().createNode("camera");
    ASSERT_GE(other, 0);
  }
  double at(NodeId node, const std::string& attribute, double f) {
    double value = -1;
    EXPECT_EQ(core().readDouble(node, core().attributeIndex(node, attribute), value,
                                EvalContext::at(frame(f))),
              VH_SUCCESS);
    return value;
  }
  Matrix4 worldAt(NodeId node, double f) {
    Matrix4 m;
    EXPECT_EQ(core().readMatrix(node, core().attributeIndex(node, "worldMatrix"), 0, m,
                                EvalContext::at(frame(f))),
              VH_SUCCESS);
    return m;
  }
  NodeId camera = -1;  // cameraShape1 under camera1
  NodeId other = -1;   // cameraShape2 under camera2
};

// Keys at frames 1 (0 cm) and 11 (10 cm): a line between them, the end values held outside.
TEST_F(AnimationTest, ACurveIsLinearBetweenKeysAndHeldOutsideThem) {
  ASSERT_EQ(run("setKeyframe -attribute translateX -time 1 -value 0 camera1"), "1");
  ASSERT_EQ(run("setKeyframe -at tx -t 11 -v 10 camera1"), "1");
  const NodeId transform = host.scene().parentOf(camera);
  struct Case {
    double frame;
    double value;
    const char* why;
  };
  const Case cases[] = {{-5, 0, "before the first key: its value"},
                        {1, 0, "on the first key"},
                        {6, 5, "half-way"},
                        {8.5, 7.5, "three quarters"},
                        {11, 10, "on the last key"},
                        {50, 10, "after the last key: its value"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_DOUBLE_EQ(at(transform, "translateX", c.frame), c.value) << "frame " << c.frame;
    const std::string f = std::to_string(c.frame);
    EXPECT_EQ(std::stod(run("getAttr -time " + f + " camera1.translateX")), c.value);
  }
  // Without a time, a read is at the current time, which a read at another leaves as it was.
  EXPECT_EQ(run("currentTime -q"), "1");
  EXPECT_EQ(run("getAttr camera1.tx"), "0");
  ASSERT_EQ(run("currentTime 6"), "6");
  EXPECT_EQ(run("getAttr camera1.tx"), "5");
}

TEST_F(AnimationTest, KeyingConnectsOneCurveNamedAfterThePlugAndReplacesAKeyAtItsTime) {
  ASSERT_EQ(run("setKeyframe -at translateX -t 1 -v 0 camera1; "
                "setKeyframe -t 11 -v 10 camera1.translateX; "
                "setKeyframe -at translateX -t 11 -v 20 camera1"),
            "1");
  const NodeId curve = core().nodeNamed("camera1_translateX");
  ASSERT_GE(curve, 0);
  EXPECT_EQ(core().typeNameOf(curve), "animCurveTL") << "a distance's curve";
  EXPECT_EQ(core().nodeNamed("camera1_translateX1"), -1) << "one curve per attribute";
  EXPECT_EQ(core().curves().keys(curve).size(), 2u);
  EXPECT_DOUBLE_EQ(at(host.scene().parentOf(camera), "translateX", 6), 10.0)
      << "the key at 11 is 20";

  ASSERT_EQ(run("setKeyframe -at rotateY -t 1 camera1; setKeyframe -at focalLength -t 1 "
                "cameraShape2"),
            "1")
      << "without a value, the value there";
  EXPECT_EQ(core().typeNameOf(core().nodeNamed("camera1_rotateY")), "animCurveTA");
  EXPECT_EQ(core().typeNameOf(core().nodeNamed("cameraShape2_focalLength")), "animCurveTU");
  EXPECT_DOUBLE_EQ(at(other, "focalLength", 30), 35.0) << "the value it had, held";

  const auto lines = host.scene().describeScene();
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "camera1_translateX.output -> camera1.translateX"),
      lines.end());
  // Keyed, the attribute takes its value from the curve.
  EXPECT_EQ(run("setAttr camera1.translateX 3").rfind("status 1", 0), 0u);
}

// In the working unit, as setAttr: a key of 2 m is 200 cm; a key of 90 degrees, a quarter turn.
TEST_F(AnimationTest, KeyValuesAreTypedInTheWorkingUnits) {
  ASSERT_EQ(run("currentUnit -linear m; setKeyframe -at tz -t 1 -v 2 camera1; "
                "setKeyframe -at ry -t 1 -v 90 camera1"),
            "1");
  EXPECT_DOUBLE_EQ(at(host.scene().parentOf(camera), "translateZ", 1), 200.0);
  EXPECT_DOUBLE_EQ(at(host.scene().parentOf(camera), "rotateY", 1), std::acos(0.0));
  EXPECT_EQ(run("getAttr camera1.tz"), "2");
}

// The camera moves 10 in x and turns 90 degrees about y from frame 1 to 11, under a group keyed
// up 4 in y from frame 1 to 5.
TEST_F(AnimationTest, AShapesWorldMatrixFollowsItsKeyedTransformsAtTheTimeOfTheRead) {
  ASSERT_EQ(run("setKeyframe -at tx -t 1 -v 0 camera1; setKeyframe -at tx -t 11 -v 10 camera1; "
                "setKeyframe -at ry -t 1 -v 0 camera1; setKeyframe -at ry -t 11 -v 90 camera1; "
                "group -name rig camera1; "
                "setKeyframe -at ty -t 1 -v 0 rig; setKeyframe -at ty -t 5 -v 4 rig"),
            "1");
  const double c = std::sqrt(0.5);
  const double kPi = std::acos(-1.0);
  struct Case {
    double frame;
    double x, y, cosine, sine;
    const char* why;
  };
  const Case cases[] = {
      {-3, 0, 0, 1, 0, "before every key"},
      {1, 0, 0, 1, 0, "on the first keys"},
      {3, 2, 2, std::cos(kPi / 10), std::sin(kPi / 10), "between keys of both (18 degrees)"},
      {6, 5, 4, c, c, "the group held, the camera half-way"},
      {11, 10, 4, 0, 1, "on the camera's last keys"},
      {40, 10, 4, 0, 1, "after every key"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    const Matrix4 m = worldAt(camera, k.frame);
    // Row vectors: the x axis turned about y goes to (cos, 0, -sin).
    EXPECT_NEAR(m.m[0][0], k.cosine, 1e-12);
    EXPECT_NEAR(m.m[0][2], -k.sine, 1e-12);
    EXPECT_NEAR(m.m[3][0], k.x, 1e-12);
    EXPECT_NEAR(m.m[3][1], k.y, 1e-12);
    const Matrix4 path =
        core().pathMatrix(core().pathsTo(camera)[0], true, EvalContext::at(frame(k.frame)));
    EXPECT_TRUE(path == m) << "worldMatrix[0] is the path's inclusive matrix at the time";
  }
  EXPECT_EQ(run("currentTime -q"), "1") << "reads at other times leave the current one";
  EXPECT_NEAR((*host.readMatrix(camera, "worldMatrix[0]")).m[3][0], 0.0, 0.0);
}

// A distance keyed in centimetres, read by a plain number through the unit conversion the
// connection got in metres: the curve's value at the read's time, then the factor.
TEST_F(AnimationTest, AUnitConversionCarriesTheCurvesValueAtTheReadsTime) {
  ASSERT_EQ(run("setKeyframe -at tx -t 1 -v 0 camera1; setKeyframe -at tx -t 5 -v 400 camera1; "
                "currentUnit -linear m; connectAttr camera1.translateX cameraShape2.focalLength"),
            "");
  struct Case {
    double frame;
    double focalLength;  // in metres
  };
  for (const Case& c : {Case{0, 0.0}, Case{2, 1.0}, Case{4, 3.0}, Case{9, 4.0}}) {
    EXPECT_DOUBLE_EQ(at(other, "focalLength", c.frame), c.focalLength) << "frame " << c.frame;
  }
  EXPECT_DOUBLE_EQ(*host.readDouble(other, "focalLength"), 0.0) << "at the current frame, 1";
}

// A visibility keyed on at frame 5: off before it, on from it, never half-way; a parent's and
// the shape's own read alike at any time.
TEST_F(AnimationTest, ABooleansKeysStepAndEveryVisibilityOnAPathReadsAtATime) {
  ASSERT_EQ(run("group -name rig camera1; "
                "setKeyframe -at visibility -t 1 -v 0 rig; setKeyframe -at v -t 5 -v 1 rig; "
                "setKeyframe -at v -t 8 -v 0 cameraShape1"),
            "1");
  const NodeId rig = core().nodeNamed("rig");
  struct Case {
    double frame;
    double rig, shape;
  };
  const Case cases[] = {{1, 0, 0}, {3, 0, 0}, {4.99, 0, 0}, {5, 1, 0}, {7, 1, 0}, {20, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(at(rig, "visibility", c.frame), c.rig) << "frame " << c.frame;
    EXPECT_EQ(at(camera, "v", c.frame), c.shape) << "frame " << c.frame;
  }
  EXPECT_EQ(at(host.scene().parentOf(camera), "visibility", 3), 1.0) << "not keyed: on";
}

TEST_F(AnimationTest, WhatCannotBeKeyedIsRefusedAndLeftAsItWas) {
  ASSERT_EQ(run("connectAttr cameraShape1.focalLength cameraShape2.focalLength"), "");
  struct Case {
    const char* mel;
    const char* error;
  };
  const Case cases[] = {
      {"setKeyframe -at focalLength -t 1 -v 2 cameraShape2",
       "setKeyframe: \"cameraShape2.focalLength\" has an incoming connection and cannot be keyed"},
      {"setKeyframe -at worldMatrix -t 1 cameraShape1",
       "setKeyframe: \"cameraShape1.worldMatrix\" is not a number that can be keyed"},
      {"setKeyframe -at noSuch -t 1 cameraShape1",
       "setKeyframe: No attribute \"noSuch\" on \"cameraShape1\""},
      {"setKeyframe -at tx -t 1 nobody", "setKeyframe: No object matches name: nobody"},
  };
  const auto before = host.scene().describeScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mel);
    EXPECT_EQ(run(c.mel), std::string("status 1: Error: ") + c.error + "\n");
    EXPECT_EQ(host.scene().describeScene(), before);
  }
  EXPECT_EQ(run("setKeyframe -t 1 camera1").rfind("status 1: Error: line 1: ", 0), 0u)
      << "no attribute named";
  EXPECT_EQ(run("setKeyframe -at tx -t soon camera1").rfind("status 1: Error: line 1: ", 0), 0u);
}

}  // namespace

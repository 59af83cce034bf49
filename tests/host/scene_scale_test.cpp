// Scenes as large as users make them, through the stand-in and the module: hierarchies deeper
// than any call stack, a shape with tens of thousands of instances, and the instance numbers
// the host gives each path. Deep chains are built through the core directly (MEL would take
// longer than the test should).
#include "host_test_support.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace host_test;
using vistrel_host::CommandOutcome;
using vistrel_host::DagPath;
using vistrel_host::HostCore;
using vistrel_host::Matrix4;

class SceneScale : public CommandSceneTest {
 protected:
  // A chain of transforms from the world down, each under the one before; the lowest is last.
  std::vector<NodeId> chain(int depth) {
    HostCore& core = HostCore::instance();
    std::vector<NodeId> links;
    for (int i = 0; i < depth; ++i) {
      const NodeId link = core.createNode("transform", nullptr);
      if (!links.empty()) {
        EXPECT_TRUE(core.reparent(link, links.back(), nullptr)) << "link " << i;
      }
      links.push_back(link);
    }
    return links;
  }
  std::size_t sceneSize() { return host.scene().nodes().size(); }
};

// Far deeper than the call stack holds frames: every step that walks the hierarchy loops.
TEST_F(SceneScale, ACameraDeepUnderTransformsGetsItsFrustum) {
  const int depth = 100000;
  HostCore& core = HostCore::instance();
  const std::vector<NodeId> links = chain(depth);
  for (const NodeId link : links) {
    ASSERT_TRUE(host.scene().setDouble(link, "translateX", 1.0));
  }
  const NodeId camera = host.scene().nodeNamed("cameraShape1");
  ASSERT_TRUE(core.reparent(host.scene().parentOf(camera), links.back(), nullptr));
  const std::vector<DagPath> paths = core.pathsTo(camera);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].size(), static_cast<std::size_t>(depth) + 2);
  EXPECT_EQ(core.instanceNumber(paths[0]), 0);

  const CommandOutcome outcome = host.runMel("vistrelFrustum cameraShape1");
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  ASSERT_EQ(outcome.result, std::vector<std::string>{"camera1FrustumShape"});
  // One unit along x per transform above the camera.
  const std::optional<Matrix4> placed =
      host.readMatrix(host.scene().nodeNamed("camera1FrustumShape"), "cameraMatrix");
  ASSERT_TRUE(placed.has_value());
  EXPECT_EQ(placed->m[3][0], double(depth));
  EXPECT_TRUE(host.undo());

  // Its copy is as deep and stands where it does.
  const CommandOutcome copied = host.runMel("duplicate " + host.scene().nameOf(links.front()));
  ASSERT_EQ(copied.status, 0) << host.errorOutput();
  NodeId below = host.scene().nodeNamed(copied.result.at(0));
  int levels = 0;
  while (!core.childrenOf(below).empty()) {
    below = core.childrenOf(below).front();
    ++levels;
  }
  EXPECT_EQ(levels, depth + 1);
  EXPECT_EQ(core.typeNameOf(below), "camera");
  EXPECT_EQ(host.readMatrix(below, "worldMatrix[0]")->m[3][0], double(depth));
}

// Destroying the top takes everything below it; destroying the shape at the bottom takes each
// transform above it that nothing else is below.
TEST_F(SceneScale, ADeepChainIsTornDownFromEitherEnd) {
  const int depth = 80000;
  struct Case {
    const char* reason;
    bool fromTheTop;
  };
  const Case cases[] = {{"the top transform destroyed", true},
                        {"the shape at the bottom destroyed", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const std::size_t before = sceneSize();
    const std::vector<NodeId> links = chain(depth);
    const NodeId shape = host.scene().createNode("vistrelNode");
    ASSERT_GE(shape, 0);
    const NodeId own = host.scene().parentOf(shape);  // left empty by the move
    ASSERT_TRUE(HostCore::instance().reparent(shape, links.back(), nullptr));
    ASSERT_TRUE(host.scene().destroyNode(own));
    ASSERT_EQ(sceneSize(), before + depth + 1);
    ASSERT_TRUE(host.scene().destroyNode(c.fromTheTop ? links.front() : shape));
    EXPECT_EQ(sceneSize(), before);
    EXPECT_EQ(host.scene().nodeNamed(host.scene().nameOf(links.front())), -1);
  }
}

// A shape under two transforms, one of them under two groups: its paths in the host's order,
// each numbered by its place, and numbered again when an instance goes.
TEST_F(SceneScale, EachPathOfAnInstancedShapeHasItsInstanceNumber) {
  ASSERT_EQ(host.runMel("group -empty -name g1; group -empty -name g2; "
                        "parent camera1 g1; parent -add camera1 g2; "
                        "parent -add -shape cameraShape1 camera2")
                .status,
            0)
      << host.errorOutput();
  HostCore& core = HostCore::instance();
  const NodeId shape = host.scene().nodeNamed("cameraShape1");
  struct Expected {
    const char* path;
    int instance;
  };
  const std::vector<Expected> before = {{"|g1|camera1|cameraShape1", 0},
                                        {"|g2|camera1|cameraShape1", 1},
                                        {"|camera2|cameraShape1", 2}};
  const std::vector<Expected> after = {{"|g2|camera1|cameraShape1", 0},
                                       {"|camera2|cameraShape1", 1}};
  for (const auto& [reason, expected] :
       {std::pair{"three paths", before}, std::pair{"g1 destroyed", after}}) {
    SCOPED_TRACE(reason);
    if (expected.size() == 2) {
      ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("g1")));
    }
    const std::vector<DagPath> paths = core.pathsTo(shape);
    ASSERT_EQ(paths.size(), expected.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(core.pathName(paths[i], true), expected[i].path) << "path " << i;
      EXPECT_EQ(core.instanceNumber(paths[i]), expected[i].instance) << expected[i].path;
    }
  }
  // Not a path of the shape: g2 is not above camera2.
  EXPECT_EQ(
      core.instanceNumber({host.scene().nodeNamed("g2"), host.scene().nodeNamed("camera2"), shape}),
      -1);
}

// One line a user can read: the count, the first six paths and how many more.
TEST_F(SceneScale, AnAmbiguousNameOfManyInstancesNamesAFewAndCountsTheRest) {
  HostCore& core = HostCore::instance();
  const NodeId camera1 = host.scene().nodeNamed("camera1");
  for (int i = 1; i < 65536; ++i) {
    ASSERT_GE(core.instanceTransform(camera1, nullptr), 0);
  }
  ASSERT_EQ(core.pathsTo(host.scene().nodeNamed("cameraShape1")).size(), 65536u);
  host.clearErrorOutput();
  const CommandOutcome outcome = host.runMel("vistrelFrustum cameraShape1");
  EXPECT_NE(outcome.status, 0);
  // camera2 was taken before the instances were made.
  EXPECT_EQ(host.errorOutput(),
            "Error: the name \"cameraShape1\" is ambiguous: it matches 65,536 paths, "
            "\"|camera1|cameraShape1\", \"|camera3|cameraShape1\", \"|camera4|cameraShape1\", "
            "\"|camera5|cameraShape1\", \"|camera6|cameraShape1\", \"|camera7|cameraShape1\" "
            "... and 65,530 more; name one by its path\n");
  // With the shape, each of its transforms goes: nothing else is below them.
  const std::size_t before = sceneSize();
  ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("cameraShape1")));
  EXPECT_EQ(sceneSize(), before - 65537);
}

// The repeats of many cameras named in any order: each camera once, at its first mention.
TEST_F(SceneScale, ManyCamerasNamedWithRepeatsGetOneFrustumEachInTheirOrder) {
  for (int i = 3; i <= 9; ++i) {
    ASSERT_GE(host.scene().createNode("camera"), 0);
  }
  const CommandOutcome outcome = host.runMel(
      "vistrelFrustum cameraShape7 camera3 camera9 cameraShape3 camera1 camera7 cameraShape9 "
      "\"camera*\"");
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  const std::vector<std::string> expected = {
      "camera7FrustumShape", "camera3FrustumShape", "camera9FrustumShape",
      "camera1FrustumShape", "camera2FrustumShape", "camera4FrustumShape",
      "camera5FrustumShape", "camera6FrustumShape", "camera8FrustumShape"};
  EXPECT_EQ(outcome.result, expected);
}

}  // namespace

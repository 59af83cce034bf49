// Rules of the host that the stand-in keeps and vistrelFrustum's undo and redo rely on, each
// checked where a broken rule would show: the undo queue, the modifier, the selection, names and
// DAG paths.
#include "host_test_support.h"

#include <maya/MDGModifier.h>
#include <maya/MDagModifier.h>
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include <string>
#include <vector>

namespace {

using namespace host_test;

using Lines = std::vector<std::string>;

class HostRulesTest : public CommandSceneTest {
 protected:
  static std::string nameOf(const MObject& node) { return MFnDependencyNode(node).name().asChar(); }
  static std::string nameOf(const MDagPath& path) { return nameOf(path.node()); }

  static Lines selectedNames() {
    MSelectionList selection;
    EXPECT_TRUE(MGlobal::getActiveSelectionList(selection));
    Lines names;
    for (unsigned i = 0; i < selection.length(); ++i) {
      MObject node;
      EXPECT_TRUE(selection.getDependNode(i, node));
      names.push_back(nameOf(node));
    }
    return names;
  }

  // The scene's node lines, without the connections.
  Lines nodeLines() const {
    Lines nodes;
    for (const std::string& line : host.describeScene()) {
      if (line.find(" -> ") == std::string::npos) {
        nodes.push_back(line);
      }
    }
    return nodes;
  }
};

// A command that succeeds takes the place of whatever was undone: redo has nothing left to do,
// so it cannot bring back a frustum on top of the new one.
TEST_F(HostRulesTest, ANewCommandClearsTheRedoQueue) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1; undo; vistrelFrustum camera2").status, 0)
      << host.errorOutput();
  EXPECT_EQ(host.runMel("redo").status, 0);
  EXPECT_EQ(host.errorOutput(), "Warning: There are no more commands to redo.\n");
  EXPECT_EQ(nodeLines(),
            (Lines{"camera1 transform", "camera2 transform", "camera2Frustum transform",
                   "camera2FrustumShape vistrelNode under camera2Frustum",
                   "cameraShape1 camera under camera1", "cameraShape2 camera under camera2",
                   "defaultResolution resolution", "transform1 transform"}));
}

// Undo takes a modifier's steps back last first: renamed camera1 -> B -> C, undone, is camera1.
TEST_F(HostRulesTest, AModifierUndoesItsStepsInReverseOrder) {
  const MObject camera = objectNamed("camera1");
  MDGModifier modifier;
  ASSERT_TRUE(modifier.renameNode(camera, "B"));
  ASSERT_TRUE(modifier.renameNode(camera, "C"));
  ASSERT_TRUE(modifier.doIt());
  EXPECT_EQ(nameOf(camera), "C");
  ASSERT_TRUE(modifier.undoIt());
  EXPECT_EQ(nameOf(camera), "camera1");
}

// A node that leaves the scene, undone or deleted, leaves the selection too, so that a command
// run on the selection never sees it.
TEST_F(HostRulesTest, ANodeTakenOutOfTheSceneLeavesTheSelection) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1; select -r camera1FrustumShape camera2").status, 0)
      << host.errorOutput();
  ASSERT_EQ(selectedNames(), (Lines{"camera1FrustumShape", "camera2"}));
  ASSERT_EQ(host.runMel("undo").status, 0);
  EXPECT_EQ(selectedNames(), Lines{"camera2"}) << "undone";
  ASSERT_TRUE(host.destroyNode(host.nodeNamed("cameraShape2")));
  EXPECT_EQ(selectedNames(), Lines{}) << "deleted, with its transform";
  EXPECT_EQ(host.runMel("vistrelFrustum").status, MStatus::kInvalidParameter);
  EXPECT_EQ(host.errorOutput(), "Error: select a camera or name one\n");
}

// A number with a leading zero is part of the name, not a number: "camera01" is not camera
// number 1, so giving it up frees no number that camera1 still has.
TEST_F(HostRulesTest, Camera01IsNotNumberOneOfCamera) {
  MDGModifier name01;
  ASSERT_TRUE(name01.renameNode(objectNamed("transform1"), "camera01"));
  ASSERT_TRUE(name01.doIt());
  ASSERT_GE(host.nodeNamed("camera01"), 0);
  ASSERT_TRUE(host.destroyNode(host.nodeNamed("camera01")));

  // A taken name gets its stem's first free number: 3, as camera1 and camera2 are still there.
  ASSERT_GE(host.createNode("transform"), 0);
  MDGModifier renamed;
  ASSERT_TRUE(renamed.renameNode(objectNamed("transform1"), "camera2"));
  ASSERT_TRUE(renamed.doIt());
  EXPECT_EQ(nodeLines(),
            (Lines{"camera1 transform", "camera2 transform", "camera3 transform",
                   "cameraShape1 camera under camera1", "cameraShape2 camera under camera2",
                   "defaultResolution resolution"}));
  EXPECT_EQ(host.parentOf(host.nodeNamed("cameraShape1")), host.nodeNamed("camera1"));
}

// A transform with more than one shape has no one shape to extend to: extendToShape fails and
// the path stays at the transform (the host's MDagPath: a path to a transform extends to the one
// shape directly below it). A second shape is put under camera1 as a plug-in would, by a modifier.
TEST_F(HostRulesTest, ExtendToShapeFailsOnATransformWithTwoShapes) {
  const MObject camera = objectNamed("camera1");
  MDagModifier modifier;
  MStatus status;
  modifier.createNode(MTypeId(0x29191), camera, &status);
  ASSERT_TRUE(status);
  ASSERT_TRUE(modifier.doIt());
  ASSERT_EQ(host.parentOf(host.nodeNamed("vistrelNode1")), host.nodeNamed("camera1"));

  MSelectionList list;
  ASSERT_TRUE(list.add("camera1"));
  MDagPath path;
  ASSERT_TRUE(list.getDagPath(0, path));
  EXPECT_FALSE(path.extendToShape());
  EXPECT_EQ(nameOf(path), "camera1") << "a failed extendToShape moved the path";

  MDagPath one;
  ASSERT_TRUE(list.add("camera2"));
  ASSERT_TRUE(list.getDagPath(1, one));
  EXPECT_TRUE(one.extendToShape()) << "one shape";
  EXPECT_EQ(nameOf(one), "cameraShape2");
  ASSERT_TRUE(modifier.undoIt());
}

// The host's MDagPath::hasFn on a transform's path also answers for the shapes directly below
// it, while apiType and node().hasFn answer for the transform alone; a shape's path is the shape.
TEST_F(HostRulesTest, APathToATransformHasItsShapesFunctionSets) {
  MSelectionList list;
  ASSERT_TRUE(list.add("camera1"));
  ASSERT_TRUE(list.add("cameraShape1"));
  ASSERT_TRUE(list.add("transform1"));
  MDagPath transform;
  MDagPath shape;
  MDagPath empty;
  ASSERT_TRUE(list.getDagPath(0, transform));
  ASSERT_TRUE(list.getDagPath(1, shape));
  ASSERT_TRUE(list.getDagPath(2, empty));
  const struct {
    const char* why;
    const MDagPath& path;
    MFn::Type type;
    bool pathHas;
    bool nodeHas;
  } cases[] = {
      {"camera1: a camera below it", transform, MFn::kCamera, true, false},
      {"camera1: a shape below it", transform, MFn::kShape, true, false},
      {"camera1: itself a transform", transform, MFn::kTransform, true, true},
      {"cameraShape1: itself a camera", shape, MFn::kCamera, true, true},
      {"cameraShape1: no transform", shape, MFn::kTransform, false, false},
      {"transform1: nothing below it", empty, MFn::kCamera, false, false},
      {"transform1: no shape", empty, MFn::kShape, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.path.hasFn(c.type), c.pathHas) << c.why << ": path.hasFn";
    EXPECT_EQ(c.path.node().hasFn(c.type), c.nodeHas) << c.why << ": node().hasFn";
  }
  EXPECT_EQ(transform.apiType(), MFn::kTransform);
  EXPECT_EQ(transform.node().apiType(), MFn::kTransform);
  EXPECT_EQ(shape.apiType(), MFn::kCamera);
}

// A copied or assigned path holds its own reference to what it leads to: once the original and
// the list it came from are gone, the copies still lead to camera1, and the node, still in the
// scene, is whole (a copy that took no reference would leave it freed: the sanitizer says so).
TEST_F(HostRulesTest, ACopiedDagPathHoldsItsOwnReference) {
  MDagPath copied;
  MDagPath assigned;
  {
    MSelectionList list;
    ASSERT_TRUE(list.add("camera1"));
    MDagPath original;
    ASSERT_TRUE(list.getDagPath(0, original));
    MDagPath copy(original);
    copied = copy;
    assigned = original;
    {
      const MDagPath scoped(copy);
      EXPECT_EQ(nameOf(scoped), "camera1");
    }
  }
  EXPECT_EQ(nameOf(copied), "camera1");
  EXPECT_EQ(nameOf(assigned), "camera1");
  EXPECT_TRUE(copied.extendToShape());
  EXPECT_EQ(nameOf(copied), "cameraShape1");
  copied = MDagPath();
  assigned = MDagPath();
  // The node's own handle, after every path to it has gone.
  EXPECT_EQ(nameOf(objectNamed("camera1")), "camera1");
  EXPECT_TRUE(host.destroyNode(host.nodeNamed("cameraShape1")));
  EXPECT_EQ(host.nodeNamed("camera1"), -1);
}

}  // namespace

// Meshes, bounding boxes, the DAG walk and the selection as the host documents them: polyCube's
// names and box, MFnMesh::create's names and its refusals, MItDag's order over instances, ls and
// setActiveSelectionList. Expected values are literals worked by hand.
#include "stand_in_support.h"

#include <array>
#include <string>
#include <vector>

namespace {

using namespace stand_in_test;
using vistrel_host::Box;
using vistrel_host::DagPath;
using vistrel_host::Mesh;

// Builds small scenes with MEL commands or createMesh, then compares the names, boxes, paths and
// selections that come back with literals. The commands in a test share one scene, so automatic
// numbers, working units and the current selection carry over from one step or table row to the
// next, and reordering them changes the expected answers. Refusals are checked through the
// returned text or status, in several tests together with proof that the scene or selection stayed
// as it was.
class GeometryTest : public StandInTest {
 protected:
  // The order of the paths is kept, so a comparison checks the walk's order as well as its
  // contents. Full names tell the instances of one shape apart.
  std::vector<std::string> fullNames(const std::vector<DagPath>& paths) {
    std::vector<std::string> names;
    for (const DagPath& path : paths) {
      names.push_back(core().pathName(path, true));
    }
    return names;
  }
  static void expectBox(const Box& box, std::array<double, 3> min, std::array<double, 3> max) {
    // An empty box ends only this helper, before its corners are read; the calling test is marked
    // failed but goes on.
    ASSERT_FALSE(box.empty);
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(box.min[i], min[i]) << "min " << i;
      EXPECT_DOUBLE_EQ(box.max[i], max[i]) << "max " << i;
    }
  }
  // Six times the signed volume the faces enclose, by fans from each face's first vertex:
  // positive when every face is wound with its normal out.
  static double sixVolumes(const Mesh& mesh) {
    double sum = 0;
    // Where the current face starts in connects, which holds the faces' vertex indices end to end;
    // it moves on by each face's count.
    std::size_t at = 0;
    for (const int count : mesh.counts) {
      const auto& a = mesh.points[mesh.connects[at]];
      // A face of four gives the triangles 0 1 2 and 0 2 3. A face of fewer than three vertices
      // adds nothing.
      for (int i = 1; i + 1 < count; ++i) {
        const auto& b = mesh.points[mesh.connects[at + i]];
        const auto& c = mesh.points[mesh.connects[at + i + 1]];
        // The triple product of a, b and c is six times the signed volume between the triangle and
        // the origin. For the 2 by 4 by 6 cube each face adds 48, 288 in all; a face wound inwards
        // would subtract its 48.
        sum += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
      }
      at += static_cast<std::size_t>(count);
    }
    return sum;
  }
};

TEST_F(GeometryTest, PolyCubeNamesItsTransformAndShapeAsTheHostDoes) {
  struct Case {
    const char* mel;
    const char* made;  // ls -long of the shape
  };
  // The rows build on each other: box1 comes out only because box is already taken. A number at
  // the end of the transform's name moves behind Shape, as crate7 gives crateShape7.
  const Case cases[] = {{"polyCube", "|pCube1|pCubeShape1"},
                        {"polyCube -w 2", "|pCube2|pCubeShape2"},
                        {"polyCube -name box", "|box|boxShape"},
                        {"polyCube -n box", "|box1|boxShape1"},
                        {"polyCube -n crate7", "|crate7|crateShape7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mel);
    const std::string transform = run(c.mel);
    const std::string made = c.made;
    // The text between the first two bars: for |box1|boxShape1 the second bar is at 5, so four
    // characters from 1 give box1.
    EXPECT_EQ(transform, made.substr(1, made.find('|', 1) - 1));
    EXPECT_EQ(run("ls -long " + made.substr(made.rfind('|') + 1)), made);
    EXPECT_EQ(core().typeNameOf(core().nodeNamed(made)), "mesh");
  }
  // Finding the text at position 0 means the answer starts with it, so the rest of the message is
  // left open.
  EXPECT_EQ(run("polyCube -w 1 -bogus 2").rfind("status 1: Error: line 1: Invalid flag", 0), 0u);
  EXPECT_EQ(run("polyCube -w -1").rfind("status 1: Error: polyCube: ", 0), 0u);
}

// 2 by 4 by 6 around the transform's origin; in metres, 200 by 400 by 600 centimetres.
TEST_F(GeometryTest, ACubesBoxIsItsSizeAroundItsOriginAndItsFacesFaceOut) {
  ASSERT_EQ(run("polyCube -width 2 -height 4 -depth 6 -name box"), "box");
  const NodeId shape = core().nodeNamed("boxShape");
  expectBox(core().boundingBox(shape), {-1, -2, -3}, {1, 2, 3});
  const Mesh& mesh = *core().meshOf(shape);
  EXPECT_EQ(mesh.points.size(), 8u);
  EXPECT_EQ(mesh.counts, std::vector<int>(6, 4));
  EXPECT_DOUBLE_EQ(sixVolumes(mesh), 6 * 48.0) << "2 x 4 x 6, every face wound outwards";

  ASSERT_EQ(run("currentUnit -linear m; polyCube -w 2 -h 4 -d 6 -n big"), "big");
  // The box stays in centimetres whatever the working unit: half of 2 m is 100.
  expectBox(core().boundingBox(core().nodeNamed("bigShape")), {-100, -200, -300}, {100, 200, 300});

  // A transform's box holds those below it through their matrices, not its own.
  ASSERT_EQ(run("currentUnit -linear cm; setAttr box.translateX 5; group -n rig box; "
                "setAttr rig.translateY 7"),
            "");
  // The unit went back to centimetres first, or the 5 would have been read as metres. The cube's
  // own move does not show in its own box.
  expectBox(core().boundingBox(core().nodeNamed("box")), {-1, -2, -3}, {1, 2, 3});
  // The cube's move of 5 turns -1 to 1 into 4 to 6 in x, while the group's own 7 in y is left out.
  expectBox(core().boundingBox(core().nodeNamed("rig")), {4, -2, -3}, {6, 2, 3});
  EXPECT_TRUE(core().boundingBox(core().nodeNamed("pCube1")).empty) << "no such node";
}

TEST_F(GeometryTest, EveryDagNodeHasAVisibilityAndEveryShapeAnIntermediateObjectFlag) {
  ASSERT_EQ(run("polyCube -n box"), "box");
  host.scene().createNode("camera");
  struct Case {
    const char* plug;
    const char* value;
  };
  const Case cases[] = {
      {"box.visibility", "1"},  {"boxShape.v", "1"},         {"boxShape.intermediateObject", "0"},
      {"cameraShape1.io", "0"}, {"camera1.visibility", "1"}, {"cameraShape1.visibility", "1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(run(std::string("getAttr ") + c.plug), c.value) << c.plug;
  }
  const auto type = host.scene().typeInfo("mesh");
  ASSERT_TRUE(type.has_value());
  for (const auto& attribute : type->attributes) {
    if (attribute.longName == "visibility" || attribute.longName == "intermediateObject") {
      EXPECT_TRUE(attribute.keyable) << attribute.longName;
    }
  }
  // Written by the long name and read back by the short one, so both must reach the same
  // attribute.
  EXPECT_EQ(run("setAttr boxShape.intermediateObject 1; getAttr boxShape.io"), "1");
}

TEST_F(GeometryTest, CreateMeshNamesAsTheHostAndRefusesFacesThatDoNotFit) {
  const Mesh triangle{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {3}, {0, 1, 2}, {}};
  std::string error;
  const NodeId transform = core().createMesh(triangle, -1, &error);
  ASSERT_GE(transform, 0) << error;
  EXPECT_EQ(core().nameOf(transform), "polySurface1") << "without a parent, the transform";
  // Walking depth first from the transform ends at its only shape, so the last path is the
  // shape's.
  EXPECT_EQ(core().pathName(core().dagOrder({transform}, false).back(), true),
            "|polySurface1|polySurfaceShape1");
  const NodeId shape = core().createMesh(triangle, transform, &error);
  EXPECT_EQ(core().nameOf(shape), "polySurfaceShape2") << "with one, the shape under it";
  EXPECT_EQ(core().parentOf(shape), transform);

  struct Case {
    Mesh mesh;
    NodeId parent;
    const char* error;
  };
  // Each row breaks one rule: an index past the last vertex (0 to 2 are valid), a face too small,
  // counts that add up to more than the connects hold, and a good mesh under a shape.
  const Case cases[] = {
      {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {3}, {0, 1, 3}, {}}, -1, "vertex index 3 of 3 vertices"},
      {{{{0, 0, 0}, {1, 0, 0}}, {2}, {0, 1}, {}}, -1, "a face of 2 vertices"},
      {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {3}, {0, 1}, {}},
       -1,
       "the faces name 3 vertices, the connects hold 2"},
      {triangle, shape, "the parent \"polySurfaceShape2\" is not a transform"},
  };
  const auto before = host.scene().describeScene();
  for (const Case& c : cases) {
    // Cleared so that a message from the previous row cannot pass for this one's.
    error.clear();
    EXPECT_EQ(core().createMesh(c.mesh, c.parent, &error), -1) << c.error;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(host.scene().describeScene(), before) << c.error;
  }
}

// a under group g, b at the world, a's shape instanced under b too: every path once, each node
// before what is below it (depth first) or level by level (breadth first).
TEST_F(GeometryTest, TheDagIsWalkedDepthFirstWithEveryInstancePathOnce) {
  ASSERT_EQ(run("polyCube -n a; polyCube -n b; group -n g a; parent -add -shape aShape b"),
            "aShape");
  EXPECT_EQ(
      fullNames(core().dagOrder({}, false)),
      (std::vector<std::string>{"|b", "|b|bShape", "|b|aShape", "|g", "|g|a", "|g|a|aShape"}));
  // Both roots come first, then what is directly below each, and the shape under a last, being a
  // level deeper.
  EXPECT_EQ(
      fullNames(core().dagOrder({}, true)),
      (std::vector<std::string>{"|b", "|g", "|b|bShape", "|b|aShape", "|g|a", "|g|a|aShape"}));
  // Starting from a path keeps the walk below it, so the instance under b is absent.
  const DagPath g = core().matches("g")[0];
  EXPECT_EQ(fullNames(core().dagOrder(g, false)),
            (std::vector<std::string>{"|g", "|g|a", "|g|a|aShape"}));
}

TEST_F(GeometryTest, LsAnswersTheSelectionAndTheNamesThatExist) {
  ASSERT_EQ(run("polyCube -n a; polyCube -n b; group -n g a; parent -add -shape aShape b"),
            "aShape");
  struct Case {
    const char* mel;
    const char* answer;
  };
  // Rows without a select read the selection left by the row before. Selected items come back in
  // the order they were selected, and names that do not exist are skipped. With -type mesh the
  // instanced shape is listed once, though it has two paths.
  const Case cases[] = {
      {"select -cl; ls -sl", ""},
      {"select -r b; ls -selection", "b"},
      {"select -r b a; ls -sl -long", "|b |g|a"},
      {"select -r \"|g|a|aShape\" \"|b|aShape\"; ls -sl", "a|aShape b|aShape"},
      {"ls -sl -l", "|g|a|aShape |b|aShape"},
      {"ls -sl -type transform", ""},
      {"select -r a b; ls -sl b", "b"},
      {"ls b nobody a", "b a"},
      {"ls -long a*", "|g|a |g|a|aShape |b|aShape"},
      {"ls -type mesh", "a|aShape bShape"},
      {"ls nobody", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.mel), c.answer) << c.mel;
  }
}

TEST_F(GeometryTest, SetActiveSelectionReplacesAddsRemovesOrToggles) {
  ASSERT_EQ(run("polyCube -n a; polyCube -n b; polyCube -n c; select -r a b"), "");
  VhObject* list = vh_selection_list_new();
  ASSERT_EQ(vh_selection_list_add_name(list, "b"), VH_SUCCESS);
  ASSERT_EQ(vh_selection_list_add_name(list, "c"), VH_SUCCESS);
  struct Case {
    int adjustment;  // MGlobal::ListAdjustment
    const char* selected;
  };
  // The list is b and c throughout, and each row starts from the last result. Toggling a b drops b
  // and adds c; toggling again restores a b; 2 adds c, 3 removes b and c, and 0 replaces what is
  // left.
  const Case cases[] = {{1, "a c"}, {1, "a b"}, {2, "a b c"}, {3, "a"}, {0, "b c"}};
  for (const Case& c : cases) {
    EXPECT_EQ(vh_set_active_selection(list, c.adjustment), VH_SUCCESS);
    EXPECT_EQ(run("ls -sl"), c.selected) << "adjustment " << c.adjustment;
  }
  EXPECT_EQ(vh_set_active_selection(list, 4), VH_INVALID_PARAMETER);
  host.scene().faults().inject(vistrel_host::HostOperation::SetActiveSelection);
  // Without the injected fault this removal would empty the selection, so b c below shows that
  // nothing was changed.
  EXPECT_EQ(vh_set_active_selection(list, 3), VH_FAILURE);
  EXPECT_EQ(run("ls -sl"), "b c") << "a refused call leaves the selection";
  vh_release(list);
}

}  // namespace

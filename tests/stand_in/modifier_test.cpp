// A modifier's deleteNode and reparentNode, as the host's delete and parent do and undo them:
// what goes and what stays (a transform above, an instance under another parent), connections
// broken and given back, names and parents restored. Expected values are the scenes by hand.
#include "sdk_internal.h"
#include "stand_in_support.h"

#include <maya/MDGModifier.h>
#include <maya/MDagModifier.h>

#include <algorithm>
#include <string>

namespace {

using namespace stand_in_test;

class ModifierTest : public StandInTest {
 protected:
  // One cube's shape ends up with two parents: aShape has the paths |g|a|aShape and |b|aShape,
  // while bShape hangs under b alone. The two connections run through b in opposite directions, so
  // deleting b has to break one where it is the source and one where it is the destination.
  void SetUp() override {
    ASSERT_EQ(run("polyCube -n a; polyCube -n b; group -n g a; parent -add -shape aShape b; "
                  "createNode camera; connectAttr b.translateX cameraShape1.focalLength; "
                  "connectAttr cameraShape1.nearClipPlane b.translateY"),
              "");
  }
  static MObject nodeNamed(const char* name) {
    return MHostInternal::wrap(core().nodeObject(core().nodeNamed(name)));
  }
  // Compares whole lines of the scene description, so the link must be spelled exactly as "source
  // -> destination".
  bool linked(const std::string& link) {
    const auto lines = host.scene().describeScene();
    return std::find(lines.begin(), lines.end(), link) != lines.end();
  }
};

TEST_F(ModifierTest, DeleteTakesTheNodeAndWhatHasNoOtherParentAndUndoGivesThemBack) {
  // On the heap because the test ends the modifier's life itself, halfway through, to see what its
  // destruction does to the deleted nodes.
  MDGModifier* modifier = new MDGModifier;
  ASSERT_TRUE(modifier->deleteNode(nodeNamed("b")));
  EXPECT_EQ(run("ls -long b bShape aShape"), "|b |b|bShape |g|a|aShape |b|aShape")
      << "nothing goes before doIt";
  ASSERT_TRUE(modifier->doIt());
  EXPECT_EQ(run("ls -long b bShape aShape"), "|g|a|aShape") << "the instance under a stays";
  EXPECT_FALSE(linked("b.translateX -> cameraShape1.focalLength"));
  EXPECT_FALSE(linked("cameraShape1.nearClipPlane -> b.translateY"));
  // While connected, the attribute took its value from b.translateX; 35 shows that breaking the
  // link uncovers the stored value.
  EXPECT_EQ(run("getAttr cameraShape1.focalLength"), "35") << "its own value again";

  ASSERT_TRUE(modifier->undoIt());
  EXPECT_EQ(run("ls -long b bShape aShape"), "|b |b|bShape |g|a|aShape |b|aShape");
  EXPECT_TRUE(linked("b.translateX -> cameraShape1.focalLength"));
  EXPECT_TRUE(linked("cameraShape1.nearClipPlane -> b.translateY"));

  // Done again and let go: what it deleted goes for good.
  const MObject shape = nodeNamed("bShape");
  // Counted after the undo, with everything back in the scene. The second doIt takes out b and
  // bShape, hence two fewer; aShape still counts through its place under a.
  const std::size_t before = core().nodes().size();
  ASSERT_TRUE(modifier->doIt());
  EXPECT_EQ(core().nodes().size(), before - 2);
  EXPECT_EQ(vh_node_category(MHostInternal::handle(shape)), VH_MESH_NODE) << "held for undo";
  delete modifier;
  EXPECT_EQ(vh_node_category(MHostInternal::handle(shape)), VH_NOT_A_NODE) << "destroyed";
  EXPECT_EQ(run("ls -long aShape"), "|g|a|aShape");
}

TEST_F(ModifierTest, DeletingAShapeLeavesItsTransform) {
  MDGModifier modifier;
  ASSERT_TRUE(modifier.deleteNode(nodeNamed("bShape")));
  ASSERT_TRUE(modifier.doIt());
  EXPECT_EQ(run("ls -long b bShape"), "|b");
  ASSERT_TRUE(modifier.undoIt());
  EXPECT_EQ(run("ls -long b bShape"), "|b |b|bShape");
}

TEST_F(ModifierTest, ReparentMovesUnderATransformOrTheWorldAndUndoPutsItBack) {
  ASSERT_EQ(run("polyCube -n c"), "c");
  MDagModifier modifier;
  // Both moves are queued in one modifier and run by one doIt, c going into g as a leaves it.
  // Leaving out the parent means the world.
  ASSERT_TRUE(modifier.reparentNode(nodeNamed("c"), nodeNamed("g")));
  ASSERT_TRUE(modifier.reparentNode(nodeNamed("a")));
  ASSERT_TRUE(modifier.doIt());
  EXPECT_EQ(run("ls -long c a"), "|g|c |a");
  ASSERT_TRUE(modifier.undoIt());
  EXPECT_EQ(run("ls -long c a"), "|c |g|a");

  MDagModifier refused;
  // This move is valid by itself, so c staying at |c after the failed doIt shows that the bad
  // second move holds back the first as well.
  ASSERT_TRUE(refused.reparentNode(nodeNamed("c"), nodeNamed("b")));
  ASSERT_TRUE(refused.reparentNode(nodeNamed("cShape")));  // a shape needs a transform
  EXPECT_EQ(refused.doIt(), MStatus::kFailure);
  EXPECT_EQ(run("ls -long c cShape"), "|c |c|cShape") << "all or nothing";
  MDagModifier notAParent;
  // A shape as the new parent is refused when the move is queued, whereas the parentless shape
  // above fails only at doIt.
  EXPECT_EQ(notAParent.reparentNode(nodeNamed("c"), nodeNamed("cShape")),
            MStatus::kInvalidParameter);
}

}  // namespace

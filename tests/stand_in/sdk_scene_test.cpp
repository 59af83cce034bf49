// The SDK classes the in-view and bake commands use, read against the stand-in's scene: values at
// a time through MDGContext and MPlug, the UI time unit, MFnMesh, MFnDagNode's box and
// intermediate flag, MItDag over instances and the active selection through MGlobal. Expected
// values are literals worked by hand.
#include "sdk_internal.h"
#include "stand_in_support.h"

#include <maya/MBoundingBox.h>
#include <maya/MDGContext.h>
#include <maya/MDagPath.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MItDag.h>
#include <maya/MMatrix.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MSelectionList.h>
#include <maya/MTime.h>

#include <string>
#include <vector>

namespace {

using namespace stand_in_test;
using Lines = std::vector<std::string>;

// Builds small scenes, mostly by running MEL, and reads them back through the SDK classes. The
// fixture's helpers turn a name into an MObject or an MDagPath, evaluate worldMatrix at a
// context's time and list the active selection as full paths. What one side sets is also checked
// from the other: a selection made through MGlobal is listed by ls, and a unit set through MTime
// is read from the core. Nodes, time and selection carry over from one step of a test to the next,
// so the order of the steps matters.
class SdkSceneTest : public StandInTest {
 protected:
  // By name, as the host's own MEL finds it (an instanced node by any of its paths).
  static MObject nodeNamed(const char* name) {
    // A negative id means that no node has the name. The check is an EXPECT because gtest's ASSERT
    // macros can only be used in functions that return void, so a failed lookup is reported and
    // the helper goes on.
    const NodeId node = core().nodeNamed(name);
    EXPECT_GE(node, 0) << name;
    return MHostInternal::wrap(core().nodeObject(node));
  }
  static MDagPath pathNamed(const char* name) {
    // The selection list does the name lookup, and entry 0 is the path it found. For an instanced
    // shape a full path such as |b|aShape picks out one instance.
    MSelectionList list;
    MDagPath path;
    EXPECT_TRUE(list.add(name)) << name;
    EXPECT_TRUE(list.getDagPath(0, path)) << name;
    return path;
  }
  // worldMatrix[instance] of the node at the context's time.
  static MMatrix worldMatrix(const char* node, unsigned instance, MDGContext& context) {
    MStatus status;
    // worldMatrix is an array attribute with one element for each instance of the node, so the
    // logical index is the instance number. The value comes as a data object, which MFnMatrixData
    // unwraps.
    const MPlug plug = MFnDependencyNode(nodeNamed(node))
                           .findPlug("worldMatrix", &status)
                           .elementByLogicalIndex(instance, &status);
    EXPECT_TRUE(status);
    MObject data;
    EXPECT_TRUE(plug.getValue(data, context));
    return MFnMatrixData(data).matrix();
  }
  static Lines selected() {
    MSelectionList list;
    EXPECT_TRUE(MGlobal::getActiveSelectionList(list));
    Lines names;
    // Names are gathered in list order, so the tests that compare them check the order of the
    // selection as well as its contents.
    for (unsigned i = 0; i < list.length(); ++i) {
      MDagPath path;
      EXPECT_TRUE(list.getDagPath(i, path));
      names.push_back(path.fullPathName().asChar());
    }
    return names;
  }
};

// The camera moves from x = 0 at frame 1 to x = 10 at frame 11, a second instance of its shape
// under a group 100 up in y.
TEST_F(SdkSceneTest, AKeyedCamerasWorldMatrixIsReadAtAContextsTimeAndTheCurrentTimeStays) {
  host.scene().createNode("camera");
  // The result compared is that of the last command, parent -add. Instance 0 of the shape is now
  // the one under camera1 and instance 1 the one under high.
  ASSERT_EQ(run("setKeyframe -at tx -t 1 -v 0 camera1; setKeyframe -at tx -t 11 -v 10 camera1; "
                "group -empty -name high; setAttr high.ty 100; "
                "parent -add -shape cameraShape1 high"),
            "cameraShape1");
  struct Case {
    double frame;
    unsigned instance;
    double x, y;
    const char* why;
  };
  // Between the keys x is 10 * (frame - 1) / (11 - 1), so frame 4 gives 3. Instance 1 takes its
  // place from high alone, which is why it has y = 100 and no x at the same frame.
  const Case cases[] = {{1, 0, 0, 0, "on the first key"},
                        {4, 0, 3, 0, "between keys"},
                        {-20, 0, 0, 0, "before the keys: held"},
                        {30, 0, 10, 0, "after: held"},
                        {4, 1, 0, 100, "the other instance is not keyed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MDGContext context(MTime(c.frame, MTime::kFilm));
    EXPECT_FALSE(context.isNormal());
    const MMatrix m = worldMatrix("cameraShape1", c.instance, context);
    // Vectors are rows here, so the translation is in row 3: column 0 is x and column 1 is y.
    EXPECT_DOUBLE_EQ(m(3, 0), c.x);
    EXPECT_DOUBLE_EQ(m(3, 1), c.y);
    MTime when;
    ASSERT_TRUE(context.getTime(when));
    EXPECT_EQ(when.value(), c.frame);
  }
  // The same moment in another unit: frame 4 of film is 5 NTSC frames.
  MDGContext ntsc(MTime(5.0, MTime::kNTSCFrame));
  // 5 frames at 30 a second are 1/6 of a second, which is frame 4 at 24 a second, so x is 3 as in
  // the table's row for frame 4.
  EXPECT_DOUBLE_EQ(worldMatrix("cameraShape1", 0, ntsc)(3, 0), 3.0);
  // The normal context reads the current time, still frame 1.
  EXPECT_TRUE(MDGContext::fsNormal.isNormal());
  // The evaluation just before was at a moment where x is 3. Had it left its time behind, this
  // read would give 3 and not the first key's 0.
  EXPECT_DOUBLE_EQ(worldMatrix("cameraShape1", 0, MDGContext::fsNormal)(3, 0), 0.0);
  EXPECT_EQ(run("currentTime -q"), "1");

  // A number at a time, through its plug.
  MDGContext six(MTime(6.0));
  // No key gives -1, so a getValue that reports success without writing shows up. The time has no
  // unit of its own and takes the UI's, film here: 10 * (6 - 1) / 10 = 5.
  double x = -1;
  ASSERT_TRUE(MFnDependencyNode(nodeNamed("camera1")).findPlug("translateX").getValue(x, six));
  EXPECT_DOUBLE_EQ(x, 5.0);
  MDGContext copied(six);
  MDGContext assigned;
  assigned = copied;
  EXPECT_FALSE(assigned.isNormal());
  // The time has by now been through a copy construction and an assignment. The short name tx
  // reaches the same attribute as translateX above.
  ASSERT_TRUE(MFnDependencyNode(nodeNamed("camera1")).findPlug("tx").getValue(x, assigned));
  EXPECT_DOUBLE_EQ(x, 5.0) << "a copied context keeps its time";
}

TEST_F(SdkSceneTest, TheUiTimeUnitIsTheScenesAndADefaultTimeIsZeroInIt) {
  EXPECT_EQ(MTime::uiUnit(), MTime::kFilm);
  ASSERT_TRUE(MTime::setUIUnit(MTime::kPALFrame));
  // The core holds the unit as a plain number, and reading it there shows that the change reached
  // the scene and not just MTime.
  EXPECT_EQ(core().time().uiUnit(), 7);
  EXPECT_EQ(MTime().unit(), MTime::kPALFrame);
  EXPECT_EQ(MTime().value(), 0.0);
  // MEL reads the 50 in the UI unit that was just set. Taken as film frames it would be about 2.08
  // seconds and not 2.
  ASSERT_EQ(run("currentTime 50"), "50");
  MTime now;
  ASSERT_TRUE(MDGContext::fsNormal.getTime(now));
  EXPECT_EQ(now.as(MTime::kSeconds), 2.0) << "50 PAL frames";
  // A refused unit must leave the earlier one in force, as the next line checks.
  EXPECT_FALSE(MTime::setUIUnit(MTime::kInvalid));
  EXPECT_EQ(MTime::uiUnit(), MTime::kPALFrame);
}

// A 2 by 3 quad made by hand: without a parent it comes under a new transform, which is answered;
// with one, the shape is.
TEST_F(SdkSceneTest, MFnMeshMakesAMeshAndAnswersItsVerticesAndFaces) {
  MFloatPointArray points;
  const float corners[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}};
  for (const auto& p : corners) {
    points.append(p[0], p[1], p[2]);
  }
  // The first array has one vertex count for each face. The second lists the faces' vertex indices
  // one face after another, so its length is the sum of the counts, 4 here.
  const int countsArray[] = {4};
  const int connectsArray[] = {0, 1, 2, 3};
  const MIntArray counts(countsArray, 1);
  const MIntArray connects(connectsArray, 4);
  MFnMesh mesh;
  MStatus status;
  const MObject transform = mesh.create(4, 1, points, counts, connects, MObject::kNullObj, &status);
  ASSERT_TRUE(status);
  EXPECT_EQ(std::string(MFnDependencyNode(transform).name().asChar()), "polySurface1");
  EXPECT_EQ(std::string(mesh.name().asChar()), "polySurfaceShape1") << "the set is on the shape";
  EXPECT_EQ(mesh.numVertices(), 4);
  EXPECT_EQ(mesh.numPolygons(), 1);
  EXPECT_EQ(mesh.polygonVertexCount(0), 4);
  MIntArray face;
  ASSERT_TRUE(mesh.getPolygonVertices(0, face));
  ASSERT_EQ(face.length(), 4u);
  EXPECT_EQ(face[2], 2);
  MFloatPointArray read;
  ASSERT_TRUE(mesh.getPoints(read));
  ASSERT_EQ(read.length(), 4u);
  EXPECT_EQ(read[2].y, 3.0f);

  // Under a transform moved 10 in x: the world space points move, the object space ones stay.
  ASSERT_EQ(run("setAttr polySurface1.tx 10"), "");
  // A world space read needs to know which instance is meant, so this function set is built on a
  // path. Vertex 1 is (2, 0, 0), which the transform moves to x = 12; without a space argument the
  // read is in object space.
  MFnMesh onPath(pathNamed("polySurfaceShape1"));
  MPoint corner;
  ASSERT_TRUE(onPath.getPoint(1, corner, MSpace::kWorld));
  EXPECT_EQ(corner.x, 12.0);
  ASSERT_TRUE(onPath.getPoint(1, corner));
  EXPECT_EQ(corner.x, 2.0);

  MFnMesh second;
  // This transform already holds a shape, so the new one is numbered 2.
  MObject parent = nodeNamed("polySurface1");
  const MObject shape = second.create(4, 1, points, counts, connects, parent, &status);
  ASSERT_TRUE(status);
  EXPECT_EQ(std::string(MFnDependencyNode(shape).name().asChar()), "polySurfaceShape2");
  MFnMesh(shape, &status);
  EXPECT_TRUE(status) << "the shape is a mesh";

  // With four vertices the valid indices are 0 to 3. A refused mesh gives both an error status and
  // a null object.
  const int badConnects[] = {0, 1, 2, 7};
  const MObject none =
      second.create(4, 1, points, counts, MIntArray(badConnects, 4), MObject::kNullObj, &status);
  EXPECT_EQ(status, MStatus::kInvalidParameter) << "vertex 7 of 4";
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(second.create(5, 1, points, counts, connects, MObject::kNullObj, &status).isNull(),
            true)
      << "five vertices said, four given";
  // The arguments below are valid, so the failure can only come from the injected fault. It is
  // reported as kFailure, which keeps it apart from the kInvalidParameter of bad arguments.
  host.scene().faults().inject(vistrel_host::HostOperation::MeshCreate);
  EXPECT_TRUE(second.create(4, 1, points, counts, connects, MObject::kNullObj, &status).isNull());
  EXPECT_EQ(status, MStatus::kFailure);
  EXPECT_EQ(run("ls -type mesh"), "polySurfaceShape1 polySurfaceShape2") << "nothing more made";

  host.scene().createNode("camera");
  MFnMesh onCamera;
  // Attaching to a node of the wrong type is reported by the returned status.
  EXPECT_EQ(onCamera.setObject(nodeNamed("cameraShape1")), MStatus::kInvalidParameter)
      << "a camera is no mesh";
}

TEST_F(SdkSceneTest, ADagNodesBoxAndIntermediateFlagAreItsShapes) {
  // The cube is centred on the origin, so each side runs half its length either way: width 2 gives
  // x from -1 to 1 and depth 6 gives z up to 3.
  ASSERT_EQ(run("polyCube -w 2 -h 4 -d 6 -n box; setAttr boxShape.intermediateObject 1"), "");
  MFnDagNode shape(nodeNamed("boxShape"));
  const MBoundingBox box = shape.boundingBox();
  EXPECT_EQ(box.min().x, -1.0);
  EXPECT_EQ(box.max().z, 3.0);
  EXPECT_EQ(box.height(), 4.0);
  EXPECT_TRUE(shape.isIntermediateObject());
  MFnDagNode transform(pathNamed("box"));
  EXPECT_FALSE(transform.isIntermediateObject()) << "a transform has no flag";
  EXPECT_EQ(std::string(transform.fullPathName().asChar()), "|box");
  MStatus status;
  // A constructor returns nothing, so a refused object is reported through the status pointer.
  MFnDagNode none(MObject::kNullObj, &status);
  EXPECT_EQ(status, MStatus::kInvalidParameter);
  MFnDagNode resolution(nodeNamed("defaultResolution"), &status);
  EXPECT_EQ(status, MStatus::kInvalidParameter) << "not a DAG node";
}

// g over a, a's shape instanced under b: MItDag gives every path once, depth first, and the
// filter keeps a type's.
TEST_F(SdkSceneTest, MItDagWalksEveryPathDepthFirstAndFiltersByType) {
  // Grouping a moves it under the new g, which leaves b as the first root and g as the second.
  // aShape then has two paths, |g|a|aShape and |b|aShape.
  ASSERT_EQ(run("polyCube -n a; polyCube -n b; group -n g a; parent -add -shape aShape b"),
            "aShape");
  // The iterator is taken by reference and is used up by the walk, so it needs a reset before it
  // can be walked again. The number after each path is its depth, which is 1 for a root when the
  // walk starts at the world.
  const auto walk = [](MItDag& it) {
    Lines names;
    for (; !it.isDone(); it.next()) {
      MDagPath path;
      EXPECT_TRUE(it.getPath(path));
      names.push_back(std::string(path.fullPathName().asChar()) + " " + std::to_string(it.depth()));
    }
    return names;
  };
  MItDag all;
  EXPECT_EQ(walk(all),
            (Lines{"|b 1", "|b|bShape 2", "|b|aShape 2", "|g 1", "|g|a 2", "|g|a|aShape 3"}));
  // The filter decides what is reported and not where the walk goes: the shape under g is found
  // although g and a are not meshes.
  MItDag meshes(MItDag::kDepthFirst, MFn::kMesh);
  EXPECT_EQ(walk(meshes), (Lines{"|b|bShape 2", "|b|aShape 2", "|g|a|aShape 3"}));
  MItDag levels(MItDag::kBreadthFirst, MFn::kTransform);
  EXPECT_EQ(walk(levels), (Lines{"|b 1", "|g 1", "|g|a 2"}));
  // The reset revives the finished iterator and starts it at g. Depths now count from there, so g
  // is 0 and a is 1, and kInvalid means no filter.
  ASSERT_TRUE(all.reset(pathNamed("g"), MItDag::kDepthFirst, MFn::kInvalid));
  EXPECT_EQ(walk(all), (Lines{"|g 0", "|g|a 1", "|g|a|aShape 2"}));

  MItDag pruned;
  Lines kept;
  for (; !pruned.isDone(); pruned.next()) {
    // A partial path is the shortest that is still unique, so the instanced shape needs its parent
    // in front, a|aShape.
    kept.push_back(pruned.partialPathName().asChar());
    if (kept.back() == "b") {
      // prune skips what lies below the current item, and the loop's next() then goes on to g.
      // Both shapes under b are left out.
      pruned.prune();
    }
  }
  EXPECT_EQ(kept, (Lines{"b", "g", "a", "a|aShape"})) << "nothing below b";
}

TEST_F(SdkSceneTest, TheActiveSelectionIsSetThroughMGlobalAndCopiesOfListsAreTheirOwn) {
  ASSERT_EQ(run("polyCube -n a; polyCube -n b; group -n g a; parent -add -shape aShape b"),
            "aShape");
  MSelectionList chosen;
  // The list keeps the instance that the path names, so the lookups below tell |b|aShape from
  // |g|a|aShape. A lookup by node has no instance to compare and matches either.
  ASSERT_TRUE(chosen.add(pathNamed("|b|aShape")));
  ASSERT_TRUE(chosen.add(pathNamed("g")));
  ASSERT_TRUE(MGlobal::setActiveSelectionList(chosen));
  EXPECT_EQ(selected(), (Lines{"|b|aShape", "|g"}));
  EXPECT_EQ(run("ls -sl -long"), "|b|aShape |g");
  EXPECT_TRUE(chosen.hasItem(pathNamed("|b|aShape")));
  EXPECT_FALSE(chosen.hasItem(pathNamed("|g|a|aShape"))) << "the other instance";
  EXPECT_TRUE(chosen.hasItem(nodeNamed("aShape"))) << "the node, by one of its paths";

  // What a command keeps for its undo: a copy, which the selection's changes leave alone.
  MSelectionList before;
  ASSERT_TRUE(MGlobal::getActiveSelectionList(before));
  const MSelectionList kept(before);
  MSelectionList more;
  ASSERT_TRUE(more.add(pathNamed("b")));
  // kAddToList puts the new entries after the present ones. The call without a mode, used to
  // restore the list below, replaces the whole selection.
  ASSERT_TRUE(MGlobal::setActiveSelectionList(more, MGlobal::kAddToList));
  EXPECT_EQ(selected(), (Lines{"|b|aShape", "|g", "|b"}));
  EXPECT_EQ(kept.length(), 2u);
  MSelectionList restored;
  restored = kept;
  ASSERT_TRUE(MGlobal::setActiveSelectionList(restored));
  EXPECT_EQ(selected(), (Lines{"|b|aShape", "|g"}));
  // restored holds two entries and more holds only |b, so the first merge makes three and the
  // second finds |b already there.
  ASSERT_TRUE(restored.merge(more));
  ASSERT_TRUE(restored.merge(more));
  EXPECT_EQ(restored.length(), 3u) << "merged once";
  ASSERT_TRUE(restored.remove(0));
  EXPECT_FALSE(restored.hasItem(pathNamed("|b|aShape")));
  EXPECT_FALSE(restored.isEmpty());

  // Had the call gone through, |b alone would be selected. The edits made to restored above have
  // not reached the active selection either.
  host.scene().faults().inject(vistrel_host::HostOperation::SetActiveSelection);
  EXPECT_EQ(MGlobal::setActiveSelectionList(more), MStatus::kFailure);
  EXPECT_EQ(selected(), (Lines{"|b|aShape", "|g"})) << "a refused call changes nothing";
  ASSERT_TRUE(MGlobal::clearSelectionList());
  EXPECT_EQ(run("ls -sl"), "");
}

}  // namespace

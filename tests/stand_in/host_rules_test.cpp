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

#include <array>
#include <string>
#include <vector>

namespace {

using namespace host_test;
using vistrel_host::HostOperation;

using Lines = std::vector<std::string>;

// The scene CommandSceneTest starts from, as describeScene gives it.
const Lines kCommonScene = {"camera1 transform",
                            "camera2 transform",
                            "cameraShape1 camera under camera1",
                            "cameraShape2 camera under camera2",
                            "defaultResolution resolution",
                            "transform1 transform"};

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
    for (const std::string& line : host.scene().describeScene()) {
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
  ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("cameraShape2")));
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
  ASSERT_GE(host.scene().nodeNamed("camera01"), 0);
  ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("camera01")));

  // A taken name gets its stem's first free number: 3, as camera1 and camera2 are still there.
  ASSERT_GE(host.scene().createNode("transform"), 0);
  MDGModifier renamed;
  ASSERT_TRUE(renamed.renameNode(objectNamed("transform1"), "camera2"));
  ASSERT_TRUE(renamed.doIt());
  EXPECT_EQ(nodeLines(),
            (Lines{"camera1 transform", "camera2 transform", "camera3 transform",
                   "cameraShape1 camera under camera1", "cameraShape2 camera under camera2",
                   "defaultResolution resolution"}));
  EXPECT_EQ(host.scene().parentOf(host.scene().nodeNamed("cameraShape1")),
            host.scene().nodeNamed("camera1"));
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
  ASSERT_EQ(host.scene().parentOf(host.scene().nodeNamed("vistrelNode1")),
            host.scene().nodeNamed("camera1"));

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
  EXPECT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("cameraShape1")));
  EXPECT_EQ(host.scene().nodeNamed("camera1"), -1);
}

// The scene and the values the steps below set, as text: what undo must give back exactly.
std::string sceneAndValues(HostSession& host) {
  std::string text;
  for (const std::string& line : host.scene().describeScene()) {
    text += line + "\n";
  }
  const NodeId frustum = host.scene().nodeNamed("camera1FrustumShape");
  const NodeId shot = host.scene().parentOf(host.scene().nodeNamed("cameraShape2"));
  text += "lineWidth " + std::to_string(host.readDouble(frustum, "lineWidth").value_or(-1));
  const std::array<double, 3> color =
      host.readColor(frustum, "faceColor").value_or(std::array<double, 3>{-1, -1, -1});
  text += " faceColor " + std::to_string(color[0]) + " " + std::to_string(color[1]) + " " +
          std::to_string(color[2]);
  text += " translateY " + std::to_string(host.readDouble(shot, "translateY").value_or(-1));
  // The order of each transform's children, which the scene's sorted lines do not show.
  for (const NodeId node : host.scene().nodes()) {
    const std::vector<NodeId> children = vistrel_host::HostCore::instance().childrenOf(node);
    if (children.size() > 1) {
      text += "\n" + host.scene().nameOf(node) + ":";
      for (const NodeId child : children) {
        text += " " + host.scene().nameOf(child);
      }
    }
  }
  return text;
}

// The host's own commands that change the scene are on the undo queue with the plug-in's: undo
// after them takes each back, last first, to the scene exactly as it was before it, and only
// then the frustum; redo brings each back as it was after it.
TEST_F(HostRulesTest, RenameParentGroupAndSetAttrAreUndoneFirst) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1").status, 0) << host.errorOutput();
  const char* const steps[] = {
      "setAttr camera1FrustumShape.lineWidth 3",
      "setAttr camera1FrustumShape.faceColor -type double3 0.9 0.35 0.1",
      "rename camera2 shot",
      "setAttr shot.translate 1 2 3",
      "parent transform1 shot",
      "parent shot camera1",
      "parent -add -shape cameraShape1 transform1",
      "group -name rig camera1 camera1Frustum",
      "rename \"shot#\"",  // no object: fails, and so is not on the queue
  };
  std::vector<std::string> states = {sceneAndValues(host)};
  for (const char* step : steps) {
    host.clearErrorOutput();
    const int status = host.runMel(step).status;
    if (std::string(step).rfind("rename \"", 0) == 0) {
      EXPECT_NE(status, 0) << step;
      continue;
    }
    ASSERT_EQ(status, 0) << step << ": " << host.errorOutput();
    ASSERT_NE(sceneAndValues(host), states.back()) << step << " changed nothing";
    states.push_back(sceneAndValues(host));
  }
  EXPECT_EQ(host.scene().nameOf(host.scene().parentOf(host.scene().nodeNamed("camera1"))), "rig");
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(host.undo());
    EXPECT_EQ(sceneAndValues(host), states[i - 1]) << "undo of " << steps[i - 1];
  }
  EXPECT_GE(host.scene().nodeNamed("camera1FrustumShape"), 0) << "the frustum is undone last";
  EXPECT_LT(host.scene().nodeNamed("rig"), 0);
  EXPECT_GE(host.scene().nodeNamed("camera2"), 0);
  ASSERT_TRUE(host.undo());
  EXPECT_LT(host.scene().nodeNamed("camera1FrustumShape"), 0);
  ASSERT_TRUE(host.redo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(host.redo());
    EXPECT_EQ(sceneAndValues(host), states[i]) << "redo of " << steps[i - 1];
  }
  EXPECT_FALSE(host.redo());
}

// What a plug-in changes through MGlobal::executeCommand is not on the undo queue (its
// undoEnabled is false unless given): undo after it takes back the user's last command.
TEST_F(HostRulesTest, APluginsScriptIsNotOnTheUndoQueue) {
  ASSERT_EQ(host.runMel("rename transform1 marker").status, 0);
  ASSERT_TRUE(MGlobal::executeCommand("rename camera2 shot; setAttr shot.translateX 5"));
  ASSERT_TRUE(host.undo());
  EXPECT_GE(host.scene().nodeNamed("transform1"), 0) << "the user's rename is the one undone";
  EXPECT_EQ(*host.readDouble(host.scene().nodeNamed("shot"), "translateX"), 5.0);
  EXPECT_FALSE(host.undo());
}

// A group undone keeps its node for the redo; a new command flushes the redo and the node goes.
TEST_F(HostRulesTest, AnUndoneGroupGoesWhenItCanNoLongerBeRedone) {
  ASSERT_EQ(host.runMel("group -name rig camera1; undo").status, 0) << host.errorOutput();
  const std::size_t nodes = host.scene().nodes().size();
  EXPECT_LT(host.scene().nodeNamed("rig"), 0);
  ASSERT_EQ(host.runMel("rename transform1 rig").status, 0);
  EXPECT_EQ(host.scene().nameOf(host.scene().nodeNamed("rig")), "rig") << "the name is free";
  EXPECT_FALSE(host.redo());
  EXPECT_EQ(host.scene().nodes().size(), nodes);
}

// A redo that fails leaves the scene as it was, so the command stays undone: it is not moved
// onto the undo queue, and the redo can be tried again once what it needs is back.
TEST_F(HostRulesTest, ARedoThatFailsStaysOnTheRedoQueue) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1; undo").status, 0) << host.errorOutput();
  host.scene().faults().inject(HostOperation::ModifierDoIt);
  EXPECT_NE(host.runMel("redo").status, 0);
  host.scene().faults().clear();
  host.clearErrorOutput();
  EXPECT_FALSE(host.undo()) << "the failed redo went onto the undo queue";
  EXPECT_LT(host.scene().nodeNamed("camera1FrustumShape"), 0);
  ASSERT_TRUE(host.redo());
  EXPECT_GE(host.scene().nodeNamed("camera1FrustumShape"), 0) << "tried again, it is done";
  EXPECT_EQ(host.errorOutput(), "");
}

struct NameCase {
  const char* reason;
  const char* mel;
  const char* output;  // what is printed; empty for a name taken
  const char* name;    // the node's name after it
};

// A node's name is letters, digits and underscores, not starting with a digit (with a trailing
// '#' for a number, and the root namespace's ':'), as the host's documentation of names has it.
// A name refused changes nothing and puts nothing on the undo queue.
TEST_F(HostRulesTest, NamesTheHostRefusesAreRefused) {
  const char* const kRule =
      " is not valid: a name is letters, digits and underscores, not starting with a digit\n";
  const std::vector<NameCase> cases = {
      {"an escape sequence", "rename camera2 \"shot\x1b[2J\"",
       "Error: rename: the name \"shot\\x1b[2J\"", "camera2"},
      {"a newline, which could forge a line of output", "rename camera2 \"shot\\nError: x\"",
       "Error: rename: the name \"shot\\x0aError: x\"", "camera2"},
      {"a leading digit", "rename camera2 2shot", "Error: rename: the name \"2shot\"", "camera2"},
      {"a space", "rename camera2 \"my shot\"", "Error: rename: the name \"my shot\"", "camera2"},
      {"a path", "rename camera2 \"|shot\"", "Error: rename: the name \"|shot\"", "camera2"},
      {"nothing", "rename camera2 \"\"", "Error: rename: the name \"\"", "camera2"},
      {"'#' inside the name", "rename camera2 \"sh#ot\"", "Error: rename: the name \"sh#ot\"",
       "camera2"},
      {"a group's -name", "group -name \"a\tb\" camera2", "Error: group: the name \"a\\x09b\"",
       "camera2"},
      {"createNode's -name", "createNode transform -name 9lives",
       "Error: createNode: the name \"9lives\"", "camera2"},
  };
  const std::vector<NameCase> taken = {
      {"underscores and digits", "rename camera2 _shot_2", "", "_shot_2"},
      {"the root namespace", "rename _shot_2 \":shot\"", "", "shot"},
      {"a trailing '#': the first free number", "rename shot \"take#\"", "", "take1"},
      {"'#' with take1 taken", "rename transform1 \"take#\"", "", "take2"},
  };
  const Lines before = host.scene().describeScene();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.reason);
    host.clearErrorOutput();
    EXPECT_NE(host.runMel(c.mel).status, 0);
    EXPECT_EQ(host.errorOutput(), std::string(c.output) + kRule);
    EXPECT_EQ(host.scene().describeScene(), before);
    EXPECT_FALSE(host.undo()) << "a refused name went on the undo queue";
  }
  host.clearErrorOutput();
  EXPECT_NE(host.runMel("rename camera2 \"ns:shot\"").status, 0);
  EXPECT_EQ(host.errorOutput(), "Error: rename: the namespace \"ns\" does not exist\n");
  for (const NameCase& c : taken) {
    SCOPED_TRACE(c.reason);
    host.clearErrorOutput();
    const vistrel_host::CommandOutcome outcome = host.runMel(c.mel);
    EXPECT_EQ(outcome.status, 0) << host.errorOutput();
    EXPECT_EQ(outcome.result, Lines{c.name});
    EXPECT_GE(host.scene().nodeNamed(c.name), 0);
  }
}

// registerUI refuses a procedure the host's MEL does not know yet (the stricter reading), and
// takes the same names once they are defined.
TEST_F(HostRulesTest, RegisterUiRefusesAProcedureThatIsNotDefined) {
  VhObject* plugin = host.inProcessPluginObject();
  EXPECT_NE(vh_plugin_register_ui(plugin, "vistrelTestUp", "vistrelTestDown", nullptr, nullptr),
            VH_SUCCESS)
      << "neither is defined";
  ASSERT_EQ(host.runMel("global proc vistrelTestUp() {}").status, 0);
  EXPECT_NE(vh_plugin_register_ui(plugin, "vistrelTestUp", "vistrelTestDown", nullptr, nullptr),
            VH_SUCCESS)
      << "the deletion procedure is not defined";
  EXPECT_NE(
      vh_plugin_register_ui(plugin, "vistrelTestUp", "vistrelTestUp", "vistrelTestBatch", nullptr),
      VH_SUCCESS)
      << "the batch creation procedure is not defined";
  ASSERT_EQ(host.runMel("global proc vistrelTestDown() {}").status, 0);
  EXPECT_EQ(vh_plugin_register_ui(plugin, "vistrelTestUp", "vistrelTestDown", nullptr, nullptr),
            VH_SUCCESS);
}

// The stand-in's modifier on its own: a step that fails undoes the ones before it.
TEST_F(HostRulesTest, AModifierThatFailsPartWayUndoesWhatItDid) {
  MDagModifier modifier;
  MStatus status;
  const MObject transform = modifier.createNode("transform", MObject::kNullObj, &status);
  ASSERT_TRUE(status);
  const MObject node = modifier.createNode(MTypeId(0x29191), transform, &status);
  ASSERT_TRUE(status);
  ASSERT_TRUE(modifier.renameNode(transform, "made"));
  const MObject camera = objectNamed("cameraShape1");
  MFnDependencyNode cameraFn(camera);
  MFnDependencyNode nodeFn(node);
  ASSERT_TRUE(modifier.connect(cameraFn.findPlug("nearClipPlane"), nodeFn.findPlug("nearClip")));
  // A number into a matrix: refused by the host when done.
  ASSERT_TRUE(modifier.connect(cameraFn.findPlug("farClipPlane"), nodeFn.findPlug("cameraMatrix")));
  EXPECT_EQ(host.scene().describeScene(), kCommonScene) << "nothing is in the scene before doIt";
  EXPECT_FALSE(modifier.doIt());
  EXPECT_EQ(host.scene().describeScene(), kCommonScene);
}

// A rename taken back gives the node its old name again.
TEST_F(HostRulesTest, AModifiersRenameIsUndone) {
  const MObject camera = objectNamed("camera1");
  MDGModifier modifier;
  ASSERT_TRUE(modifier.renameNode(camera, "camera2"));
  ASSERT_TRUE(modifier.doIt());
  EXPECT_EQ(host.scene().nameOf(host.scene().parentOf(host.scene().nodeNamed("cameraShape1"))),
            "camera3")
      << "a name that is taken gets the first free number";
  ASSERT_TRUE(modifier.undoIt());
  EXPECT_EQ(host.scene().describeScene(), kCommonScene);
}

// A number a node gives up is the first one a new node of the stem gets again, and a number still
// taken is never handed out twice.
TEST_F(HostRulesTest, ANumberGivenUpIsTheFirstHandedOutAgain) {
  const auto cameraNameOf = [&](NodeId shape) {
    return host.scene().nameOf(host.scene().parentOf(shape));
  };
  ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("cameraShape1")));
  EXPECT_EQ(host.scene().nodeNamed("camera1"), -1) << "the transform goes with its only shape";
  EXPECT_EQ(cameraNameOf(host.scene().createNode("camera")), "camera1");
  EXPECT_EQ(cameraNameOf(host.scene().createNode("camera")), "camera3");

  const MObject camera = objectNamed("camera2");
  MDGModifier modifier;
  ASSERT_TRUE(modifier.renameNode(camera, "renamed"));
  ASSERT_TRUE(modifier.doIt());
  EXPECT_EQ(cameraNameOf(host.scene().createNode("camera")), "camera4")
      << "cameraShape2 still holds the number 2";
  const NodeId shape2 = host.scene().nodeNamed("cameraShape2");
  ASSERT_TRUE(host.scene().destroyNode(shape2));
  EXPECT_EQ(cameraNameOf(host.scene().createNode("camera")), "camera2");
  EXPECT_EQ(cameraNameOf(host.scene().createNode("camera")), "camera5");
}

}  // namespace

// The vistrelFrustum command through the stand-in host: which cameras it takes, what it makes and
// connects, what it says, and undo and redo, each case with the scene before and after.
#include "expected_camera_connections.h"
#include "host_test_support.h"
#include "printable_text.h"

#include <maya/M3dView.h>
#include <maya/MDGModifier.h>
#include <maya/MDagModifier.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MSelectionList.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

using namespace host_test;
using vistrel_host::CommandOutcome;
using vistrel_host::HostOperation;

using Lines = std::vector<std::string>;

// What the command connects, from the camera's shape to the new node's inputs.
const auto& kCameraConnections = expectedCameraConnections();

// Two cameras, a transform that is no camera, and the render resolution.
const Lines kSceneNodes = {"camera1 transform",
                           "camera2 transform",
                           "cameraShape1 camera under camera1",
                           "cameraShape2 camera under camera2",
                           "defaultResolution resolution",
                           "transform1 transform"};

struct Frustum {
  const char* cameraShape;
  const char* transform;
  const char* node;
  bool filmGate;  // not fed the render resolution's aspect ratio
};

// The scene lines of the common scene with these frusta, as describeScene gives them.
Lines sceneWith(const std::vector<Frustum>& made) {
  Lines nodes = kSceneNodes;
  Lines links;
  for (const Frustum& f : made) {
    nodes.push_back(std::string(f.transform) + " transform");
    nodes.push_back(std::string(f.node) + " vistrelNode under " + f.transform);
    for (const auto& [from, to] : kCameraConnections) {
      links.push_back(std::string(f.cameraShape) + "." + from + " -> " + f.node + "." + to);
    }
    if (!f.filmGate) {
      links.push_back(std::string("defaultResolution.deviceAspectRatio -> ") + f.node +
                      ".deviceAspectRatio");
    }
  }
  std::sort(nodes.begin(), nodes.end());
  std::sort(links.begin(), links.end());
  nodes.insert(nodes.end(), links.begin(), links.end());
  return nodes;
}

const Frustum kOne = {"cameraShape1", "camera1Frustum", "camera1FrustumShape", false};
const Frustum kOneAgain = {"cameraShape1", "camera1Frustum1", "camera1FrustumShape1", false};
const Frustum kTwo = {"cameraShape2", "camera2Frustum", "camera2FrustumShape", false};
const Frustum kOneGate = {"cameraShape1", "camera1Frustum", "camera1FrustumShape", true};

struct CommandCase {
  const char* reason;
  const char* mel;  // run on the common scene
  int status;       // of the last statement run
  Lines result;
  const char* output;  // everything the host displayed
  std::vector<Frustum> made;
};

const char* const kNoCamera = "Error: select a camera or name one\n";
#define USAGE \
  "usage: vistrelFrustum [-fg | -filmGate] [camera ...] (no camera named: the selected ones)"

const CommandCase kCases[] = {
    {"the selected camera's transform",
     "select -r camera1; vistrelFrustum",
     0,
     {"camera1FrustumShape"},
     "",
     {kOne}},
    {"the selected camera's shape",
     "select -r cameraShape1; vistrelFrustum",
     0,
     {"camera1FrustumShape"},
     "",
     {kOne}},
    {"named by its transform, with a selection it ignores",
     "select -r camera1; vistrelFrustum camera2",
     0,
     {"camera2FrustumShape"},
     "",
     {kTwo}},
    {"named by its shape", "vistrelFrustum cameraShape2", 0, {"camera2FrustumShape"}, "", {kTwo}},
    {"named by a path",
     "vistrelFrustum |camera2|cameraShape2",
     0,
     {"camera2FrustumShape"},
     "",
     {kTwo}},
    {"two cameras named at once, in their order",
     "vistrelFrustum camera2 camera1",
     0,
     {"camera2FrustumShape", "camera1FrustumShape"},
     "",
     {kOne, kTwo}},
    {"two cameras selected",
     "select -r camera1 camera2; vistrelFrustum",
     0,
     {"camera1FrustumShape", "camera2FrustumShape"},
     "",
     {kOne, kTwo}},
    {"the same camera twice: a second node, named apart",
     "vistrelFrustum camera1; vistrelFrustum camera1",
     0,
     {"camera1FrustumShape1"},
     "",
     {kOne, kOneAgain}},
    {"the same camera named twice in one command: its transform and its shape are one path, "
     "one frustum",
     "vistrelFrustum camera1 cameraShape1",
     0,
     {"camera1FrustumShape"},
     "",
     {kOne}},
    {"its transform and its shape selected: one frustum",
     "select -r camera1 cameraShape1; vistrelFrustum",
     0,
     {"camera1FrustumShape"},
     "",
     {kOne}},
    {"one name given twice: one frustum",
     "vistrelFrustum camera2 camera2",
     0,
     {"camera2FrustumShape"},
     "",
     {kTwo}},
    {"a pattern: every camera it matches once, what is no camera skipped with a warning",
     "vistrelFrustum \"*1\"",
     0,
     {"camera1FrustumShape"},
     "Warning: \"transform1\" is not a camera: skipped\n",
     {kOne}},
    {"a pattern matching both cameras",
     "vistrelFrustum \"camera?\"",
     0,
     {"camera1FrustumShape", "camera2FrustumShape"},
     "",
     {kOne, kTwo}},
    {"a pattern that matches nothing: the error of an unknown name",
     "vistrelFrustum \"nosuch*\"",
     3,
     {},
     "Error: no object matches name \"nosuch*\"\n",
     {}},
    {"-filmGate: no render resolution",
     "vistrelFrustum -filmGate camera1",
     0,
     {"camera1FrustumShape"},
     "",
     {kOneGate}},
    {"-fg", "select -r camera1; vistrelFrustum -fg", 0, {"camera1FrustumShape"}, "", {kOneGate}},
    {"nothing selected", "select -cl; vistrelFrustum", 3, {}, kNoCamera, {}},
    {"an unknown name: nothing made, not even for the camera before it",
     "vistrelFrustum camera1 nosuch",
     3,
     {},
     "Error: no object matches name \"nosuch\"\n",
     {}},
    {"a named object that is no camera",
     "vistrelFrustum camera2 transform1",
     3,
     {},
     "Error: \"transform1\" is not a camera\n",
     {}},
    {"a named render resolution, which is no DAG node",
     "vistrelFrustum defaultResolution",
     3,
     {},
     "Error: \"defaultResolution\" is not a camera\n",
     {}},
    {"a non-camera selected with a camera: skipped with a warning",
     "select -r transform1 camera2; vistrelFrustum",
     0,
     {"camera2FrustumShape"},
     "Warning: \"transform1\" is not a camera: skipped\n",
     {kTwo}},
    {"a non-camera selected alone",
     "select -r transform1 defaultResolution; vistrelFrustum",
     3,
     {},
     "Warning: \"transform1\" is not a camera: skipped\n"
     "Warning: \"defaultResolution\" is not a camera: skipped\n"
     "Error: select a camera or name one\n",
     {}},
    {"an unknown flag: the usage",
     "vistrelFrustum -frustum camera1",
     3,
     {},
     "Error: unknown flag \"-frustum\"; " USAGE "\n",
     {}},
    {"-h is an unknown flag too: the usage",
     "vistrelFrustum -h",
     3,
     {},
     "Error: unknown flag \"-h\"; " USAGE "\n",
     {}},
    {"a typed escape sequence is shown escaped, not sent to the terminal",
     "vistrelFrustum \"no\x1b[2Jsuch\"",
     3,
     {},
     "Error: no object matches name \"no\\x1b[2Jsuch\"\n",
     {}},
    {"a typed newline cannot forge a second message line",
     "vistrelFrustum \"cam\nError: forged\tline\r\"",
     3,
     {},
     "Error: no object matches name \"cam\\nError: forged\\tline\\r\"\n",
     {}},
    {"a typed flag with a control byte and UTF-8, which stays",
     "vistrelFrustum \"-\x7f\xc3\xa9\"",
     3,
     {},
     "Error: unknown flag \"-\\x7f\xc3\xa9\"; " USAGE "\n",
     {}},
    {"undo: the scene exactly as before",
     "select -r camera1 camera2; vistrelFrustum; undo",
     0,
     {},
     "",
     {}},
    {"redo: made again, with the same names",
     "select -r camera1 camera2; vistrelFrustum; undo; redo",
     0,
     {},
     "",
     {kOne, kTwo}},
    {"undo takes back the last command only",
     "vistrelFrustum camera1; vistrelFrustum camera1; undo",
     0,
     {},
     "",
     {kOne}},
    {"undo twice, redo once",
     "vistrelFrustum camera1; vistrelFrustum camera2; undo; undo; redo",
     0,
     {},
     "",
     {kOne}},
};

class FrustumCommandTest : public CommandSceneTest {
 protected:
  void SetUp() override {
    CommandSceneTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(host.scene().describeScene(), sceneWith({})) << "the scene before";
  }

  // Everything undone, and the redo queue empty, for the next case.
  void backToTheCommonScene() {
    while (host.undo()) {
    }
    ASSERT_EQ(host.scene().describeScene(), sceneWith({})) << "undoing everything";
    host.runMel("vistrelFrustum camera1");  // flushes the redo queue
    host.undo();
    host.clearErrorOutput();
  }
};

// Text as a message shows it, so that the log holds no control character the cases type.
std::string shown(const std::string& text) {
  std::string out(printable_text::escape(text.data(), text.size(), false, nullptr), '\0');
  printable_text::escape(text.data(), text.size(), false, &out[0]);
  return out;
}

std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

TEST_F(FrustumCommandTest, EachCaseMakesItsNodesAndSaysWhatItShould) {
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(std::string(c.reason) + ": " + c.mel);
    ASSERT_TRUE(host.runMel("select -cl").status == 0);
    const CommandOutcome outcome = host.runMel(c.mel);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(host.errorOutput(), c.output);
    EXPECT_EQ(joined(host.scene().describeScene()), joined(sceneWith(c.made)));
    std::printf("%s\n  -> status %d, result [", shown(c.mel).c_str(), outcome.status);
    for (const std::string& name : outcome.result) {
      std::printf(" %s", name.c_str());
    }
    std::printf(" ], printed \"%s\", made %zu node(s)\n", shown(host.errorOutput()).c_str(),
                c.made.size() * 2);

    backToTheCommonScene();
    ASSERT_FALSE(HasFatalFailure());
  }
}

// Cases in scenes users have: an instanced camera, one short name under two parents, a
// transform whose camera is not its first shape. Each starts from the common scene with `scene`
// run first; `connections` are what the command's nodes must be fed from (source -> node).
struct PathCase {
  const char* reason;
  const char* scene;
  const char* mel;
  int status;
  Lines result;
  const char* output;
  Lines connections;
};

const char* const kInstanced = "instance camera1; setAttr camera3.translateX 4";

const PathCase kPathCases[] = {
    {"an instanced camera: each path its own frustum, fed from its own worldMatrix element",
     kInstanced,
     "vistrelFrustum camera1 camera3",
     0,
     {"camera1FrustumShape", "camera3FrustumShape"},
     "",
     {"cameraShape1.worldMatrix[0] -> camera1FrustumShape.cameraMatrix",
      "cameraShape1.worldMatrix[1] -> camera3FrustumShape.cameraMatrix"}},
    {"the instance by its path",
     kInstanced,
     "vistrelFrustum |camera3|cameraShape1",
     0,
     {"camera3FrustumShape"},
     "",
     {"cameraShape1.worldMatrix[1] -> camera3FrustumShape.cameraMatrix"}},
    {"both instances selected by their shape's paths",
     kInstanced,
     "select -r camera3|cameraShape1 camera1|cameraShape1; vistrelFrustum",
     0,
     {"camera3FrustumShape", "camera1FrustumShape"},
     "",
     {"cameraShape1.worldMatrix[1] -> camera3FrustumShape.cameraMatrix",
      "cameraShape1.worldMatrix[0] -> camera1FrustumShape.cameraMatrix"}},
    {"the instanced shape by its name alone: ambiguous, nothing made",
     kInstanced,
     "vistrelFrustum camera2 cameraShape1",
     3,
     {},
     "Error: the name \"cameraShape1\" is ambiguous: it matches \"|camera1|cameraShape1\", "
     "\"|camera3|cameraShape1\"; name one by its path\n",
     {}},
    {"one short name under two parents: ambiguous, the matches named, nothing made",
     "group -name left camera1; duplicate left",
     "vistrelFrustum camera1",
     3,
     {},
     "Error: the name \"camera1\" is ambiguous: it matches \"|left|camera1\", "
     "\"|left1|camera1\"; name one by its path\n",
     {}},
    {"one of the two by its path",
     "group -name left camera1; duplicate left",
     "vistrelFrustum left1|camera1",
     0,
     {"camera1FrustumShape"},
     "",
     {"cameraShape1.worldMatrix[0] -> camera1FrustumShape.cameraMatrix"}},
    {"a transform whose first shape is no camera: its camera shape",
     "group -empty -name rig; createNode vistrelNode -name marker; "
     "parent -add -shape marker rig; parent -add -shape cameraShape2 rig",
     "vistrelFrustum rig",
     0,
     {"rigFrustumShape"},
     "",
     {"cameraShape2.worldMatrix[1] -> rigFrustumShape.cameraMatrix",
      "cameraShape2.nearClipPlane -> rigFrustumShape.nearClip"}},
};

TEST_F(FrustumCommandTest, EachCameraPathGetsItsFrustumOnce) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(std::string(c.reason) + ": " + c.mel);
    ASSERT_EQ(host.runMel(c.scene).status, 0) << host.errorOutput();
    const std::size_t withScene = host.scene().describeScene().size();
    host.clearErrorOutput();
    const CommandOutcome outcome = host.runMel(c.mel);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(host.errorOutput(), c.output);
    const Lines scene = host.scene().describeScene();
    for (const std::string& link : c.connections) {
      EXPECT_NE(std::find(scene.begin(), scene.end(), link), scene.end()) << link;
    }
    // Two nodes and fourteen connections per frustum.
    const std::size_t made = (scene.size() - withScene) / 16 * 2;
    EXPECT_EQ(made, c.result.size() * 2);
    std::printf("%s\n  (scene: %s)\n  -> status %d, result [", shown(c.mel).c_str(), c.scene,
                outcome.status);
    for (const std::string& name : outcome.result) {
      std::printf(" %s", name.c_str());
    }
    std::printf(" ], printed \"%s\", made %zu node(s)\n", shown(host.errorOutput()).c_str(), made);
    if (c.status == 0) {
      EXPECT_TRUE(host.undo());
    }
    // Back to the common scene, made anew.
    vistrel_host::HostCore::instance().undoQueue().flush();
    for (const NodeId node : host.scene().nodes()) {
      host.scene().destroyNode(node);
    }
    ASSERT_GE(host.scene().createNode("camera"), 0);
    ASSERT_GE(host.scene().createNode("camera"), 0);
    ASSERT_GE(host.scene().createNode("transform"), 0);
    ASSERT_GE(host.scene().defaultResolution(), 0);
    host.clearErrorOutput();
    ASSERT_EQ(host.scene().describeScene(), sceneWith({}));
  }
}

// The instanced camera's two frustums: each eye point is its own transform's translation.
TEST_F(FrustumCommandTest, AnInstancedCamerasFrustumsStandAtTheirOwnTransforms) {
  ASSERT_EQ(host.runMel(std::string(kInstanced) + "; setAttr camera1.translate 1 2 3").status, 0);
  const CommandOutcome outcome = host.runMel("vistrelFrustum camera1 camera3");
  ASSERT_EQ(outcome.result.size(), 2u) << host.errorOutput();
  const char* const transforms[] = {"camera1", "camera3"};
  const double translations[2][3] = {{1, 2, 3}, {4, 0, 0}};
  for (int i = 0; i < 2; ++i) {
    resetRecordedGL();
    HostView view(nullptr, nullptr);
    ASSERT_TRUE(host.draw(host.scene().nodeNamed(outcome.result[i]), view, M3dView::kWireFrame));
    const std::vector<Call> calls = recordedCalls();
    // The edge pass starts far corner 0, the eye.
    const auto second =
        std::find_if(std::find_if(calls.begin(), calls.end(),
                                  [](const Call& c) { return c.name == "glVertex3f"; }) +
                         1,
                     calls.end(), [](const Call& c) { return c.name == "glVertex3f"; });
    ASSERT_NE(second, calls.end());
    const NodeId transform = host.scene().nodeNamed(transforms[i]);
    double t[3];
    for (int a = 0; a < 3; ++a) {
      t[a] = *host.readDouble(transform, std::string("translate") + "XYZ"[a]);
      EXPECT_EQ(t[a], translations[i][a]);
      EXPECT_EQ(second->args[a], translations[i][a]) << outcome.result[i] << " eye " << a;
    }
    std::printf("%s: eye (%g, %g, %g); %s translate (%g, %g, %g)\n", outcome.result[i].c_str(),
                second->args[0], second->args[1], second->args[2], transforms[i], t[0], t[1], t[2]);
  }
  resetRecordedGL();
}

// Values flow from the camera and the render resolution through the connections the command
// made.
TEST_F(FrustumCommandTest, TheNodeItMakesDrawsTheCamerasFrustum) {
  const CameraValues values = skewCamera();
  const NodeId shape = host.scene().nodeNamed("cameraShape2");
  setCamera(host, shape, values);
  // A lens of its own, and a 16:9 resolution, so every connection shows in the drawing.
  reference::Lens lens;
  lens.filmFit = 2;
  lens.deviceAspectRatio = static_cast<float>(16.0 / 9.0);
  lens.lensSqueezeRatio = 1.25;
  lens.horizontalFilmOffset = 0.125;
  lens.verticalFilmOffset = -0.0625;
  lens.cameraScale = 1.5;
  const std::pair<const char*, double> settings[] = {{"filmFit", 2},
                                                     {"lensSqueezeRatio", 1.25},
                                                     {"horizontalFilmOffset", 0.125},
                                                     {"verticalFilmOffset", -0.0625},
                                                     {"cameraScale", 1.5}};
  for (const auto& [attribute, value] : settings) {
    ASSERT_TRUE(host.scene().setDouble(shape, attribute, value)) << attribute;
  }
  ASSERT_TRUE(host.scene().setDouble(host.scene().nodeNamed("defaultResolution"),
                                     "deviceAspectRatio", 16.0 / 9.0));
  const CommandOutcome outcome = host.runMel("vistrelFrustum camera2");
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  ASSERT_EQ(outcome.result, Lines{"camera2FrustumShape"});
  EXPECT_EQ(referenceDrawingFault(host, host.scene().nodeNamed(outcome.result[0]),
                                  inputsThroughNode(values), lens, M3dView::kFlatShaded),
            "");
  // With -filmGate, no resolution: the film gate, as the node draws it unconnected.
  ASSERT_EQ(host.runMel("vistrelFrustum -fg camera2").status, 0) << host.errorOutput();
  lens.deviceAspectRatio = 0;
  EXPECT_EQ(referenceDrawingFault(host, host.scene().nodeNamed("camera2FrustumShape1"),
                                  inputsThroughNode(values), lens, M3dView::kFlatShaded),
            "");
}

TEST_F(FrustumCommandTest, AConnectedCameraGetsANewNodeAnyway) {
  const NodeId own = host.scene().createNode("vistrelNode");
  ASSERT_TRUE(connectCamera(host, host.scene().nodeNamed("cameraShape1"), own));
  const Lines before = host.scene().describeScene();
  ASSERT_EQ(host.runMel("vistrelFrustum camera1").status, 0) << host.errorOutput();
  Lines after = host.scene().describeScene();
  for (const std::string& line : before) {
    const auto found = std::find(after.begin(), after.end(), line);
    ASSERT_NE(found, after.end()) << "lost: " << line;
    after.erase(found);
  }
  EXPECT_EQ(after.size(), 2u + kCameraConnections.size() + 1) << joined(after);
}

// The host refusing the modifier's doIt: an error, and nothing made or left on the undo queue.
TEST_F(FrustumCommandTest, ARefusedModifierMakesNothing) {
  host.scene().faults().inject(HostOperation::ModifierDoIt);
  const CommandOutcome outcome = host.runMel("vistrelFrustum camera1 camera2");
  EXPECT_EQ(outcome.status, MStatus::kFailure);
  EXPECT_EQ(host.errorOutput(),
            "Error: the host refused to make the frustums of \"camera1\", \"camera2\": nothing was "
            "made\n");
  EXPECT_EQ(host.scene().describeScene(), sceneWith({}));
  EXPECT_FALSE(host.undo());
}

// A refused unload (frustums still in the scene) says how many vistrelNodes are left and that
// they must go first; the plug-in stays loaded with its commands on the undo queue, so undo and
// redo still work. Once they are gone the unload goes ahead and flushes the module's commands
// (their code goes with the module): what they made stays, and there is nothing left to undo.
TEST_F(FrustumCommandTest, ARefusedUnloadSaysWhatIsLeftAndKeepsTheUndoQueue) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1 camera2").status, 0);
  EXPECT_FALSE(host.uninitializePlugin(module)) << "its nodes are still in the scene";
  EXPECT_EQ(host.errorOutput(),
            "deregisterNode: Failure\n"
            "Error: 2 vistrelNode nodes are still in the scene: delete them before unloading the "
            "plug-in\n");
  host.clearErrorOutput();
  EXPECT_EQ(host.scene().commandNames(), (Lines{"vistrelFrustum", "vistrelInView", "vistrelBake"}))
      << "the commands came back";
  EXPECT_EQ(host.runMel("undo").status, 0);
  EXPECT_EQ(host.errorOutput(), "") << "the undo queue was emptied";
  EXPECT_EQ(host.scene().describeScene(), sceneWith({}));
  EXPECT_EQ(host.runMel("redo").status, 0) << host.errorOutput();
  EXPECT_EQ(host.scene().describeScene(), sceneWith({kOne, kTwo}));

  ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("camera2FrustumShape")));
  host.clearErrorOutput();
  EXPECT_FALSE(host.uninitializePlugin(module));
  EXPECT_EQ(host.errorOutput(),
            "deregisterNode: Failure\n"
            "Error: 1 vistrelNode node is still in the scene: delete it before unloading the "
            "plug-in\n");
  ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed("camera1FrustumShape")));
  host.clearErrorOutput();
  EXPECT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
  EXPECT_TRUE(host.scene().commandNames().empty());
  EXPECT_EQ(host.runMel("undo").status, 0);
  EXPECT_EQ(host.errorOutput(), "Warning: There are no more commands to undo.\n");
}

// When the host cannot list the scene's vistrelNodes, the refused unload still says why, without
// a count it does not have.
TEST_F(FrustumCommandTest, ARefusedUnloadThatCannotCountStillSaysWhy) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1 camera2").status, 0);
  host.clearErrorOutput();
  host.scene().faults().inject(HostOperation::ExecuteCommand, 1, -1);
  EXPECT_FALSE(host.uninitializePlugin(module));
  host.scene().faults().clear();
  EXPECT_EQ(host.errorOutput(),
            "deregisterNode: Failure\n"
            "Error: vistrelNode nodes are still in the scene: delete them before unloading the "
            "plug-in\n");
  EXPECT_EQ(host.scene().commandNames(), (Lines{"vistrelFrustum", "vistrelInView", "vistrelBake"}))
      << "the plug-in stays whole";
}

// Frustums made and undone are the undo queue's, not the scene's: the unload goes ahead.
TEST_F(FrustumCommandTest, FrustumsOnlyOnTheRedoQueueDoNotStopAnUnload) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1; undo").status, 0);
  EXPECT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(host.runMel("redo").status, 0);
  EXPECT_EQ(host.errorOutput(), "Warning: There are no more commands to redo.\n");
  EXPECT_EQ(host.scene().describeScene(), sceneWith({}));
}

// The count is of the scene's nodes: one undone, waiting on the redo queue, is not among them, nor
// is it what the user must delete.
TEST_F(FrustumCommandTest, ARefusedUnloadCountsOnlyTheScenesNodes) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera1; vistrelFrustum camera2; undo").status, 0);
  EXPECT_FALSE(host.uninitializePlugin(module));
  EXPECT_EQ(host.errorOutput(),
            "deregisterNode: Failure\n"
            "Error: 1 vistrelNode node is still in the scene: delete it before unloading the "
            "plug-in\n");
  EXPECT_EQ(host.scene().describeScene(), sceneWith({kOne}));
}

// A plug lookup the host refuses, for either camera: one line naming the plug and the camera, and
// nothing made for any camera (the command is all or nothing).
TEST_F(FrustumCommandTest, ARefusedPlugLookupMakesNothingAndSaysWhichPlug) {
  struct Case {
    int nth;  // findPlug calls: 16 per camera, the render resolution's last
    const char* output;
  };
  const Case cases[] = {
      {1,
       "Error: the host refused the plug \"cameraShape1.worldMatrix\" for the frustum of camera "
       "\"camera1\": nothing was made\n"},
      {17,
       "Error: the host refused the plug \"cameraShape2.worldMatrix\" for the frustum of camera "
       "\"camera2\": nothing was made\n"},
      {22,
       "Error: the host refused the plug \"cameraShape2.focalLength\" for the frustum of camera "
       "\"camera2\": nothing was made\n"},
      {32,
       "Error: the host refused the plug \"defaultResolution.deviceAspectRatio\" for the frustum "
       "of camera \"camera2\": nothing was made\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("findPlug call " + std::to_string(c.nth));
    host.scene().faults().inject(HostOperation::FindPlug, c.nth, 1, MStatus::kFailure);
    const CommandOutcome outcome = host.runMel("vistrelFrustum camera1 camera2");
    host.scene().faults().clear();
    EXPECT_EQ(outcome.status, MStatus::kFailure);
    EXPECT_EQ(outcome.result, Lines{});
    EXPECT_EQ(host.errorOutput(), c.output);
    EXPECT_EQ(host.scene().describeScene(), sceneWith({}))
        << "a frustum was made for the other camera";
    EXPECT_FALSE(host.undo()) << "a failed command went on the undo queue";
    host.clearErrorOutput();
  }
}

// A redo that cannot be done says why and for which camera, and leaves the scene as it was
// before the redo, whatever the modifier had done before it failed.
TEST_F(FrustumCommandTest, ARedoThatFailsSaysWhyAndChangesNothing) {
  struct Case {
    const char* reason;
    const char* beforeUndo;  // a node destroyed while the frustums are in the scene
    const char* afterUndo;   // a node destroyed once they are undone
    bool refuseModifier;
    const char* output;
  };
  const Case cases[] = {
      {"the second camera deleted", nullptr, "cameraShape2", false,
       "Error: could not redo vistrelFrustum: the camera \"camera2\" is no longer in the scene; "
       "the scene is as it was\n"},
      {"the second frustum deleted: the first camera's steps were done and are taken back",
       "camera2FrustumShape", nullptr, false,
       "Error: could not redo vistrelFrustum: the host refused to make the frustums of "
       "\"camera1\", \"camera2\" again; the scene is as it was\n"},
      {"the host refusing the modifier", nullptr, nullptr, true,
       "Error: could not redo vistrelFrustum: the host refused to make the frustums of "
       "\"camera1\", \"camera2\" again; the scene is as it was\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ASSERT_EQ(host.runMel("vistrelFrustum camera1 camera2").status, 0) << host.errorOutput();
    if (c.beforeUndo != nullptr) {
      ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed(c.beforeUndo)));
    }
    ASSERT_EQ(host.runMel("undo").status, 0);
    if (c.afterUndo != nullptr) {
      ASSERT_TRUE(host.scene().destroyNode(host.scene().nodeNamed(c.afterUndo)));
    }
    if (c.refuseModifier) {
      host.scene().faults().inject(HostOperation::ModifierDoIt);
    }
    const Lines before = host.scene().describeScene();
    host.clearErrorOutput();
    const CommandOutcome outcome = host.runMel("redo");
    host.scene().faults().clear();
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(host.errorOutput(), c.output);
    EXPECT_EQ(joined(host.scene().describeScene()), joined(before));
    std::printf("%s: redo -> status %d, printed \"%s\"\n", c.reason, outcome.status,
                shown(host.errorOutput()).c_str());
    if (host.scene().nodeNamed("cameraShape2") < 0) {
      ASSERT_GE(host.scene().createNode("camera"), 0)
          << "a new camera takes the free number 2 again";
    }
    backToTheCommonScene();
    ASSERT_FALSE(HasFatalFailure());
  }
}

// A name that the plain lookup finds twice, a dependency node's and a camera transform's below
// the world (the host's names are unique among siblings, so both may have it), with one path
// ending in it: one path is no ambiguity to list, so the error is that no object matches. The
// stand-in's commands give each new name to one node only, so the camera's is set directly.
TEST_F(FrustumCommandTest, APlainLookupThatFailsWithOnePathEndingInTheNameIsNoMatch) {
  ASSERT_EQ(host.runMel("createNode resolution -name shot; group -name rig camera2").status, 0)
      << host.errorOutput();
  vistrel_host::HostCore& core = vistrel_host::HostCore::instance();
  const NodeId transform = host.scene().nodeNamed("camera2");
  vistrel_host::HostCore::Placement placement = core.placementOf(transform);
  placement.name = "shot";
  ASSERT_TRUE(core.setPlacement(transform, placement));
  ASSERT_EQ(core.matches("shot").size(), 2u) << "the resolution node and |rig|shot";
  host.clearErrorOutput();
  EXPECT_EQ(host.runMel("vistrelFrustum shot").status, MStatus::kInvalidParameter);
  EXPECT_EQ(host.errorOutput(), "Error: no object matches name \"shot\"\n");
  EXPECT_EQ(host.runMel("vistrelFrustum rig|shot").status, 0) << host.errorOutput();
}

// A selected object whose name holds a control character is named escaped in the warning.
TEST_F(FrustumCommandTest, ASelectedNameIsShownEscaped) {
  const MObject transform = objectNamed("transform1");
  MDGModifier modifier;
  ASSERT_TRUE(modifier.renameNode(transform, "odd\x1b[7mname\x07"));
  ASSERT_TRUE(modifier.doIt());
  ASSERT_EQ(host.runMel("select -r \"odd\x1b[7mname\x07\" camera1").status, 0);
  ASSERT_EQ(host.runMel("vistrelFrustum").status, 0) << host.errorOutput();
  EXPECT_EQ(host.errorOutput(), "Warning: \"odd\\x1b[7mname\\x07\" is not a camera: skipped\n");
  ASSERT_TRUE(modifier.undoIt());
}

}  // namespace

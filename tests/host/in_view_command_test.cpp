// The vistrelInView command through the stand-in host: which objects it reports over a time range
// (keyed cameras and boxes, a step that skips a frame), which paths it tests (instances, hidden
// and intermediate objects), the padding and -whole, which camera it takes, -select with undo and
// redo, and its errors, each with the scene, the selection and the current time left as they were.
//
// The camera of every case is camera1 with a film 1 inch wide fitted horizontally and a 254 mm
// lens: its render frustum's half-width at depth d is d * 0.5 / (254 * 0.03937) = 0.0500001 d
// (the host's 0.03937 inches per millimetre), so 1.000002 at the boxes' depth of 20 and 1.005002
// at the far side (20.1) of a box 0.2 deep there. A box of size 0.2 centred at x with the camera
// at cx is in view exactly when |x - cx| - 0.1 <= 1.005002.
#include "host_test_support.h"

#include <cstdio>

namespace {

using namespace host_test;
using vistrel_host::CommandOutcome;
using vistrel_host::HostOperation;

using Lines = std::vector<std::string>;

// The lens above, and the current time at frame 1.
const char* const kLens =
    "setAttr cameraShape1.filmFit 1; setAttr cameraShape1.horizontalFilmAperture 1; "
    "setAttr cameraShape1.focalLength 254; currentTime 1";

// A cube of size 0.2 at (x, 0, -20).
std::string box(const std::string& name, double x) {
  char text[200];
  std::snprintf(text, sizeof text,
                "polyCube -w 0.2 -h 0.2 -d 0.2 -n %s; setAttr %s.translateX %.17g; "
                "setAttr %s.translateZ -20",
                name.c_str(), name.c_str(), x, name.c_str());
  return text;
}

// The camera keyed from x = 0 at frame 1 to x = 9 at frame 10 (x = frame - 1), so that the box at
// x = 4 is in view at frames 4, 5 and 6 (|4 - 3| - 0.1 = 0.9; at frame 3, |4 - 2| - 0.1 = 1.9) and
// the one at 0 at frames 1 and 2 (at frame 3, 1.9 again).
const std::string kPanningCamera = box("start", 0) + "; " + box("mid", 4) + "; " + box("far", 20) +
                                   "; setKeyframe -attribute translateX -time 1 -value 0 camera1; "
                                   "setKeyframe -attribute translateX -time 10 -value 9 camera1";

// A box keyed from x = -30 at frame 1 to 30 at frame 11 (x = 6 (frame - 6)): in view at frame 6
// alone (at 5 and 7, |6| - 0.1 = 5.9), an even frame.
const std::string kMovingBox = box("mover", -30) +
                               "; setKeyframe -attribute translateX -time 1 -value -30 mover; "
                               "setKeyframe -attribute translateX -time 11 -value 30 mover";

struct Case {
  const char* reason;
  std::string scene;  // run after kLens
  const char* command;
  Lines result;
};

const Case kOverTime[] = {
    {"the panning camera at the current time (frame 1): the first box only",
     kPanningCamera,
     "vistrelInView camera1",
     {"|start"}},
    {"over frames 1 to 10: the box in view at frames 4 to 6 too, in DAG order",
     kPanningCamera,
     "vistrelInView -startTime 1 -endTime 10 camera1",
     {"|start", "|mid"}},
    {"the short flags",
     kPanningCamera,
     "vistrelInView -st 1 -et 10 -b 1 camera1",
     {"|start", "|mid"}},
    {"frames 4 to 6 alone", kPanningCamera, "vistrelInView -st 4 -et 6 camera1", {"|mid"}},
    {"frames 7 to 10: neither", kPanningCamera, "vistrelInView -st 7 -et 10 camera1", {}},
    {"frame 3 alone, between the two", kPanningCamera, "vistrelInView -st 3 -et 3 camera1", {}},
    {"the moving box at the current time: not yet in view",
     kMovingBox,
     "vistrelInView camera1",
     {}},
    {"the moving box over frames 1 to 11: in view at frame 6",
     kMovingBox,
     "vistrelInView -st 1 -et 11 camera1",
     {"|mover"}},
    {"by 2 from frame 1: frame 6 is skipped",
     kMovingBox,
     "vistrelInView -st 1 -et 11 -by 2 camera1",
     {}},
    {"by 2 from frame 2: frame 6 is a sample",
     kMovingBox,
     "vistrelInView -st 2 -et 11 -by 2 camera1",
     {"|mover"}},
    {"by 0.5 from frame 5.5 to 6: the end is a sample",
     kMovingBox,
     "vistrelInView -st 5.5 -et 6 -by 0.5 camera1",
     {"|mover"}},
    // At 30 frames a second, frame 7 is 7 / 30 s, film frame 5.6: the camera at x = 4.6.
    {"frame 7 in the scene's time unit, NTSC",
     kPanningCamera + "; currentUnit -time ntsc",
     "vistrelInView -st 7 -et 7 camera1",
     {"|mid"}},
};

class InViewTest : public CommandSceneTest {
 protected:
  void SetUp() override {
    CommandSceneTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(host.runMel(kLens).status, 0) << host.errorOutput();
    nothingToUndo();
  }

  // The scene as a user opens it: the edits that built it are not on the undo queue, so whatever
  // a command puts there shows.
  void nothingToUndo() { vistrel_host::HostCore::instance().undoQueue().flush(); }

  // The common scene again, with the lens, and nothing to undo.
  void freshScene() {
    vistrel_host::HostCore::instance().undoQueue().flush();
    for (const NodeId node : host.scene().nodes()) {
      host.scene().destroyNode(node);
    }
    ASSERT_GE(host.scene().createNode("camera"), 0);
    ASSERT_GE(host.scene().createNode("camera"), 0);
    ASSERT_GE(host.scene().createNode("transform"), 0);
    ASSERT_GE(host.scene().defaultResolution(), 0);
    ASSERT_EQ(host.runMel(kLens).status, 0) << host.errorOutput();
    nothingToUndo();
    host.clearErrorOutput();
  }

  std::string currentTime() {
    const CommandOutcome outcome = host.runMel("currentTime -q");
    return outcome.result.empty() ? "(none)" : outcome.result[0];
  }

  Lines selection() { return host.runMel("ls -sl -long").result; }
};

TEST_F(InViewTest, OverTimeEachObjectSeenAtOneSampleOrMoreAndTheTimeUnchanged) {
  for (const Case& c : kOverTime) {
    SCOPED_TRACE(std::string(c.reason) + ": " + c.command);
    freshScene();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(host.runMel(c.scene).status, 0) << host.errorOutput();
    ASSERT_EQ(host.runMel("currentTime 1").status, 0);
    nothingToUndo();
    const std::string timeBefore = currentTime();
    const Lines scene = host.scene().describeScene();
    host.clearErrorOutput();
    const CommandOutcome outcome = host.runMel(c.command);
    EXPECT_EQ(outcome.status, 0) << host.errorOutput();
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(host.errorOutput(), "");
    EXPECT_EQ(currentTime(), timeBefore) << "the command changed the current time";
    EXPECT_EQ(host.scene().describeScene(), scene);
    EXPECT_FALSE(host.undo()) << "without -select the command is not undoable";
    std::printf("%s\n  -> [", c.command);
    for (const std::string& name : outcome.result) {
      std::printf(" %s", name.c_str());
    }
    std::printf(" ]\n");
  }
}

// Each path and what counts: a static camera at x = 0 looking at boxes at depth 20.
const Case kPaths[] = {
    {"a box in view and one beside it",
     box("a", 0) + "; " + box("b", 3),
     "vistrelInView camera1",
     {"|a"}},
    {"an instance moved out: only the path in view",
     box("a", 0) + "; instance a; setAttr a1.translateX 20",
     "vistrelInView camera1",
     {"|a"}},
    {"the instance in view, the original out",
     box("a", 20) + "; instance a; setAttr a1.translateX 0",
     "vistrelInView camera1",
     {"|a1"}},
    {"both instances in view: each path once",
     box("a", 0) + "; instance a; setAttr a1.translateY 0.5",
     "vistrelInView camera1",
     {"|a", "|a1"}},
    {"a hidden transform", box("a", 0) + "; setAttr a.visibility 0", "vistrelInView camera1", {}},
    {"a hidden shape", box("a", 0) + "; setAttr aShape.visibility 0", "vistrelInView camera1", {}},
    {"a hidden parent",
     box("a", 0) + "; group -name g a; setAttr g.visibility 0",
     "vistrelInView camera1",
     {}},
    {"under a visible group: the box's full path",
     box("a", 0) + "; group -name g a",
     "vistrelInView camera1",
     {"|g|a"}},
    {"an intermediate object",
     box("a", 0) + "; setAttr aShape.intermediateObject 1",
     "vistrelInView camera1",
     {}},
    {"hidden over part of the range: seen when shown",
     box("a", 0) + "; setKeyframe -attribute visibility -time 1 -value 0 a; "
                   "setKeyframe -attribute visibility -time 2 -value 1 a",
     "vistrelInView -st 1 -et 2 camera1",
     {"|a"}},
    // The box from 1.05 to 1.25: outside the half-width 1.005002 at its far side, inside 1.105502
    // with 10 % padding.
    {"just outside a side plane", box("edge", 1.15), "vistrelInView camera1", {}},
    {"10 % padding brings it in",
     box("edge", 1.15),
     "vistrelInView -padding 0.1 camera1",
     {"|edge"}},
    {"-p", box("edge", 1.15), "vistrelInView -p 0.1 camera1", {"|edge"}},
    // Across the side plane (0.9 to 1.1 against 0.995 to 1.005): in view, but not whole.
    {"across a side plane: in view",
     box("half", 1.0) + "; " + box("whole", 0),
     "vistrelInView camera1",
     {"|half", "|whole"}},
    {"-whole: only the box wholly inside",
     box("half", 1.0) + "; " + box("whole", 0),
     "vistrelInView -whole camera1",
     {"|whole"}},
    {"-w", box("half", 1.0) + "; " + box("whole", 0), "vistrelInView -w camera1", {"|whole"}},
    {"beyond the far clip plane",
     box("a", 0) + "; setAttr cameraShape1.farClipPlane 19.8",
     "vistrelInView camera1",
     {}},
    {"behind the camera", box("a", 0) + "; setAttr a.translateZ 20", "vistrelInView camera1", {}},
    // Orthographic, 4 wide fitted horizontally: half-width 2 at every depth.
    {"orthographic: a box the perspective frustum misses",
     box("a", 1.5) + "; " + box("b", 2.2) +
         "; setAttr cameraShape1.orthographic 1; setAttr cameraShape1.orthographicWidth 4",
     "vistrelInView camera1",
     {"|a"}},
    {"the cameras and the frustum's own node are no objects",
     box("a", 0) + "; vistrelFrustum camera2",
     "vistrelInView camera1",
     {"|a"}},
};

TEST_F(InViewTest, EachVisiblePathIsTestedWithItsOwnMatrix) {
  for (const Case& c : kPaths) {
    SCOPED_TRACE(std::string(c.reason) + ": " + c.command);
    freshScene();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(host.runMel(c.scene).status, 0) << host.errorOutput();
    host.clearErrorOutput();
    const CommandOutcome outcome = host.runMel(c.command);
    EXPECT_EQ(outcome.status, 0) << host.errorOutput();
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(host.errorOutput(), "");
  }
}

// The camera named by its transform, its shape, its path or a vistrelNode it feeds, or selected.
TEST_F(InViewTest, TheCameraByNamePathFrustumOrSelection) {
  ASSERT_EQ(host.runMel(box("a", 0) + "; " + box("b", 3) + "; vistrelFrustum camera1").status, 0)
      << host.errorOutput();
  const char* const commands[] = {
      "vistrelInView camera1",
      "vistrelInView cameraShape1",
      "vistrelInView |camera1|cameraShape1",
      "vistrelInView camera1FrustumShape",
      "vistrelInView camera1Frustum",
      "select -r camera1; vistrelInView",
      "select -r cameraShape1 a b; vistrelInView",
  };
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    host.clearErrorOutput();
    const CommandOutcome outcome = host.runMel(command);
    EXPECT_EQ(outcome.status, 0) << host.errorOutput();
    EXPECT_EQ(outcome.result, Lines{"|a"});
    EXPECT_EQ(host.errorOutput(), "");
  }
}

// -select: the selection becomes what the camera sees; undo gives the old one back, redo sets it
// again.
TEST_F(InViewTest, SelectReplacesTheSelectionAndUndoAndRedoIt) {
  ASSERT_EQ(host.runMel(kPanningCamera).status, 0) << host.errorOutput();
  ASSERT_EQ(host.runMel("currentTime 1; select -r far camera2").status, 0);
  const Lines before = selection();
  ASSERT_EQ(before, (Lines{"|far", "|camera2"}));
  const CommandOutcome outcome = host.runMel("vistrelInView -select -st 1 -et 10 camera1");
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  EXPECT_EQ(outcome.result, (Lines{"|start", "|mid"}));
  EXPECT_EQ(selection(), (Lines{"|start", "|mid"}));
  EXPECT_EQ(currentTime(), "1");
  ASSERT_EQ(host.runMel("undo").status, 0);
  EXPECT_EQ(selection(), before);
  ASSERT_EQ(host.runMel("redo").status, 0);
  EXPECT_EQ(selection(), (Lines{"|start", "|mid"}));
  ASSERT_EQ(host.runMel("undo").status, 0);
  EXPECT_EQ(selection(), before);
  // Nothing in view: the selection is emptied, as select -replace with nothing would.
  ASSERT_EQ(host.runMel("vistrelInView -sl -st 8 -et 10 camera1").status, 0);
  EXPECT_EQ(selection(), Lines{});
  EXPECT_EQ(host.errorOutput(), "");
}

#define USAGE                                                                                    \
  "usage: vistrelInView [-st | -startTime T] [-et | -endTime T] [-b | -by STEP] [-p | -padding " \
  "P] "                                                                                          \
  "[-w | -whole] [-sl | -select] [camera] (no camera named: the selected one)"

struct ErrorCase {
  const char* reason;
  const char* command;
  const char* output;
};

const ErrorCase kErrors[] = {
    {"nothing selected", "select -cl; vistrelInView -sl",
     "Error: select a camera or name one; " USAGE "\n"},
    {"no camera among the selection", "select -r a; vistrelInView -sl",
     "Error: select a camera or name one; " USAGE "\n"},
    {"two cameras selected", "select -r camera1 camera2; vistrelInView -sl",
     "Error: 2 cameras are selected (\"camera1\", \"camera2\"): select or name one; " USAGE "\n"},
    {"two cameras named", "vistrelInView -sl camera1 camera2",
     "Error: name one camera, not 2 (\"camera1\", \"camera2\"); " USAGE "\n"},
    {"a named object that is no camera", "vistrelInView -sl transform1",
     "Error: \"transform1\" is not a camera; " USAGE "\n"},
    {"an unknown name", "vistrelInView -sl nosuch",
     "Error: no object matches name \"nosuch\"; " USAGE "\n"},
    {"a vistrelNode no camera feeds", "vistrelInView -sl lone",
     "Error: no camera feeds the vistrelNode \"lone\"; " USAGE "\n"},
    {"an unknown flag", "vistrelInView -sl -frame 3 camera1",
     "Error: unknown flag \"-frame\"; " USAGE "\n"},
    {"a flag without its value", "vistrelInView -sl camera1 -st",
     "Error: the flag \"-st\" needs a value; " USAGE "\n"},
    {"a value that is no number", "vistrelInView -sl -st one -et 10 camera1",
     "Error: the flag \"-st\" needs a number, not \"one\"; " USAGE "\n"},
    {"a start without an end", "vistrelInView -sl -st 1 camera1",
     "Error: -startTime needs -endTime: give both or neither\n"},
    {"an end without a start", "vistrelInView -sl -endTime 10 camera1",
     "Error: -endTime needs -startTime: give both or neither\n"},
    {"a step without a range", "vistrelInView -sl -by 2 camera1",
     "Error: -by needs -startTime and -endTime\n"},
    {"a step of zero", "vistrelInView -sl -st 1 -et 10 -by 0 camera1",
     "Error: the step -by \"0\" is not positive\n"},
    {"a negative step", "vistrelInView -sl -st 1 -et 10 -by -1 camera1",
     "Error: the step -by \"-1\" is not positive\n"},
    {"the start after the end", "vistrelInView -sl -st 10 -et 1 camera1",
     "Error: the start time \"10\" is after the end time \"1\"\n"},
    {"100,001 samples", "vistrelInView -sl -st 0 -et 100000 camera1",
     "Error: from \"0\" to \"100000\" by \"1\" is more than 100000 samples\n"},
    {"too many samples by a small step", "vistrelInView -sl -st 1 -et 2 -by 0.000001 camera1",
     "Error: from \"1\" to \"2\" by \"0.000001\" is more than 100000 samples\n"},
    {"a negative padding", "vistrelInView -sl -p -0.5 camera1",
     "Error: the padding \"-0.5\" is negative: give 0 or more\n"},
};

TEST_F(InViewTest, EachErrorSaysWhatAndChangesNothing) {
  ASSERT_EQ(host.runMel(box("a", 0) + "; createNode vistrelNode -name lone; select -r a").status, 0)
      << host.errorOutput();
  for (const ErrorCase& c : kErrors) {
    SCOPED_TRACE(std::string(c.reason) + ": " + c.command);
    ASSERT_EQ(host.runMel("select -r a; currentTime 1").status, 0);
    nothingToUndo();
    const Lines scene = host.scene().describeScene();
    host.clearErrorOutput();
    const CommandOutcome outcome = host.runMel(c.command);
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.result, Lines{});
    EXPECT_EQ(host.errorOutput(), c.output);
    std::printf("%s\n  -> %s", c.command, host.errorOutput().c_str());
    EXPECT_EQ(host.scene().describeScene(), scene);
    if (std::string(c.command).find("select") == std::string::npos) {
      EXPECT_EQ(selection(), Lines{"|a"}) << "the selection changed";
    }
    EXPECT_EQ(currentTime(), "1");
    EXPECT_FALSE(host.undo()) << "a failed command went on the undo queue";
  }
  // 100,000 samples exactly are allowed.
  host.clearErrorOutput();
  EXPECT_EQ(host.runMel("vistrelInView -st 1 -et 100000 camera1").status, 0) << host.errorOutput();
}

// The host refusing the new selection: an error, and the selection as it was.
TEST_F(InViewTest, ARefusedSelectionLeavesTheOldOne) {
  ASSERT_EQ(host.runMel(box("a", 0) + "; " + box("b", 30) + "; select -r b").status, 0)
      << host.errorOutput();
  nothingToUndo();
  host.clearErrorOutput();
  host.scene().faults().inject(HostOperation::SetActiveSelection);
  const CommandOutcome outcome = host.runMel("vistrelInView -select camera1");
  host.scene().faults().clear();
  EXPECT_NE(outcome.status, 0);
  EXPECT_EQ(host.errorOutput(),
            "Error: the host refused to select what the camera \"camera1\" sees; the selection is "
            "as it was\n");
  EXPECT_EQ(selection(), Lines{"|b"});
  EXPECT_FALSE(host.undo());
}

// A plug the host refuses stops the command with an error, and the selection stays.
TEST_F(InViewTest, ARefusedReadChangesNothing) {
  ASSERT_EQ(host.runMel(box("a", 0) + "; select -r a").status, 0) << host.errorOutput();
  nothingToUndo();
  for (const HostOperation op : {HostOperation::FindPlug, HostOperation::GetValue}) {
    SCOPED_TRACE(vistrel_host::operationName(op));
    host.clearErrorOutput();
    host.scene().faults().inject(op);
    const CommandOutcome outcome = host.runMel("vistrelInView -sl -st 1 -et 3 camera1");
    host.scene().faults().clear();
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(host.errorOutput().find("nothing was changed"), std::string::npos)
        << host.errorOutput();
    EXPECT_EQ(selection(), Lines{"|a"});
    EXPECT_FALSE(host.undo());
  }
}

}  // namespace

// What a plug-in command reads from its words and does to the selection, run through the
// stand-in's MEL as the host runs a registered command: MArgList's numbers, times in the UI unit
// and flags, and a selection set through MGlobal that undo gives back and redo sets again.
#include "sdk_internal.h"
#include "stand_in_support.h"

#include <maya/MArgList.h>
#include <maya/MDistance.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>
#include <maya/MSelectionList.h>
#include <maya/MTime.h>

#include <string>

namespace {

using namespace stand_in_test;

// What ArgsProbe last read.
struct ArgsRead {
  unsigned startFlag = 0;
  unsigned missingFlag = 0;
  double seconds = 0;
  double by = 0;
  int count = 0;
  bool countStatus = false;
  bool whole = false;
  double centimetres = 0;
};
ArgsRead lastRead;

// argsProbe -st <time> -by <step> <count> <whole> <distance>
class ArgsProbe : public MPxCommand {
 public:
  static void* creator() { return new ArgsProbe; }
  MStatus doIt(const MArgList& args) override {
    MStatus status;
    lastRead.startFlag = args.flagIndex("st", "startTime");
    lastRead.missingFlag = args.flagIndex("et", "endTime");
    const MTime start = args.asTime(lastRead.startFlag + 1, &status);
    if (!status) {
      return status;
    }
    lastRead.seconds = start.as(MTime::kSeconds);
    lastRead.by = args.asDouble(args.flagIndex("b", "by") + 1, &status);
    if (!status) {
      return status;
    }
    lastRead.count = args.asInt(4, &status);
    lastRead.countStatus = status == MStatus::kSuccess;
    lastRead.whole = args.asBool(5);
    lastRead.centimetres = args.asDistance(6).asCentimeters();
    return MStatus::kSuccess;
  }
};

// selectProbe <name>: selects what the name matches; undo gives back the selection it replaced.
class SelectProbe : public MPxCommand {
 public:
  static void* creator() { return new SelectProbe; }
  MStatus doIt(const MArgList& args) override {
    MStatus status = MGlobal::getActiveSelectionList(before_);
    if (status) {
      status = after_.add(args.asString(0));
    }
    return status ? redoIt() : status;
  }
  MStatus redoIt() override { return MGlobal::setActiveSelectionList(after_); }
  MStatus undoIt() override { return MGlobal::setActiveSelectionList(before_); }
  bool isUndoable() const override { return true; }

 private:
  MSelectionList before_;
  MSelectionList after_;
};

class SdkCommandTest : public StandInTest {
 protected:
  void SetUp() override {
    pluginObject = MHostInternal::wrap(host.inProcessPluginObject());
    MFnPlugin plugin(pluginObject, "test", "1", "Any");
    ASSERT_TRUE(plugin.registerCommand("argsProbe", ArgsProbe::creator));
    ASSERT_TRUE(plugin.registerCommand("selectProbe", SelectProbe::creator));
  }
  void TearDown() override {
    core().undoQueue().flush();  // the commands done are the test's code
    MFnPlugin plugin(pluginObject);
    plugin.deregisterCommand("argsProbe");
    plugin.deregisterCommand("selectProbe");
  }
  MObject pluginObject;
};

// Frame 48 of film is 2 s; in PAL frames, 48 is 1.92 s. A distance in metres, 2.5 m is 250 cm.
TEST_F(SdkCommandTest, MArgListReadsNumbersTimesInTheUiUnitAndFlags) {
  ASSERT_EQ(run("argsProbe -st 48 -by 0.5 3 on 2.5"), "");
  EXPECT_EQ(lastRead.startFlag, 0u);
  EXPECT_EQ(lastRead.missingFlag, MArgList::kInvalidArgIndex);
  EXPECT_EQ(lastRead.seconds, 2.0);
  EXPECT_EQ(lastRead.by, 0.5);
  EXPECT_EQ(lastRead.count, 3);
  EXPECT_TRUE(lastRead.whole);
  EXPECT_EQ(lastRead.centimetres, 2.5);

  ASSERT_EQ(run("currentUnit -linear m; argsProbe -startTime 48 -b 1 2.5 false 2.5"), "");
  ASSERT_TRUE(MTime::setUIUnit(MTime::kPALFrame));
  EXPECT_FALSE(lastRead.countStatus) << "2.5 is no whole number";
  EXPECT_FALSE(lastRead.whole);
  EXPECT_EQ(lastRead.centimetres, 250.0);
  ASSERT_EQ(run("argsProbe -st 48 -by 1 1 yes 0"), "");
  EXPECT_EQ(lastRead.seconds, 1.92);

  EXPECT_EQ(run("argsProbe -st soon -by 1 1 1 0").rfind("status", 0), 0u) << "no time";
  EXPECT_EQ(run("argsProbe -st 1 -by 1x 1 1 0").rfind("status", 0), 0u) << "no number";
}

TEST_F(SdkCommandTest, ASelectionSetThroughMGlobalIsUndoneAndRedone) {
  ASSERT_EQ(run("polyCube -n a; polyCube -n b; select -r a"), "");
  ASSERT_EQ(run("selectProbe b"), "");
  EXPECT_EQ(run("ls -sl"), "b");
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(run("ls -sl"), "a") << "the selection as it was";
  ASSERT_TRUE(host.redo());
  EXPECT_EQ(run("ls -sl"), "b");
  host.scene().faults().inject(vistrel_host::HostOperation::SetActiveSelection);
  EXPECT_EQ(run("selectProbe a").rfind("status", 0), 0u);
  EXPECT_EQ(run("ls -sl"), "b") << "refused: nothing changed";
}

}  // namespace

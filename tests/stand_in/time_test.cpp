// The scene's time as the host documents it: a new scene at frame 1 in film (24 a second), the
// playback range inside the animation range, times typed and answered in the UI unit. The
// expected values are the host's defaults and hand-worked conversions.
#include "stand_in_support.h"

#include <string>

namespace {

using namespace stand_in_test;

class SceneTimeTest : public StandInTest {};

TEST_F(SceneTimeTest, ANewSceneIsAtFrameOneInFilmWithItsRanges) {
  EXPECT_EQ(core().time().uiUnit(), 6) << "MTime::kFilm";
  EXPECT_EQ(run("currentTime -query"), "1");
  EXPECT_EQ(run("playbackOptions -q -min"), "1");
  EXPECT_EQ(run("playbackOptions -q -max"), "24");
  EXPECT_EQ(run("playbackOptions -query -animationStartTime"), "1");
  EXPECT_EQ(run("playbackOptions -q -aet"), "48");
}

TEST_F(SceneTimeTest, CurrentTimeSetsTheFrameAndAnswersIt) {
  EXPECT_EQ(run("currentTime 10"), "10");
  EXPECT_EQ(run("currentTime -q"), "10");
  EXPECT_EQ(run("currentTime -update false 4.5"), "4.5");
  EXPECT_EQ(core().time().current(), 1125.0) << "4.5 film frames of 250 ticks";
  EXPECT_EQ(run("currentTime -10"), "-10") << "a time before zero is a time";

  // Another UI unit reads the same moment in its own frames: film frame 6 is a quarter second,
  // 7.5 NTSC frames.
  ASSERT_EQ(run("currentTime 6"), "6");
  ASSERT_TRUE(core().time().setUiUnit(8));
  EXPECT_EQ(run("currentTime -q"), "7.5");
  EXPECT_FALSE(core().time().setUiUnit(12)) << "the frame rates of 600 on are not modelled";
  EXPECT_FALSE(core().time().setUiUnit(0));
  EXPECT_EQ(core().time().uiUnit(), 8);
}

// The unit users type times in; every time stays where it is: frame 12 of film is half a
// second, 15 NTSC frames, 12.5 PAL frames.
TEST_F(SceneTimeTest, CurrentUnitTimeSetsTheUiUnitAndTimesStay) {
  ASSERT_EQ(run("currentTime 12; playbackOptions -max 48"), "");
  struct Case {
    const char* unit;
    const char* now;
    const char* end;  // of the playback range
  };
  const Case cases[] = {
      {"ntsc", "15", "60"}, {"pal", "12.5", "50"}, {"sec", "0.5", "2"}, {"film", "12", "48"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    ASSERT_EQ(run(std::string("currentUnit -time ") + c.unit), "");
    EXPECT_EQ(run("currentUnit -query -time"), c.unit);
    EXPECT_EQ(run("currentTime -q"), c.now);
    EXPECT_EQ(run("playbackOptions -q -max"), c.end);
  }
  EXPECT_EQ(run("currentUnit -time fortnight"), "status 1: Error: Invalid time unit: fortnight\n");
  EXPECT_EQ(run("currentUnit -q -t"), "film");
  EXPECT_EQ(run("currentUnit -q -l"), "cm") << "the linear unit is its own";
}

TEST_F(SceneTimeTest, PlaybackOptionsSetsTheRangesAndKeepsOneInsideTheOther) {
  struct Case {
    const char* mel;
    const char* ranges;  // min max ast aet after it
    const char* why;
  };
  const Case cases[] = {
      {"playbackOptions -min 5 -max 30", "5 30 1 48", "inside the animation range"},
      {"playbackOptions -max 120", "5 120 1 120", "the animation range widens to hold it"},
      {"playbackOptions -minTime -10", "-10 120 -10 120", "and at its start"},
      {"playbackOptions -ast 0 -aet 50", "0 50 0 50", "a narrower animation range clips it"},
      {"playbackOptions -min 60 -max 40", "0 50 0 50", "refused: start after end"},
      {"playbackOptions -ast 9 -aet 8", "0 50 0 50", "refused: start after end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mel) + ": " + c.why);
    const std::string outcome = run(c.mel);
    EXPECT_EQ(outcome.rfind("status", 0) == 0, std::string(c.why).rfind("refused", 0) == 0)
        << outcome;
    EXPECT_EQ(run("playbackOptions -q -min") + " " + run("playbackOptions -q -max") + " " +
                  run("playbackOptions -q -ast") + " " + run("playbackOptions -q -aet"),
              c.ranges);
  }
  EXPECT_EQ(run("playbackOptions -min 60 -max 40"),
            "status 1: Error: playbackOptions: a range's start is after its end\n");
}

TEST_F(SceneTimeTest, BadTimesAndFlagsAreRefusedWithoutAChange) {
  const char* const refused[] = {"currentTime ten",
                                 "currentTime",
                                 "currentTime 1 2",
                                 "currentTime -q 4",
                                 "playbackOptions -min",
                                 "playbackOptions -q",
                                 "playbackOptions -q -min -max",
                                 "playbackOptions -by 2",
                                 "playbackOptions -min 1x"};
  for (const char* mel : refused) {
    SCOPED_TRACE(mel);
    EXPECT_EQ(run(mel).rfind("status 1: Error: line 1: ", 0), 0u) << run(mel);
    EXPECT_EQ(run("currentTime -q"), "1");
    EXPECT_EQ(run("playbackOptions -q -min"), "1");
  }
}

}  // namespace

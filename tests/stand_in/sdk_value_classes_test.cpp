// The value classes of the stand-in SDK: MTime's units and arithmetic, MFloatPoint, the point and
// float arrays, and MBoundingBox with its empty box. Expected values are worked out by hand from
// the host's documented rules (kFilm 24 frames a second, kNTSCFrame 30, an hour 3600 seconds...).
#include <gtest/gtest.h>
#include <maya/MBoundingBox.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatPointArray.h>
#include <maya/MMatrix.h>
#include <maya/MPointArray.h>
#include <maya/MTime.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Checks value types that need no scene: times, points, their arrays and bounding boxes. An MTime
// is a number with a unit, and its comparisons, arithmetic and setUnit all depend on the
// conversions that the first table checks, so a wrong unit length tends to fail several tests at
// once. The tests of arrays and boxes change one object step by step, so each expected value
// follows from the edits before it. Results that are exact in binary can be compared with
// EXPECT_EQ, while those that may carry rounding use the DOUBLE or FLOAT forms, which allow a few
// units in the last place.
struct ConversionCase {
  const char* what;
  double value;
  MTime::Unit from;
  MTime::Unit to;
  double expected;
};

TEST(MTimeTest, ConvertsBetweenUnits) {
  // The result is the value times the target's rate over the source's: 6 NTSC frames are 6 * 24 /
  // 30 = 4.8 film frames, and an hour is 3600 * 24 = 86400. kUserDef and kInvalid have no length,
  // so converting to or from them gives 0.
  const ConversionCase cases[] = {
    {"24 film frames are a second", 24, MTime::kFilm, MTime::kSeconds, 1},
    {"a second in games", 1, MTime::kSeconds, MTime::kGames, 15},
    {"a second in film", 1, MTime::kSeconds, MTime::kFilm, 24},
    {"a second in PAL frames", 1, MTime::kSeconds, MTime::kPALFrame, 25},
    {"a second in NTSC frames", 1, MTime::kSeconds, MTime::kNTSCFrame, 30},
    {"a second in show scan", 1, MTime::kSeconds, MTime::kShowScan, 48},
    {"a second in PAL fields", 1, MTime::kSeconds, MTime::kPALField, 50},
    {"a second in NTSC fields", 1, MTime::kSeconds, MTime::kNTSCField, 60},
    {"a second in milliseconds", 1, MTime::kSeconds, MTime::kMilliseconds, 1000},
    {"an hour in minutes", 1, MTime::kHours, MTime::kMinutes, 60},
    {"an hour in film frames", 1, MTime::kHours, MTime::kFilm, 86400},
    {"a minute in PAL fields", 1, MTime::kMinutes, MTime::kPALField, 3000},
    {"6 NTSC frames in film (the host's currentUnit example)", 6, MTime::kNTSCFrame, MTime::kFilm,
     4.8},
    {"half a film frame in milliseconds", 0.5, MTime::kFilm, MTime::kMilliseconds, 1000.0 / 48},
    {"negative times convert too", -48, MTime::kShowScan, MTime::kSeconds, -1},
    {"the same unit keeps the value", 1.0 / 3, MTime::kFilm, MTime::kFilm, 1.0 / 3},
#if MAYA_API_VERSION >= 600
    {"a second at 2 a second", 1, MTime::kSeconds, MTime::k2FPS, 2},
    {"3 frames at 3 a second", 3, MTime::k3FPS, MTime::kSeconds, 1},
    {"a second at 75 a second", 1, MTime::kSeconds, MTime::k75FPS, 75},
    {"a second at 375 a second", 1, MTime::kSeconds, MTime::k375FPS, 375},
    {"a film frame at 6000 a second", 1, MTime::kFilm, MTime::k6000FPS, 250},
    {"120 frames at 120 a second in film", 120, MTime::k120FPS, MTime::kFilm, 24},
#endif
    {"no length: user defined", 5, MTime::kFilm, MTime::kUserDef, 0},
    {"no length: invalid", 5, MTime::kInvalid, MTime::kSeconds, 0},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_DOUBLE_EQ(MTime(c.value, c.from).as(c.to), c.expected) << c.what;
  }
}

TEST(MTimeTest, KeepsItsValueBitForBit) {
  // These are values that a detour through another unit could change: a third may round
  // differently, 1e300 may overflow and 5e-324, the smallest double above zero, may vanish. The
  // time must keep the number as it was given.
  const double values[] = {1.0 / 3,     -0.0,   1e300,
                           -123456.789, 5e-324, std::numeric_limits<double>::infinity()};
  for (double v : values) {
    const MTime t(v, MTime::kPALFrame);
    const double back = MTime(t).value();
    // The bytes are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
    EXPECT_EQ(t.unit(), MTime::kPALFrame) << v;
  }
  // A NaN is unequal even to itself, so it is checked with isnan, apart from the loop.
  const MTime notANumber(std::numeric_limits<double>::quiet_NaN(), MTime::kFilm);
  EXPECT_TRUE(std::isnan(notANumber.value()));
}

TEST(MTimeTest, ComparesInACommonUnit) {
  const MTime minute(1, MTime::kMinutes);
  EXPECT_TRUE(MTime(60, MTime::kSeconds) == minute);
  EXPECT_TRUE(minute == MTime(60, MTime::kSeconds));
  EXPECT_TRUE(minute < MTime(1, MTime::kHours));
  EXPECT_TRUE(MTime(24, MTime::kFilm) == MTime(1, MTime::kSeconds));
  EXPECT_TRUE(MTime(25, MTime::kFilm) > MTime(1, MTime::kSeconds));
  EXPECT_TRUE(MTime(25, MTime::kFilm) >= MTime(1, MTime::kSeconds));
  EXPECT_TRUE(MTime(25, MTime::kFilm) != MTime(1, MTime::kSeconds));
  EXPECT_TRUE(MTime(29, MTime::kNTSCFrame) <= MTime(1, MTime::kSeconds));
  // 31 frames at 30 a second are just over one second. Comparing the bare numbers 31 and 1 would
  // get the 29 frame case above wrong.
  EXPECT_FALSE(MTime(31, MTime::kNTSCFrame) <= MTime(1, MTime::kSeconds));
  EXPECT_FALSE(MTime(2, MTime::kFilm) < MTime(2, MTime::kFilm));
}

TEST(MTimeTest, ArithmeticKeepsTheLeftUnit) {
  // The right side is converted first: 12 film frames are half a second, so the sum is 1.5
  // seconds.
  const MTime sum = MTime(1, MTime::kSeconds) + MTime(12, MTime::kFilm);
  EXPECT_EQ(sum.unit(), MTime::kSeconds);
  EXPECT_DOUBLE_EQ(sum.value(), 1.5);
  // A quarter of a second is 6 film frames, and 10 - 6 = 4.
  const MTime difference = MTime(10, MTime::kFilm) - MTime(0.25, MTime::kSeconds);
  EXPECT_EQ(difference.unit(), MTime::kFilm);
  EXPECT_DOUBLE_EQ(difference.value(), 4);

  MTime t(10, MTime::kNTSCFrame);
  EXPECT_DOUBLE_EQ((t + 1).value(), 11) << "a double is in the time's own unit";
  EXPECT_DOUBLE_EQ((t - 2.5).value(), 7.5);
  EXPECT_DOUBLE_EQ((t * 3).value(), 30);
  EXPECT_DOUBLE_EQ((t / 4).value(), 2.5);
  EXPECT_EQ((t * 3).unit(), MTime::kNTSCFrame);
  EXPECT_DOUBLE_EQ((++t).value(), 11);
  // Before this line t is 11. The built-in postfix operator would give 11 here, but this one gives
  // the time after the step, so 12.
  EXPECT_DOUBLE_EQ(t++.value(), 12) << "postfix returns the incremented time by reference";
  EXPECT_DOUBLE_EQ((--t).value(), 11);
  // The second is added as 30 frames, so 11 becomes 41.
  t += MTime(1, MTime::kSeconds);
  EXPECT_DOUBLE_EQ(t.value(), 41);
  // Plain numbers count in NTSC frames: (41 - 1) * 2 / 8 = 10.
  t -= 1;
  t *= 2;
  t /= 8;
  EXPECT_DOUBLE_EQ(t.value(), 10);
  EXPECT_EQ(t.unit(), MTime::kNTSCFrame);
}

TEST(MTimeTest, SetUnitKeepsTheTime) {
  MTime t(48, MTime::kFilm);
  // Changing the unit converts the value, so 48 frames at 24 a second become 2 seconds, the same
  // moment.
  EXPECT_EQ(t.setUnit(MTime::kSeconds), MStatus::kSuccess);
  EXPECT_EQ(t.unit(), MTime::kSeconds);
  EXPECT_DOUBLE_EQ(t.value(), 2);
  // A refused unit must change neither the unit nor the value, as the checks after the two calls
  // show.
  EXPECT_NE(t.setUnit(MTime::kUserDef), MStatus::kSuccess) << "a unit without a length";
  EXPECT_NE(t.setUnit(MTime::kInvalid), MStatus::kSuccess);
  EXPECT_EQ(t.unit(), MTime::kSeconds);
  EXPECT_DOUBLE_EQ(t.value(), 2);
  // setValue replaces the number and keeps the unit: 7.5 seconds are 7.5 * 24 = 180 film frames.
  EXPECT_EQ(t.setValue(7.5), MStatus::kSuccess);
  EXPECT_DOUBLE_EQ(t.as(MTime::kFilm), 180);
}

TEST(MFloatPointTest, ComponentsAndForms) {
  const MFloatPoint origin;
  EXPECT_EQ(origin, MFloatPoint(0, 0, 0, 1));
  EXPECT_EQ(MFloatPoint::origin, MFloatPoint(0, 0, 0, 1));
  EXPECT_EQ(MFloatPoint(1, 2), MFloatPoint(1, 2, 0, 1)) << "z defaults to 0 and w to 1";
  const float values[4] = {1, 2, 3, 4};
  MFloatPoint p(values);
  float out[4] = {0, 0, 0, 0};
  EXPECT_TRUE(p.get(out));
  EXPECT_EQ(out[2], 3);
  EXPECT_EQ(out[3], 4);
  // Both the square and the round brackets give a reference, so the writes change the point
  // itself.
  p[0] = 5;
  p(1) = 6;
  EXPECT_EQ(p, MFloatPoint(5, 6, 3, 4));
  EXPECT_EQ(p * 2, MFloatPoint(10, 12, 6, 4)) << "the scale leaves w";
  EXPECT_EQ(p / 2, MFloatPoint(2.5f, 3, 1.5f, 4));
  EXPECT_NE(p, MFloatPoint(5, 6, 3, 1));

  // With w = 2, cartesianize divides by w and sets it to 1, while rationalize divides and leaves w
  // at 2. homogenize multiplies x, y and z by w, which undoes rationalize. The first two calls
  // work on copies, so each starts from the same point.
  MFloatPoint homogeneous(2, 4, 6, 2);
  EXPECT_EQ(MFloatPoint(homogeneous).cartesianize(), MFloatPoint(1, 2, 3, 1));
  EXPECT_EQ(MFloatPoint(homogeneous).rationalize(), MFloatPoint(1, 2, 3, 2));
  EXPECT_EQ(MFloatPoint(1, 2, 3, 2).homogenize(), MFloatPoint(2, 4, 6, 2));

  // The differences are 3, 4 and 12, and 9 + 16 + 144 = 169, whose root is 13.
  EXPECT_FLOAT_EQ(MFloatPoint(1, 1, 1).distanceTo(MFloatPoint(4, 5, 13)), 13);
  EXPECT_TRUE(MFloatPoint(1, 2, 3).isEquivalent(MFloatPoint(1.05f, 2, 3), 0.1f));
  EXPECT_FALSE(MFloatPoint(1, 2, 3).isEquivalent(MFloatPoint(1.2f, 2, 3), 0.1f));
  // x, y and z agree, but w is compared as well, and 2 against 1 is outside the tolerance.
  EXPECT_FALSE(MFloatPoint(1, 2, 3).isEquivalent(MFloatPoint(1, 2, 3, 2), 0.1f));
  EXPECT_FALSE(MFloatPoint(1, 2, 3).isEquivalent(MFloatPoint(1.0001f, 2, 3)))
      << "the default tolerance is 1e-10";
}

TEST(PointArraysTest, BuildEditAndRead) {
  const double rows[2][4] = {{1, 2, 3, 1}, {4, 5, 6, 2}};
  MPointArray points(rows, 2);
  ASSERT_EQ(points.length(), 2u);
  EXPECT_EQ(points[1], MPoint(4, 5, 6, 2));
  points[0].x = 9;
  EXPECT_EQ(points[0], MPoint(9, 2, 3, 1)) << "operator[] is a reference";
  // The form with two numbers fills in z = 0 and w = 1.
  EXPECT_EQ(points.append(7, 8), MStatus::kSuccess);
  EXPECT_EQ(points[2], MPoint(7, 8, 0, 1));
  EXPECT_EQ(points.set(0, 1, 1), MStatus::kSuccess);
  EXPECT_EQ(points[0], MPoint(1, 1, 0, 1));
  // Three points are held, so index 3 is one past the last and set does not extend the array.
  EXPECT_EQ(points.set(MPoint(1, 1), 3), MStatus::kFailure) << "an index past the end";
  // The new point goes between (1, 1, 0) and (4, 5, 6, 2). Once the first point is removed, the
  // order is (0, 0, 5), (4, 5, 6, 2), (7, 8, 0), which the reads below rely on.
  EXPECT_EQ(points.insert(MPoint(0, 0, 5), 1), MStatus::kSuccess);
  EXPECT_EQ(points.remove(0), MStatus::kSuccess);
  ASSERT_EQ(points.length(), 3u);
  // get writes one row of four for each point, so the target needs as many rows as the length
  // checked above. The doubles are narrowed to float on the way out.
  float read[3][4];
  EXPECT_EQ(points.get(read), MStatus::kSuccess);
  EXPECT_EQ(read[0][2], 5.0f);
  EXPECT_EQ(read[1][3], 2.0f);
  EXPECT_EQ(read[2][1], 8.0f);

  MFloatPointArray grown(3);
  ASSERT_EQ(grown.length(), 3u);
  EXPECT_EQ(grown[2], MFloatPoint(0, 0, 0, 1)) << "the initial value is the origin";
  const float floatRows[1][4] = {{0.5f, 0.25f, 0.125f, 1}};
  MFloatPointArray copied(floatRows, 1);
  // copy takes over the length too, so the three origins give way to one point.
  EXPECT_EQ(grown.copy(copied), MStatus::kSuccess);
  ASSERT_EQ(grown.length(), 1u);
  EXPECT_EQ(grown[0], MFloatPoint(0.5f, 0.25f, 0.125f, 1));
  double doubleElement[4] = {1.5, 2.5, 3.5, 1};
  EXPECT_EQ(grown.set(doubleElement, 0), MStatus::kSuccess);
  EXPECT_EQ(grown[0], MFloatPoint(1.5f, 2.5f, 3.5f, 1));
  EXPECT_EQ(grown.clear(), MStatus::kSuccess);
  EXPECT_EQ(grown.length(), 0u);
}

TEST(MFloatArrayTest, BuildEditAndRead) {
  const double src[3] = {0.1, 2, 3};
  MFloatArray values(src, 3);
  ASSERT_EQ(values.length(), 3u);
  EXPECT_EQ(values[0], 0.1f) << "a double is rounded to the nearest float";
  // The value comes first and the index second, so the last element, 3, becomes 0.5.
  EXPECT_EQ(values.set(0.5, 2), MStatus::kSuccess);
  EXPECT_EQ(values.append(4), MStatus::kSuccess);
  // The append made the length 4, so get needs room for four doubles.
  double out[4];
  EXPECT_EQ(values.get(out), MStatus::kSuccess);
  EXPECT_EQ(out[2], 0.5);
  EXPECT_EQ(out[3], 4.0);
  const MFloatArray filled(2, 1.5f);
  EXPECT_EQ(filled[1], 1.5f);
}

TEST(MBoundingBoxTest, AnEmptyBoxHoldsNoPoint) {
  // The corners of an empty box read as the origin, just as those of a box around the origin
  // would. Only contains tells the two apart here.
  MBoundingBox box;
  EXPECT_FALSE(box.contains(MPoint(0, 0, 0)));
  EXPECT_EQ(box.width(), 0);
  EXPECT_EQ(box.min(), MPoint(0, 0, 0));
  EXPECT_EQ(box.max(), MPoint(0, 0, 0));
  box.expand(MPoint(5, 6, 7));
  EXPECT_EQ(box.min(), MPoint(5, 6, 7)) << "the first point does not take the origin with it";
  EXPECT_EQ(box.max(), MPoint(5, 6, 7));
  EXPECT_TRUE(box.contains(MPoint(5, 6, 7)));
  box.expand(MBoundingBox());
  EXPECT_EQ(box.min(), MPoint(5, 6, 7)) << "an empty box adds nothing";
  MBoundingBox other;
  other.expand(box);
  EXPECT_EQ(other.max(), MPoint(5, 6, 7));
  // A default MMatrix is the identity, so the box must come through unchanged.
  other.transformUsing(MMatrix());
  EXPECT_EQ(other.min(), MPoint(5, 6, 7));
  box.clear();
  EXPECT_FALSE(box.contains(MPoint(5, 6, 7)));
  // Transforming the corners that an empty box reports would turn it into a box around the origin,
  // so it has to be treated apart.
  box.transformUsing(MMatrix());
  EXPECT_FALSE(box.contains(MPoint(0, 0, 0))) << "an empty box stays empty";
}

TEST(MBoundingBoxTest, ExtentsContainsAndTransform) {
  // The two corners may be given in any order and are sorted on each axis, so x runs from 0 to 4,
  // y from -1 to 1 and z from -2 to 2.
  MBoundingBox box(MPoint(4, -1, 2), MPoint(0, 1, -2));
  EXPECT_EQ(box.min(), MPoint(0, -1, -2));
  EXPECT_EQ(box.width(), 4);
  EXPECT_EQ(box.height(), 2);
  EXPECT_EQ(box.depth(), 4);
  EXPECT_EQ(box.center(), MPoint(2, 0, 0));
  EXPECT_TRUE(box.contains(MPoint(4, 1, 2))) << "a corner is inside";
  EXPECT_FALSE(box.contains(MPoint(4.001, 0, 0)));
  box.expand(MPoint(-3, 0, 0));
  EXPECT_EQ(box.min(), MPoint(-3, -1, -2));
  // Only z = 9 lies beyond the present box, so the maximum x and y stay at 4 and 1.
  box.expand(MBoundingBox(MPoint(0, 0, 0), MPoint(1, 1, 9)));
  EXPECT_EQ(box.max(), MPoint(4, 1, 9));

  // A quarter turn about z (x goes to y) then a move by (10, 20, 30), for row vectors.
  const double turnAndMove[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {10, 20, 30, 1}};
  // The matrix takes (x, y, z) to (10 - y, 20 + x, 30 + z). With y from 0 to 1 the new x runs from
  // 9 to 10, so the old minimum corner does not become the new one and the results must be sorted
  // again.
  MBoundingBox moved(MPoint(0, 0, 0), MPoint(2, 1, 1));
  moved.transformUsing(MMatrix(turnAndMove));
  EXPECT_EQ(moved.min(), MPoint(9, 20, 30));
  EXPECT_EQ(moved.max(), MPoint(10, 22, 31));
  // A box turned by 45 degrees grows to hold its corners.
  const double h = std::sqrt(0.5);
  const double eighth[4][4] = {{h, h, 0, 0}, {-h, h, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  // The corners (-1, -1) and (1, 1) land at x = 0, so a box made from those two alone would have
  // no width. The other two reach x = -1.414 and 1.414, which gives the width of twice the root of
  // 2.
  MBoundingBox square(MPoint(-1, -1, 0), MPoint(1, 1, 0));
  square.transformUsing(MMatrix(eighth));
  EXPECT_DOUBLE_EQ(square.width(), 2 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(square.max().y, std::sqrt(2.0));
}

}  // namespace

// What MString, MStringArray and MIntArray do with their contents: joining, searching, cutting,
// case and numbers, and the arrays' edits. Expected texts and values are written out by hand.
#include <gtest/gtest.h>
#include <maya/MIntArray.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the SDK's string and its two arrays with tables of small cases whose results are written
// out beforehand. A case that changes something holds the edit as a lambda, and the loop gives
// each row a fresh value, so no row depends on another. SCOPED_TRACE names the row that failed.
// The two contentsOf overloads turn an array into a std::vector, so that one comparison covers its
// length, order and elements. The edit tables compare the contents after refused edits too, since
// those must leave the array as it was.
std::vector<std::string> contentsOf(const MStringArray& array) {
  std::vector<std::string> contents;
  for (unsigned i = 0; i < array.length(); ++i) {
    contents.push_back(array[i].asChar());
  }
  return contents;
}

// The operators under test take different operand types, so each row carries a lambda. Its deduced
// return type drops the reference that += gives, so the result is copied out before the local
// string is destroyed.
struct JoinCase {
  const char* what;
  std::function<MString()> make;
  const char* expected;
};

TEST(MStringOperationsTest, JoinsTextsAndNumbers) {
  const MString ab("ab");
  const JoinCase cases[] = {
    {"+= MString",
     [&] {
       MString s("x");
       return s += ab;
     },
     "xab"},
    {"+= text",
     [] {
       MString s("x");
       return s += "yz";
     },
     "xyz"},
    {"+= null text",
     [] {
       MString s("x");
       // The cast selects the text overload. A null text adds nothing and leaves the string as it
       // was.
       return s += static_cast<const char*>(nullptr);
     },
     "x"},
    {"+= itself",
     [] {
       MString s("ab");
       // The operand is the string being changed, so its text must be read in full before the
       // storage is replaced or overwritten.
       return s += s;
     },
     "abab"},
    {"+= onto the empty string",
     [] {
       MString s;
       return s += "q";
     },
     "q"},
    {"+= int",
     [] {
       MString s("n");
       return s += -45;
     },
     "n-45"},
    {"+= zero",
     [] {
       MString s("n");
       // A literal 0 could also be a null pointer, but the int overload is the exact match, so a
       // digit is added and not an empty text.
       return s += 0;
     },
     "n0"},
    {"+= the least int",
     [] {
       MString s("n");
       // The least int has no positive counterpart in an int, so a conversion that first negates
       // the number would overflow.
       return s += INT_MIN;
     },
     "n-2147483648"},
    {"+= double",
     [] {
       MString s("d");
       return s += 0.5;
     },
     "d0.5"},
    {"+= double, 17 digits",
     [] {
       MString s("d");
       // 0.1 has no exact binary form, and 17 significant digits, enough to read the same double
       // back, show the difference. 0.5 is exact, and its trailing zeros are not written.
       return s += 0.1;
     },
     "d0.10000000000000001"},
    {"+ MString", [&] { return MString("x") + ab; }, "xab"},
    {"+ text", [] { return MString("x") + "y"; }, "xy"},
    {"+ double", [] { return MString("x") + 2.0; }, "x2"},
    {"text + MString", [&] { return "pre" + ab; }, "preab"},
#if MAYA_API_VERSION >= 650
    {"+= unsigned",
     [] {
       MString s("u");
       // This is the largest 32-bit unsigned value. Passed on as an int it would come out as -1.
       return s += 4294967295u;
     },
     "u4294967295"},
    {"+= float",
     [] {
       MString s("f");
       return s += 0.25f;
     },
     "f0.25"},
#endif
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.what);
    const MString result = c.make();
    EXPECT_STREQ(result.asChar(), c.expected);
    // The length counts characters without the closing NUL, as std::string's size does.
    EXPECT_EQ(result.length(), std::string(c.expected).size());
  }
}

TEST(MStringOperationsTest, PlusLeavesItsOperandAlone) {
  const MString left("left");
  // The left operand is const and + gives a new string, so only sum holds the joined text.
  const MString sum = left + "right";
  EXPECT_STREQ(left.asChar(), "left");
  EXPECT_STREQ(sum.asChar(), "leftright");
}

TEST(MStringOperationsTest, FindsACharacterFromEitherEnd) {
  // Both searches give an index from 0, or -1 when the character is not there. In a.b.c the dots
  // are at 1 and 3, so index gives 1 and rindex 3. Looking for NUL gives -1, because the
  // terminator is not part of the text; strchr would find it.
  struct Case {
    const char* text;
    char c;
    int first;
    int last;
  } const cases[] = {
      {"a.b.c", '.', 1, 3}, {"abc", 'a', 0, 0}, {"abc", 'c', 2, 2},
      {"abc", 'z', -1, -1}, {"", 'a', -1, -1},  {"abc", '\0', -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "' '" + c.c + "'");
    EXPECT_EQ(MString(c.text).index(c.c), c.first);
    EXPECT_EQ(MString(c.text).rindex(c.c), c.last);
  }
}

TEST(MStringOperationsTest, SubstringIncludesBothEnds) {
  // The end is the index of the last character taken, not a length: 1 to 3 of abcdef is bcd, three
  // characters. Ends outside the text are pulled in, so 4 to 99 becomes 4 to 5. A start after the
  // end or past the last character gives the empty string.
  struct Case {
    const char* text;
    int start;
    int end;
    const char* expected;
  } const cases[] = {
      {"abcdef", 1, 3, "bcd"}, {"abcdef", 0, 0, "a"}, {"abcdef", 0, 5, "abcdef"},
      {"abcdef", 4, 99, "ef"},  // an end past the text stops at its last character
      {"abcdef", -3, 1, "ab"},  // a start before it, at its first
      {"abcdef", 3, 2, ""},    {"abcdef", 6, 9, ""},  {"", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.start) + ".." +
                 std::to_string(c.end));
    EXPECT_STREQ(MString(c.text).substring(c.start, c.end).asChar(), c.expected);
  }
}

TEST(MStringOperationsTest, SplitKeepsTheNonEmptyPiecesOnly) {
  // Separators at the ends or next to each other give no piece: ,a,,bc, yields a and bc. The index
  // of a piece therefore does not tell which field of the text it came from.
  struct Case {
    const char* text;
    char separator;
    std::vector<std::string> expected;
  } const cases[] = {
      {"a,b,c", ',', {"a", "b", "c"}},
      {",a,,bc,", ',', {"a", "bc"}},
      {"a b", ',', {"a b"}},
      {"", ',', {}},
      {",,,", ',', {}},
      {"camera1|cameraShape1", '|', {"camera1", "cameraShape1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MStringArray pieces;
    // An element that is already there shows that split replaces the array's contents and does not
    // add to them. For a text with no pieces the call still succeeds and the array ends up empty.
    pieces.append("left over");
    EXPECT_EQ(MString(c.text).split(c.separator, pieces), MStatus::kSuccess);
    EXPECT_EQ(contentsOf(pieces), c.expected);
  }
}

TEST(MStringOperationsTest, ChangesCaseInPlace) {
  MString s("Camera_1 Shape");
  // Comparing addresses shows that the call returns the string itself, changed in place, and not a
  // copy. Digits, the underscore and the space stay as they are.
  EXPECT_EQ(&s.toUpperCase(), &s);
  EXPECT_STREQ(s.asChar(), "CAMERA_1 SHAPE");
  EXPECT_EQ(&s.toLowerCase(), &s);
  EXPECT_STREQ(s.asChar(), "camera_1 shape");
  MString empty;
  // The empty string has no character to change and must come back empty.
  EXPECT_STREQ(empty.toUpperCase().asChar(), "");
}

TEST(MStringOperationsTest, ReadsNumbersOnlyFromAWholeNumberText) {
  // Whether the text is each kind of number, and its value as an int and as a double (0 when
  // it is not one).
  struct Case {
    // The whole text must be a number: a space on either side, letters after the digits or an
    // exponent without digits refuse it for all the kinds.
    const char* text;
    // The integer kinds differ by range: up to 32767 for a short, 2147483647 for an int and
    // 4294967295 for an unsigned. An unsigned takes no sign at all, so even +3 is refused. A point
    // or an exponent rules out the integer kinds although the value is whole, as in 5. and 1E3.
    bool isShort, isInt, isUnsigned, isFloat, isDouble;
    // A text outside the int range gives 0 and is not cut to the nearest int: 2147483648 is a
    // valid unsigned, but its asInt is 0.
    int asInt;
    double asDouble;
  } const cases[] = {
      {"42", true, true, true, true, true, 42, 42.0},
      {"-7", true, true, false, true, true, -7, -7.0},
      {"+3", true, true, false, true, true, 3, 3.0},
      {"32767", true, true, true, true, true, 32767, 32767.0},
      {"32768", false, true, true, true, true, 32768, 32768.0},
      {"2147483647", false, true, true, true, true, INT_MAX, 2147483647.0},
      {"-2147483648", false, true, false, true, true, INT_MIN, -2147483648.0},
      {"2147483648", false, false, true, true, true, 0, 2147483648.0},
      {"4294967296", false, false, false, true, true, 0, 4294967296.0},
      {"1.5", false, false, false, true, true, 0, 1.5},
      {"-0.25e-2", false, false, false, true, true, 0, -0.0025},
      {"1E3", false, false, false, true, true, 0, 1000.0},
      {".5", false, false, false, true, true, 0, 0.5},
      {"5.", false, false, false, true, true, 0, 5.0},
      {"0.1", false, false, false, true, true, 0, 0.1},
      {"0.10000000000000001", false, false, false, true, true, 0, 0.1},
      {"1e39", false, false, false, false, true, 0, 1e39},   // beyond a float
      {"1e400", false, false, false, false, false, 0, 0.0},  // beyond a double
      {"", false, false, false, false, false, 0, 0.0},
      {" 1", false, false, false, false, false, 0, 0.0},
      {"1 ", false, false, false, false, false, 0, 0.0},
      {"12abc", false, false, false, false, false, 0, 0.0},
      {"-", false, false, false, false, false, 0, 0.0},
      {".", false, false, false, false, false, 0, 0.0},
      {"1e", false, false, false, false, false, 0, 0.0},
      {"e5", false, false, false, false, false, 0, 0.0},
      {"inf", false, false, false, false, false, 0, 0.0},
      {"0x10", false, false, false, false, false, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    const MString s(c.text);
    EXPECT_EQ(s.isShort(), c.isShort);
    EXPECT_EQ(s.isInt(), c.isInt);
    EXPECT_EQ(s.isUnsigned(), c.isUnsigned);
    EXPECT_EQ(s.isFloat(), c.isFloat);
    EXPECT_EQ(s.isDouble(), c.isDouble);
    EXPECT_EQ(s.asInt(), c.asInt);
    // The doubles are compared exactly, since reading a text must give the same double as the
    // compiler's literal. 0.1 and 0.10000000000000001 are the same double.
    EXPECT_EQ(s.asDouble(), c.asDouble);
    // The short's value follows from the row: 32767 reads as itself, while 32768 is an int but no
    // short and gives 0.
    EXPECT_EQ(s.asShort(), c.isShort ? c.asInt : 0);
    // A float is the double rounded to the nearest float. 1e39 is too large for one and gives 0,
    // not infinity.
    EXPECT_EQ(s.asFloat(), c.isFloat ? static_cast<float>(c.asDouble) : 0.0f);
  }
  // The table's int column cannot hold the upper half of the unsigned range, so its largest value
  // and the one just beyond, which gives 0, are checked here.
  EXPECT_EQ(MString("4294967295").asUnsigned(), 4294967295u);
  EXPECT_EQ(MString("4294967296").asUnsigned(), 0u);
}

TEST(MStringOperationsTest, SetAndClear) {
  MString s("old");
  EXPECT_EQ(s.set("new"), MStatus::kSuccess);
  EXPECT_STREQ(s.asChar(), "new");
  // The length limits how much is taken: the first 3 of the 6 characters.
  EXPECT_EQ(s.set("abcdef", 3), MStatus::kSuccess);
  EXPECT_STREQ(s.asChar(), "abc");
  EXPECT_EQ(s.set(2.5), MStatus::kSuccess);
  EXPECT_STREQ(s.asChar(), "2.5");
  s.clear();
  EXPECT_STREQ(s.asChar(), "");
  EXPECT_EQ(s.length(), 0u);
  // Clearing a string that is already empty must leave it empty and usable.
  s.clear();
  EXPECT_TRUE(s == "");
}

// One edit of an array, the status it must return and the whole contents it must leave, which for
// a refused edit are the starting ones.
struct ArrayCase {
  const char* what;
  std::function<MStatus(MStringArray&)> edit;
  MStatus::MStatusCode status;
  std::vector<std::string> expected;
};

// Each edit starts from the array a, b, c.
TEST(MStringArrayTest, EditsInPlace) {
  // With three elements, insert takes an index from 0 to 3, where 3 appends, while remove and set
  // stop at 2; an index beyond gives kFailure. When the array's own a[2] is inserted at 0, its
  // text must be taken before the elements shift, since afterwards a[2] is b and not c.
  const ArrayCase cases[] = {
      {"append",
       [](MStringArray& a) { return a.append("d"); },
       MStatus::kSuccess,
       {"a", "b", "c", "d"}},
      {"insert first",
       [](MStringArray& a) { return a.insert("z", 0); },
       MStatus::kSuccess,
       {"z", "a", "b", "c"}},
      {"insert inside",
       [](MStringArray& a) { return a.insert("z", 2); },
       MStatus::kSuccess,
       {"a", "b", "z", "c"}},
      {"insert at the length",
       [](MStringArray& a) { return a.insert("z", 3); },
       MStatus::kSuccess,
       {"a", "b", "c", "z"}},
      {"insert past the length",
       [](MStringArray& a) { return a.insert("z", 4); },
       MStatus::kFailure,
       {"a", "b", "c"}},
      {"insert its own element",
       [](MStringArray& a) { return a.insert(a[2], 0); },
       MStatus::kSuccess,
       {"c", "a", "b", "c"}},
      {"remove first", [](MStringArray& a) { return a.remove(0); }, MStatus::kSuccess, {"b", "c"}},
      {"remove last", [](MStringArray& a) { return a.remove(2); }, MStatus::kSuccess, {"a", "b"}},
      {"remove past the end",
       [](MStringArray& a) { return a.remove(3); },
       MStatus::kFailure,
       {"a", "b", "c"}},
      {"set",
       [](MStringArray& a) { return a.set(MString("y"), 1); },
       MStatus::kSuccess,
       {"a", "y", "c"}},
      {"set from a char*",
       [](MStringArray& a) {
         // The buffer is gone when the lambda returns and the contents are compared after that, so
         // the array must have copied the text.
         char text[] = "w";
         return a.set(text, 2);
       },
       MStatus::kSuccess,
       {"a", "b", "w"}},
      {"set past the end",
       [](MStringArray& a) { return a.set(MString("y"), 3); },
       MStatus::kFailure,
       {"a", "b", "c"}},
      {"grow",
       [](MStringArray& a) { return a.setLength(5); },
       MStatus::kSuccess,
       {"a", "b", "c", "", ""}},
      {"shrink", [](MStringArray& a) { return a.setLength(1); }, MStatus::kSuccess, {"a"}},
      {"shrink, then grow: the cut elements come back empty",
       [](MStringArray& a) {
         // Shrinking must drop b and c for good. If only the length changed, growing again would
         // bring them back.
         a.setLength(1);
         return a.setLength(3);
       },
       MStatus::kSuccess,
       {"a", "", ""}},
      {"clear", [](MStringArray& a) { return a.clear(); }, MStatus::kSuccess, {}},
      {"the element by reference",
       [](MStringArray& a) {
         // Indexing gives a reference, so the change lands in the array itself. It has no status
         // to report, and the lambda supplies success.
         a[1] += "!";
         return MStatus(MStatus::kSuccess);
       },
       MStatus::kSuccess,
       {"a", "b!", "c"}},
  };
  for (const ArrayCase& c : cases) {
    SCOPED_TRACE(c.what);
    const char* start[] = {"a", "b", "c"};
    // Each row gets a new array, so the edits do not add up from row to row.
    MStringArray array(start, 3);
    EXPECT_EQ(c.edit(array).statusCode(), c.status);
    EXPECT_EQ(contentsOf(array), c.expected);
  }
}

TEST(MStringArrayTest, ConstructsCopiesAndAssigns) {
  const MString texts[] = {"x", "y"};
  EXPECT_EQ(contentsOf(MStringArray(texts, 2)), (std::vector<std::string>{"x", "y"}));
  // This form takes a count and the value that fills it. A count of 0, as below, gives an empty
  // array whatever the value.
  EXPECT_EQ(contentsOf(MStringArray(3, "v")), (std::vector<std::string>{"v", "v", "v"}));
  EXPECT_EQ(MStringArray().length(), 0u);
  EXPECT_EQ(MStringArray(0, "v").length(), 0u);

  MStringArray original(texts, 2);
  MStringArray copy(original);
  // One edit changes the copy's length and the next an element it took from the original. The
  // original must show neither.
  copy.append("z");
  copy[0] = "changed";
  EXPECT_EQ(contentsOf(original), (std::vector<std::string>{"x", "y"}));

  original = copy;
  EXPECT_EQ(contentsOf(original), (std::vector<std::string>{"changed", "y", "z"}));
  const MStringArray& self = original;
  // The reference names the same array, so this assigns it to itself. An assignment that released
  // its own storage before copying would lose the contents.
  original = self;
  EXPECT_EQ(contentsOf(original), (std::vector<std::string>{"changed", "y", "z"}));
  original = MStringArray();
  EXPECT_EQ(original.length(), 0u);

  // get writes as many strings as the array holds, so the caller needs room for all three.
  MString out[3];
  EXPECT_EQ(copy.get(out), MStatus::kSuccess);
  EXPECT_STREQ(out[2].asChar(), "z");
  EXPECT_EQ(copy.get(static_cast<MString*>(nullptr)), MStatus::kFailure);
}

// Appending an element of the array itself while the array grows: the element is read before
// the storage it is in moves.
TEST(MStringArrayTest, GrowsFarWithItsOwnElements) {
  MStringArray array;
  array.append("seed");
  // Each step appends the element added just before it, so a wrong read at one growth would be
  // carried into all the later elements and found by the loop below.
  for (int i = 1; i < 1000; ++i) {
    ASSERT_EQ(array.append(array[static_cast<unsigned>(i - 1)]), MStatus::kSuccess) << i;
  }
  ASSERT_EQ(array.length(), 1000u);
  for (unsigned i = 0; i < array.length(); ++i) {
    ASSERT_STREQ(array[i].asChar(), "seed") << i;
  }
}

std::vector<int> contentsOf(const MIntArray& array) {
  std::vector<int> contents;
  for (unsigned i = 0; i < array.length(); ++i) {
    contents.push_back(array[i]);
  }
  return contents;
}

// The counterpart of ArrayCase for whole numbers, where an element created by growing is 0 and not
// an empty text.
struct IntArrayCase {
  const char* what;
  std::function<MStatus(MIntArray&)> edit;
  MStatus::MStatusCode status;
  std::vector<int> expected;
};

// The same storage as MStringArray's; each edit starts from 10, 20, 30.
TEST(MIntArrayTest, EditsInPlace) {
  // The index limits are those of the string array. copy replaces the contents and the length, so
  // three elements become the two fives. Copying an array onto itself must keep it, which rules
  // out clearing the target first.
  const IntArrayCase cases[] = {
      {"append", [](MIntArray& a) { return a.append(40); }, MStatus::kSuccess, {10, 20, 30, 40}},
      {"insert inside",
       [](MIntArray& a) { return a.insert(-1, 1); },
       MStatus::kSuccess,
       {10, -1, 20, 30}},
      {"insert past the length",
       [](MIntArray& a) { return a.insert(-1, 4); },
       MStatus::kFailure,
       {10, 20, 30}},
      {"insert its own element",
       [](MIntArray& a) { return a.insert(a[2], 0); },
       MStatus::kSuccess,
       {30, 10, 20, 30}},
      {"remove inside", [](MIntArray& a) { return a.remove(1); }, MStatus::kSuccess, {10, 30}},
      {"remove past the end",
       [](MIntArray& a) { return a.remove(3); },
       MStatus::kFailure,
       {10, 20, 30}},
      {"set", [](MIntArray& a) { return a.set(7, 0); }, MStatus::kSuccess, {7, 20, 30}},
      {"set past the end",
       [](MIntArray& a) { return a.set(7, 3); },
       MStatus::kFailure,
       {10, 20, 30}},
      {"shrink, then grow: blanks come back as 0",
       [](MIntArray& a) {
         a.setLength(1);
         return a.setLength(3);
       },
       MStatus::kSuccess,
       {10, 0, 0}},
      {"copy", [](MIntArray& a) { return a.copy(MIntArray(2, 5)); }, MStatus::kSuccess, {5, 5}},
      {"copy itself", [](MIntArray& a) { return a.copy(a); }, MStatus::kSuccess, {10, 20, 30}},
      {"clear", [](MIntArray& a) { return a.clear(); }, MStatus::kSuccess, {}},
  };
  for (const IntArrayCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int start[] = {10, 20, 30};
    MIntArray array(start, 3);
    EXPECT_EQ(c.edit(array).statusCode(), c.status);
    EXPECT_EQ(contentsOf(array), c.expected);
  }
}

TEST(MIntArrayTest, ConstructsCopiesAndGets) {
  // A single number is the length, so this is three zeros and not one element holding 3. With a
  // second number, as below, that is the fill value.
  EXPECT_EQ(contentsOf(MIntArray(3)), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(contentsOf(MIntArray(2, -4)), (std::vector<int>{-4, -4}));
  const int values[] = {1, 2};
  MIntArray original(values, 2);
  MIntArray copy(original);
  // The copy has its own storage: writing 9 into it leaves the original at 1 until the assignment
  // below.
  copy[0] = 9;
  EXPECT_EQ(contentsOf(original), (std::vector<int>{1, 2}));
  original = copy;
  EXPECT_EQ(contentsOf(original), (std::vector<int>{9, 2}));
  int out[2] = {0, 0};
  EXPECT_EQ(original.get(out), MStatus::kSuccess);
  EXPECT_EQ(out[0], 9);
  EXPECT_EQ(out[1], 2);
  // A null target is refused with a status and nothing is written.
  EXPECT_EQ(original.get(nullptr), MStatus::kFailure);
}

}  // namespace

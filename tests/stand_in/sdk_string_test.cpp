// MString holds its text in the host's storage; every way of making or changing one must keep
// the text intact, whatever its length (the sanitize build also checks that no storage is lost or
// freed twice).
#include <gtest/gtest.h>
#include <maya/MString.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const std::string kTexts[] = {
    "",
    "cm",
    "horizontalFilmAperture",
    std::string(31, 'a'),  // the longest text kept inside
    std::string(32, 'b'),  // the shortest kept on the heap
    std::string(200, 'c'),
};

TEST(MStringTest, KeepsTheTextThroughEveryCopyAndAssignment) {
  for (const std::string& first : kTexts) {
    for (const std::string& second : kTexts) {
      SCOPED_TRACE("'" + first + "' then '" + second + "'");
      MString s(first.c_str());
      EXPECT_EQ(s.asChar(), first);
      EXPECT_EQ(s.length(), first.size());

      MString copy(s);
      s = second.c_str();
      EXPECT_EQ(copy.asChar(), first);
      EXPECT_EQ(s.asChar(), second);

      copy = s;
      EXPECT_EQ(copy.asChar(), second);
      EXPECT_TRUE(copy == s);
      EXPECT_EQ(copy != first.c_str(), first != second);

      const MString& self = copy;
      copy = self;
      EXPECT_EQ(copy.asChar(), second);
      copy = copy.asChar();
      EXPECT_EQ(copy.asChar(), second);
    }
  }
}

TEST(MStringTest, NullIsTheEmptyText) {
  MString s(static_cast<const char*>(nullptr));
  EXPECT_STREQ(s.asChar(), "");
  s = "x";
  s = static_cast<const char*>(nullptr);
  EXPECT_EQ(s.length(), 0u);
  EXPECT_TRUE(MString() == "");
}

// A length says how much to take: the characters need no NUL after them, and one before the
// length ends the text. The buffers are exactly as long as the length, so reading past it is
// caught by the sanitize build.
TEST(MStringTest, TakesAtMostTheGivenLengthOfAnUnterminatedText) {
  struct Case {
    const char* text;
    int length;
    const char* expected;
  };
  const Case cases[] = {
      {"abc", 3, "abc"},
      {"abcdef", 4, "abcd"},
      {"ab\0cd", 5, "ab"},
      {"x", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::unique_ptr<char[]> exact(new char[c.length > 0 ? c.length : 1]);
    std::memcpy(exact.get(), c.text, static_cast<std::size_t>(c.length));
    EXPECT_STREQ(MString(exact.get(), c.length).asChar(), c.expected);
  }
}

}  // namespace

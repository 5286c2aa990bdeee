/*
 * Checks conversion between Latin-1 byte strings and UTF-16 or UTF-8. Code points up to U+00FF
 * become their one byte, anything higher or malformed becomes '?', and all 256 byte values survive
 * a round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "halloffame/latin1_text.h"

namespace koldrix {
namespace {

TEST(Latin1TextTest, KeepsLatin1AndMarksTheRest) {
  EXPECT_EQ(Latin1FromUtf16(u"Zo\u00EB \u00C5se"), "Zo\xEB \xC5se");
  EXPECT_EQ(Latin1FromUtf16(u"\u20AC5 \U0001F600!"), "?5 ?!") << "a surrogate pair is one character";
  // Unpaired surrogates, whether a lone high unit or a lone low unit, each give their own '?'.
  EXPECT_EQ(Latin1FromUtf16(std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)}), "a?b?");

  EXPECT_EQ(Latin1FromUtf8("Zo\xC3\xAB \xC3\x85se"), "Zo\xEB \xC5se");
  EXPECT_EQ(Latin1FromUtf8("\xE2\x82\xAC" "5 \xF0\x9F\x98\x80!"), "?5 ?!");
}

TEST(Latin1TextTest, MalformedUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Latin1FromUtf8("a\x80" "b"), "a?b");             // stray continuation
  EXPECT_EQ(Latin1FromUtf8("a\xC3"), "a?");                   // cut off at the end
  EXPECT_EQ(Latin1FromUtf8("\xC3" "b"), "?b");                // lead without continuation
  // The two-byte overlong form gives one '?' per byte, while the three-byte overlong form below is
  // consumed as a single '?'.
  EXPECT_EQ(Latin1FromUtf8("\xC0\x80"), "??");                // overlong NUL
  EXPECT_EQ(Latin1FromUtf8("\xE0\x80\x81"), "?");             // overlong three-byte form
  EXPECT_EQ(Latin1FromUtf8("\xFF\xFE"), "??");
}

TEST(Latin1TextTest, EveryLatin1CharacterRoundTrips) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(Latin1FromUtf16(Utf16FromLatin1(all)), all);
  EXPECT_EQ(Latin1FromUtf8(Utf8FromLatin1(all)), all);
}

}  // namespace
}  // namespace koldrix

/*
 * Tests the help-line scheme: each clear byte is stored as two characters, holding the low and
 * high 7 bits of a 14-bit word raised by HelpCharOffset, and UnscrambleLine maps word bits to
 * character bits through HelpBitTable. The tests check single word bits against that table, odd
 * stored lengths, exact round trips of random texts and of every byte value, that HelpNoise varies
 * the stored pairs, and that equal seeds give equal output.
 */
#include "help/help_scheme.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace koldrix {
namespace {

// Bits 0 to 6 go into the first character and bits 7 to 13 into the second; for example, word 1 <<
// 8 gives HelpCharOffset then HelpCharOffset + 2.
std::string StoredPair(unsigned word) {
  return {static_cast<char>((word & 0x7Fu) + HelpCharOffset),
          static_cast<char>((word >> 7) + HelpCharOffset)};
}

// Checked against the steps themselves, not against ScrambleLine: a word with one
// bit set gives the character bit that the table assigns to it, or nothing.
TEST(HelpScheme, EachWordBitGivesTheCharacterBitTheTableNames) {
  for (unsigned bit = 0; bit < 14; ++bit) {
    unsigned expected = 0;
    for (unsigned k = 0; k < 8; ++k) {
      // A word bit that the table gives to no character bit leaves expected at 0.
      if (HelpBitTable[k] == bit) expected = 1u << k;
    }
    const std::string clear = UnscrambleLine(StoredPair(1u << bit));
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(clear[0]), expected) << "word bit " << bit;
  }
}

TEST(HelpScheme, AnOddLastStoredCharacterIsIgnored) {
  HelpNoise noise(7);
  const std::string stored = ScrambleLine("Ab", noise);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {stored.substr(0, 1), ""},
      {stored.substr(0, 3), "A"},
      {stored + stored.substr(0, 1), "Ab"},
  };
  for (const auto& [in, expected] : cases) {
    EXPECT_EQ(UnscrambleLine(in), expected) << "stored length " << in.size();
  }
}

TEST(HelpScheme, RandomTextsOfEveryCharacterComeBackExactly) {
  std::vector<std::string> texts;
  std::string everyByte;
  for (int c = 0; c < 256; ++c) everyByte.push_back(static_cast<char>(c));
  texts.push_back(everyByte);
  // The empty text must also store as empty and come back empty.
  texts.emplace_back();
  HelpNoise pick(12345);
  for (int i = 0; i < 200; ++i) {
    // Random lengths from 0 to 89.
    std::string text(pick.Next() % 90, '\0');
    for (char& ch : text) ch = static_cast<char>(pick.Next() & 0xFF);
    texts.push_back(text);
  }

  HelpNoise noise(99);
  for (const std::string& text : texts) {
    const std::string stored = ScrambleLine(text, noise);
    ASSERT_EQ(stored.size(), 2 * text.size());
    for (const char ch : stored) {
      const unsigned code = static_cast<unsigned char>(ch);
      ASSERT_GE(code, HelpCharOffset);
      ASSERT_LE(code, HelpCharOffset + 127u);
    }
    EXPECT_EQ(UnscrambleLine(stored), text);
  }
}

TEST(HelpScheme, TheFreeBitsVarySoEqualCharactersAreStoredDifferently) {
  HelpNoise noise;
  const std::string stored = ScrambleLine(std::string(32, 'e'), noise);
  std::set<std::string> pairs;
  for (std::size_t i = 0; i < stored.size(); i += 2) pairs.insert(stored.substr(i, 2));
  // More than 16 different pairs among 32 equal characters shows that a character's stored pair is
  // not fixed.
  EXPECT_GT(pairs.size(), 16u);
}

TEST(HelpScheme, TheSameSeedGivesTheSameStoredForm) {
  // Two default-seeded generators make the stored form reproducible.
  HelpNoise a, b;
  EXPECT_EQ(ScrambleLine("vier op een rij", a), ScrambleLine("vier op een rij", b));
}

}  // namespace
}  // namespace koldrix

/*
 * Tests PlaceHofEntry, which inserts a winner into one page of a HofTable and returns its rank,
 * and HallOfFame::InsertEntry, which builds that winner from the game, the calendar and a name.
 * Beyond comparing each page's levels and moves, the parameterised body checks several more
 * things: check values still verify, no winner sits below an empty place, every other rank holds
 * an entry from before byte for byte, and other pages stay unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "halloffame/check.h"
#include "halloffame/placing.h"
#include "fakes.h"
#include "samples.h"

namespace koldrix::testing {
namespace {

using LevelMoves = std::pair<int, int>;

// Ranks order by higher level first, then by fewer moves, as the cases below show.
struct PlacingCase {
  const char* what;
  std::vector<LevelMoves> page;  // ranks 1.. before the new entry
  LevelMoves added;
  int expectedRank;
  std::vector<LevelMoves> after;  // ranks 1..10 afterwards; (0, 0) for empty
  std::vector<int> nameless = {};  // ranks of `page` whose place has no name
};

class PlacingTest : public ::testing::TestWithParam<PlacingCase> {};

// Reads level and moves of every rank on one page, empty places included, so one comparison covers
// the whole page.
std::vector<LevelMoves> Ranks(const HofTable& table, int page) {
  std::vector<LevelMoves> ranks;
  for (int rank = 1; rank <= kHofRanks; ++rank) ranks.emplace_back(table.At(page, rank).Level, table.At(page, rank).Moves);
  return ranks;
}

// Wraps one entry as the first place of a default table, so FileBytes can compare two entries on
// all their stored bytes, including name, date and check value.
HofTable OnlyEntry(const HofEntry& entry) {
  HofTable table;
  table.Entry(1) = entry;
  return table;
}

// Fills a case's expected ranks out to kHofRanks with (0, 0), the level and moves of an empty
// place.
std::vector<LevelMoves> Padded(std::vector<LevelMoves> ranks) {
  ranks.resize(kHofRanks, {0, 0});
  return ranks;
}

TEST_P(PlacingTest, PutsTheWinnerAtItsRankAndMovesTheRestWhole) {
  const PlacingCase& c = GetParam();
  const int page = 4;
  HofTable table;
  for (size_t i = 0; i < c.page.size(); ++i) {
    HofEntry& entry = table.At(page, static_cast<int>(i) + 1);
    entry = MakeEntry("old " + std::to_string(i + 1), c.page[i].first, c.page[i].second);
    // A rank listed in nameless gets a zero-length name, so the place counts as empty while
    // keeping its level and moves.
    if (std::find(c.nameless.begin(), c.nameless.end(), static_cast<int>(i) + 1) != c.nameless.end()) {
      entry.Name.Length = 0;
    }
  }
  const HofTable before = table;

  HofEntry added = MakeEntry("new", c.added.first, c.added.second);
  added.CheckValue = 0;
  EXPECT_EQ(PlaceHofEntry(table, page, added), c.expectedRank);

  EXPECT_EQ(Ranks(table, page), Padded(c.after));
  EXPECT_EQ(table.At(page, c.expectedRank).Name.View(), "new");
  EXPECT_TRUE(VerifyHof(table)) << "check values travel with their entries";
  bool emptySeen = false;
  for (int rank = 1; rank <= kHofRanks; ++rank) {
    const HofEntry& entry = table.At(page, rank);
    // Once an empty place is seen, every lower rank must be empty too, because winners close up
    // above the gaps.
    EXPECT_FALSE(emptySeen && !entry.Empty()) << "a winner below an empty place at rank " << rank;
    emptySeen = emptySeen || entry.Empty();
    if (rank == c.expectedRank) continue;
    bool kept = false;  // an entry that stood on the page before, whole
    // Every rank except the new one must match some entry from before on every byte, so entries
    // move whole rather than field by field.
    for (int old = 1; old <= kHofRanks; ++old) kept = kept || FileBytes(OnlyEntry(entry)) == FileBytes(OnlyEntry(before.At(page, old)));
    EXPECT_TRUE(kept) << "rank " << rank;
  }
  for (int other = 0; other < kHofPages; ++other) {
    if (other != page) {
      EXPECT_EQ(Ranks(table, other), Ranks(before, other));
    }
  }
}

// In TieGoesAbove, a new (3, 11) meeting an existing (3, 11) takes rank 2 and pushes the old one
// down. A full page loses its tenth place, unless the new entry ranks below all ten, in which case
// it replaces the tenth.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacingTest,
    ::testing::Values(
        PlacingCase{"EmptyPage", {}, {3, 11}, 1, {{3, 11}}},
        PlacingCase{"TieGoesAbove", {{5, 20}, {3, 11}, {3, 15}}, {3, 11}, 2, {{5, 20}, {3, 11}, {3, 11}, {3, 15}}},
        PlacingCase{"BetweenEqualLevels", {{5, 20}, {3, 11}, {3, 15}}, {3, 13}, 3, {{5, 20}, {3, 11}, {3, 13}, {3, 15}}},
        PlacingCase{"HigherLevelOnTop", {{5, 20}, {3, 11}}, {6, 60}, 1, {{6, 60}, {5, 20}, {3, 11}}},
        PlacingCase{"BelowAllIntoFirstGap", {{5, 20}, {3, 11}}, {1, 9}, 3, {{5, 20}, {3, 11}, {1, 9}}},
        PlacingCase{"FullPageDropsTheTenth",
                    {{8, 9}, {8, 9}, {7, 9}, {6, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {1, 9}, {1, 10}},
                    {5, 8},
                    5,
                    {{8, 9}, {8, 9}, {7, 9}, {6, 9}, {5, 8}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {1, 9}}},
        PlacingCase{"FullPageAllAboveReplacesTheTenth",
                    {{8, 9}, {8, 9}, {7, 9}, {6, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {2, 9}, {2, 9}},
                    {1, 30},
                    10,
                    {{8, 9}, {8, 9}, {7, 9}, {6, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {2, 9}, {1, 30}}},
        // A page read from a file may hold places without a name between its winners:
        // they rank below every winner, whatever their level, and the winners close up.
        PlacingCase{"NamelessPlaceBetweenWinners",
                    {{5, 20}, {6, 10}, {3, 11}},
                    {4, 30},
                    2,
                    {{5, 20}, {4, 30}, {3, 11}, {6, 10}},
                    {2}},
        PlacingCase{"NamelessPlaceOnTop", {{7, 7}, {5, 20}, {3, 11}}, {1, 9}, 3, {{5, 20}, {3, 11}, {1, 9}, {7, 7}}, {1}},
        PlacingCase{"FullPageWithANamelessPlaceLosesIt",
                    {{8, 9}, {8, 9}, {7, 9}, {6, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {2, 9}, {2, 9}},
                    {1, 30},
                    10,
                    {{8, 9}, {8, 9}, {7, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {2, 9}, {2, 9}, {1, 30}},
                    {4}}),
    [](const ::testing::TestParamInfo<PlacingCase>& caseInfo) { return std::string(caseInfo.param.what); });

// An empty place with level 128 still ranks below every winner. The new (1, 50) takes rank 3, and
// the empty place moves to rank 4 with its level kept.
TEST(PlacingTest, PlaceWithoutANameRanksBelowLikeAnyEmptyPlace) {
  HofTable table;
  table.At(1, 1) = MakeEntry("Fenna", 5, 20);
  table.At(1, 2) = MakeEntry("Gert", 3, 11);
  table.At(1, 3).Level = 128;  // an empty place whose level byte was damaged
  table.At(1, 3).Moves = 99;
  EXPECT_EQ(PlaceHofEntry(table, 1, MakeEntry("Hidde", 1, 50)), 3) << "no hidden rank above the new winner";
  EXPECT_EQ(table.At(1, 4).Level, 128);
  EXPECT_TRUE(table.At(1, 4).Empty());
}

// A page of -1 or of kHofPages returns rank 0 and leaves every byte of the table unchanged.
TEST(PlacingTest, PageOutOfRangeChangesNothing) {
  HofTable table = SampleTable();
  const std::vector<uint8_t> before = FileBytes(table);
  EXPECT_EQ(PlaceHofEntry(table, -1, MakeEntry("x", 3, 3)), 0);
  EXPECT_EQ(PlaceHofEntry(table, kHofPages, MakeEntry("x", 3, 3)), 0);
  EXPECT_EQ(FileBytes(table), before);
}

// The game fake supplies level and moves, the calendar supplies the fixed day 45123 that becomes
// the entry's Date, and messages records what is shown.
class InsertEntryTest : public ::testing::Test {
 protected:
  FakeHofGame game;
  FixedHofCalendar calendar{45123};
  RecordingHofMessages messages;
  SystemTickClock clock;
  HallOfFame hof{game, calendar, messages, clock};
};

// The entry lands at rank 1 of the empty page, with a check value matching EntryCheckValue and no
// message shown.
TEST_F(InsertEntryTest, TakesLevelMovesAndTodayFromOutside) {
  game.level = 6;
  game.moveCount = 33;
  hof.InsertEntry(2, "Sanne");
  const HofEntry& entry = hof.HofTable.At(2, 1);
  EXPECT_EQ(entry.Name.View(), "Sanne");
  EXPECT_EQ(entry.Level, 6);
  EXPECT_EQ(entry.Moves, 33);
  EXPECT_EQ(entry.Date, 45123.0);
  EXPECT_EQ(entry.CheckValue, EntryCheckValue(entry));
  EXPECT_TRUE(messages.shown.empty());
}

// A 25-character name is cut to its first 20 characters, while a name of only spaces is stored as
// given.
TEST_F(InsertEntryTest, CutsLongNamesKeepsBlankOnes) {
  hof.InsertEntry(0, "abcdefghijklmnopqrstuvwxy");  // 25 characters
  hof.InsertEntry(1, "   ");
  EXPECT_EQ(hof.HofTable.At(0, 1).Name.View(), "abcdefghijklmnopqrst");
  EXPECT_EQ(hof.HofTable.At(1, 1).Name.View(), "   ");
  EXPECT_TRUE(hof.VerifyHof());
}

}  // namespace
}  // namespace koldrix::testing

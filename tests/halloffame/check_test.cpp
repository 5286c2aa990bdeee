/*
 * Checks the hall-of-fame entry check value and the table verification. The value covers the name
 * up to its length, the level and the moves. It leaves out the date, the bytes past the length and
 * the stored check value, stays below 65536 and reads no more of the name than its capacity. The
 * verification judges only entries that have a name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "halloffame/check.h"
#include "samples.h"

namespace koldrix::testing {
namespace {

TEST(EntryCheckValueTest, CoversNameLevelAndMovesButNotTheRest) {
  const HofEntry base = MakeEntry("Marieke", 4, 27, 45000.0);
  const uint16_t value = EntryCheckValue(base);

  HofEntry changed = base;
  changed.Level = 5;
  EXPECT_NE(EntryCheckValue(changed), value);
  changed = base;
  changed.Moves = 26;
  EXPECT_NE(EntryCheckValue(changed), value);
  changed = base;
  changed.Name.Chars[6] = 'a';
  EXPECT_NE(EntryCheckValue(changed), value);
  changed = base;
  changed.Name.Length = 6;
  EXPECT_NE(EntryCheckValue(changed), value);

  changed = base;
  changed.Date = NAN;
  changed.Name.Chars[7] = 'x';  // beyond the length
  changed.CheckValue = 1;
  EXPECT_EQ(EntryCheckValue(changed), value);
}

TEST(EntryCheckValueTest, LargestEntryStaysInRange) {
  HofEntry entry;
  entry.Name.Length = kHofNameCapacity;
  entry.Name.Chars.fill(0xFF);
  entry.Level = 0xFF;
  entry.Moves = 0xFF;
  EXPECT_LT(EntryCheckValue(entry), 65536);
  entry.Name.Length = 0xFF;  // never reads past the 20 bytes: same as a full name
  HofEntry full = entry;
  full.Name.Length = kHofNameCapacity;
  EXPECT_EQ(EntryCheckValue(entry), EntryCheckValue(full));
}

TEST(VerifyHofTest, JudgesOnlyNamedEntries) {
  HofTable table = SampleTable();
  EXPECT_TRUE(VerifyHof(table));

  table.At(5, 4).Level = 7;  // no name: not tested, whatever it holds
  table.At(5, 4).CheckValue = 999;
  EXPECT_TRUE(VerifyHof(table));

  // Flipping the low bit of a named entry's moves breaks its check.
  table.At(7, 10).Moves ^= 1;
  EXPECT_FALSE(VerifyHof(table));

  table = SampleTable();
  // A stored length over the capacity fails the table.
  table.At(0, 3).Name.Length = kHofNameCapacity + 1;
  EXPECT_FALSE(VerifyHof(table));
}

}  // namespace
}  // namespace koldrix::testing

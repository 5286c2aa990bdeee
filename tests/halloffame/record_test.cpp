/*
 * Pins the hall-of-fame record layout byte for byte and checks file sizes. A 36-byte record holds
 * the name length at 0, the characters from 1, level at 21, moves at 22, the date at 24 to 31 and
 * the check value at 32 and 33, low byte first, while 23, 34 and 35 are spare. Decoding then
 * encoding a table gives back every byte except the spare ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "halloffame/record.h"
#include "samples.h"

namespace koldrix::testing {
namespace {

TEST(HofRecordTest, LaysOutOneEntryByteForByte) {
  HofEntry entry = MakeEntry("Ab", 5, 23, 45000.0);
  entry.Name.Chars[2] = 'z';  // beyond the length: written as held, not significant
  entry.CheckValue = 0xBEEF;
  std::array<uint8_t, kHofRecordSize> record{};
  // The 0xAA fill shows that every byte, spare ones included, is overwritten; spare bytes come out
  // 0.
  record.fill(0xAA);
  EncodeHofEntry(entry, record);

  std::array<uint8_t, kHofRecordSize> expected{};
  expected[0] = 2;
  expected[1] = 'A';
  expected[2] = 'b';
  expected[3] = 'z';
  expected[21] = 5;
  expected[22] = 23;
  const std::array<uint8_t, 8> date{0x00, 0x00, 0x00, 0x00, 0x00, 0xF9, 0xE5, 0x40};
  for (size_t i = 0; i < date.size(); ++i) expected[24 + i] = date[i];
  expected[32] = 0xEF;
  expected[33] = 0xBE;
  EXPECT_EQ(record, expected);

  const HofEntry back = DecodeHofEntry(record);
  EXPECT_EQ(back.Name.View(), "Ab");
  EXPECT_EQ(back.Name.Chars[2], 'z');
  EXPECT_EQ(back.Level, 5);
  EXPECT_EQ(back.Moves, 23);
  EXPECT_EQ(back.Date, 45000.0);
  EXPECT_EQ(back.CheckValue, 0xBEEF);
}

TEST(HofRecordTest, AnyFileSurvivesDecodeAndEncodeExceptTheSpareBytes) {
  std::mt19937 random(7);
  std::vector<uint8_t> file(kHofFileSize);
  for (uint8_t& byte : file) byte = static_cast<uint8_t>(random());
  for (int k = 1; k <= kHofEntryCount; ++k) {
    // Spare bytes are zeroed first because encoding always writes them as 0.
    for (size_t spare : {23u, 34u, 35u}) file[OffsetOf(k, spare)] = 0;
  }
  HofTable table;
  DecodeHofTable(std::span<const uint8_t, kHofFileSize>(file.data(), kHofFileSize), table);
  EXPECT_EQ(FileBytes(table), file);
}

TEST(HofRecordTest, EightyWholeRecordsAndNothingElse) {
  EXPECT_FALSE(HofFileSizeAcceptable(0));
  // Accepted sizes run from 2,880 to 2,915: the 80 records plus less than one more whole record.
  EXPECT_FALSE(HofFileSizeAcceptable(2879));
  EXPECT_TRUE(HofFileSizeAcceptable(2880));
  EXPECT_TRUE(HofFileSizeAcceptable(2915));
  EXPECT_FALSE(HofFileSizeAcceptable(2916));
  // Cut to 32 bits this size is exactly 2,880, so the check has to use the full width.
  EXPECT_FALSE(HofFileSizeAcceptable(2880ull + (1ull << 32) * 36));
}

}  // namespace
}  // namespace koldrix::testing

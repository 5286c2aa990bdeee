// Arbitrary and damaged files fed to the loader: it never crashes, and every load ends
// with the file's own table or with the reset one, never with something in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "halloffame/check.h"
#include "fakes.h"
#include "samples.h"

namespace koldrix::testing {
namespace {

// The day the fixed calendar gives; a reset table has every entry dated this day, which is how
// IsResetTable tells it apart.
constexpr int32_t kToday = 44000;

// What a generated file must lead to: Accepted and Reset each forbid one outcome, and Either
// leaves both open because the change may or may not pass the loader's checks.
enum class Expect { Either, Accepted, Reset };

struct RandomFile {
  std::vector<uint8_t> bytes;
  Expect expect = Expect::Either;
};

// Makes damaged variants of SampleTable's file bytes from a seeded mt19937, so a failing file
// index comes back on every run.
class RandomFileMaker {
 public:
  explicit RandomFileMaker(uint32_t seed) : random_(seed), sample_(FileBytes(SampleTable())) {}

  // Pick(6) gives 0 to 5, so each of the six kinds is drawn with the same chance; the default case
  // takes 5.
  RandomFile Next() {
    switch (Pick(6)) {
      case 0: return Noise();
      case 1: return ChangedFreeByte();
      case 2: return ChangedGuardedByte();
      case 3: return WithNameLength();
      case 4: return Resized();
      default: return ManyChanges();
    }
  }

 private:
  // Uniform in 0..n-1.
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  uint8_t Byte() { return static_cast<uint8_t>(random_()); }
  int NamedEntry() {
    // Entry numbers k = 10 * page + rank of the places SampleTable fills: 1 to 3 on page 0, 31 for
    // page 3 rank 1, and 71, 75, 80 on page 7. Their names are never empty, so Pick(length) below
    // has at least one choice.
    static const int kNamed[] = {1, 2, 3, 31, 71, 75, 80};
    return kNamed[Pick(std::size(kNamed))];
  }

  RandomFile Noise() {
    // The exact size, up to 35 bytes over it, or any size below twice it.
    const size_t sizes[] = {kHofFileSize, kHofFileSize + Pick(36), Pick(2 * kHofFileSize)};
    RandomFile file{std::vector<uint8_t>(sizes[Pick(3)]), Expect::Either};
    for (uint8_t& byte : file.bytes) byte = Byte();
    return file;
  }

  // Bytes that no check covers: the date, the spare bytes, name bytes past the length.
  RandomFile ChangedFreeByte() {
    RandomFile file{sample_, Expect::Accepted};
    // k runs from 1 to 80.
    const int k = 1 + static_cast<int>(Pick(kHofEntryCount));
    const uint8_t length = file.bytes[OffsetOf(k, kHofNameLengthOffset)];
    // 23, 34 and 35 are the spare bytes of a record; the loop below adds the eight date bytes and
    // the name bytes past the stored length.
    std::vector<size_t> free = {23, 34, 35};
    for (size_t i = 0; i < 8; ++i) free.push_back(kHofDateOffset + i);
    for (size_t i = length; i < kHofNameCapacity; ++i) free.push_back(kHofNameCharsOffset + i);
    // The new byte may equal the old one; the file is still expected to be taken.
    file.bytes[OffsetOf(k, free[Pick(free.size())])] = Byte();
    return file;
  }

  // Level, moves, a name character or the check value of a named entry, changed for sure.
  RandomFile ChangedGuardedByte() {
    RandomFile file{sample_, Expect::Reset};
    const int k = NamedEntry();
    const uint8_t length = file.bytes[OffsetOf(k, kHofNameLengthOffset)];
    const size_t fields[] = {kHofLevelOffset, kHofMovesOffset, kHofNameCharsOffset + Pick(length),
                             kHofCheckValueOffset + Pick(2)};
    uint8_t& byte = file.bytes[OffsetOf(k, fields[Pick(std::size(fields))])];
    // Adding 1 to 255 wraps modulo 256 and so always gives a different byte, e.g. 0xFE + 3 becomes
    // 0x01.
    byte = static_cast<uint8_t>(byte + 1 + Pick(255));
    return file;
  }

  RandomFile WithNameLength() {
    RandomFile file{sample_, Expect::Either};
    const uint8_t length = static_cast<uint8_t>(Pick(256));
    file.bytes[OffsetOf(1 + static_cast<int>(Pick(kHofEntryCount)), kHofNameLengthOffset)] = length;
    // Within the capacity the outcome is not predicted.
    if (length > kHofNameCapacity) file.expect = Expect::Reset;
    return file;
  }

  RandomFile Resized() {
    RandomFile file{sample_, Expect::Either};
    // Sizes from 2,840 to 2,959. Growing pads with one random byte, and shrinking cuts the
    // sample's tail, so the first 2,880 bytes stay valid and the size alone decides.
    const size_t size = kHofFileSize - 40 + Pick(120);
    file.bytes.resize(size, Byte());
    file.expect = HofFileSizeAcceptable(size) ? Expect::Accepted : Expect::Reset;
    return file;
  }

  RandomFile ManyChanges() {
    RandomFile file{sample_, Expect::Either};
    for (size_t n = 1 + Pick(40); n > 0; --n) file.bytes[Pick(file.bytes.size())] = Byte();
    return file;
  }

  std::mt19937 random_;
  std::vector<uint8_t> sample_;
};

// The table ClearHof leaves: every entry without a name, level, moves or check value, and dated
// today.
bool IsResetTable(const HofTable& table) {
  return std::all_of(table.Entries.begin(), table.Entries.end(), [](const HofEntry& e) {
    return e.Name.Length == 0 && e.Level == 0 && e.Moves == 0 && e.Date == kToday && e.CheckValue == 0;
  });
}

bool IsTableOf(const HofTable& table, const std::vector<uint8_t>& bytes) {
  // A file shorter than one table can never have been taken.
  if (bytes.size() < kHofFileSize || !VerifyHof(table)) return false;
  // SignificantBytes zeroes the spare bytes and moves each page's empty places after its winners,
  // as the loaded table holds them.
  return FileBytes(table) == SignificantBytes(bytes);
}

// Each branch also checks that the maker did not predict the other outcome; ASSERT stops at the
// first wrong file and names its index.
void ExpectOutcome(const HofTable& table, const RandomFile& file, bool accepted, int index) {
  if (accepted) {
    ASSERT_TRUE(IsTableOf(table, file.bytes)) << "file " << index;
    ASSERT_NE(file.expect, Expect::Reset) << "file " << index;
  } else {
    ASSERT_TRUE(IsResetTable(table)) << "file " << index;
    ASSERT_NE(file.expect, Expect::Accepted) << "file " << index;
  }
}

TEST(HofRandomFilesTest, LoadsFromMemoryEndWithTheFileOrTheResetTable) {
  FakeHofGame game;
  FixedHofCalendar calendar{kToday};
  RecordingHofMessages messages;
  SystemTickClock clock;
  // One object serves all 100,000 files, so an accepted image must replace everything an earlier
  // one left.
  HallOfFame hof(game, calendar, messages, clock);
  RandomFileMaker maker(20240611);
  for (int i = 0; i < 100000; ++i) {
    const RandomFile file = maker.Next();
    const bool accepted = hof.AcceptHofImage(file.bytes.size(), file.bytes);
    // A rejected image leaves the table to the caller, which resets it here.
    if (!accepted) hof.ClearHof();
    ExpectOutcome(hof.HofTable, file, accepted, i);
  }
  // Neither accepting nor rejecting a file shows a message.
  EXPECT_TRUE(messages.shown.empty());
}

TEST(HofRandomFilesTest, LoadsFromDiskEndWithTheFileOrTheResetTable) {
  TempDirectory dir;
  const std::filesystem::path path = dir.Path() / "dropwell.hof";
  FakeHofGame game;
  FixedHofCalendar calendar{kToday};
  RecordingHofMessages messages;
  SystemTickClock clock;
  RandomFileMaker maker(99);
  for (int i = 0; i < 120; ++i) {
    const RandomFile file = maker.Next();
    WriteBytes(path, file.bytes);
    // A fresh object per file, so each load starts with its load pending.
    HallOfFame hof(game, calendar, messages, clock);
    hof.PrepareHof(dir.Path());
    hof.LoadHof();
    const std::vector<uint8_t> onDisk = ReadBytes(path);
    // The load leaves a file it takes as it was on disk; one it rejects is overwritten with the
    // reset table, checked below.
    const bool accepted = onDisk == file.bytes;
    ExpectOutcome(hof.HofTable, file, accepted, i);
    if (!accepted) {
      ASSERT_EQ(onDisk, FileBytes(hof.HofTable)) << "file " << i;
    }
    // The file can be saved after either outcome.
    ASSERT_TRUE(hof.HofSavable);
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace koldrix::testing

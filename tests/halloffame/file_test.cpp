/*
 * Tests the hall-of-fame file in an ordinary directory. They cover where its path points, how a
 * missing, wrong-sized or altered file is taken or reset at the load, how saves rewrite it, and
 * how something at the path that cannot be read is reported. Each test goes through the fixture's
 * Load, which builds a fresh HallOfFame as at program start. It then checks the messages shown,
 * the table in memory and the bytes on disk. The file holds 80 records in 2,880 bytes, so each
 * record is 36 bytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "halloffame/record.h"
#include "fakes.h"
#include "file_fixture.h"
#include "samples.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

// Adds checks for the reset table and for a table loaded from given file bytes.
class HofFileTest : public HofFileFixture {
 protected:
  // The reset table, and the file written from it (the name bytes keep what they held).
  void ExpectResetFile() const {
    ExpectResetTable();
    EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable)) << "exactly 2,880 bytes of the reset table";
  }

  void ExpectResetTable() const {
    // A reset entry has an empty name, zero level, moves and check value, and the date the fixed
    // calendar gives, kToday.
    for (const HofEntry& entry : hof->HofTable.Entries) {
      EXPECT_EQ(entry.Name.Length, 0);
      EXPECT_EQ(entry.Level, 0);
      EXPECT_EQ(entry.Moves, 0);
      EXPECT_EQ(entry.Date, kToday);
      EXPECT_EQ(entry.CheckValue, 0);
    }
  }

  void ExpectTable(const std::vector<uint8_t>& fileBytes) const {
    // The file's bytes first pass through SignificantBytes, so this is not a byte-for-byte match
    // of the whole file.
    EXPECT_EQ(FileBytes(hof->HofTable), SignificantBytes(fileBytes));
  }
};

TEST_F(HofFileTest, PathIsTheFileNameInTheGivenDirectory) {
  HallOfFame fresh(game, calendar, messages, *clock);
  // PrepareHof only joins the directory and the file name. For "/" that gives "/dropwell.hof" with
  // no doubled separator.
  fresh.PrepareHof("/");
  EXPECT_EQ(fresh.HofPath, fs::path("/dropwell.hof"));
  fresh.PrepareHof(dir.Path());
  EXPECT_EQ(fresh.HofPath, file);
  // Preparing the path must leave the process's current directory as it was.
  EXPECT_EQ(CurrentDirectory(), fs::current_path());
}

TEST_F(HofFileTest, MissingFileIsCreatedWithEightyEmptyEntries) {
  Load();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(hof->HofSavable);
  ExpectResetFile();
  HofTable empty;
  // A default table whose dates are all set to today is what a created file must hold, byte for
  // byte.
  for (HofEntry& entry : empty.Entries) entry.Date = kToday;
  EXPECT_EQ(ReadBytes(file), FileBytes(empty));
  // Exactly one directory entry: the file itself, with no temporary beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1) << "no temporary left";
}

struct SizeCase {
  const char* what;
  size_t size;
  bool accepted;
};

class HofFileSizeTest : public HofFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HofFileSizeTest, OnlyEightyWholeRecordsAreTaken) {
  std::vector<uint8_t> bytes = FileBytes(SampleTable());
  // resize either cuts the sample or pads it with 0x5A. For example, 2879 drops the last byte of
  // record 80, and 2915 adds 35 padding bytes.
  bytes.resize(GetParam().size, 0x5A);
  WriteBytes(file, bytes);

  Load();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(hof->HofSavable);
  if (GetParam().accepted) {
    ExpectTable(bytes);
    // A file that is taken is left exactly as it was, padding included.
    EXPECT_EQ(ReadBytes(file), bytes) << "an accepted file is not rewritten";
  } else {
    // A refused file is reset without a message. The rewritten file must then be taken unchanged
    // at the next start.
    ExpectResetFile();
    const std::vector<uint8_t> rewritten = ReadBytes(file);
    Load();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ReadBytes(file), rewritten) << "the rewritten file is taken at the next start";
    ExpectTable(rewritten);
  }
}

// 2,880 is 80 records of 36 bytes. Up to 35 extra bytes are taken, as 2,915 shows. At 2,916 bytes,
// 81 whole records, and beyond, the file is reset.
INSTANTIATE_TEST_SUITE_P(Sizes, HofFileSizeTest,
                         ::testing::Values(SizeCase{"Empty", 0, false}, SizeCase{"OneRecordShort", 2879, false},
                                           SizeCase{"Exact", 2880, true}, SizeCase{"ExtraBytes", 2915, true},
                                           SizeCase{"EightyOneRecords", 2916, false},
                                           SizeCase{"MuchLonger", 10000, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A 2,900-byte file is taken at the load, 20 bytes over, but the first save must cut it back to
// kHofFileSize.
TEST_F(HofFileTest, SaveShortensALongerFileThatWasTaken) {
  std::vector<uint8_t> bytes = FileBytes(SampleTable());
  bytes.resize(2900, 0x5A);
  WriteBytes(file, bytes);
  Load();
  game.level = 3;
  game.moveCount = 25;
  hof->InsertEntry(3, "Noor");
  hof->SaveHof();
  EXPECT_TRUE(messages.shown.empty());
  const std::vector<uint8_t> saved = ReadBytes(file);
  EXPECT_EQ(saved.size(), kHofFileSize);
  Load();
  ExpectTable(saved);
  EXPECT_EQ(hof->HofTable.At(3, 1).Name.View(), "Noor");
}

struct ChangeCase {
  const char* what;
  int entry;     // 1..80
  size_t field;  // offset in the record
  uint8_t value;
  bool accepted;
};

class HofFileChangeTest : public HofFileTest, public ::testing::WithParamInterface<ChangeCase> {};

// Per the cases below, a named entry's level, moves, name bytes, name length and check value are
// guarded. Its date, the bytes past its name and byte 23 are not. A nameless entry may hold any
// level or check value, but a name length of 21 or 255 resets the file.
TEST_P(HofFileChangeTest, ResetsWhenAGuardedByteWasChanged) {
  const ChangeCase& c = GetParam();
  std::vector<uint8_t> bytes = FileBytes(SampleTable());
  // OffsetOf turns a 1-based entry and an offset inside its record into the byte's place in the
  // file.
  bytes[OffsetOf(c.entry, c.field)] = c.value;
  WriteBytes(file, bytes);

  Load();
  EXPECT_TRUE(messages.shown.empty());
  if (c.accepted) {
    ExpectTable(bytes);
    EXPECT_EQ(ReadBytes(file), bytes);
  } else {
    ExpectResetFile();
  }
}

// Entry 2 is "Bram", level 5, 20 moves; entry 41 is empty.
INSTANTIATE_TEST_SUITE_P(
    Changes, HofFileChangeTest,
    ::testing::Values(ChangeCase{"Unchanged", 2, kHofLevelOffset, 5, true},
                      ChangeCase{"Level", 2, kHofLevelOffset, 6, false},
                      ChangeCase{"Moves", 2, kHofMovesOffset, 19, false},
                      ChangeCase{"NameByte", 2, kHofNameCharsOffset + 3, 'n', false},
                      ChangeCase{"NameShortened", 2, kHofNameLengthOffset, 3, false},
                      ChangeCase{"CheckValue", 2, kHofCheckValueOffset, 0x12, false},
                      ChangeCase{"Date", 2, kHofDateOffset + 6, 0x12, true},
                      ChangeCase{"DateOutOfRange", 2, kHofDateOffset + 7, 0xFF, true},
                      ChangeCase{"ByteAfterName", 2, kHofNameCharsOffset + 10, 'q', true},
                      ChangeCase{"SpareByte", 2, 23, 0x77, true},
                      ChangeCase{"EmptyNameAnyCheckValue", 41, kHofCheckValueOffset, 0x99, true},
                      ChangeCase{"EmptyNameWithLevel", 41, kHofLevelOffset, 4, true},
                      ChangeCase{"NameLength21", 41, kHofNameLengthOffset, 21, false},
                      ChangeCase{"NameLength255", 41, kHofNameLengthOffset, 255, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A place without a name between winners, as a file changed by hand or by another
// program may hold it: the page is read with it at its end, where a new winner never
// pushes it between winners, and the file keeps its format and check values.
TEST_F(HofFileTest, NamelessPlaceBetweenWinnersIsReadAtThePagesEnd) {
  std::vector<uint8_t> bytes = FileBytes(SampleTable());  // page 0: Anna (8, 17), Bram (5, 20), Cas (5, 31)
  // Setting entry 2's name length to zero makes Bram's place nameless while its level, moves and
  // check value stay.
  bytes[OffsetOf(2, kHofNameLengthOffset)] = 0;
  WriteBytes(file, bytes);
  Load();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(ReadBytes(file), bytes) << "an accepted file is not rewritten at the load";
  // After the load, Cas moves up to rank 2 and the nameless place sits at rank 3 with its level 5
  // kept.
  EXPECT_EQ(hof->HofTable.At(0, 2).Name.View(), "Cas van den Heuvel");
  EXPECT_TRUE(hof->HofTable.At(0, 3).Empty());
  EXPECT_EQ(hof->HofTable.At(0, 3).Level, 5) << "the nameless place is kept whole";

  AddWinner(0, "Hanna", 5, 25);
  EXPECT_TRUE(messages.shown.empty());
  // Hanna, at level 5 with 25 moves, ranks above Cas, at level 5 with 31 moves. The nameless place
  // is pushed to rank 4, never between winners.
  const std::vector<std::pair<std::string, int>> page = {{"Anna", 8}, {"Hanna", 5}, {"Cas van den Heuvel", 5}};
  for (size_t i = 0; i < page.size(); ++i) {
    const HofEntry& entry = hof->HofTable.At(0, static_cast<int>(i) + 1);
    EXPECT_EQ(entry.Name.View(), page[i].first) << "rank " << i + 1;
    EXPECT_EQ(entry.Level, page[i].second) << "rank " << i + 1;
  }
  EXPECT_TRUE(hof->HofTable.At(0, 4).Empty());
  EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable));
  Load();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(hof->HofTable.At(0, 2).Name.View(), "Hanna") << "the saved file is taken as it is";
}

TEST_F(HofFileTest, FullTableSurvivesSaveAndLoad) {
  Load();
  for (int page = 0; page < kHofPages; ++page) {
    // Two more winners than ranks on each page, so each page overflows and its last places are
    // pushed out. Levels run 1 to 8 and moves 7 to 63.
    for (int i = 0; i < kHofRanks + 2; ++i) {
      game.level = static_cast<uint8_t>(1 + (page + i) % 8);
      game.moveCount = static_cast<uint8_t>(7 + (i * 13) % 57);
      calendar.Set(kToday + i);
      hof->InsertEntry(page, "winner \xF6 " + std::to_string(page) + "-" + std::to_string(i) + " with a long name");
    }
    // One save per page, so the file is rewritten eight...
    hof->SaveHof();
  }
  EXPECT_TRUE(messages.shown.empty());
  const std::vector<uint8_t> saved = FileBytes(hof->HofTable);
  Load();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(FileBytes(hof->HofTable), saved);
  for (const HofEntry& entry : hof->HofTable.Entries) EXPECT_EQ(entry.Name.Length, kHofNameCapacity);
}

// Something at the path that is not a file that can be read, even by root: it is
// reported, never written over, and every save of the run says that it cannot write.
struct UnreadableCase {
  // make builds the thing at the path. stillThere checks it is still there without following
  // links, since it uses symlink_status.
  const char* what;
  void (*make)(const fs::path& file);
  bool (*stillThere)(const fs::path& file);
};

// Gives googletest the case's name when it prints a parameter.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.what; }

class HofUnreadableFileTest : public HofFileTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(HofUnreadableFileTest, IsReportedLeftAloneAndEverySaveSaysSo) {
  const UnreadableCase& c = GetParam();
  c.make(file);
  Load();
  // Exactly one read-failure message at the load. The table is reset in memory, and the object is
  // marked unsavable.
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofReadFailure)});
  EXPECT_FALSE(hof->HofSavable);
  ExpectResetTable();

  for (const char* name : {"Ilse", "Joop"}) {
    messages.shown.clear();
    // Each save on an unsavable object shows one write-failure message, yet the winner still
    // appears at rank 1 of page 1.
    AddWinner(1, name, 4, 21);
    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)}) << name;
    EXPECT_EQ(hof->HofTable.At(1, 1).Name.View(), name) << "shown, though not kept";
  }
  EXPECT_TRUE(c.stillThere(file));
  // Nothing else was made in the directory, so no temporary was left.
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"});
}

bool IsLinkTo(const fs::path& file, const char* target) {
  // Compares the link's own text, not what it leads to. A link to itself never resolves, and
  // read_symlink still reads it.
  return fs::is_symlink(fs::symlink_status(file)) && fs::read_symlink(file) == target;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HofUnreadableFileTest,
    ::testing::Values(
        UnreadableCase{"Directory", [](const fs::path& f) { fs::create_directory(f); },
                       [](const fs::path& f) { return fs::is_directory(fs::symlink_status(f)); }},
        UnreadableCase{"LinkToItself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
                       [](const fs::path& f) { return IsLinkTo(f, "dropwell.hof"); }},
        UnreadableCase{"Fifo", [](const fs::path& f) { mkfifo(f.c_str(), 0666); },
                       [](const fs::path& f) { return fs::is_fifo(fs::symlink_status(f)); }},
        UnreadableCase{"LinkToDevZero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                       [](const fs::path& f) { return IsLinkTo(f, "/dev/zero"); }},
        UnreadableCase{"LinkToDevFull", [](const fs::path& f) { fs::create_symlink("/dev/full", f); },
                       [](const fs::path& f) { return IsLinkTo(f, "/dev/full"); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A directory put in the file's place after the load makes the next save fail. The object stays
// savable, so a later save tries again.
TEST_F(HofFileTest, FailedSaveKeepsTheTableAndTheNextSaveTriesAgain) {
  WriteBytes(file, FileBytes(SampleTable()));
  Load();
  fs::remove(file);
  fs::create_directory(file);

  game.level = 8;
  game.moveCount = 11;
  hof->InsertEntry(0, "Jet");
  hof->SaveHof();
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  EXPECT_TRUE(hof->HofSavable);
  EXPECT_EQ(hof->HofTable.At(0, 1).Name.View(), "Jet");
  EXPECT_EQ(hof->HofTable.At(0, 2).Name.View(), "Anna");

  // With the directory gone, this save writes both Jet and Kees. A message count still at one
  // shows it added no message.
  fs::remove(file);
  hof->InsertEntry(0, "Kees");
  hof->SaveHof();
  EXPECT_EQ(messages.shown.size(), 1u) << "this save came through";
  EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable)) << "both winners are kept";
  EXPECT_EQ(hof->HofTable.At(0, 2).Name.View(), "Jet");
}

// The file is a relative link to elsewhere.hof with mode 0640. The save must write through the
// link, keep the link, and leave the target's mode as it was.
TEST_F(HofFileTest, SaveKeepsPermissionsAndLinks) {
  const fs::path real = dir.Path() / "elsewhere.hof";
  WriteBytes(real, FileBytes(SampleTable()));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real.filename(), file);
  Load();
  hof->InsertEntry(6, "Lotte");
  hof->SaveHof();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ReadBytes(real), FileBytes(hof->HofTable));
}

TEST_F(HofFileTest, WritableFileInALockedDirectoryIsStillSaved) {
  // Root may create entries in a directory regardless of its mode, so the locked directory would
  // prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root creates files in read-only directories";
  WriteBytes(file, FileBytes(SampleTable()));
  Load();
  // With the directory at read and search only, no new name can be made in it. The save can only
  // rewrite the existing file.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  hof->InsertEntry(6, "Lotte");
  hof->SaveHof();
  // Write permission is restored so the temporary directory can be removed afterwards.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable));
}

}  // namespace
}  // namespace koldrix::testing

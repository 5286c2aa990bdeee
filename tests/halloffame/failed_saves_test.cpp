// Saves that fail: each one says so, the file stays as it was, the winners stay
// shown, and the next save tries again with all of them.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "file_fixture.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;
using Step = SaveStep;

// The sample file, one byte short of the full size.
std::vector<uint8_t> ShortFile() {
  std::vector<uint8_t> bytes = FileBytes(SampleTable());
  bytes.resize(kHofFileSize - 1);  // 79 whole records: reset at the load
  return bytes;
}

class HofFailedSaveTest : public HofFileFixture {
 protected:
  // Compares the file with the table as it now stands in memory, so it covers every winner added,
  // including any whose save failed.
  void ExpectFileHoldsTheTable(const fs::path& where) const {
    EXPECT_EQ(ReadBytes(where), FileBytes(hof->HofTable)) << "exactly the 2,880 bytes of the table";
  }

  FaultingSaveProbe faults;
};

TEST_F(HofFailedSaveTest, OnlyAFailedInPlaceWriteIsReportedAndTheNextSaveTriesAgain) {
  const std::vector<uint8_t> sample = FileBytes(SampleTable());
  WriteBytes(file, sample);
  probe = &faults;
  Load();
  // With both the temporary file and the in-place write failing, one failure message is shown, the
  // file keeps the sample bytes and the listing holds no leftover temporary.
  faults.Fail(Step::CreateTemporary, ENOSPC);
  faults.Fail(Step::WriteInPlace, ENOSPC);
  AddWinner(0, "Sem", 8, 9);
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  EXPECT_TRUE(hof->HofSavable);
  EXPECT_EQ(hof->HofTable.At(0, 1).Name.View(), "Sem") << "the winner stays shown";
  EXPECT_EQ(ReadBytes(file), sample);
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"});

  faults.faults.clear();
  // With the faults gone, the next save writes the whole table, so the earlier winner reaches the
  // file too.
  AddWinner(0, "Siem", 8, 10);
  EXPECT_EQ(messages.shown.size(), 1u) << "space again: the next save comes through";
  ExpectFileHoldsTheTable(file);
  EXPECT_EQ(hof->HofTable.At(0, 2).Name.View(), "Siem");

  faults.Fail(Step::CreateTemporary, ENOSPC);
  faults.Fail(Step::WriteInPlace, ENOSPC);
  // A short file makes the load reset the table and save it; because that save fails, the short
  // file stays on disk.
  WriteBytes(file, ShortFile());
  Load();
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)}) << "the reset save fails too";
  EXPECT_EQ(ReadBytes(file), ShortFile());
}

TEST_F(HofFailedSaveTest, LinkIntoAMissingFolderStaysAndIsReportedUntilTheFolderIsThere) {
  // The link points into a folder that does not exist, so the load's save fails; the link is left
  // in place and is not replaced by a plain file.
  fs::create_symlink("unmounted/drive/koldrix.hof", file);
  Load();
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  AddWinner(1, "Vera", 2, 30);
  EXPECT_EQ(messages.shown.size(), 2u) << "every failed save says so";
  EXPECT_EQ(hof->HofTable.At(1, 1).Name.View(), "Vera");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
  EXPECT_EQ(fs::read_symlink(file), "unmounted/drive/koldrix.hof");
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"});

  fs::create_directories(dir.Path() / "unmounted/drive");  // the drive is mounted
  // Once the folder exists, the save writes through the link into its target, with both winners.
  AddWinner(1, "Wim", 2, 31);
  EXPECT_EQ(messages.shown.size(), 2u);
  ExpectFileHoldsTheTable(dir.Path() / "unmounted/drive/koldrix.hof");
  EXPECT_EQ(hof->HofTable.At(1, 2).Name.View(), "Wim");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
}

TEST_F(HofFailedSaveTest, FailedCreateLeavesNoFileAndTheNextSaveMakesIt) {
  probe = &faults;
  // With no file at all, the load's first save fails and leaves nothing behind; the next save
  // creates the file.
  faults.Fail(Step::CreateTemporary, ENOSPC);
  faults.Fail(Step::WriteInPlace, ENOSPC);
  Load();
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  EXPECT_TRUE(Listing().empty()) << "no empty file is left";

  faults.faults.clear();
  AddWinner(2, "Xaviera", 5, 25);
  EXPECT_EQ(messages.shown.size(), 1u);
  ExpectFileHoldsTheTable(file);
}

}  // namespace
}  // namespace koldrix::testing

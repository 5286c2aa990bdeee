// The hall of fame on real file systems unlike the usual one: a vfat image through
// FUSE, which knows no owners or modes and refuses to change a file's size, a file
// system mounted read-only, and a full one.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "programs.h"
#include "vfat_mount.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

// Where the file stands before the first run: absent, so the load must create it, or holding the
// sample table's bytes.
enum class Start { Missing, Whole };

class HofVfatTest : public HofFileFixture, public ::testing::WithParamInterface<Start> {
 protected:
  void SetUp() override {
    HofFileFixture::SetUp();
    // When the mount cannot be had, Reason() is non-empty and the test is skipped before stick and
    // file are set, so no body runs against the plain directory.
    vfat = std::make_unique<VfatMount>(dir.Path());
    if (!vfat->Reason().empty()) GTEST_SKIP() << vfat->Reason();
    stick = vfat->Path();
    // Redirecting file makes every ReadBytes and WriteBytes in the test touch the copy on the
    // mounted image.
    file = stick / "dropwell.hof";
  }

  // The mount is released here, before the fixture's objects and its temporary directory are
  // destroyed.
  void TearDown() override { vfat.reset(); }

  // A fresh run of the game with the stick as its folder.
  void LoadFromStick() {
    messages.shown.clear();
    hof = std::make_unique<HallOfFame>(game, calendar, messages, *clock);
    // Unlike Load, this leaves SaveHold.Probe as the fresh object has it and checks neither
    // HofLoadPending nor HofSavable, so each step of the save meets the real file system.
    hof->PrepareHof(stick);
    hof->LoadHof();
  }

  std::unique_ptr<VfatMount> vfat;
  fs::path stick;
};

TEST_P(HofVfatTest, SavesComeThroughWithoutOwnersModesOrSizeChanges) {
  if (GetParam() == Start::Whole) WriteBytes(file, FileBytes(SampleTable()));
  LoadFromStick();
  EXPECT_TRUE(messages.shown.empty());
  // For Missing the load has just created the file; for Whole it was taken as it was. Either way
  // the file must now match the table.
  EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable));
  for (const char* name : {"Ada", "Bob"}) {
    AddWinner(0, name, 8, 9);
    EXPECT_TRUE(messages.shown.empty()) << name;
    EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable)) << name;
  }
  EXPECT_EQ(ListDirectory(stick), std::vector<std::string>{"dropwell.hof"}) << "no temporary left";

  const std::vector<uint8_t> saved = ReadBytes(file);
  LoadFromStick();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(FileBytes(hof->HofTable), saved) << "the next run reads what was saved";
  // Ada and Bob have the same level and moves, and Bob was placed later, so Bob ranks first.
  EXPECT_EQ(hof->HofTable.At(0, 1).Name.View(), "Bob");
}

INSTANTIATE_TEST_SUITE_P(Starts, HofVfatTest, ::testing::Values(Start::Missing, Start::Whole),
                         [](const auto& caseInfo) { return caseInfo.param == Start::Missing ? "Missing" : "Whole"; });

class HofReadOnlyMountTest : public HofFileFixture {};

TEST_F(HofReadOnlyMountTest, WinnersAreShownAndEverySaveSaysItCannotWrite) {
  const std::vector<uint8_t> sample = FileBytes(SampleTable());
  // Whatever the lambda returns comes back as result. Each number from 11 up names the first check
  // that failed, as the message on the last expectation spells out.
  const int result = InPrivateMount(dir.Path(), "size=64k,mode=0755", [&] {
    WriteBytes(file, sample);
    // The remount comes after the sample is written, so the file exists but can no longer be
    // changed. A refused remount turns into a skip below.
    if (mount(nullptr, dir.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return kMountRefused;
    Load();
    if (!messages.shown.empty()) return 11;
    if (FileBytes(hof->HofTable) != sample) return 12;
    AddWinner(0, "Dirk", 8, 9);
    AddWinner(0, "Els", 8, 9);
    if (messages.shown != std::vector<std::string>(2, std::string(kHofWriteFailure))) return 13;
    // Both winners stay in memory though neither reached the file. Els, placed later with the same
    // level and moves, ranks above Dirk.
    if (hof->HofTable.At(0, 1).Name.View() != "Els" || hof->HofTable.At(0, 2).Name.View() != "Dirk") return 14;
    return ReadBytes(file) == sample ? 0 : 15;
  });
  if (result == kMountRefused) GTEST_SKIP() << "mounting a file system is not permitted here";
  EXPECT_EQ(result, 0) << "11: a message at the load, 12: winners not shown, 13: not one write message per save, "
                          "14: the winners not shown, 15: the file changed";
}

class HofFullFileSystemTest : public HofFileFixture {};

TEST_F(HofFullFileSystemTest, NoEmptyFileIsLeftAndTheSaveAfterSpaceCameMakesIt) {
  // The empty prepare leaves no hall-of-fame file before the file system is filled, so the load
  // has to create one and cannot.
  const int result = InFullFileSystem(dir.Path(), [] {}, [&] {
    Load();
    if (messages.shown != std::vector<std::string>{std::string(kHofWriteFailure)}) return 11;
    // A failed create must not leave an empty or partial dropwell.hof beside the filler.
    if (Listing() != std::vector<std::string>{"filler"}) return 12;
    AddWinner(6, "Bo", 7, 13);
    if (messages.shown.size() != 2) return 13;
    if (Listing() != std::vector<std::string>{"filler"}) return 14;
    // Freeing the filler gives room back. The next save must then write the file with both winners
    // and show no new message.
    fs::remove(dir.Path() / "filler");
    AddWinner(6, "Cato", 7, 14);
    if (messages.shown.size() != 2) return 15;
    if (ReadBytes(file) != FileBytes(hof->HofTable)) return 16;
    if (hof->HofTable.At(6, 1).Name.View() != "Bo" || hof->HofTable.At(6, 2).Name.View() != "Cato") return 17;
    return 0;
  });
  if (result == kMountRefused) GTEST_SKIP() << "mounting a file system is not permitted here";
  EXPECT_EQ(result, 0) << "10: not full, 11: load's message, 12/14: a file was left, 13: no message, "
                          "15: the save with space failed, 16: the file, 17: a winner lost";
}

}  // namespace
}  // namespace koldrix::testing

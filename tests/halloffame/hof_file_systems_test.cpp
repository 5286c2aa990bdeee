// The hall of fame on real file systems unlike the usual one: a vfat image through
// FUSE, which knows no owners or modes and refuses to change a file's size, and a
// file system mounted read-only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hof_file_fixture.h"
#include "hof_programs.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

// The first of `candidates` that runs, or "" when none does.
std::string FirstThatRuns(const std::vector<std::vector<std::string>>& candidates) {
  // Only a status of 127 counts as "could not be run". Any other status, even a failed --help,
  // means the program is there.
  for (const auto& argv : candidates) {
    if (RunProgram(argv) != 127) return argv[0];
  }
  return "";
}

// A vfat image mounted through FUSE at `mountPoint` for as long as this lives. Reason()
// tells why it could not be had.
class VfatMount {
 public:
  VfatMount(const fs::path& image, const fs::path& mountPoint) : mountPoint_(mountPoint) {
    // FUSE needs /dev/fuse open for reading and writing. Without it the reason is set and no image
    // is made.
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
      reason_ = "/dev/fuse cannot be used here";
      return;
    }
    // mkfs.vfat is looked for on the search path and then in two sbin folders, which that path may
    // not include.
    const std::string mkfs = FirstThatRuns({{"mkfs.vfat", "--help"}, {"/usr/sbin/mkfs.vfat", "--help"}, {"/sbin/mkfs.vfat", "--help"}});
    if (mkfs.empty() || RunProgram({"fusefat", "-h"}) == 127) {
      reason_ = "mkfs.vfat (dosfstools) or fusefat is not installed";
      return;
    }
    fs::create_directory(mountPoint);
    // A zero status from fusefat is not taken as proof. MountedOver must also see a different
    // device at the mount point.
    if (RunProgram({mkfs, "-C", image.string(), "1024"}) != 0 ||
        RunProgram({"fusefat", "-o", "rw+", image.string(), mountPoint.string()}) != 0 || !MountedOver(mountPoint)) {
      reason_ = "fusefat could not mount a vfat image here";
      return;
    }
    // Set only after every step succeeded, so the destructor never tries to unmount what was never
    // mounted.
    mounted_ = true;
  }
  ~VfatMount() {
    if (!mounted_) return;
    // The first of the two unmount programs that succeeds ends the job. If both fail, the mount
    // point is detached lazily.
    for (const char* unmount : {"fusermount", "fusermount3"}) {
      if (RunProgram({unmount, "-u", mountPoint_.string()}) == 0) return;
    }
    umount2(mountPoint_.c_str(), MNT_DETACH);
  }
  VfatMount(const VfatMount&) = delete;
  VfatMount& operator=(const VfatMount&) = delete;

  const std::string& Reason() const { return reason_; }

 private:
  static bool MountedOver(const fs::path& mountPoint) {
    struct stat inside {};
    struct stat outside {};
    // A mount point on the same device as its parent has nothing mounted over it.
    return stat(mountPoint.c_str(), &inside) == 0 && stat(mountPoint.parent_path().c_str(), &outside) == 0 &&
           inside.st_dev != outside.st_dev;
  }

  fs::path mountPoint_;
  std::string reason_;
  bool mounted_ = false;
};

enum class Start { Missing, Whole };

class HofVfatTest : public HofFileFixture, public ::testing::WithParamInterface<Start> {
 protected:
  void SetUp() override {
    HofFileFixture::SetUp();
    // Both the image and the mount point live inside the fixture's temporary directory.
    vfat = std::make_unique<VfatMount>(dir.Path() / "vfat.img", dir.Path() / "stick");
    if (!vfat->Reason().empty()) GTEST_SKIP() << vfat->Reason();
    stick = dir.Path() / "stick";
    // Every ReadBytes and WriteBytes of the test now goes to the copy on the vfat image.
    file = stick / "dropwell.hof";
  }

  void TearDown() override { vfat.reset(); }

  // A fresh run of the game with the stick as its folder.
  void LoadFromStick() {
    messages.shown.clear();
    hof = std::make_unique<HallOfFame>(game, calendar, messages, *clock);
    // Unlike Load, this sets no probe and checks no flags, so the save meets the real FUSE file
    // system.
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
  // For Missing the load created the file; for Whole it took the sample. Either way the file
  // matches the table.
  EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable));
  for (const char* name : {"Ada", "Bob"}) {
    AddWinner(0, name, 8, 9);
    EXPECT_TRUE(messages.shown.empty()) << name;
    EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable)) << name;
  }
  // Only the hall-of-fame file may remain on the image, so no temporary was left behind.
  EXPECT_EQ(ListDirectory(stick), std::vector<std::string>{"dropwell.hof"}) << "no temporary left";

  const std::vector<uint8_t> saved = ReadBytes(file);
  LoadFromStick();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(FileBytes(hof->HofTable), saved) << "the next run reads what was saved";
  // Bob, added after Ada with the same level and moves, ranks first after the reload.
  EXPECT_EQ(hof->HofTable.At(0, 1).Name.View(), "Bob");
}

INSTANTIATE_TEST_SUITE_P(Starts, HofVfatTest, ::testing::Values(Start::Missing, Start::Whole),
                         [](const auto& caseInfo) { return caseInfo.param == Start::Missing ? "Missing" : "Whole"; });

class HofReadOnlyMountTest : public HofFileFixture {};

TEST_F(HofReadOnlyMountTest, WinnersAreShownAndEverySaveSaysItCannotWrite) {
  const std::vector<uint8_t> sample = FileBytes(SampleTable());
  // The lambda's return comes back as result. Each number from 11 up names the check that failed
  // first.
  const int result = InPrivateMount(dir.Path(), "size=64k,mode=0755", [&] {
    WriteBytes(file, sample);
    // The remount to read-only comes after the sample is written, so the load reads it but no save
    // can change it.
    if (mount(nullptr, dir.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return kMountRefused;
    Load();
    if (!messages.shown.empty()) return 11;
    if (FileBytes(hof->HofTable) != sample) return 12;
    AddWinner(0, "Dirk", 8, 9);
    AddWinner(0, "Els", 8, 9);
    // Exactly one write-failure message per save, two in all, and none at the load.
    if (messages.shown != std::vector<std::string>(2, std::string(kHofWriteFailure))) return 13;
    if (hof->HofTable.At(0, 1).Name.View() != "Els" || hof->HofTable.At(0, 2).Name.View() != "Dirk") return 14;
    // The file must still hold the sample, though the table in memory shows Els above Dirk.
    return ReadBytes(file) == sample ? 0 : 15;
  });
  if (result == kMountRefused) GTEST_SKIP() << "mounting a file system is not permitted here";
  EXPECT_EQ(result, 0) << "11: a message at the load, 12: winners not shown, 13: not one write message per save, "
                          "14: the winners not shown, 15: the file changed";
}

}  // namespace
}  // namespace koldrix::testing

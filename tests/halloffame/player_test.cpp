// A player who is not root, as a real process: files that the player may only read,
// only write, or not touch at all, and folders that refuse. Run as root, the tests play
// the player through setpriv; run as another user, they are that player themselves.
// What the player is told, what the page shows, and what becomes of the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "halloffame/placing.h"
#include "fakes.h"
#include "process_winners.h"
#include "programs.h"
#include "samples.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kPlayer = 65534;    // nobody, when the tests run as root
constexpr uid_t kStranger = 4321;   // the owner of someone else's file or folder

enum class Owner { Player, Stranger };

struct PlayerCase {
  const char* what;
  mode_t fileMode;
  Owner fileOwner;
  mode_t folderMode;
  Owner folderOwner;
  bool readable;  // the page shows the file's winners; otherwise "lezen" and an empty page
  bool writable;  // the saves come through; otherwise each says "schrijven" and the file stays
};

void PrintTo(const PlayerCase& c, std::ostream* out) { *out << c.what; }

class HofPlayerTest : public ::testing::TestWithParam<PlayerCase> {
 protected:
  void SetUp() override {
    root = geteuid() == 0;
    if (root && RunProgram({"setpriv", "--version"}) != 0) GTEST_SKIP() << "setpriv is missing: no way to play a player";
    if (!root && GetParam().fileOwner == Owner::Stranger) GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_FALSE(base.Path().empty());
    fs::permissions(base.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    // The helper where the player may run it, whoever owns the build.
    helper = base.Path() / "helper";
    fs::copy_file(KOLDRIX_HOF_SAVE_HELPER, helper);
    fs::permissions(helper, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    folder = base.Path() / "home";
    file = folder / "dropwell.hof";
  }

  void TearDown() override {
    if (fs::exists(folder)) chmod(folder.c_str(), 0700);  // so that it can be cleared away
    if (fs::exists(file)) chmod(file.c_str(), 0600);
  }

  uid_t Uid(Owner owner) const {
    if (!root) return geteuid();
    return owner == Owner::Player ? kPlayer : kStranger;
  }

  void Give(const fs::path& path, Owner owner, mode_t mode) const {
    if (root) {
      ASSERT_EQ(chown(path.c_str(), Uid(owner), Uid(owner)), 0) << path;
    }
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
  }

  // The player's run: its transcript (see save_helper.cpp).
  std::string Play(const std::vector<std::string>& names) const {
    std::vector<std::string> argv;
    if (root) argv = {"setpriv", "--reuid=" + std::to_string(kPlayer), "--regid=" + std::to_string(kPlayer), "--clear-groups"};
    argv.insert(argv.end(), {helper.string(), "play", folder.string()});
    argv.insert(argv.end(), names.begin(), names.end());
    std::string transcript;
    EXPECT_EQ(RunProgram(argv, &transcript), 0);
    return transcript;
  }

  // The file's bytes, read by its owner or by root.
  std::vector<uint8_t> FileNow() const {
    chmod(folder.c_str(), 0700);
    chmod(file.c_str(), 0600);
    return ReadBytes(file);
  }

  TempDirectory base;
  fs::path helper;
  fs::path folder;
  fs::path file;
  bool root = false;
};

TEST_P(HofPlayerTest, ShowsWhatCanBeReadAndNeverWritesOverWhatCannot) {
  const PlayerCase& c = GetParam();
  const std::vector<uint8_t> sample = FileBytes(SampleTable());
  fs::create_directory(folder);
  WriteBytes(file, sample);
  Give(file, c.fileOwner, c.fileMode);
  Give(folder, c.folderOwner, c.folderMode);

  const std::string readFailure = "message: " + std::string(kHofReadFailure) + "\n";
  const std::string writeFailure = c.writable ? "" : "message: " + std::string(kHofWriteFailure) + "\n";
  std::string expected = c.readable ? "page 0: Anna Bram Cas van den Heuvel\n" : readFailure + "page 0:\n";
  expected += "save Sem\n" + writeFailure + "save Tim\n" + writeFailure;
  EXPECT_EQ(Play({"Sem", "Tim"}), expected);

  HofTable saved = SampleTable();
  for (const char* name : {"Sem", "Tim"}) PlaceHofEntry(saved, 0, MakeEntry(name, 5, 20, kProcessDay));
  EXPECT_EQ(FileNow(), c.writable ? FileBytes(saved) : sample);
  EXPECT_EQ(ListDirectory(folder), std::vector<std::string>{"dropwell.hof"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, HofPlayerTest,
    ::testing::Values(
        PlayerCase{"ReadOnlyFile", 0444, Owner::Player, 0755, Owner::Player, true, false},
        PlayerCase{"AnotherUsersFile", 0644, Owner::Stranger, 0755, Owner::Player, true, false},
        PlayerCase{"WriteOnlyFileInAFolderOfOthers", 0200, Owner::Player, 0555, Owner::Stranger, false, false},
        PlayerCase{"WriteOnlyFileInOwnFolder", 0200, Owner::Player, 0755, Owner::Player, false, false},
        PlayerCase{"NoPermissionAtAll", 0000, Owner::Player, 0755, Owner::Player, false, false},
        PlayerCase{"FolderWithoutSearch", 0644, Owner::Player, 0644, Owner::Player, false, false},
        PlayerCase{"WritableFileInAReadOnlyFolder", 0644, Owner::Player, 0555, Owner::Stranger, true, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

}  // namespace
}  // namespace koldrix::testing

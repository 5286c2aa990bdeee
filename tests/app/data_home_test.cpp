// The menu start's data folder, in a temporary home: the folder is made, an earlier
// ~/dropwell.hof is carried over once and never lost, overwritten or doubled.
#include "app/data_home.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "fakes.h"
#include "halloffame/hall_of_fame.h"
#include "halloffame/placing.h"
#include "programs.h"
#include "samples.h"

namespace koldrix {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

class DataHomeTest : public ::testing::Test {
 public:
  // Refusals of the move (RefusalTest): each points the environment at a data folder
  // and returns false when the refusal cannot be had here.
  bool ReadOnlyDataHome(DataHomeEnvironment& environment) {
    environment.xdg_data_home = (root / "xdg").string();
    return OtherFileSystem(root / "xdg") && MakeReadOnly(root / "xdg");
  }
  bool NameTooLong(DataHomeEnvironment& environment) {
    environment.xdg_data_home = (root / std::string(300, 'x')).string();
    return true;
  }
  bool ReadOnlyDataFolder(DataHomeEnvironment& environment) {
    environment.xdg_data_home = (root / "xdg").string();
    if (!OtherFileSystem(root / "xdg")) return false;
    fs::create_directory(root / "xdg" / "koldrix");
    return MakeReadOnly(root / "xdg");
  }
  bool ReadOnlyHome(DataHomeEnvironment& environment) {
    environment.xdg_data_home = (root / "xdg").string();
    const std::string old_winners = ReadAll(OldFile());
    if (!OtherFileSystem(root / "home")) return false;
    WriteAll(OldFile(), old_winners);
    return MakeReadOnly(root / "home");
  }

 protected:
  void SetUp() override { root = MakeTemporaryFolder("/tmp"); }
  void TearDown() override {
    for (const fs::path& folder : mounted) umount2(folder.c_str(), MNT_DETACH);
    for (const fs::path& folder : made) fs::remove_all(folder);
  }

  // A memory file system of its own at `folder` (made), seen by this test alone.
  bool OtherFileSystem(const fs::path& folder) {
    fs::create_directories(folder);
    if (!testing::MountPrivately(folder, "size=1m,mode=0755")) return false;
    mounted.push_back(folder);
    return true;
  }
  static bool MakeReadOnly(const fs::path& folder) {
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

  fs::path MakeTemporaryFolder(const fs::path& under) {
    std::string pattern = (under / "koldrix-data-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    made.push_back(pattern);
    return pattern;
  }

  // A home folder with the given contents; the data folder is its default one.
  DataHomeEnvironment Home() {
    fs::create_directories(root / "home");
    return {(root / "home").string(), std::nullopt};
  }
  fs::path OldFile() const { return root / "home" / "dropwell.hof"; }
  fs::path DataFolder() const { return root / "home" / ".local" / "share" / "koldrix"; }
  fs::path NewFile() const { return DataFolder() / "dropwell.hof"; }

  fs::path root;
  std::vector<fs::path> made;
  std::vector<fs::path> mounted;
};

// What stands at ~/dropwell.hof or at the data folder's: nothing, a file, a folder, or
// (in the home folder) a symbolic link to the data folder's, as a move leaves it.
enum class Kind { None, File, Folder, LinkToNew };

struct CarryCase {
  const char* what;
  Kind old_file, new_file;
  Kind old_after;              // what stands at ~/dropwell.hof afterwards
  const char* new_holds;       // what the data folder's dropwell.hof holds ("" none)
  const char* note;            // a part of the note, "" for none
};

class CarryOverTest : public DataHomeTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryOverTest, StartsInTheDataFolderAndLosesNothing) {
  const CarryCase& c = GetParam();
  const DataHomeEnvironment environment = Home();
  if (c.old_file == Kind::File) {
    WriteAll(OldFile(), "old winners");
    fs::permissions(OldFile(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  if (c.old_file == Kind::Folder) fs::create_directory(OldFile());
  if (c.old_file == Kind::LinkToNew) fs::create_symlink(NewFile(), OldFile());
  if (c.new_file == Kind::File) {
    fs::create_directories(DataFolder());
    WriteAll(NewFile(), "new winners");
  }

  const DataHomeStart start = PrepareDataHome(environment);

  EXPECT_EQ(start.folder, DataFolder().string());
  EXPECT_TRUE(fs::is_directory(DataFolder()));
  const fs::file_status old_after = fs::symlink_status(OldFile());
  switch (c.old_after) {
    case Kind::None: EXPECT_FALSE(fs::exists(old_after)); break;
    case Kind::File:
      EXPECT_TRUE(fs::is_regular_file(old_after));
      EXPECT_EQ(ReadAll(OldFile()), "old winners");
      break;
    case Kind::Folder: EXPECT_TRUE(fs::is_directory(old_after)); break;
    case Kind::LinkToNew:
      ASSERT_TRUE(fs::is_symlink(old_after));
      EXPECT_EQ(fs::read_symlink(OldFile()), NewFile()) << "the link names the data folder's file by its whole path";
      break;
  }
  EXPECT_EQ(Exists(NewFile()), *c.new_holds != '\0');
  if (*c.new_holds) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(NewFile())));
    EXPECT_EQ(ReadAll(NewFile()), c.new_holds);
  }
  if (c.old_file == Kind::File && c.old_after == Kind::LinkToNew) {
    EXPECT_EQ(fs::status(NewFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  if (*c.note) {
    ASSERT_TRUE(start.note.has_value());
    EXPECT_NE(start.note->find(c.note), std::string::npos) << *start.note;
    EXPECT_EQ(start.note->find('\n'), std::string::npos);
  } else {
    EXPECT_FALSE(start.note.has_value()) << *start.note;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CarryOverTest,
    ::testing::Values(CarryCase{"NothingYet", Kind::None, Kind::None, Kind::None, "", ""},
                      CarryCase{"OldFileMoves", Kind::File, Kind::None, Kind::LinkToNew, "old winners", ""},
                      CarryCase{"NewFileStays", Kind::None, Kind::File, Kind::None, "new winners", ""},
                      CarryCase{"BothStayAndAreNamed", Kind::File, Kind::File, Kind::File, "new winners", "both"},
                      CarryCase{"OldFolderIsLeft", Kind::Folder, Kind::None, Kind::Folder, "", "is no file"},
                      // The link that the move leaves names the same file: nothing to say.
                      CarryCase{"LinkLeftByTheMoveIsQuiet", Kind::LinkToNew, Kind::File, Kind::LinkToNew,
                                "new winners", ""},
                      // ... and once that file has gone, nothing to carry over.
                      CarryCase{"LinkLeftByTheMoveToAFileGone", Kind::LinkToNew, Kind::None, Kind::LinkToNew, "",
                                ""}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(DataHomeTest, NewFoldersArePrivate) {
  PrepareDataHome(Home());
  for (const fs::path& folder : {root / "home" / ".local", root / "home" / ".local" / "share", DataFolder()}) {
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
}

// A link stays, for a game running from the home folder, and the data folder gets a
// link to the same file.
TEST_F(DataHomeTest, ALinkGetsALinkToTheSameFileInTheDataFolder) {
  for (const std::string target : {"store/fame.hof", "@/home/store/fame.hof"}) {
    const DataHomeEnvironment environment = Home();
    fs::create_directories(root / "home" / "store");
    WriteAll(root / "home" / "store" / "fame.hof", "linked winners");
    fs::remove(NewFile());
    fs::remove(OldFile());
    const std::string written = target[0] == '@' ? (root / target.substr(2)).string() : target;
    fs::create_symlink(written, OldFile());

    const DataHomeStart start = PrepareDataHome(environment);

    EXPECT_FALSE(start.note.has_value()) << target;
    ASSERT_TRUE(fs::is_symlink(OldFile())) << target;
    EXPECT_EQ(fs::read_symlink(OldFile()), written) << target;
    ASSERT_TRUE(fs::is_symlink(NewFile())) << target;
    EXPECT_EQ(fs::read_symlink(NewFile()).string().front(), '/') << target;
    EXPECT_EQ(ReadAll(NewFile()), "linked winners") << target;
    EXPECT_FALSE(PrepareDataHome(environment).note.has_value()) << "the next start: both name the same file";
  }
}

TEST_F(DataHomeTest, FolderFromXdgDataHomeWhenAbsolute) {
  struct Case {
    std::optional<std::string> xdg;
    std::string folder;
  };
  for (const Case& c : {Case{std::nullopt, "/h/.local/share/koldrix"},
                        Case{"/data", "/data/koldrix"},
                        Case{"relative/data", "/h/.local/share/koldrix"}}) {
    EXPECT_EQ(DataHomeFolder({"/h", c.xdg}), c.folder);
  }
  DataHomeEnvironment environment = Home();
  environment.xdg_data_home = (root / "xdg").string();
  WriteAll(OldFile(), "old winners");
  EXPECT_EQ(PrepareDataHome(environment).folder, (root / "xdg" / "koldrix").string());
  EXPECT_EQ(ReadAll(root / "xdg" / "koldrix" / "dropwell.hof"), "old winners");
}

// Where the folder cannot be made, the game stays with the winners in the home folder.
TEST_F(DataHomeTest, NoFolderMeansTheHomeFolderAndNothingMoves) {
  for (const char* blocker : {"xdg", "xdg/koldrix"}) {
    DataHomeEnvironment environment = Home();
    fs::remove_all(root / "xdg");
    fs::create_directories((root / blocker).parent_path());
    WriteAll(root / blocker, "a file in the way");
    environment.xdg_data_home = (root / "xdg").string();
    WriteAll(OldFile(), "old winners");

    const DataHomeStart start = PrepareDataHome(environment);

    EXPECT_EQ(start.folder, environment.home) << blocker;
    ASSERT_TRUE(start.note.has_value()) << blocker;
    EXPECT_NE(start.note->find("stays in the home folder"), std::string::npos) << *start.note;
    EXPECT_EQ(ReadAll(OldFile()), "old winners") << blocker;
  }
}

// Another file system: the file is copied with its permissions and times, made
// durable, and only then does a link to it take the old name.
TEST_F(DataHomeTest, AcrossFileSystemsTheFileIsCopiedThenLinkedTo) {
  const fs::path other = MakeTemporaryFolder("/dev/shm");
  struct stat home_info {}, other_info {};
  const DataHomeEnvironment environment = Home();
  if (other.empty() || stat(root.c_str(), &home_info) != 0 || stat(other.c_str(), &other_info) != 0 ||
      home_info.st_dev == other_info.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  WriteAll(OldFile(), std::string(2880, 'w'));
  fs::permissions(OldFile(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  const auto written = fs::last_write_time(OldFile()) - std::chrono::hours(24);
  fs::last_write_time(OldFile(), written);

  DataHomeEnvironment across = environment;
  across.xdg_data_home = other.string();
  const DataHomeStart start = PrepareDataHome(across);

  const fs::path moved = other / "koldrix" / "dropwell.hof";
  EXPECT_EQ(start.folder, (other / "koldrix").string());
  EXPECT_FALSE(start.note.has_value()) << *start.note;
  EXPECT_EQ(fs::read_symlink(OldFile()), moved) << "the old name leads to the copy";
  EXPECT_EQ(ReadAll(moved), std::string(2880, 'w'));
  EXPECT_EQ(fs::status(moved).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  EXPECT_EQ(fs::last_write_time(moved), written);
}

TEST_F(DataHomeTest, DataFolderThatIsTheHomeFolderMovesNothing) {
  DataHomeEnvironment environment = Home();
  fs::create_directories(root / "home" / "koldrix");
  environment.home = (root / "home" / "koldrix").string();
  environment.xdg_data_home = (root / "home").string();
  WriteAll(root / "home" / "koldrix" / "dropwell.hof", "winners");
  const DataHomeStart start = PrepareDataHome(environment);
  EXPECT_EQ(start.folder, environment.home);
  EXPECT_FALSE(start.note.has_value()) << *start.note;
  EXPECT_EQ(ReadAll(root / "home" / "koldrix" / "dropwell.hof"), "winners");
}

// A game started earlier from the home folder, whose hall of fame is ~/dropwell.hof,
// goes on playing while a menu start moves that file: its next winner goes into the
// moved file, beside those that were there, and no second file appears in the home
// folder. On one file system and across two.
class RunningGameTest : public DataHomeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RunningGameTest, KeepsSavingIntoTheMovedFile) {
  DataHomeEnvironment environment = Home();
  if (GetParam()) {
    if (!OtherFileSystem(root / "xdg")) GTEST_SKIP() << "mounting a file system is not permitted here";
    environment.xdg_data_home = (root / "xdg").string();
  }
  const fs::path new_file = fs::path(DataHomeFolder(environment)) / "dropwell.hof";
  testing::WriteBytes(OldFile(), testing::FileBytes(testing::SampleTable()));
  testing::FakeHofGame game;
  const FixedHofCalendar calendar(45300);
  testing::RecordingHofMessages messages;
  SystemTickClock clock;
  HallOfFame running(game, calendar, messages, clock);
  running.PrepareHof(root / "home");
  running.LoadHof();

  const DataHomeStart start = PrepareDataHome(environment);
  ASSERT_EQ(start.folder, new_file.parent_path().string()) << start.note.value_or("");

  game.level = 6;
  game.moveCount = 12;
  running.InsertEntry(0, "Kim");
  running.SaveHof();
  EXPECT_TRUE(messages.shown.empty());
  HofTable expected = testing::SampleTable();
  PlaceHofEntry(expected, 0, testing::MakeEntry("Kim", 6, 12, 45300));
  EXPECT_EQ(testing::ReadBytes(new_file), testing::FileBytes(expected)) << "every winner in the moved file";
  EXPECT_TRUE(fs::is_symlink(OldFile())) << "no second file in the home folder";
  const std::vector<std::string> home_holds =
      GetParam() ? std::vector<std::string>{"dropwell.hof"} : std::vector<std::string>{".local", "dropwell.hof"};
  EXPECT_EQ(testing::ListDirectory(root / "home"), home_holds);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, RunningGameTest, ::testing::Values(false, true),
                         [](const auto& param) { return std::string(param.param ? "Across" : "Same"); });

// Another game's save that is under way holds the file's lock: the move waits for it,
// so that even a copy to another file system takes the whole of what it writes.
TEST_F(DataHomeTest, MoveWaitsForASaveUnderWay) {
  DataHomeEnvironment environment = Home();
  if (!OtherFileSystem(root / "xdg")) GTEST_SKIP() << "mounting a file system is not permitted here";
  environment.xdg_data_home = (root / "xdg").string();
  WriteAll(OldFile(), std::string(2880, 'o'));
  std::atomic<bool> half_written = false;
  bool written = false;
  std::thread saver([&] {
    const int fd = open(OldFile().c_str(), O_RDWR | O_CLOEXEC);
    const std::string half(1440, 'n');
    written = flock(fd, LOCK_EX) == 0 && pwrite(fd, half.data(), half.size(), 0) == 1440;
    half_written = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    written = pwrite(fd, half.data(), half.size(), 1440) == 1440 && written;
    close(fd);
  });
  while (!half_written) std::this_thread::yield();
  const DataHomeStart start = PrepareDataHome(environment);
  saver.join();
  ASSERT_TRUE(written);
  EXPECT_FALSE(start.note.has_value()) << *start.note;
  EXPECT_EQ(ReadAll(root / "xdg" / "koldrix" / "dropwell.hof"), std::string(2880, 'n'));
}

TEST_F(DataHomeTest, LockHeldPastThePatienceLeavesTheFileWhereItIs) {
  const DataHomeEnvironment environment = Home();
  WriteAll(OldFile(), "old winners");
  const int other = open(OldFile().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const DataHomeStart start = PrepareDataHome(environment, 50);
  close(other);
  EXPECT_EQ(start.folder, environment.home);
  ASSERT_TRUE(start.note.has_value());
  EXPECT_NE(start.note->find("locked by another program; the hall of fame stays in the home folder"), std::string::npos)
      << *start.note;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(OldFile())));
  EXPECT_EQ(ReadAll(OldFile()), "old winners");
  EXPECT_FALSE(Exists(NewFile()));
  EXPECT_EQ(testing::ListDirectory(root / "home"), (std::vector<std::string>{".local", "dropwell.hof"}));
}

// Where the data folder cannot be made or the file cannot be carried over, the game
// stays with the home folder and its file, says why in one line, and leaves nothing
// half made behind.
struct RefusalCase {
  const char* what;
  // Prepares the refusal under `root` (the home folder is root/home) and points the
  // environment at it; false when it cannot be had here.
  bool (DataHomeTest::*prepare)(DataHomeEnvironment& environment);
  const char* note;  // a part of the note
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }

class RefusalTest : public DataHomeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, GameStaysWithTheHomeFolder) {
  const RefusalCase& c = GetParam();
  DataHomeEnvironment environment = Home();
  WriteAll(OldFile(), "old winners");
  if (!(this->*c.prepare)(environment)) GTEST_SKIP() << "mounting a file system is not permitted here";

  const DataHomeStart start = PrepareDataHome(environment);

  EXPECT_EQ(start.folder, environment.home);
  ASSERT_TRUE(start.note.has_value());
  EXPECT_NE(start.note->find(c.note), std::string::npos) << *start.note;
  EXPECT_NE(start.note->find("; the hall of fame stays in the home folder"), std::string::npos) << *start.note;
  EXPECT_EQ(start.note->find('\n'), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(OldFile())));
  EXPECT_EQ(ReadAll(OldFile()), "old winners");
  struct stat moved {};
  EXPECT_NE(lstat((DataHomeFolder(environment) + "/dropwell.hof").c_str(), &moved), 0);
  for (const auto& entry : fs::directory_iterator(root / "home")) {
    EXPECT_TRUE(entry.path().filename() == "dropwell.hof" || entry.path().filename() == ".local") << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(RefusalCase{"FolderOnAReadOnlyDisk", &DataHomeTest::ReadOnlyDataHome, "cannot make"},
                      RefusalCase{"FolderNameTooLong", &DataHomeTest::NameTooLong, "cannot make"},
                      RefusalCase{"FolderTakesNoFile", &DataHomeTest::ReadOnlyDataFolder, "cannot move"},
                      RefusalCase{"HomeFolderTakesNoLink", &DataHomeTest::ReadOnlyHome, "cannot make a link beside"}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace koldrix

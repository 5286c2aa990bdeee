// The menu start's data folder, in a temporary home: the folder is made, an earlier
// ~/dropwell.hof is carried over once and never lost, overwritten or doubled.
#include "app/data_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
 protected:
  void SetUp() override { root = MakeTemporaryFolder("/tmp"); }
  void TearDown() override {
    for (const fs::path& folder : made) fs::remove_all(folder);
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
};

enum class Kind { None, File, Folder };

struct CarryCase {
  const char* what;
  Kind old_file, new_file;
  bool old_stays;              // ~/dropwell.hof is still there afterwards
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
  if (c.new_file == Kind::File) {
    fs::create_directories(DataFolder());
    WriteAll(NewFile(), "new winners");
  }

  const DataHomeStart start = PrepareDataHome(environment);

  EXPECT_EQ(start.folder, DataFolder().string());
  EXPECT_TRUE(fs::is_directory(DataFolder()));
  EXPECT_EQ(Exists(OldFile()), c.old_stays);
  if (c.old_file == Kind::File && c.old_stays) {
    EXPECT_EQ(ReadAll(OldFile()), "old winners");
  }
  EXPECT_EQ(Exists(NewFile()), *c.new_holds != '\0');
  if (*c.new_holds) {
    EXPECT_EQ(ReadAll(NewFile()), c.new_holds);
  }
  if (c.old_file == Kind::File && !c.old_stays) {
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
    ::testing::Values(CarryCase{"NothingYet", Kind::None, Kind::None, false, "", ""},
                      CarryCase{"OldFileMoves", Kind::File, Kind::None, false, "old winners", ""},
                      CarryCase{"NewFileStays", Kind::None, Kind::File, false, "new winners", ""},
                      CarryCase{"BothStayAndAreNamed", Kind::File, Kind::File, true, "new winners", "both"},
                      CarryCase{"OldFolderIsLeft", Kind::Folder, Kind::None, true, "", "is no file"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(DataHomeTest, NewFoldersArePrivate) {
  PrepareDataHome(Home());
  for (const fs::path& folder : {root / "home" / ".local", root / "home" / ".local" / "share", DataFolder()}) {
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
}

TEST_F(DataHomeTest, ALinkMovesAsALinkToTheSameFile) {
  for (const std::string target : {"store/fame.hof", "@/home/store/fame.hof"}) {
    const DataHomeEnvironment environment = Home();
    fs::create_directories(root / "home" / "store");
    WriteAll(root / "home" / "store" / "fame.hof", "linked winners");
    fs::remove(NewFile());
    const std::string written = target[0] == '@' ? (root / target.substr(2)).string() : target;
    fs::create_symlink(written, OldFile());

    const DataHomeStart start = PrepareDataHome(environment);

    EXPECT_FALSE(start.note.has_value()) << target;
    EXPECT_FALSE(Exists(OldFile())) << target;
    ASSERT_TRUE(fs::is_symlink(NewFile())) << target;
    EXPECT_EQ(fs::read_symlink(NewFile()).string().front(), '/') << target;
    EXPECT_EQ(ReadAll(NewFile()), "linked winners") << target;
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
// durable, and only then removed from the home folder.
TEST_F(DataHomeTest, AcrossFileSystemsTheFileIsCopiedThenRemoved) {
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
  EXPECT_FALSE(Exists(OldFile()));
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

}  // namespace
}  // namespace koldrix

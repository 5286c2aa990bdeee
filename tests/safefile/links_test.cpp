// Symbolic links at the file's place: the save writes, or makes, the file they lead to,
// each link's text taken against the link's own folder, and leaves every link as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "safe_file_fixture.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

// A symbolic link at the file's place, its text, and where the file really is.
struct LinkCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> links;  // name in the directory, link text
  std::vector<std::string> folders;                        // made before the links
  const char* target;                                      // relative to the directory
  bool targetExists;
};

// Makes another directory current for as long as it lives.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const fs::path& path) : previous_(fs::current_path()) { fs::current_path(path); }
  ~WorkingDirectory() { fs::current_path(previous_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  fs::path previous_;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.what; }

class LinkTest : public SafeFileFixture, public ::testing::WithParamInterface<LinkCase> {
 protected:
  // Link texts may name the directory itself: "@" stands for it.
  std::string Expand(std::string text) const {
    if (const size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, dir.Path().string());
    return text;
  }
};

TEST_P(LinkTest, TheFileIsWrittenWhereTheLinksLeadAndTheLinksStay) {
  const LinkCase& c = GetParam();
  for (const std::string& folder : c.folders) fs::create_directories(dir.Path() / folder);
  for (const auto& [name, text] : c.links) fs::create_symlink(Expand(text), dir.Path() / name);
  const fs::path target = dir.Path() / c.target;
  if (c.targetExists) WriteBytes(target, Pattern(kContentSize, 60));
  const WorkingDirectory elsewhere("/");  // relative links are taken against their own folder

  for (int save = 0; save < 2; ++save) {
    EXPECT_TRUE(Saved(Save()));
    EXPECT_EQ(ReadBytes(target), writer.bytes);
  }
  if (c.targetExists) {
    EXPECT_EQ(writer.seen.Result, FileRead::Read) << "the target was read";
  }
  for (const auto& [name, text] : c.links) {
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / name))) << name;
    EXPECT_EQ(fs::read_symlink(dir.Path() / name), Expand(text)) << name;
  }
  for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    ::testing::Values(LinkCase{"DanglingRelative", {{"scores.dat", "store/kept.dat"}}, {"store"}, "store/kept.dat", false},
                      LinkCase{"DanglingAbsolute", {{"scores.dat", "@/store/kept.dat"}}, {"store"}, "store/kept.dat", false},
                      LinkCase{"ExistingTarget", {{"scores.dat", "store/kept.dat"}}, {"store"}, "store/kept.dat", true},
                      LinkCase{"ChainRelativeToEachLink",
                               {{"scores.dat", "a/first.dat"}, {"a/first.dat", "../store/b.dat"}},
                               {"a", "store"},
                               "store/b.dat",
                               true},
                      LinkCase{"DanglingChain",
                               {{"scores.dat", "a/first.dat"}, {"a/first.dat", "../store/b.dat"}},
                               {"a", "store"},
                               "store/b.dat",
                               false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

class LinkFailureTest : public SafeFileFixture {};

TEST_F(LinkFailureTest, LinkIntoAMissingFolderIsNotOpenedAndStays) {
  fs::create_symlink("unmounted/drive/kept.dat", file);
  EXPECT_EQ(Save(), SaveResult::NotOpened);
  EXPECT_EQ(fs::read_symlink(file), "unmounted/drive/kept.dat");
  EXPECT_EQ(Listing(), std::vector<std::string>{"scores.dat"});
}

TEST_F(LinkFailureTest, LinksInALoopAreNotOpened) {
  fs::create_symlink("b", file);
  fs::create_symlink("scores.dat", dir.Path() / "b");
  EXPECT_EQ(Save(), SaveResult::NotOpened);
  EXPECT_EQ(writer.asked, 0);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b", "scores.dat"}));
}

}  // namespace
}  // namespace koldrix::testing

// The save's route on real files: temporary and rename where that works, the same
// bytes in place where it does not, links followed and kept, the file's owner, group,
// mode and attributes kept, and no temporary left behind.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "halloffame/hof_placing.h"
#include "hof_file_fixture.h"
#include "hof_programs.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;
using Step = HofSaveStep;
using Fault = FaultingSaveProbe::Fault;

std::vector<uint8_t> ShortFile() {
  std::vector<uint8_t> bytes = FileBytes(SampleTable());
  // The load resets such a file and rewrites it, so these tests send a save down the route during
  // the load.
  bytes.resize(kHofFileSize - 1);  // 79 whole records: reset at the load
  return bytes;
}

class HofSaveRouteTest : public HofFileFixture {
 protected:
  void ExpectFileHoldsTheTable(const fs::path& where) const {
    EXPECT_EQ(ReadBytes(where), FileBytes(hof->HofTable)) << "exactly the 2,880 bytes of the table";
  }

  // Tests hand this to the fixture through probe. Load copies that pointer into SaveHold.Probe, so
  // faults must be set up before Load to affect the load's own save.
  FaultingSaveProbe faults;
};

enum class Start { Short, Whole, Missing };

struct RouteCase {
  const char* what;
  Start start;
  std::vector<Fault> faults;
  bool inPlace;  // the file keeps its inode
};

void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.what; }

class HofFailingRouteTest : public HofSaveRouteTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(HofFailingRouteTest, EverySaveReachesTheFileWithoutAMessage) {
  const RouteCase& c = GetParam();
  if (c.start == Start::Short) WriteBytes(file, ShortFile());
  if (c.start == Start::Whole) WriteBytes(file, FileBytes(SampleTable()));
  // Inode returns 0 when the path does not exist, as for Missing.
  const ino_t before = Inode(file);
  faults.faults = c.faults;
  probe = &faults;

  Load();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(hof->HofSavable);
  ExpectFileHoldsTheTable(file);
  // Only a short file is rewritten at the load. A whole one is taken as it is, and a missing one
  // had no inode to compare.
  if (c.start == Start::Short) {
    EXPECT_EQ(Inode(file) == before, c.inPlace);
  }

  for (const char* name : {"Pien", "Ruud"}) {
    const ino_t saved = Inode(file);
    AddWinner(2, name, 6, 19);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(hof->HofTable.At(2, 1).Name.View(), name);
    ExpectFileHoldsTheTable(file);
    // For example, NoFault replaces the file through a renamed temporary and gets a new inode,
    // while NoSpaceForTheTemporary writes the same inode in place.
    EXPECT_EQ(Inode(file) == saved, c.inPlace);
  }
  EXPECT_TRUE(hof->HofSavable);
  EXPECT_EQ(hof->HofTable.At(2, 2).Name.View(), "Pien");
  // Whole starts at exactly kHofFileSize, so the save must never even ask to truncate.
  EXPECT_FALSE(c.start == Start::Whole && faults.Saw(Step::Truncate)) << "a file of the right size is not cut";
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"}) << "no temporary left";
}

// A failure anywhere on the temporary route ends in an in-place write with no message. With
// EOPNOTSUPP, a named temporary takes the unnamed one's place and is renamed in, so the inode
// changes. A missing file is made by rename unless space runs out.
INSTANTIATE_TEST_SUITE_P(
    Faults, HofFailingRouteTest,
    ::testing::Values(
        RouteCase{"NoFault", Start::Short, {}, false},
        RouteCase{"NoSpaceForTheTemporary", Start::Short, {{Step::CreateTemporary, ENOSPC}}, true},
        RouteCase{"QuotaForTheTemporary", Start::Short, {{Step::CreateTemporary, EDQUOT}}, true},
        RouteCase{"NoSpaceWhileWriting", Start::Short, {{Step::WriteTemporary, ENOSPC}}, true},
        RouteCase{"QuotaWhileWriting", Start::Short, {{Step::WriteTemporary, EDQUOT}}, true},
        RouteCase{"FlushFails", Start::Short, {{Step::SyncTemporary, EIO}}, true},
        RouteCase{"OwnerCannotBeKept", Start::Short, {{Step::KeepIdentity, EPERM}}, true},
        // File systems without owners and modes (vfat): no mode for the temporary, and
        // no size may be changed; a file of the right size needs no change of size.
        RouteCase{"NoModesNoSizeChanges",
                  Start::Whole,
                  {{Step::KeepIdentity, ENOSYS}, {Step::Truncate, EPERM}},
                  true},
        RouteCase{"ModeRefused", Start::Whole, {{Step::KeepIdentity, EPERM}}, true},
        RouteCase{"NoRoomForTheName", Start::Short, {{Step::LinkTemporary, ENOSPC}}, true},
        RouteCase{"StickyFolderRefusesRename", Start::Short, {{Step::Rename, EPERM}}, true},
        RouteCase{"BindMountedFile", Start::Short, {{Step::Rename, EBUSY}}, true},
        RouteCase{"OtherDevice", Start::Short, {{Step::Rename, EXDEV}}, true},
        RouteCase{"NoUnnamedTemporaries", Start::Short, {{Step::CreateTemporary, EOPNOTSUPP}}, false},
        RouteCase{"NoUnnamedTemporariesNoSpace",
                  Start::Short,
                  {{Step::CreateTemporary, EOPNOTSUPP}, {Step::CreateNamedTemporary, ENOSPC}},
                  true},
        RouteCase{"NamedTemporaryRenameRefused",
                  Start::Short,
                  {{Step::CreateTemporary, EOPNOTSUPP}, {Step::Rename, EPERM}},
                  true},
        RouteCase{"MissingFile", Start::Missing, {}, false},
        RouteCase{"MissingFileNoSpace", Start::Missing, {{Step::CreateTemporary, ENOSPC}}, true},
        RouteCase{"MissingFileNoUnnamedTemporaries", Start::Missing, {{Step::CreateTemporary, EOPNOTSUPP}}, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(HofSaveRouteTest, OnlyAFailedInPlaceWriteIsReportedAndTheNextSaveTriesAgain) {
  const std::vector<uint8_t> sample = FileBytes(SampleTable());
  WriteBytes(file, sample);
  probe = &faults;
  Load();
  // The temporary cannot be made and the in-place write fails too. Only then does the save report.
  faults.Fail(Step::CreateTemporary, ENOSPC);
  faults.Fail(Step::WriteInPlace, ENOSPC);
  AddWinner(0, "Sem", 8, 9);
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  EXPECT_TRUE(hof->HofSavable);
  EXPECT_EQ(hof->HofTable.At(0, 1).Name.View(), "Sem") << "the winner stays shown";
  // The failed in-place write left the sample untouched, and no temporary is left beside it.
  EXPECT_EQ(ReadBytes(file), sample);
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"});

  faults.faults.clear();
  AddWinner(0, "Siem", 8, 10);
  EXPECT_EQ(messages.shown.size(), 1u) << "space again: the next save comes through";
  ExpectFileHoldsTheTable(file);
  EXPECT_EQ(hof->HofTable.At(0, 2).Name.View(), "Siem");

  // The first 2,879 sample bytes are padded with 0x5A to 8,640 bytes, three times the file size.
  std::vector<uint8_t> longer = ShortFile();
  longer.resize(3 * kHofFileSize, 0x5A);
  WriteBytes(file, longer);
  faults.Fail(Step::CreateTemporary, ENOSPC);
  // With truncation refused, the in-place write leaves the file 8,640 bytes long. That counts as a
  // failed save and adds the second message.
  faults.Fail(Step::Truncate, EPERM);
  AddWinner(0, "Sjors", 8, 11);
  EXPECT_EQ(messages.shown.size(), 2u) << "a file that keeps a wrong size is a failed save";

  faults.faults.clear();
  faults.Fail(Step::CreateTemporary, ENOSPC);
  faults.Fail(Step::WriteInPlace, ENOSPC);
  WriteBytes(file, ShortFile());
  Load();
  // Load builds a fresh object, so the count starts again. The reset of the short file tries to
  // save and reports its failure.
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)}) << "the reset save fails too";
  EXPECT_EQ(ReadBytes(file), ShortFile());
}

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
  // fs::current_path throws when the directory cannot be entered, and the destructor goes back to
  // the directory that was current at construction.
  explicit WorkingDirectory(const fs::path& path) : previous_(fs::current_path()) { fs::current_path(path); }
  ~WorkingDirectory() { fs::current_path(previous_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  fs::path previous_;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.what; }

class HofLinkTest : public HofSaveRouteTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  // Link texts may name the directory itself: "@" stands for it.
  std::string Expand(std::string text) const {
    // Only the first "@" is replaced, by the fixture directory's full path.
    if (const size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, dir.Path().string());
    return text;
  }
};

TEST_P(HofLinkTest, TheFileIsWrittenWhereTheLinksLeadAndTheLinksStay) {
  const LinkCase& c = GetParam();
  // Folders come first, because link names such as "a/first.hof" live inside them.
  for (const std::string& folder : c.folders) fs::create_directories(dir.Path() / folder);
  for (const auto& [name, text] : c.links) fs::create_symlink(Expand(text), dir.Path() / name);
  const fs::path target = dir.Path() / c.target;
  if (c.targetExists) WriteBytes(target, FileBytes(SampleTable()));
  const WorkingDirectory elsewhere("/");  // relative links are taken against their own folder

  Load();
  AddWinner(5, "Tess", 3, 22);
  EXPECT_TRUE(messages.shown.empty());
  ExpectFileHoldsTheTable(target);
  if (c.targetExists) {
    // The sample's page 7 starts with "Rank 1", so this shows the target was read and not reset.
    EXPECT_EQ(hof->HofTable.At(7, 1).Name.View(), "Rank 1") << "the target was read";
  }
  for (const auto& [name, text] : c.links) {
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / name))) << name;
    EXPECT_EQ(fs::read_symlink(dir.Path() / name), Expand(text)) << name;
  }
  // The search covers every subfolder, since a temporary might be made beside the target rather
  // than beside the link.
  for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
  }
}

// In the chains, "../store/b.hof" is taken against folder a, where that link lives. It leads to
// store/b.hof, not to a path above the directory.
INSTANTIATE_TEST_SUITE_P(
    Links, HofLinkTest,
    ::testing::Values(LinkCase{"DanglingRelative", {{"dropwell.hof", "store/koldrix.hof"}}, {"store"}, "store/koldrix.hof", false},
                      LinkCase{"DanglingAbsolute", {{"dropwell.hof", "@/store/koldrix.hof"}}, {"store"}, "store/koldrix.hof", false},
                      LinkCase{"ExistingTarget", {{"dropwell.hof", "store/koldrix.hof"}}, {"store"}, "store/koldrix.hof", true},
                      LinkCase{"ChainRelativeToEachLink",
                               {{"dropwell.hof", "a/first.hof"}, {"a/first.hof", "../store/b.hof"}},
                               {"a", "store"},
                               "store/b.hof",
                               true},
                      LinkCase{"DanglingChain",
                               {{"dropwell.hof", "a/first.hof"}, {"a/first.hof", "../store/b.hof"}},
                               {"a", "store"},
                               "store/b.hof",
                               false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(HofSaveRouteTest, LinkIntoAMissingFolderStaysAndIsReportedUntilTheFolderIsThere) {
  // The link's text points into folders that do not exist, so nothing can be created at its end.
  fs::create_symlink("unmounted/drive/koldrix.hof", file);
  Load();
  // The load's reset tries to create the target, fails, and reports it once.
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  AddWinner(1, "Vera", 2, 30);
  EXPECT_EQ(messages.shown.size(), 2u) << "every failed save says so";
  EXPECT_EQ(hof->HofTable.At(1, 1).Name.View(), "Vera");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
  EXPECT_EQ(fs::read_symlink(file), "unmounted/drive/koldrix.hof");
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"});

  // Once the folders exist, the save creates the target through the link with no new message, and
  // the link stays a link.
  fs::create_directories(dir.Path() / "unmounted/drive");  // the drive is mounted
  AddWinner(1, "Wim", 2, 31);
  EXPECT_EQ(messages.shown.size(), 2u);
  ExpectFileHoldsTheTable(dir.Path() / "unmounted/drive/koldrix.hof");
  EXPECT_EQ(hof->HofTable.At(1, 2).Name.View(), "Wim");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
}

TEST_F(HofSaveRouteTest, FailedCreateLeavesNoFileAndTheNextSaveMakesIt) {
  probe = &faults;
  // Both the temporary and the in-place write fail, so the load cannot create the missing file.
  faults.Fail(Step::CreateTemporary, ENOSPC);
  faults.Fail(Step::WriteInPlace, ENOSPC);
  Load();
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  // The failed create must not leave an empty dropwell.hof behind.
  EXPECT_TRUE(Listing().empty()) << "no empty file is left";

  faults.faults.clear();
  AddWinner(2, "Xaviera", 5, 25);
  EXPECT_EQ(messages.shown.size(), 1u);
  ExpectFileHoldsTheTable(file);
}

// What makes a file this one and no other, besides its bytes.
struct Identity {
  uid_t uid;
  gid_t gid;
  mode_t mode;
  nlink_t links;
};

Identity IdentityOf(const fs::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file type. A
  // failed stat leaves every field zero.
  return {info.st_uid, info.st_gid, info.st_mode & 07777, info.st_nlink};
}

bool operator==(const Identity& a, const Identity& b) {
  return a.uid == b.uid && a.gid == b.gid && a.mode == b.mode && a.links == b.links;
}

std::ostream& operator<<(std::ostream& out, const Identity& id) {
  // The mode is printed in octal, so 0640 shows as 640.
  return out << id.uid << ":" << id.gid << " " << std::oct << id.mode << std::dec << " links " << id.links;
}

std::string Attribute(const fs::path& path, const char* name) {
  // A missing attribute, or one longer than 256 bytes, makes getxattr fail and yields an empty
  // string.
  std::string value(256, '\0');
  const ssize_t size = getxattr(path.c_str(), name, value.data(), value.size());
  value.resize(size < 0 ? 0 : static_cast<size_t>(size));
  return value;
}

// An access list in the kernel's form: owner rw, user 4321 r, group r, mask r, others none.
std::string AccessList() {
  std::string acl;
  // Writes value low byte first in the given number of bytes. For example, put(2, 4) appends 02 00
  // 00 00.
  const auto put = [&acl](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl.push_back(static_cast<char>(value >> (8 * i)));
  };
  put(2, 4);  // version
  const uint32_t entries[][3] = {{0x01, 6, 0xFFFFFFFF}, {0x02, 4, 4321}, {0x04, 4, 0xFFFFFFFF}, {0x10, 4, 0xFFFFFFFF},
                                 {0x20, 0, 0xFFFFFFFF}};
  for (const auto& entry : entries) {
    put(entry[0], 2);
    put(entry[1], 2);
    put(entry[2], 4);
  }
  return acl;
}

struct IdentityCase {
  const char* what;
  mode_t mode;
  const char* attribute;  // an extended attribute to set, or none
  bool hardLink;
  bool renamed;  // the new file takes the old one's place; otherwise written in place
};

void PrintTo(const IdentityCase& c, std::ostream* out) { *out << c.what; }

class HofIdentityTest : public HofSaveRouteTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(HofIdentityTest, SaveKeepsWhatMakesTheFileThisOne) {
  const IdentityCase& c = GetParam();
  WriteBytes(file, FileBytes(SampleTable()));
  chmod(file.c_str(), c.mode);
  // Only the access-list attribute needs a value in the kernel's form. Any other attribute gets
  // the text "kept".
  const bool accessList = c.attribute != nullptr && std::string(c.attribute) == "system.posix_acl_access";
  const std::string attributeValue = accessList ? AccessList() : "kept";
  // A file system that refuses the attribute skips the case instead of failing it.
  if (c.attribute != nullptr && setxattr(file.c_str(), c.attribute, attributeValue.data(), attributeValue.size(), 0) != 0) {
    GTEST_SKIP() << "this file system takes no " << c.attribute;
  }
  const fs::path other = dir.Path() / "other-name.hof";
  // With a second name the file must be written in place, so both names see the new bytes. That is
  // why HardLink expects no rename.
  if (c.hardLink) fs::create_hard_link(file, other);
  const Identity before = IdentityOf(file);
  const ino_t inode = Inode(file);

  Load();
  AddWinner(4, "Wout", 5, 15);
  EXPECT_TRUE(messages.shown.empty());
  ExpectFileHoldsTheTable(file);
  // The link count is part of the identity, so a hard link broken by a rename would show here.
  EXPECT_EQ(IdentityOf(file), before);
  EXPECT_EQ(Inode(file) != inode, c.renamed);
  // The attribute's value must come through the save unchanged, the access list included.
  if (c.attribute != nullptr) {
    EXPECT_EQ(Attribute(file, c.attribute), attributeValue);
  }
  if (c.hardLink) ExpectFileHoldsTheTable(other);
}

INSTANTIATE_TEST_SUITE_P(Files, HofIdentityTest,
                         ::testing::Values(IdentityCase{"UnusualMode", 0604, nullptr, false, true},
                                           IdentityCase{"SetGroupBit", 02660, nullptr, false, true},
                                           IdentityCase{"UserAttribute", 0644, "user.koldrix", false, true},
                                           IdentityCase{"AccessList", 0640, "system.posix_acl_access", false, true},
                                           IdentityCase{"HardLink", 0644, nullptr, true, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

constexpr uid_t kOwner = 4321;
constexpr gid_t kSharedGroup = 4322;
constexpr uid_t kGroupMember = 4323;

TEST_F(HofSaveRouteTest, AnotherUsersFileKeepsItsOwnerWhenRootSaves) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  WriteBytes(file, FileBytes(SampleTable()));
  ASSERT_EQ(chown(file.c_str(), kOwner, kSharedGroup), 0);
  chmod(file.c_str(), 0640);
  Load();
  AddWinner(0, "Xander", 8, 7);
  EXPECT_TRUE(messages.shown.empty());
  ExpectFileHoldsTheTable(file);
  // Owner, group, mode 0640 and a single link must survive a save made by root.
  EXPECT_EQ(IdentityOf(file), (Identity{kOwner, kSharedGroup, 0640, 1}));
}

// A hall of fame that a group shares: the file belongs to one member, another saves.
TEST_F(HofSaveRouteTest, GroupMemberWritesAnotherMembersFileInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to play two users";
  WriteBytes(file, FileBytes(SampleTable()));
  ASSERT_EQ(chown(file.c_str(), kOwner, kSharedGroup), 0);
  chmod(file.c_str(), 0660);
  // With the directory open to all, the member could make a temporary. The file being another
  // user's is the only thing in the way of the rename.
  chmod(dir.Path().c_str(), 0777);  // the member may make temporaries here: only the owner stops the rename
  const ino_t inode = Inode(file);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const gid_t groups[] = {kSharedGroup};
    // Supplementary groups and the group id are set before the user id. Once the user id is
    // dropped, the process may no longer change them.
    if (setgroups(1, groups) != 0 || setresgid(kGroupMember, kGroupMember, kGroupMember) != 0 ||
        setresuid(kGroupMember, kGroupMember, kGroupMember) != 0) {
      _exit(2);
    }
    Load();
    AddWinner(0, "Yara", 8, 8);
    // _exit ends the child without running the parent's exit handlers or flushing its buffers. The
    // status tells the parent what happened.
    _exit(messages.shown.empty() && hof->HofSavable ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "2: could not become the member, 3: the save failed";

  HofTable expected = SampleTable();
  // The expected file is the sample with Yara placed on page 0, as PlaceHofEntry would place it.
  PlaceHofEntry(expected, 0, MakeEntry("Yara", 8, 8, kToday));
  EXPECT_EQ(ReadBytes(file), FileBytes(expected));
  EXPECT_EQ(IdentityOf(file), (Identity{kOwner, kSharedGroup, 0660, 1}));
  // Same inode, owner and mode: the member wrote the file in place, not through a rename.
  EXPECT_EQ(Inode(file), inode);
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"});
}

TEST_F(HofSaveRouteTest, OnlyTemporariesThatNobodyHoldsAreRemoved) {
  WriteBytes(file, FileBytes(SampleTable()));
  struct Leftover {
    const char* name;
    bool removed;
  };
  // Per these expectations, only a regular file named like ".dropwell.hof.AbCd1234.tmp" that
  // nobody locks is removed. Folders, links, locked files, other name shapes and other files'
  // temporaries all stay.
  const Leftover leftovers[] = {
      {".dropwell.hof.AbCd1234.tmp", true},   // a game that died mid-save
      {".dropwell.hof.LiveWr1t.tmp", false},  // a game that is writing it now
      {".dropwell.hof.Dir12345.tmp", false},  // a folder, not a temporary
      {".dropwell.hof.Link1234.tmp", false},  // a link, not a temporary
      {"dropwell.hof.1234.tmp", false},       // not named as ours
      {".dropwell.hof.short.tmp", false},
      {".other.hof.AbCd1234.tmp", false},     // another file's
  };
  for (const Leftover& leftover : leftovers) {
    const fs::path path = dir.Path() / leftover.name;
    if (std::string(leftover.name).find("Dir") != std::string::npos) {
      fs::create_directory(path);
    } else if (std::string(leftover.name).find("Link") != std::string::npos) {
      fs::create_symlink("dropwell.hof", path);
    } else {
      WriteBytes(path, {1, 2, 3});
    }
  }
  // A read-only descriptor with an exclusive flock stands in for a game still writing that
  // temporary. It is held until after the save.
  const int writer = open((dir.Path() / ".dropwell.hof.LiveWr1t.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);

  Load();
  AddWinner(3, "Zeno", 4, 12);
  close(writer);
  EXPECT_TRUE(messages.shown.empty());
  for (const Leftover& leftover : leftovers) {
    // symlink_status checks the leftover itself, so a link counts as present whatever it leads to.
    EXPECT_EQ(!fs::exists(fs::symlink_status(dir.Path() / leftover.name)), leftover.removed) << leftover.name;
  }
  ExpectFileHoldsTheTable(file);
}

// A real full file system: a tiny memory file system in a mount namespace of a child
// process, where that is permitted. The child runs `prepare`, fills the file system up
// to its last byte with the file "filler", then runs `body`, whose result is its exit
// status (0 when all went as it should).
constexpr int kNotFull = 10;

int InFullFileSystem(const fs::path& folder, const std::function<void()>& prepare, const std::function<int()>& body) {
  return InPrivateMount(folder, "size=64k,mode=0700", [&] {
    prepare();
    const int filler = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(4096, 'x');
    // Whole 4,096-byte blocks fill most of the space, then single bytes fill it to the last byte.
    while (write(filler, block.data(), block.size()) > 0) {
    }
    while (write(filler, block.data(), 1) > 0) {
    }
    close(filler);
    const int probeFile = open((folder / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // If the probe file cannot be opened, the write fails with EBADF rather than ENOSPC, so that
    // case also returns kNotFull.
    if (write(probeFile, block.data(), 1) > 0 || errno != ENOSPC) return kNotFull;
    close(probeFile);
    // The probe file is removed so the body sees only the filler.
    unlink((folder / "probe").c_str());
    return body();
  });
}

TEST_F(HofSaveRouteTest, FullFileSystemResetsAShortFileInPlace) {
  // The short file is written before the filling, so the load's reset finds no room for a
  // temporary.
  const int result = InFullFileSystem(dir.Path(), [&] { WriteBytes(file, ShortFile()); }, [&] {
    Load();
    if (!messages.shown.empty()) return 11;
    // The reset must leave the file exactly kHofFileSize long and equal to the table.
    if (ReadBytes(file) != FileBytes(hof->HofTable) || fs::file_size(file) != kHofFileSize) return 12;
    AddWinner(6, "Ada", 7, 13);
    if (!messages.shown.empty() || ReadBytes(file) != FileBytes(hof->HofTable)) return 13;
    if (hof->HofTable.At(6, 1).Name.View() != "Ada") return 14;
    // Nothing but the file and the filler is left: no temporary survived the full file system.
    if (Listing() != std::vector<std::string>{"dropwell.hof", "filler"}) return 15;
    return 0;
  });
  if (result == kMountRefused) GTEST_SKIP() << "mounting a file system is not permitted here";
  EXPECT_EQ(result, 0) << "10: not full, 11: a message, 12: load, 13: save, 14: table, 15: leftovers";
}

TEST_F(HofSaveRouteTest, FullFileSystemLeavesNoEmptyFileAndTheSaveAfterSpaceCameMakesIt) {
  const int result = InFullFileSystem(dir.Path(), [] {}, [&] {
    Load();
    if (messages.shown != std::vector<std::string>{std::string(kHofWriteFailure)}) return 11;
    // The failed create must leave no dropwell.hof beside the filler.
    if (Listing() != std::vector<std::string>{"filler"}) return 12;
    AddWinner(6, "Bo", 7, 13);
    if (messages.shown.size() != 2) return 13;
    if (Listing() != std::vector<std::string>{"filler"}) return 14;
    // Freeing the filler gives room back. The next save must write both winners and add no
    // message.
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

// A file that takes an old one's place keeps what makes it that file besides its bytes:
// owner, group, mode, extended attributes (the access list among them), and its other
// names; where the new file could not have them, the save writes in place.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "programs.h"
#include "safe_file_fixture.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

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
  return {info.st_uid, info.st_gid, info.st_mode & 07777, info.st_nlink};
}

bool operator==(const Identity& a, const Identity& b) {
  return a.uid == b.uid && a.gid == b.gid && a.mode == b.mode && a.links == b.links;
}

std::ostream& operator<<(std::ostream& out, const Identity& id) {
  return out << id.uid << ":" << id.gid << " " << std::oct << id.mode << std::dec << " links " << id.links;
}

std::string Attribute(const fs::path& path, const std::string& name) {
  const ssize_t size = getxattr(path.c_str(), name.c_str(), nullptr, 0);
  std::string value(size < 0 ? 0 : static_cast<size_t>(size), '\0');
  if (getxattr(path.c_str(), name.c_str(), value.data(), value.size()) != size) return "(unreadable)";
  return value;
}

// An access list in the kernel's form: owner rw, `users` named users from 4321 on r,
// group r, mask r, others none.
std::string AccessList(int users) {
  std::string acl;
  const auto put = [&acl](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl.push_back(static_cast<char>(value >> (8 * i)));
  };
  const auto entry = [&put](uint32_t tag, uint32_t permissions, uint32_t id) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  };
  put(2, 4);  // version
  entry(0x01, 6, 0xFFFFFFFF);
  for (int user = 0; user < users; ++user) entry(0x02, 4, 4321 + static_cast<uint32_t>(user));
  entry(0x04, 4, 0xFFFFFFFF);
  entry(0x10, 4, 0xFFFFFFFF);
  entry(0x20, 0, 0xFFFFFFFF);
  return acl;
}

struct IdentityCase {
  const char* what;
  mode_t mode;
  const char* attribute;  // an extended attribute to set, or none
  bool hardLink;
  SaveResult route;
  // More than fits in 4 KiB: named users of the access list, or attributes with long
  // names, each its own; on a memory file system, as a disk's keeps all the
  // attributes of a file within one block of 4 KiB.
  int many = 0;
};

void PrintTo(const IdentityCase& c, std::ostream* out) { *out << c.what; }

class IdentityTest : public SafeFileFixture, public ::testing::WithParamInterface<IdentityCase> {
 protected:
  void TearDown() override {
    if (mounted) umount2(dir.Path().c_str(), MNT_DETACH);
  }

  bool MountMemoryFileSystem() { return mounted = MountPrivately(dir.Path(), "size=1m,mode=0700"); }

  bool mounted = false;
};

// The attributes of a case, by name.
std::vector<std::pair<std::string, std::string>> AttributesOf(const IdentityCase& c) {
  if (c.attribute == nullptr) return {};
  if (std::string(c.attribute) == "system.posix_acl_access") return {{c.attribute, AccessList(c.many > 0 ? c.many : 1)}};
  if (c.many == 0) return {{c.attribute, "kept"}};
  std::vector<std::pair<std::string, std::string>> attributes;
  for (int i = 0; i < c.many; ++i) {
    std::string name = std::string(c.attribute) + "." + std::to_string(i) + ".";
    name.resize(200, 'n');
    attributes.emplace_back(name, "value " + std::to_string(i));
  }
  return attributes;
}

TEST_P(IdentityTest, SaveKeepsWhatMakesTheFileThisOne) {
  const IdentityCase& c = GetParam();
  if (c.many > 0 && !MountMemoryFileSystem()) GTEST_SKIP() << "mounting a file system is not permitted here";
  WriteBytes(file, Pattern(kContentSize, 70));
  chmod(file.c_str(), c.mode);
  const auto attributes = AttributesOf(c);
  for (const auto& [name, value] : attributes) {
    if (setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) != 0) {
      GTEST_SKIP() << "this file system takes no " << c.attribute;
    }
  }
  const fs::path other = dir.Path() / "other-name.dat";
  if (c.hardLink) fs::create_hard_link(file, other);
  const Identity before = IdentityOf(file);

  EXPECT_EQ(Save(), c.route);
  EXPECT_EQ(ReadBytes(file), writer.bytes);
  EXPECT_EQ(IdentityOf(file), before);
  for (const auto& [name, value] : attributes) {
    EXPECT_EQ(Attribute(file, name), value) << name;
  }
  if (c.hardLink) {
    EXPECT_EQ(ReadBytes(other), writer.bytes) << "its other name shows the new contents too";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, IdentityTest,
                         ::testing::Values(IdentityCase{"UnusualMode", 0604, nullptr, false, SaveResult::Replaced},
                                           IdentityCase{"SetGroupBit", 02660, nullptr, false, SaveResult::Replaced},
                                           IdentityCase{"UserAttribute", 0644, "user.koldrix", false, SaveResult::Replaced},
                                           IdentityCase{"AccessList", 0640, "system.posix_acl_access", false,
                                                        SaveResult::Replaced},
                                           IdentityCase{"HardLink", 0644, nullptr, true, SaveResult::WrittenInPlace},
                                           // 5,636 bytes of access list.
                                           IdentityCase{"LargeAccessList", 0640, "system.posix_acl_access", false,
                                                        SaveResult::Replaced, 700},
                                           // 8,000 bytes of names.
                                           IdentityCase{"AttributeNamesOver4KiB", 0644, "user.koldrix", false,
                                                        SaveResult::Replaced, 40}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

constexpr uid_t kOwner = 4321;
constexpr gid_t kSharedGroup = 4322;
constexpr uid_t kGroupMember = 4323;

class OwnerTest : public SafeFileFixture {};

TEST_F(OwnerTest, AnotherUsersFileKeepsItsOwnerWhenRootSaves) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  WriteBytes(file, Pattern(kContentSize, 70));
  ASSERT_EQ(chown(file.c_str(), kOwner, kSharedGroup), 0);
  chmod(file.c_str(), 0640);
  EXPECT_EQ(Save(), SaveResult::Replaced);
  EXPECT_EQ(ReadBytes(file), writer.bytes);
  EXPECT_EQ(IdentityOf(file), (Identity{kOwner, kSharedGroup, 0640, 1}));
}

// A file that a group shares: it belongs to one member, another saves.
TEST_F(OwnerTest, GroupMemberWritesAnotherMembersFileInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to play two users";
  WriteBytes(file, Pattern(kContentSize, 70));
  ASSERT_EQ(chown(file.c_str(), kOwner, kSharedGroup), 0);
  chmod(file.c_str(), 0660);
  chmod(dir.Path().c_str(), 0777);  // the member may make temporaries here: only the owner stops the rename
  const ino_t inode = Inode(file);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const gid_t groups[] = {kSharedGroup};
    if (setgroups(1, groups) != 0 || setresgid(kGroupMember, kGroupMember, kGroupMember) != 0 ||
        setresuid(kGroupMember, kGroupMember, kGroupMember) != 0) {
      _exit(2);
    }
    _exit(Save() == SaveResult::WrittenInPlace ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "2: could not become the member, 3: not written in place";

  EXPECT_EQ(ReadBytes(file), Pattern(kContentSize, 1)) << "the member's first save";
  EXPECT_EQ(IdentityOf(file), (Identity{kOwner, kSharedGroup, 0660, 1}));
  EXPECT_EQ(Inode(file), inode);
  EXPECT_EQ(Listing(), std::vector<std::string>{"scores.dat"});
}

}  // namespace
}  // namespace koldrix::testing

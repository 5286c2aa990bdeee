#include "halloffame/hof_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "halloffame/hof_descriptor.h"
#include "halloffame/hof_file_lock.h"
#include "halloffame/hof_identity.h"
#include "halloffame/hof_link_target.h"
#include "halloffame/hof_temporary.h"

namespace koldrix {

namespace {

using HofBytes = std::span<const uint8_t, kHofFileSize>;

// Another game may replace the file between our open and our lock: the save then
// opens and locks it again, for as long as its patience lasts. The count of rounds
// only bounds that when the clock given does not move.
constexpr int kOpenRounds = 1000;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

HofFileRead ReadHofContent(int fd, std::array<uint8_t, kHofFileSize>& head) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return {HofFileRead::Failed, 0};
  const auto size = static_cast<uint64_t>(info.st_size);
  if (HofFileSizeAcceptable(size) && !ReadAllAt(fd, head.data(), head.size(), 0)) return {HofFileRead::Failed, 0};
  return {HofFileRead::Read, size};
}

// For reading and writing: the save reads the file again under the lock, and a file
// that it cannot read is not written over.
Descriptor OpenForWriting(const std::filesystem::path& path, int create) {
  return Descriptor(open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | create, 0666));
}

bool IsLink(const std::filesystem::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool StillAtPath(int fd, const std::filesystem::path& path, struct stat& info) {
  struct stat named {};
  return fstat(fd, &info) == 0 && stat(path.c_str(), &named) == 0 && SameFile(info, named);
}

// The folder of the file that the path leads to, open, and the file's name in it.
struct HofPlace {
  Descriptor Directory;
  std::string Name;

  bool Open(const std::filesystem::path& path) {
    const auto target = FollowLinks(path);
    if (!target) return false;
    Name = target->filename().string();
    if (Name.empty() || Name == "." || Name == "..") return false;
    const std::filesystem::path folder = target->has_parent_path() ? target->parent_path() : ".";
    Directory.Reset(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!Directory.Valid()) Directory.Reset(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return Directory.Valid();
  }

  // Best effort: the rename or link has happened whether or not this reaches the disk now.
  void Sync() const { fsync(Directory.Get()); }
};

bool WriteAndSync(HofTemporary& temporary, HofBytes bytes, const HofSaveHold& hold,
                  int identityOf = -1, const struct stat* identity = nullptr) {
  if (!hold.MayRun(HofSaveStep::WriteTemporary) || !WriteAllAt(temporary.Fd(), bytes.data(), bytes.size(), 0)) {
    return false;
  }
  if (identity != nullptr &&
      (!hold.MayRun(HofSaveStep::KeepIdentity) || !CopyFileIdentity(identityOf, *identity, temporary.Fd()))) {
    return false;
  }
  hold.KeepAlive();
  return hold.MayRun(HofSaveStep::SyncTemporary) && fsync(temporary.Fd()) == 0;
}

// A missing file (no link at the path) appears whole or not at all: a temporary with
// the whole table is linked in under the file's name, which fails if another game has
// made the file meanwhile.
HofPublishResult CreateWhole(const std::filesystem::path& path, HofSaveComposer& composer, const HofSaveHold& hold) {
  HofPlace place;
  if (!place.Open(path)) return HofPublishResult::Failed;
  std::array<uint8_t, kHofFileSize> head{};
  std::array<uint8_t, kHofFileSize> bytes{};
  composer.Compose({HofFileRead::Missing, 0}, head, bytes);
  HofTemporary temporary(place.Directory.Get(), place.Name.c_str(), hold);
  if (!temporary.Create(0666) || !WriteAndSync(temporary, bytes, hold)) return HofPublishResult::Failed;
  hold.KeepAlive();
  const HofPublishResult published = temporary.PublishAsNewFile();
  if (published == HofPublishResult::Published) place.Sync();
  return published;
}

// The temporary-and-rename route for a file that exists and is locked.
bool ReplaceWhole(int fd, const struct stat& info, const std::filesystem::path& path, bool locked, HofBytes bytes,
                  const HofSaveHold& hold) {
  HofPlace place;
  if (!place.Open(path)) return false;
  struct stat there {};
  if (fstatat(place.Directory.Get(), place.Name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(there, info)) {
    return false;
  }
  if (locked) RemoveDeadTemporaries(place.Directory.Get(), place.Name.c_str());
  if (info.st_nlink != 1) return false;  // its other names would go on showing the old table
  hold.KeepAlive();
  HofTemporary temporary(place.Directory.Get(), place.Name.c_str(), hold);
  if (!temporary.Create(0600) || !WriteAndSync(temporary, bytes, hold, fd, &info)) return false;
  hold.KeepAlive();
  if (!temporary.ReplaceFile()) return false;
  place.Sync();
  return true;
}

// The bytes straight into the file: overwriting blocks it already has needs no new
// space. Only a file of another size is cut to 2,880 bytes: some file systems refuse
// to change a size at all, and a file of the right size needs no cut.
bool WriteInPlace(int fd, HofBytes bytes, const HofSaveHold& hold) {
  struct stat written {};
  if (!hold.MayRun(HofSaveStep::WriteInPlace) || !WriteAllAt(fd, bytes.data(), bytes.size(), 0) ||
      fstat(fd, &written) != 0) {
    return false;
  }
  if (static_cast<uint64_t>(written.st_size) != bytes.size() &&
      (!hold.MayRun(HofSaveStep::Truncate) || ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)) {
    return false;
  }
  return fsync(fd) == 0;
}

// A file that this save made itself, and that was still empty when it took the lock,
// goes again when the save fails: a failed create leaves nothing behind.
void RemoveMadeFile(int fd, const std::filesystem::path& path) {
  HofPlace place;
  struct stat info {};
  struct stat there {};
  if (!place.Open(path) || fstat(fd, &info) != 0 ||
      fstatat(place.Directory.Get(), place.Name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(info, there)) {
    return;
  }
  unlinkat(place.Directory.Get(), place.Name.c_str(), 0);
}

}  // namespace

bool HofSaveHold::MayRun(HofSaveStep step) const {
  const int error = Probe != nullptr ? Probe->Before(step) : 0;
  if (error == 0) return true;
  errno = error;
  return false;
}

HofFileRead ReadHofFile(const std::filesystem::path& path, std::array<uint8_t, kHofFileSize>& head) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {HofFileRead::Missing, 0};
    return {HofFileRead::Failed, 0};
  }
  // Only a plain file is opened: a pipe or a device at the path is not read at all.
  if (!S_ISREG(info.st_mode)) return {HofFileRead::Failed, 0};
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.Valid()) return {HofFileRead::Failed, 0};
  return ReadHofContent(file.Get(), head);
}

bool SaveHofFile(const std::filesystem::path& path, HofSaveComposer& composer, const HofSaveHold& hold) {
  const uint32_t started = hold.Clock.TickCount();
  hold.KeepAlive();
  bool mayCreateWhole = true;
  for (int round = 0; round < kOpenRounds; ++round) {
    Descriptor file = OpenForWriting(path, 0);
    bool made = false;
    if (!file.Valid() && errno == ENOENT) {
      if (mayCreateWhole && !IsLink(path)) {
        const HofPublishResult created = CreateWhole(path, composer, hold);
        if (created == HofPublishResult::Published) return true;
        if (created == HofPublishResult::Taken) continue;  // another game's file: lock it and add to it
        mayCreateWhole = false;
      }
      // Through a link the system creates the file itself, with its own care for
      // links in shared folders; without room for a temporary, as the plain create.
      file = OpenForWriting(path, O_CREAT);
      made = file.Valid();
    }
    struct stat info {};
    if (!file.Valid() || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    hold.KeepAlive();
    const HofLockResult lock = LockHofFile(file.Get(), hold, started);
    if (lock == HofLockResult::TimedOut) return false;
    if (!StillAtPath(file.Get(), path, info)) {  // replaced while we waited: lock the new one
      if (hold.Clock.TickCount() - started >= hold.LockPatienceMs) return false;
      continue;
    }
    if (!hold.MayRun(HofSaveStep::Locked)) return false;

    std::array<uint8_t, kHofFileSize> head{};
    std::array<uint8_t, kHofFileSize> bytes{};
    const HofFileRead now = ReadHofContent(file.Get(), head);
    if (now.Result == HofFileRead::Failed) return false;  // what it holds was not seen: it stays
    made = made && now.Size == 0;
    composer.Compose(now, head, bytes);
    hold.KeepAlive();
    if (ReplaceWhole(file.Get(), info, path, lock == HofLockResult::Held, bytes, hold)) return true;
    hold.KeepAlive();
    if (WriteInPlace(file.Get(), bytes, hold)) return true;
    if (made) RemoveMadeFile(file.Get(), path);
    return false;
  }
  return false;
}

}  // namespace koldrix

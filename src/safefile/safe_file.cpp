#include "safefile/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "safefile/descriptor.h"
#include "safefile/file_lock.h"
#include "safefile/identity.h"
#include "safefile/link_target.h"
#include "safefile/temporary_file.h"

namespace koldrix {

namespace {

using Bytes = std::span<const uint8_t>;

// Another writer may replace the file between our open and our lock: the save then
// opens and locks it again, for as long as its patience lasts. The count of rounds
// only bounds that when the clock given does not move.
constexpr int kOpenRounds = 1000;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

FileRead ReadContent(int fd, std::span<uint8_t> head) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return {FileRead::Failed, 0};
  const auto size = static_cast<uint64_t>(info.st_size);
  if (size >= head.size() && !ReadAllAt(fd, head.data(), head.size(), 0)) return {FileRead::Failed, 0};
  return {FileRead::Read, size};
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
struct FilePlace {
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

bool WriteAndSync(TemporaryFile& temporary, Bytes bytes, const SaveHold& hold,
                  int identityOf = -1, const struct stat* identity = nullptr) {
  if (!hold.MayRun(SaveStep::WriteTemporary) || !WriteAllAt(temporary.Fd(), bytes.data(), bytes.size(), 0)) {
    return false;
  }
  if (identity != nullptr &&
      (!hold.MayRun(SaveStep::KeepIdentity) || !CopyFileIdentity(identityOf, *identity, temporary.Fd()))) {
    return false;
  }
  hold.KeepAlive();
  return hold.MayRun(SaveStep::SyncTemporary) && fsync(temporary.Fd()) == 0;
}

// A missing file (no link at the path) appears whole or not at all: a temporary with
// the whole contents is linked in under the file's name, which fails if another
// writer has made the file meanwhile.
PublishResult CreateWhole(const std::filesystem::path& path, std::span<uint8_t> head, ContentComposer& composer,
                          const SaveHold& hold) {
  FilePlace place;
  if (!place.Open(path)) return PublishResult::Failed;
  const Bytes bytes = composer.Compose({FileRead::Missing, 0}, head);
  TemporaryFile temporary(place.Directory.Get(), place.Name.c_str(), hold);
  if (!temporary.Create(0666) || !WriteAndSync(temporary, bytes, hold)) return PublishResult::Failed;
  hold.KeepAlive();
  const PublishResult published = temporary.PublishAsNewFile();
  if (published == PublishResult::Published) place.Sync();
  return published;
}

// The temporary-and-rename route for a file that exists and is locked.
bool ReplaceWhole(int fd, const struct stat& info, const std::filesystem::path& path, bool locked, Bytes bytes,
                  const SaveHold& hold) {
  FilePlace place;
  if (!place.Open(path)) return false;
  struct stat there {};
  if (fstatat(place.Directory.Get(), place.Name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(there, info)) {
    return false;
  }
  if (locked) RemoveDeadTemporaries(place.Directory.Get(), place.Name.c_str());
  if (info.st_nlink != 1) return false;  // its other names would go on showing the old contents
  hold.KeepAlive();
  TemporaryFile temporary(place.Directory.Get(), place.Name.c_str(), hold);
  if (!temporary.Create(0600) || !WriteAndSync(temporary, bytes, hold, fd, &info)) return false;
  hold.KeepAlive();
  if (!temporary.ReplaceFile()) return false;
  place.Sync();
  return true;
}

// The bytes straight into the file: overwriting blocks it already has needs no new
// space. Only a file that then has another size is cut to the contents' size: some
// file systems refuse any change of size, and a file of the right size needs none.
bool WriteInPlace(int fd, Bytes bytes, const SaveHold& hold) {
  struct stat written {};
  if (!hold.MayRun(SaveStep::WriteInPlace) || !WriteAllAt(fd, bytes.data(), bytes.size(), 0) ||
      fstat(fd, &written) != 0) {
    return false;
  }
  if (static_cast<uint64_t>(written.st_size) != bytes.size() &&
      (!hold.MayRun(SaveStep::Truncate) || ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)) {
    return false;
  }
  return fsync(fd) == 0;
}

// A file that this save made itself, and that was still empty when it took the lock,
// goes again when the save fails: a failed create leaves nothing behind.
void RemoveMadeFile(int fd, const std::filesystem::path& path) {
  FilePlace place;
  struct stat info {};
  struct stat there {};
  if (!place.Open(path) || fstat(fd, &info) != 0 ||
      fstatat(place.Directory.Get(), place.Name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(info, there)) {
    return;
  }
  unlinkat(place.Directory.Get(), place.Name.c_str(), 0);
}

}  // namespace

FileRead ReadFileStart(const std::filesystem::path& path, std::span<uint8_t> head) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {FileRead::Missing, 0};
    return {FileRead::Failed, 0};
  }
  // Only a plain file is opened: a pipe or a device at the path is not read at all.
  if (!S_ISREG(info.st_mode)) return {FileRead::Failed, 0};
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.Valid()) return {FileRead::Failed, 0};
  return ReadContent(file.Get(), head);
}

SaveResult SaveFile(const std::filesystem::path& path, std::span<uint8_t> head, ContentComposer& composer,
                    const SaveHold& hold) {
  const uint32_t started = hold.Clock.TickCount();
  hold.KeepAlive();
  bool mayCreateWhole = true;
  for (int round = 0; round < kOpenRounds; ++round) {
    Descriptor file = OpenForWriting(path, 0);
    bool made = false;
    if (!file.Valid() && errno == ENOENT) {
      if (mayCreateWhole && !IsLink(path)) {
        const PublishResult created = CreateWhole(path, head, composer, hold);
        if (created == PublishResult::Published) return SaveResult::Created;
        if (created == PublishResult::Taken) continue;  // another writer's file: lock it and ask again
        mayCreateWhole = false;
      }
      // Through a link the system creates the file itself, with its own care for
      // links in shared folders; without room for a temporary, as the plain create.
      file = OpenForWriting(path, O_CREAT);
      made = file.Valid();
    }
    struct stat info {};
    if (!file.Valid() || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return SaveResult::NotOpened;
    hold.KeepAlive();
    const LockResult lock = LockFile(file.Get(), hold, started);
    if (lock == LockResult::TimedOut) return SaveResult::LockTimedOut;
    if (!StillAtPath(file.Get(), path, info)) {  // replaced while we waited: lock the new one
      if (hold.Clock.TickCount() - started >= hold.LockPatienceMs) return SaveResult::LockTimedOut;
      continue;
    }

    // What the file holds was not seen: it is not written over.
    if (!hold.MayRun(SaveStep::Locked) || !hold.MayRun(SaveStep::Reread)) return SaveResult::NotReadable;
    const FileRead now = ReadContent(file.Get(), head);
    if (now.Result == FileRead::Failed) return SaveResult::NotReadable;
    made = made && now.Size == 0;
    const Bytes bytes = composer.Compose(now, head);
    hold.KeepAlive();
    if (ReplaceWhole(file.Get(), info, path, lock == LockResult::Held, bytes, hold)) return SaveResult::Replaced;
    hold.KeepAlive();
    if (!WriteInPlace(file.Get(), bytes, hold)) {
      if (made) RemoveMadeFile(file.Get(), path);
      return SaveResult::NotWritten;
    }
    // A writer that ignores the lock, or any writer where there are no locks, may have
    // put another file at the path meanwhile: the bytes went into one that nobody
    // reads any more. The save starts again from the file there now.
    if (StillAtPath(file.Get(), path, info)) return SaveResult::WrittenInPlace;
    if (hold.Clock.TickCount() - started >= hold.LockPatienceMs) return SaveResult::NotWritten;
  }
  return SaveResult::LockTimedOut;
}

}  // namespace koldrix

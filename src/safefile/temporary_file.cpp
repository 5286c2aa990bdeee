/*
 * Makes the temporary that a save writes beside its file, and puts it in the file's place.
 * Creation tries an unnamed O_TMPFILE file first, and falls back to create-exclusive files with
 * random names; each temporary is locked with flock as soon as it exists. ReplaceFile gives an
 * unnamed temporary a fresh name if it has none, then renames it over the file. PublishAsNewFile
 * puts it at the file's name only while nothing is there. While `named_` is set, the destructor
 * unlinks that name. Every step asks the hold's probe first.
 */
#include "safefile/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace koldrix {

namespace {

constexpr char kSuffix[] = ".tmp";
// Eight characters from a 62-letter alphabet; IsTemporaryName counts on this exact length.
constexpr size_t kUniqueLength = 8;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Only EEXIST collisions are retried, up to this many names; any other error ends the search at
// once.
constexpr int kNameTries = 16;

// "." fileName "." + unique + ".tmp" into `name`; false (ENAMETOOLONG) when it does not fit.
bool MakeTemporaryName(const char* fileName, TemporaryName& name) {
  std::array<uint8_t, kUniqueLength> noise{};
  // GRND_NONBLOCK makes the call fail rather than wait when the kernel's pool is not ready; a
  // short read also takes the fallback.
  if (getrandom(noise.data(), noise.size(), GRND_NONBLOCK) != static_cast<ssize_t>(noise.size())) {
    // Without the kernel's randomness: the time, the process and a counter still
    // differ from one try to the next; O_EXCL and EEXIST do the rest.
    static uint32_t counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t mix = static_cast<uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(getpid()) << 20 ^
                   ++counter;
    // Each byte takes the low eight bits of `mix`, which is then stepped on, so the bytes differ
    // from one another.
    for (uint8_t& byte : noise) {
      byte = static_cast<uint8_t>(mix);
      mix = mix * 6364136223846793005ull + 1442695040888963407ull;
    }
  }
  std::array<char, kUniqueLength + 1> unique{};
  // sizeof counts the terminator, hence the minus one: a byte of 200 gives 200 % 62 = 14, the
  // letter 'O'.
  for (size_t i = 0; i < kUniqueLength; ++i) unique[i] = kAlphabet[noise[i] % (sizeof(kAlphabet) - 1)];
  // For a file "scores" this gives something like ".scores.Ab3xYz9Q.tmp".
  const int length = snprintf(name.data(), name.size(), ".%s.%s%s", fileName, unique.data(), kSuffix);
  // snprintf returns the length it would have written; anything above NAME_MAX cannot be a
  // directory entry, and the buffer of NAME_MAX + 1 holds every name that passes.
  if (length < 0 || static_cast<size_t>(length) > NAME_MAX) {
    errno = ENAMETOOLONG;
    return false;
  }
  return true;
}

bool IsTemporaryName(const char* entry, const char* fileName) {
  const size_t fileLength = strlen(fileName);
  const size_t suffixLength = sizeof(kSuffix) - 1;
  // For "scores": 1 + 6 + 1 + 8 + 4 = 20 characters, and no other length can match.
  if (strlen(entry) != 1 + fileLength + 1 + kUniqueLength + suffixLength) return false;
  if (entry[0] != '.' || strncmp(entry + 1, fileName, fileLength) != 0 || entry[1 + fileLength] != '.') return false;
  const char* unique = entry + 1 + fileLength + 1;
  for (size_t i = 0; i < kUniqueLength; ++i) {
    // The explicit check on '\0' is needed because strchr also finds the alphabet's terminator.
    if (unique[i] == '\0' || strchr(kAlphabet, unique[i]) == nullptr) return false;
  }
  return strcmp(unique + kUniqueLength, kSuffix) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A temporary that nobody holds, still under its name: the leftover of a writer that died.
void RemoveIfDead(int directory, const char* entry) {
  // O_NOFOLLOW keeps a symbolic link with a temporary's name from being followed; O_NONBLOCK keeps
  // a pipe from blocking the open.
  const Descriptor file(openat(directory, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  struct stat named {};
  if (!file.Valid() || fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  // LOCK_NB means a held lock is never waited for: the temporary is simply left alone.
  if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return;  // a living writer, or no way to tell
  // The name is checked again after locking, so a file that took the name after the open is not
  // the one unlinked.
  if (fstatat(directory, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(opened, named)) return;
  unlinkat(directory, entry, 0);
}

}  // namespace

TemporaryFile::TemporaryFile(int directory, const char* fileName, const SaveHold& hold)
    : directory_(directory), fileName_(fileName), hold_(hold) {}

TemporaryFile::~TemporaryFile() { Forget(); }

void TemporaryFile::Forget() {
  // Only a named temporary has an entry to remove; an unnamed one has none.
  if (named_) unlinkat(directory_, name_.data(), 0);
  named_ = false;
}

bool TemporaryFile::Create(mode_t mode) {
  if (CreateUnnamed(mode)) return true;
  // These are the errors that O_TMPFILE gives where it is not supported; any other error is
  // returned as it is.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  return CreateNamed(mode);  // a file system without unnamed temporaries
}

bool TemporaryFile::CreateUnnamed(mode_t mode) {
  if (!hold_.MayRun(SaveStep::CreateTemporary)) return false;
  // Opening the directory itself with O_TMPFILE makes a file in it that has no name.
  file_.Reset(openat(directory_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
  if (!file_.Valid()) return false;
  // The lock marks the temporary as held by a living writer, as it does for named ones.
  flock(file_.Get(), LOCK_EX | LOCK_NB);
  return true;
}

bool TemporaryFile::CreateNamed(mode_t mode) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    if (!MakeTemporaryName(fileName_, name_)) return false;
    if (!hold_.MayRun(SaveStep::CreateNamedTemporary)) {
      // A probe that answers EEXIST makes the loop try the next name, as a real collision would.
      if (errno == EEXIST) continue;
      return false;
    }
    // O_EXCL guarantees a file that did not exist before; O_NOFOLLOW refuses a link that is
    // already at the name.
    file_.Reset(openat(directory_, name_.data(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file_.Valid()) {
      // Set before anything else can fail, so that the destructor removes this name whatever
      // happens later.
      named_ = true;
      flock(file_.Get(), LOCK_EX | LOCK_NB);
      return true;
    }
    if (errno != EEXIST) return false;  // never touch a file that someone else made
  }
  return false;
}

bool TemporaryFile::LinkUnder(const char* name) {
  if (!hold_.MayRun(SaveStep::LinkTemporary)) return false;
  std::array<char, 32> self{};
  snprintf(self.data(), self.size(), "/proc/self/fd/%d", file_.Get());
  // The /proc entry of the descriptor lets linkat give the unnamed file a name; AT_EMPTY_PATH is
  // tried only when that path does not resolve.
  if (linkat(AT_FDCWD, self.data(), directory_, name, AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) return false;
  return linkat(file_.Get(), "", directory_, name, AT_EMPTY_PATH) == 0;  // no /proc mounted
}

bool TemporaryFile::ReplaceFile() {
  if (!named_) {
    for (int attempt = 0;; ++attempt) {
      if (!MakeTemporaryName(fileName_, name_)) return false;
      if (LinkUnder(name_.data())) break;
      // With 16 tries, attempt 15 failing with EEXIST gives 15 + 1 == 16, and the save gives up.
      if (errno != EEXIST || attempt + 1 == kNameTries) return false;
    }
    // From here a failed rename leaves a name for the destructor to unlink.
    named_ = true;
  }
  // SaveHold's keep-alive runs between steps.
  hold_.KeepAlive();
  // renameat swaps the directory entry in one step, so readers see either the old file or the new
  // one.
  if (!hold_.MayRun(SaveStep::Rename) || renameat(directory_, name_.data(), directory_, fileName_) != 0) {
    return false;
  }
  // The temporary's name is now the file's name; clearing the flag keeps the destructor from
  // unlinking the saved file.
  named_ = false;
  return true;
}

PublishResult TemporaryFile::PublishAsNewFile() {
  if (named_) {
    if (!hold_.MayRun(SaveStep::Rename)) return PublishResult::Failed;
    // RENAME_NOREPLACE fails with EEXIST when a file appeared meanwhile, and leaves that file
    // untouched.
    if (renameat2(directory_, name_.data(), directory_, fileName_, RENAME_NOREPLACE) == 0) {
      named_ = false;
      return PublishResult::Published;
    }
  } else if (LinkUnder(fileName_)) {
    return PublishResult::Published;
  }
  // errno is the one left by whichever call failed last.
  return errno == EEXIST ? PublishResult::Taken : PublishResult::Failed;
}

void RemoveDeadTemporaries(int directory, const char* fileName) {
  // A descriptor of its own for the listing, so that reading entries never moves the offset of
  // `directory`.
  const Descriptor listing(openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listing.Valid()) return;
  // Aligned so that dirent64 records can be read in place from the buffer.
  alignas(dirent64) std::array<char, 4096> buffer{};
  for (;;) {
    // Both the end of the listing (0) and an error (negative) end the scan.
    const ssize_t got = getdents64(listing.Get(), buffer.data(), buffer.size());
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + at);
      if (IsTemporaryName(entry->d_name, fileName)) RemoveIfDead(directory, entry->d_name);
      // d_reclen includes each record's padding, so adding it lands on the next record.
      at += entry->d_reclen;
    }
  }
}

}  // namespace koldrix

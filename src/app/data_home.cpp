#include "app/data_home.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "platform/message_text.h"
#include "platform/tick_clock.h"
#include "safefile/descriptor.h"
#include "safefile/file_lock.h"

namespace koldrix {

namespace {

constexpr size_t kShownPath = 200;
constexpr const char* kStaysHome = "; the hall of fame stays in the home folder";

std::string Shown(const std::string& path) { return QuotedForMessage(path, kShownPath); }

std::string Failure(const std::string& what, const std::string& path, int error) {
  return what + " " + Shown(path) + ": " + std::strerror(error);
}

// Every missing folder of `path`, each made 0700. Empty when done, else what failed.
std::string MakeFolders(const std::string& path) {
  for (size_t end = 1; end <= path.size(); ++end) {
    if (end < path.size() && path[end] != '/') continue;
    const std::string part = path.substr(0, end);
    if (part.back() == '/') continue;
    struct stat info {};
    if (stat(part.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return Shown(part) + " is no folder";
      continue;
    }
    if (errno != ENOENT || (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)) return Failure("cannot make", part, errno);
  }
  return {};
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

enum class Moved { Done, TargetExists, Failed };

struct MoveResult {
  Moved moved;
  std::string failure;
};

MoveResult Fail(const std::string& what, const std::string& path, int error) {
  return {Moved::Failed, Failure(what, path, error)};
}

// Best effort: what was named has been named, whether or not it reaches the disk now.
void SyncFolder(const std::string& folder) {
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Valid()) fsync(directory.Get());
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

// Copies the open file `in` into a new file `to` (never over an existing one), with
// its permissions and times, and makes it durable. A copy that fails goes again.
MoveResult CopyInto(int in, const struct stat& info, const std::string& from, const std::string& to) {
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
  if (out < 0) {
    if (errno == EEXIST) return {Moved::TargetExists, {}};
    return Fail("cannot make", to, errno);
  }
  std::vector<uint8_t> buffer(1 << 16);
  bool copied = true;
  for (off_t at = 0; copied;) {
    const ssize_t got = pread(in, buffer.data(), buffer.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) break;
    copied = got > 0 && WriteAllAt(out, buffer.data(), static_cast<size_t>(got), at);
    at += got;
  }
  const timespec times[2] = {info.st_atim, info.st_mtim};
  copied = copied && fchmod(out, info.st_mode & 07777) == 0 && futimens(out, times) == 0 && fsync(out) == 0;
  int error = errno;
  if (close(out) != 0 && copied) {
    copied = false;
    error = errno;
  }
  if (copied) {
    SyncFolder(FolderOf(to));
    return {Moved::Done, {}};
  }
  unlink(to.c_str());
  return Fail("cannot copy", from, error);
}

// The file locked at `from` gets the name `to` as well: the same file where the two
// names are on one file system, else a copy of it.
MoveResult NameAlsoAt(int fd, const struct stat& info, const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) == 0) {
    SyncFolder(FolderOf(to));
    return {Moved::Done, {}};
  }
  const int error = errno;
  if (error == EEXIST) return {Moved::TargetExists, {}};
  // Another file system, or one without more names for a file.
  if (error == EXDEV || error == EPERM || error == EMLINK || error == ENOSYS || error == EOPNOTSUPP) {
    return CopyInto(fd, info, from, to);
  }
  return Fail("cannot move", from, error);
}

// A symbolic link to `target` beside `path`, under a name of its own.
std::string MakeLinkBeside(const std::string& path, const std::string& target, int& error) {
  const std::string folder = FolderOf(path);
  const std::string name = path.substr(folder.size() + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string link = folder + "/." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".link";
    if (symlink(target.c_str(), link.c_str()) == 0) return link;
    if (errno != EEXIST) break;
  }
  error = errno;
  return {};
}

// The old file moves under its lock, so that no save of a game running from the home
// folder is half done while it goes. It gets the name `to` as well, then a link to
// `to` takes its place in the home folder in one step: such a game, whose hall of
// fame is the home folder's, goes on saving into the same file, and no second file
// ever appears there. A save that waited for the lock finds the link and follows it.
MoveResult MoveLockedFile(const std::string& from, const std::string& to, uint32_t lock_patience_ms) {
  // Another game's save replaces the file by a new one: the new one is locked again.
  constexpr int kOpenRounds = 100;
  SystemTickClock clock;
  const SaveHold hold{clock, lock_patience_ms};
  const uint32_t started = clock.TickCount();
  for (int round = 0; round < kOpenRounds; ++round) {
    const Descriptor file(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {}, named {};
    if (!file.Valid() || fstat(file.Get(), &info) != 0) return Fail("cannot read", from, errno);
    if (LockFile(file.Get(), hold, started) == LockResult::TimedOut) {
      return {Moved::Failed, Shown(from) + " stays locked by another program"};
    }
    if (lstat(from.c_str(), &named) != 0 || named.st_dev != info.st_dev || named.st_ino != info.st_ino) continue;

    int error = 0;
    const std::string link = MakeLinkBeside(from, to, error);
    if (link.empty()) return Fail("cannot make a link beside", from, error);
    const MoveResult named_also = NameAlsoAt(file.Get(), info, from, to);
    if (named_also.moved != Moved::Done) {
      unlink(link.c_str());
      return named_also;
    }
    if (rename(link.c_str(), from.c_str()) != 0) {
      error = errno;
      unlink(to.c_str());  // the file keeps its old name, which it never lost
      unlink(link.c_str());
      return Fail("cannot put a link in the place of", from, error);
    }
    SyncFolder(FolderOf(from));
    return {Moved::Done, {}};
  }
  return {Moved::Failed, Shown(from) + " keeps being replaced by another program"};
}

// A link gets a link to the same file in the data folder (a relative target is read
// from the home folder, where the link is), and stays where it is: a game running
// from the home folder goes on using it.
MoveResult LinkToLinkTarget(const std::string& from, const std::string& to, const std::string& home) {
  std::vector<char> target(4096);
  const ssize_t length = readlink(from.c_str(), target.data(), target.size());
  if (length < 0) return Fail("cannot read the link", from, errno);
  if (static_cast<size_t>(length) >= target.size()) return Fail("cannot read the link", from, ENAMETOOLONG);
  std::string resolved(target.data(), static_cast<size_t>(length));
  if (resolved.empty() || resolved.front() != '/') resolved = home + "/" + resolved;
  if (resolved == to) return {Moved::Done, {}};  // the link that an earlier move left: nothing to carry
  if (symlink(resolved.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return {Moved::TargetExists, {}};
    return Fail("cannot make the link", to, errno);
  }
  return {Moved::Done, {}};
}

std::string BothExist(const std::string& old_file, const std::string& new_file) {
  return "both " + Shown(old_file) + " and " + Shown(new_file) + " exist; the game uses the second and leaves the first as it is";
}

}  // namespace

std::string DataHomeFolder(const DataHomeEnvironment& environment) {
  if (environment.xdg_data_home && environment.xdg_data_home->starts_with("/")) return *environment.xdg_data_home + "/koldrix";
  if (environment.home.empty()) return {};
  return environment.home + "/.local/share/koldrix";
}

DataHomeStart PrepareDataHome(const DataHomeEnvironment& environment) {
  return PrepareDataHome(environment, kHofLockPatienceMs);
}

DataHomeStart PrepareDataHome(const DataHomeEnvironment& environment, uint32_t lock_patience_ms) {
  const std::string& home = environment.home;
  if (home.empty()) return {"", "no home folder is known; the game starts in the current directory"};
  const std::string folder = DataHomeFolder(environment);
  if (const std::string failure = MakeFolders(folder); !failure.empty()) return {home, failure + kStaysHome};
  if (SameFile(folder, home)) return {folder, std::nullopt};

  const std::string old_file = home + "/" + std::string(kHofFileName);
  const std::string new_file = folder + "/" + std::string(kHofFileName);
  struct stat old_info {}, new_info {};
  const bool old_there = lstat(old_file.c_str(), &old_info) == 0;
  if (!old_there && errno != ENOENT) return {home, Failure("cannot look at", old_file, errno) + kStaysHome};
  if (lstat(new_file.c_str(), &new_info) == 0) {
    // The link that an earlier move left in the home folder names the same file.
    if (old_there && !SameFile(old_file, new_file)) return {folder, BothExist(old_file, new_file)};
    return {folder, std::nullopt};
  }
  if (errno != ENOENT) return {home, Failure("cannot look at", new_file, errno) + kStaysHome};
  if (!old_there) return {folder, std::nullopt};

  MoveResult result{Moved::Failed, {}};
  if (S_ISREG(old_info.st_mode)) {
    result = MoveLockedFile(old_file, new_file, lock_patience_ms);
  } else if (S_ISLNK(old_info.st_mode)) {
    result = LinkToLinkTarget(old_file, new_file, home);
  } else {
    return {folder, Shown(old_file) + " is no file and is left as it is"};
  }
  switch (result.moved) {
    case Moved::Done: return {folder, std::nullopt};
    case Moved::TargetExists: return {folder, BothExist(old_file, new_file)};
    case Moved::Failed: break;
  }
  return {home, result.failure + kStaysHome};
}

DataHomeEnvironment ProcessDataHomeEnvironment() {
  DataHomeEnvironment environment;
  if (const char* home = std::getenv("HOME"); home && *home) {
    environment.home = home;
  } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
    environment.home = entry->pw_dir;
  }
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) environment.xdg_data_home = data;
  return environment;
}

void EnterDataHome(std::ostream& err) {
  const DataHomeStart start = PrepareDataHome(ProcessDataHomeEnvironment());
  if (start.note) err << "koldrix: " << *start.note << '\n';
  if (!start.folder.empty() && chdir(start.folder.c_str()) != 0) {
    err << "koldrix: " << Failure("cannot enter", start.folder, errno) << "; the game starts in the current directory\n";
  }
}

}  // namespace koldrix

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

#include "platform/message_text.h"

namespace koldrix {

namespace {

constexpr const char* kHofName = "dropwell.hof";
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

bool SameFolder(const std::string& a, const std::string& b) {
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

bool WriteAll(int fd, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t written = write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

// Copies the file into a new file `to` (never over an existing one), with its
// permissions and times, and makes it durable before the old one goes.
MoveResult CopyThenRemove(const std::string& from, const std::string& to, const std::string& to_folder) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (in < 0) return Fail("cannot read", from, errno);
  struct stat info {};
  if (fstat(in, &info) != 0) {
    const int error = errno;
    close(in);
    return Fail("cannot read", from, error);
  }
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
  if (out < 0) {
    const int error = errno;
    close(in);
    if (error == EEXIST) return {Moved::TargetExists, {}};
    return Fail("cannot make", to, error);
  }
  std::vector<char> buffer(1 << 16);
  bool copied = true;
  int error = 0;
  for (;;) {
    const ssize_t got = read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) break;
    if (got < 0 || !WriteAll(out, buffer.data(), static_cast<size_t>(got))) {
      copied = false;
      error = errno;
      break;
    }
  }
  const timespec times[2] = {info.st_atim, info.st_mtim};
  if (copied && (fchmod(out, info.st_mode & 07777) != 0 || futimens(out, times) != 0 || fsync(out) != 0)) {
    copied = false;
    error = errno;
  }
  close(in);
  if (close(out) != 0 && copied) {
    copied = false;
    error = errno;
  }
  if (copied) {
    const int folder = open(to_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
    if (unlink(from.c_str()) == 0) return {Moved::Done, {}};
    error = errno;
  }
  // Not carried over: the copy goes, the old file stays as it was.
  unlink(to.c_str());
  return Fail(copied ? "cannot remove" : "cannot copy", from, error);
}

// The file gets its new name without ever replacing a file there; across file
// systems it is copied.
MoveResult MoveFile(const std::string& from, const std::string& to, const std::string& to_folder) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {Moved::Done, {}};
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // A file system that cannot rename without replacing: a hard link never replaces.
    if (link(from.c_str(), to.c_str()) == 0) {
      if (unlink(from.c_str()) == 0) return {Moved::Done, {}};
      error = errno;
      unlink(to.c_str());
      return Fail("cannot remove", from, error);
    }
    error = errno;
  }
  if (error == EEXIST) return {Moved::TargetExists, {}};
  if (error == EXDEV || error == EPERM) return CopyThenRemove(from, to, to_folder);
  return Fail("cannot move", from, error);
}

// A link is carried as a link to the same file: a relative target is read from the
// home folder, where the link was.
MoveResult MoveLink(const std::string& from, const std::string& to, const std::string& home) {
  std::vector<char> target(4096);
  const ssize_t length = readlink(from.c_str(), target.data(), target.size());
  if (length < 0) return Fail("cannot read the link", from, errno);
  if (static_cast<size_t>(length) >= target.size()) return Fail("cannot read the link", from, ENAMETOOLONG);
  std::string resolved(target.data(), static_cast<size_t>(length));
  if (resolved.empty() || resolved.front() != '/') resolved = home + "/" + resolved;
  if (symlink(resolved.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return {Moved::TargetExists, {}};
    return Fail("cannot make the link", to, errno);
  }
  if (unlink(from.c_str()) == 0) return {Moved::Done, {}};
  const int error = errno;
  unlink(to.c_str());
  return Fail("cannot remove", from, error);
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
  const std::string& home = environment.home;
  if (home.empty()) return {"", "no home folder is known; the game starts in the current directory"};
  const std::string folder = DataHomeFolder(environment);
  if (const std::string failure = MakeFolders(folder); !failure.empty()) return {home, failure + kStaysHome};
  if (SameFolder(folder, home)) return {folder, std::nullopt};

  const std::string old_file = home + "/" + kHofName;
  const std::string new_file = folder + "/" + kHofName;
  struct stat old_info {}, new_info {};
  const bool old_there = lstat(old_file.c_str(), &old_info) == 0;
  if (!old_there && errno != ENOENT) return {home, Failure("cannot look at", old_file, errno) + kStaysHome};
  if (lstat(new_file.c_str(), &new_info) == 0) {
    if (old_there) return {folder, BothExist(old_file, new_file)};
    return {folder, std::nullopt};
  }
  if (errno != ENOENT) return {home, Failure("cannot look at", new_file, errno) + kStaysHome};
  if (!old_there) return {folder, std::nullopt};

  MoveResult result{Moved::Failed, {}};
  if (S_ISREG(old_info.st_mode)) {
    result = MoveFile(old_file, new_file, folder);
  } else if (S_ISLNK(old_info.st_mode)) {
    result = MoveLink(old_file, new_file, home);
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

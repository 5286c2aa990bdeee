#include "halloffame/hof_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace koldrix {

namespace {

bool ReadAll(int fd, uint8_t* data, size_t count) {
  while (count > 0) {
    const ssize_t got = read(fd, data, count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    count -= static_cast<size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const uint8_t* data, size_t count) {
  while (count > 0) {
    const ssize_t put = write(fd, data, count);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    count -= static_cast<size_t>(put);
  }
  return true;
}

bool CloseChecked(int fd) { return close(fd) == 0 || errno == EINTR; }

// The same bytes written straight into the existing file: the fallback when its
// directory takes no new files. Overwriting blocks the file already has cannot run
// out of space, so this is still all or nothing in practice.
bool WriteInPlace(const std::filesystem::path& path, std::span<const uint8_t, kHofFileSize> bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  ok = ok && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  ok = ok && fsync(fd) == 0;
  return CloseChecked(fd) && ok;
}

void SyncDirectory(const std::filesystem::path& directory) {
  const int fd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // best effort: the rename itself has already happened
  close(fd);
}

int CreateTemporary(const std::filesystem::path& tmp) {
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    unlink(tmp.c_str());  // left behind by an earlier run that died mid-save
    fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  return fd;
}

}  // namespace

HofFileRead ReadHofFile(const std::filesystem::path& path, std::array<uint8_t, kHofFileSize>& head) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) return {HofFileRead::Missing, 0};

  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {HofFileRead::Failed, 0};
  HofFileRead result{HofFileRead::Failed, 0};
  if (fstat(fd, &info) == 0 && info.st_size >= 0) {
    const auto size = static_cast<uint64_t>(info.st_size);
    if (!HofFileSizeAcceptable(size) || ReadAll(fd, head.data(), head.size())) result = {HofFileRead::Read, size};
  }
  close(fd);
  return result;
}

bool WriteHofFile(const std::filesystem::path& path, std::span<const uint8_t, kHofFileSize> bytes) {
  // Whatever stands at the path must take writing, as an open for writing would
  // demand: a read-only file or a directory there is a failure, and stays untouched.
  struct stat old {};
  bool existed = false;
  const int probe = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (probe >= 0) {
    existed = fstat(probe, &old) == 0;
    close(probe);
  } else if (errno != ENOENT) {
    return false;
  }

  // Through a symbolic link the file it names is replaced, not the link.
  std::filesystem::path target = path;
  std::error_code error;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (!error) target = resolved;
  }

  const std::filesystem::path tmp = target.string() + "." + std::to_string(getpid()) + ".tmp";
  const int fd = CreateTemporary(tmp);
  if (fd < 0) {
    if (existed && (errno == EACCES || errno == EPERM)) return WriteInPlace(target, bytes);
    return false;
  }
  if (existed) fchmod(fd, old.st_mode & 07777);
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  ok = ok && fsync(fd) == 0;
  ok = CloseChecked(fd) && ok;
  if (!ok || rename(tmp.c_str(), target.c_str()) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  SyncDirectory(target.parent_path());
  return true;
}

}  // namespace koldrix

#include "safefile/identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace koldrix {

namespace {

// A list or a value may change size between the call that tells its size and the one
// that reads it: that one then fails with ERANGE, and the reading starts over. A few
// rounds are plenty; a file whose attributes change without pause is written in place.
constexpr int kSizeRounds = 8;

// Reads what `read(buffer, size)` gives, whatever its size, into `bytes`; a call with
// size 0 tells the size. False (with errno) when it cannot be read.
template <typename Read>
bool ReadWhole(std::vector<char>& bytes, Read read) {
  for (int round = 0; round < kSizeRounds; ++round) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    bytes.resize(static_cast<size_t>(size));
    if (size == 0) return true;
    const ssize_t got = read(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  errno = ERANGE;
  return false;
}

// Names of extended attributes, each ended by a NUL, as the kernel lists them.
bool ListAttributes(int fd, std::vector<char>& names) {
  if (ReadWhole(names, [fd](char* list, size_t size) { return flistxattr(fd, list, size); })) return true;
  names.clear();
  return errno == ENOTSUP || errno == ENOSYS;  // none possible here
}

bool ReadAttribute(int fd, const char* name, std::vector<char>& value) {
  return ReadWhole(value, [fd, name](char* bytes, size_t size) { return fgetxattr(fd, name, bytes, size); });
}

// Calls `visit` with each name of a list.
template <typename Visit>
bool EachName(const std::vector<char>& names, Visit visit) {
  for (size_t at = 0; at < names.size(); at += strnlen(names.data() + at, names.size() - at) + 1) {
    if (!visit(names.data() + at)) return false;
  }
  return true;
}

bool Listed(const std::vector<char>& names, const char* name) {
  return !EachName(names, [name](const char* listed) { return strcmp(listed, name) != 0; });
}

bool CopyAttributes(int from, int to) {
  std::vector<char> wanted;
  std::vector<char> present;
  if (!ListAttributes(from, wanted) || !ListAttributes(to, present)) return false;
  // What the new file got by itself from its folder (a default list, say) but the
  // old one does not have goes first.
  const bool cleared = EachName(present, [&](const char* name) {
    return Listed(wanted, name) || fremovexattr(to, name) == 0;
  });
  if (!cleared) return false;
  std::vector<char> value;
  std::vector<char> had;
  return EachName(wanted, [&](const char* name) {
    if (!ReadAttribute(from, name, value)) return false;
    // A security label the new file already carries is left alone: setting it, even
    // to the same value, may be refused.
    if (ReadAttribute(to, name, had) && had == value) return true;
    return fsetxattr(to, name, value.data(), value.size(), 0) == 0;
  });
}

}  // namespace

bool CopyFileIdentity(int from, const struct stat& fromInfo, int to) {
  struct stat toInfo {};
  if (fstat(to, &toInfo) != 0) return false;
  if ((toInfo.st_uid != fromInfo.st_uid || toInfo.st_gid != fromInfo.st_gid) &&
      fchown(to, fromInfo.st_uid, fromInfo.st_gid) != 0) {
    return false;
  }
  // Attributes before the mode: an access list sets the group bits, the mode then
  // sets them back exactly as the old file had them.
  if (!CopyAttributes(from, to) || fchmod(to, fromInfo.st_mode & 07777) != 0) return false;
  if (fstat(to, &toInfo) != 0) return false;
  return toInfo.st_uid == fromInfo.st_uid && toInfo.st_gid == fromInfo.st_gid &&
         (toInfo.st_mode & 07777) == (fromInfo.st_mode & 07777);
}

}  // namespace koldrix

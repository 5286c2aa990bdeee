#include "safefile/identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace koldrix {

namespace {

// Names of extended attributes, separated by NUL, as the kernel lists them. Files
// with more of them than fit are written in place.
using AttributeNames = std::array<char, 4096>;

ssize_t ListAttributes(int fd, AttributeNames& names) {
  const ssize_t length = flistxattr(fd, names.data(), names.size());
  if (length < 0 && (errno == ENOTSUP || errno == ENOSYS)) return 0;  // none possible here
  return length;
}

bool Listed(const AttributeNames& names, ssize_t length, const char* name) {
  for (ssize_t at = 0; at < length; at += static_cast<ssize_t>(strlen(names.data() + at)) + 1) {
    if (strcmp(names.data() + at, name) == 0) return true;
  }
  return false;
}

bool CopyAttributes(int from, int to) {
  AttributeNames wanted{};
  AttributeNames present{};
  const ssize_t wantedLength = ListAttributes(from, wanted);
  const ssize_t presentLength = ListAttributes(to, present);
  if (wantedLength < 0 || presentLength < 0) return false;
  // What the new file got by itself from its folder (a default list, say) but the
  // old one does not have goes first.
  for (ssize_t at = 0; at < presentLength; at += static_cast<ssize_t>(strlen(present.data() + at)) + 1) {
    const char* name = present.data() + at;
    if (!Listed(wanted, wantedLength, name) && fremovexattr(to, name) != 0) return false;
  }
  std::array<char, 4096> value{};
  std::array<char, 4096> had{};
  for (ssize_t at = 0; at < wantedLength; at += static_cast<ssize_t>(strlen(wanted.data() + at)) + 1) {
    const char* name = wanted.data() + at;
    const ssize_t size = fgetxattr(from, name, value.data(), value.size());
    if (size < 0) return false;
    // A security label the new file already carries is left alone: setting it, even
    // to the same value, may be refused.
    const ssize_t hadSize = fgetxattr(to, name, had.data(), had.size());
    if (hadSize == size && memcmp(had.data(), value.data(), static_cast<size_t>(size)) == 0) continue;
    if (fsetxattr(to, name, value.data(), static_cast<size_t>(size), 0) != 0) return false;
  }
  return true;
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

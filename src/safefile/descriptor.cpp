/*
 * Moves and resets an owning descriptor, and loops positional reads and writes, retrying on EINTR
 * and advancing past short counts until every byte is done.
 */
#include "safefile/descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace koldrix {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    Reset(other.fd_);
    other.fd_ = -1;
  }
  return *this;
}

void Descriptor::Reset(int fd) {
  if (fd_ >= 0) {
    const int saved = errno;  // callers report the error of the step that failed, not of the close
    close(fd_);
    errno = saved;
  }
  fd_ = fd;
}

bool ReadAllAt(int fd, uint8_t* data, size_t count, off_t offset) {
  while (count > 0) {
    const ssize_t got = pread(fd, data, count, offset);
    if (got < 0 && errno == EINTR) continue;
    // A return of zero is end of file before all bytes came, so a file shorter than the request
    // fails.
    if (got <= 0) return false;
    data += got;
    offset += got;
    count -= static_cast<size_t>(got);
  }
  return true;
}

bool WriteAllAt(int fd, const uint8_t* data, size_t count, off_t offset) {
  while (count > 0) {
    const ssize_t put = pwrite(fd, data, count, offset);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A zero-byte write leaves errno unset, so ENOSPC is given for callers to report.
      if (put == 0) errno = ENOSPC;
      return false;
    }
    data += put;
    offset += put;
    count -= static_cast<size_t>(put);
  }
  return true;
}

}  // namespace koldrix

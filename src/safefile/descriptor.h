#pragma once
// A file descriptor that closes itself, and whole reads and writes at an offset that
// go on after short counts and interrupted calls. POSIX.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace koldrix {

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes the current descriptor (if any) and takes `fd`; errno is kept.
  void Reset(int fd = -1);

 private:
  int fd_ = -1;
};

bool ReadAllAt(int fd, uint8_t* data, size_t count, off_t offset);
bool WriteAllAt(int fd, const uint8_t* data, size_t count, off_t offset);

}  // namespace koldrix

#pragma once
// A file in a fresh directory and saves of it through the real route: the new contents
// are a fixed block of bytes, and each save notes what the file held when it was asked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <vector>

#include "files.h"
#include "save_fakes.h"
#include "safefile/safe_file.h"

namespace koldrix {

inline std::ostream& operator<<(std::ostream& out, SaveResult result) {
  static const char* const kNames[] = {"Replaced",     "Created",     "WrittenInPlace", "NotOpened",
                                       "LockTimedOut", "NotReadable", "NotWritten"};
  return out << kNames[static_cast<int>(result)];
}

namespace testing {

// New contents of a fixed size, and what the file held when the save asked for them.
class FixedContents final : public ContentComposer {
 public:
  std::span<const uint8_t> Compose(const FileRead& now, std::span<const uint8_t> head) override {
    ++asked;
    seen = now;
    seenHead.assign(head.begin(), head.end());
    return bytes;
  }
  std::vector<uint8_t> bytes;
  int asked = 0;
  FileRead seen;
  std::vector<uint8_t> seenHead;
};

// `size` bytes of a pattern that differs with `seed`.
inline std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + 7 * i);
  return bytes;
}

// The size of the new contents that the fixture's saves write: more than a vfat
// cluster, as fusefat loses a write to a file of one cluster through a descriptor
// that has read it.
inline constexpr size_t kContentSize = 3000;

class SafeFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.Path().empty());
    file = dir.Path() / "scores.dat";
  }

  // Saves `contents` (a new pattern, unless given) to `where` (the file, unless given).
  SaveResult Save(std::vector<uint8_t> contents = {}, const std::filesystem::path& where = {}) {
    writer.bytes = contents.empty() ? Pattern(kContentSize, static_cast<uint8_t>(++saves)) : std::move(contents);
    head.assign(kContentSize, 0);
    return SaveFile(where.empty() ? file : where, head, writer, hold);
  }

  static ino_t Inode(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }

  std::vector<std::string> Listing() const { return ListDirectory(dir.Path()); }

  TempDirectory dir;
  std::filesystem::path file;
  FixedContents writer;
  std::vector<uint8_t> head;
  int saves = 0;
  SystemTickClock clock;
  FaultingSaveProbe faults;
  SaveHold hold{clock, 10000, &faults};
};

}  // namespace testing
}  // namespace koldrix

#pragma once
// Reading and writing the hall-of-fame file whole. POSIX underneath: a save must reach
// the disk whole or not at all, which needs fsync and rename.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "halloffame/hof_record.h"

namespace koldrix {

struct HofFileRead {
  enum Outcome { Missing, Read, Failed };
  Outcome Result = Missing;
  uint64_t Size = 0;  // the file's size in bytes, when Read
};

// Opens the file for reading and writing, as the load always has, takes its size and,
// only if that is 80 whole records, reads the first 2,880 bytes into `head`. Failed
// when something is at the path but cannot be opened, sized or read.
HofFileRead ReadHofFile(const std::filesystem::path& path, std::array<uint8_t, kHofFileSize>& head);

// Replaces the file by exactly these 2,880 bytes. The bytes go to a temporary file
// beside it, are flushed, and are renamed over it, so a crash leaves either the old
// or the new file. False (and the file untouched) when something at the path cannot
// be opened for writing, or when the new file cannot be written.
bool WriteHofFile(const std::filesystem::path& path, std::span<const uint8_t, kHofFileSize> bytes);

}  // namespace koldrix

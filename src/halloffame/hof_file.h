#pragma once
// Reading and writing the hall-of-fame file whole. POSIX underneath.
//
// A save opens the file for writing (that decides whether it may be written at all),
// locks it, reads it again, lets its caller decide the bytes from what it holds now,
// and then writes them to a temporary beside it that is renamed over it, so that a
// crash leaves the old or the new table. Where that route fails (no space, a quota,
// a rename refused) or would change the file's owner, group, mode or attributes, the
// bytes are written in place instead, which needs no new space. Symbolic links are
// followed to the file they name and are never replaced.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "halloffame/hof_record.h"
#include "halloffame/hof_save_hold.h"

namespace koldrix {

struct HofFileRead {
  enum Outcome { Missing, Read, Failed };
  Outcome Result = Missing;
  uint64_t Size = 0;  // the file's size in bytes, when Read
};

// Opens the file for reading only, takes its size and, only if that is 80 whole
// records, reads the first 2,880 bytes into `head`. Failed when something is at the
// path but is not a plain file, or cannot be opened, sized or read.
HofFileRead ReadHofFile(const std::filesystem::path& path, std::array<uint8_t, kHofFileSize>& head);

// Decides what a save writes, once it knows what the file holds at that moment.
class HofSaveComposer {
 public:
  virtual ~HofSaveComposer() = default;
  // `now` tells what the file holds (Missing for a file about to be created), with
  // its first 2,880 bytes in `head` when its size is acceptable. Fills `out`.
  virtual void Compose(const HofFileRead& now, std::span<const uint8_t, kHofFileSize> head,
                       std::span<uint8_t, kHofFileSize> out) = 0;
};

// Saves the file as described above. False when the file could not be opened for
// reading and writing, when the lock did not come within the patience, or when what
// it holds could not be read again (in these three it is untouched), or when the
// in-place write failed as well; a file that this save made is then removed again.
bool SaveHofFile(const std::filesystem::path& path, HofSaveComposer& composer, const HofSaveHold& hold);

}  // namespace koldrix

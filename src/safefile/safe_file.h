#pragma once
// Reading a small file whole, and replacing its contents safely while other programs
// may share it. POSIX underneath; nothing here knows what the bytes mean.
//
// A save opens the file for reading and writing (that decides whether it may be
// written at all), locks it, reads it again, lets its caller decide the new contents
// from what it holds now, and then writes them to a temporary beside it that is
// renamed over it, so that a crash leaves the old or the new contents. Where that
// route fails (no space, a quota, a rename refused) or would change the file's owner,
// group, mode or attributes, the bytes are written in place instead, which needs no
// new space. Symbolic links are followed to the file they name and are never replaced.
// After writing in place the save makes sure that the path still names the file it
// wrote; if another file has taken its place, it starts again from that one.
#include <cstdint>
#include <filesystem>
#include <span>

#include "safefile/save_hold.h"

namespace koldrix {

struct FileRead {
  enum Outcome : uint8_t { Missing, Read, Failed };
  Outcome Result = Missing;
  uint64_t Size = 0;  // the file's size in bytes, when Read
};

// Opens the file for reading only and takes its size; when it has at least as many
// bytes as `head`, reads its first ones into `head`. Failed when something is at the
// path that is not a plain file (a pipe or a device is not even opened), or cannot be
// opened, sized or read.
FileRead ReadFileStart(const std::filesystem::path& path, std::span<uint8_t> head);

// Decides what a save writes, once it knows what the file holds at that moment.
class ContentComposer {
 public:
  virtual ~ContentComposer() = default;
  // `now` tells what the file holds (Missing for a file about to be created), with its
  // first bytes in `head` as ReadFileStart gives them. Returns the new contents, which
  // stay valid until the save returns.
  virtual std::span<const uint8_t> Compose(const FileRead& now, std::span<const uint8_t> head) = 0;
};

enum class SaveResult : uint8_t {
  Replaced,        // a temporary with the new contents took the file's place
  Created,         // the missing file appeared with the whole new contents
  WrittenInPlace,  // the new contents went into the file itself
  // The file as it was:
  NotOpened,       // nothing could be opened or made at the path for reading and writing
  LockTimedOut,    // another holder kept the lock past the patience
  NotReadable,     // what the file holds could not be read again under the lock
  // The in-place write failed as well, or a longer file could not be cut: the file may
  // hold some of the new bytes. A file that this save made is gone again. Also when
  // another file took the path while the bytes went in, and the patience was spent
  // before they could go into that one.
  NotWritten,
};

// Whether the file holds the new contents, and only them.
constexpr bool Saved(SaveResult result) {
  return result == SaveResult::Replaced || result == SaveResult::Created || result == SaveResult::WrittenInPlace;
}

// Saves as described above. `head` is where the save reads the file's first bytes
// again under the lock, before it asks `composer` for the new contents.
SaveResult SaveFile(const std::filesystem::path& path, std::span<uint8_t> head, ContentComposer& composer,
                    const SaveHold& hold);

}  // namespace koldrix

#pragma once
// The temporary that a save writes beside the file before it takes the file's place.
// Unnamed where the file system allows it (nothing is left if the writer dies while
// writing), with a unique name made create-exclusively otherwise. A temporary is
// locked by its writer for as long as the writer lives, so that a later save can
// tell the leftovers of a writer that died from the temporary of one that writes.
#include <sys/types.h>

#include <array>
#include <climits>

#include "safefile/descriptor.h"
#include "safefile/save_hold.h"

namespace koldrix {

// The name of a temporary for the file `fileName`: "." fileName "." 8 letters or digits ".tmp".
using TemporaryName = std::array<char, NAME_MAX + 1>;

enum class PublishResult : uint8_t { Published, Taken, Failed };

class TemporaryFile {
 public:
  // `directory` is the file's folder (an open descriptor that outlives this object),
  // `fileName` the file's name in it.
  TemporaryFile(int directory, const char* fileName, const SaveHold& hold);
  // Removes the temporary's name, if it still has one: a save that fails leaves nothing.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Create(mode_t mode);
  int Fd() const { return file_.Get(); }

  // Gives the temporary a unique name and renames it over the file.
  bool ReplaceFile();
  // Puts the temporary in place of a file that is missing: Taken when another writer
  // has created the file meanwhile (the file is then left as that writer made it).
  PublishResult PublishAsNewFile();

 private:
  bool CreateUnnamed(mode_t mode);
  bool CreateNamed(mode_t mode);
  bool LinkUnder(const char* name);
  void Forget();

  int directory_;
  const char* fileName_;
  const SaveHold& hold_;
  Descriptor file_;
  TemporaryName name_{};
  bool named_ = false;
};

// Removes the temporaries of `fileName` that no living writer holds: the leftovers of
// writers that died mid-save. Call it while holding the file's own lock, under which
// every save of an existing file makes its temporary, so that none is caught in the
// moment between being made and being locked.
void RemoveDeadTemporaries(int directory, const char* fileName);

}  // namespace koldrix

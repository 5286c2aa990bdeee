#pragma once
// The temporary that a save writes beside the file before it takes the file's place.
// Unnamed where the file system allows it (nothing is left if the game dies while
// writing), with a unique name made create-exclusively otherwise. A temporary is
// locked by its writer for as long as the writer lives, so that a later save can
// tell the leftovers of a game that died from the temporary of a game that writes.
#include <sys/types.h>

#include <array>
#include <climits>

#include "halloffame/hof_descriptor.h"
#include "halloffame/hof_save_hold.h"

namespace koldrix {

// The name of a temporary for the file `fileName`: "." fileName "." 8 letters or digits ".tmp".
using HofTemporaryName = std::array<char, NAME_MAX + 1>;

enum class HofPublishResult : uint8_t { Published, Taken, Failed };

class HofTemporary {
 public:
  // `directory` is the file's folder (an open descriptor that outlives this object),
  // `fileName` the file's name in it.
  HofTemporary(int directory, const char* fileName, const HofSaveHold& hold);
  // Removes the temporary's name, if it still has one: a save that fails leaves nothing.
  ~HofTemporary();
  HofTemporary(const HofTemporary&) = delete;
  HofTemporary& operator=(const HofTemporary&) = delete;

  bool Create(mode_t mode);
  int Fd() const { return file_.Get(); }

  // Gives the temporary a unique name and renames it over the file.
  bool ReplaceFile();
  // Puts the temporary in place of a file that is missing: Taken when another game
  // has created the file meanwhile (the file is then left as that game made it).
  HofPublishResult PublishAsNewFile();

 private:
  bool CreateUnnamed(mode_t mode);
  bool CreateNamed(mode_t mode);
  bool LinkUnder(const char* name);
  void Forget();

  int directory_;
  const char* fileName_;
  const HofSaveHold& hold_;
  Descriptor file_;
  HofTemporaryName name_{};
  bool named_ = false;
};

// Removes the temporaries of `fileName` that no living writer holds: the leftovers of
// games that died mid-save. Call it while holding the file's own lock, under which
// every save of an existing file makes its temporary, so that none is caught in the
// moment between being made and being locked.
void RemoveDeadTemporaries(int directory, const char* fileName);

}  // namespace koldrix

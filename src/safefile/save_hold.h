#pragma once
// What a save holds on to while it holds the thread: the clock whose keep-alive it
// calls between its steps and while it waits for the lock, how long it waits for that
// lock, and a probe through which tests watch its steps or make one of them fail.
#include <cstdint>

#include "platform/tick_clock.h"

namespace koldrix {

enum class SaveStep : uint8_t {
  Lock,                  // each try to take the file's lock
  Locked,                // the file is open, locked and still the one at the path
  Reread,                // what the file holds now, read under the lock
  CreateTemporary,       // an unnamed temporary in the file's directory
  CreateNamedTemporary,  // each name tried where the file system has no unnamed ones
  WriteTemporary,
  KeepIdentity,          // owner, group, extended attributes and mode of the file
  SyncTemporary,
  LinkTemporary,         // each name tried for an unnamed temporary
  Rename,                // the temporary takes the file's place
  WriteInPlace,
  Truncate,              // a file of another size is cut to the new contents' size
};

class SaveProbe {
 public:
  virtual ~SaveProbe() = default;
  // Before each step: 0 lets it run, an errno value makes it fail with that error.
  virtual int Before(SaveStep step) = 0;
};

struct SaveHold {
  TickClock& Clock;
  // A writer that holds the lock for far longer than a few disk flushes hangs, or is
  // a stranger: the save then gives up.
  uint32_t LockPatienceMs;
  SaveProbe* Probe = nullptr;

  void KeepAlive() const { Clock.KeepAlive(); }
  // Asks the probe about a step; false (with errno set) when the step must fail.
  bool MayRun(SaveStep step) const;
};

}  // namespace koldrix

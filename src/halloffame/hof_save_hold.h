#pragma once
// What a save of the hall-of-fame file holds on to while it holds the thread: the
// clock whose keep-alive it calls between its steps and while it waits for the lock,
// how long it waits for that lock, and a probe through which tests watch its steps
// or make one of them fail.
#include <cstdint>

#include "platform/tick_clock.h"

namespace koldrix {

// A save by a live game holds the lock for a few disk flushes. Far longer means a
// game that hangs or a stranger holding the lock: the save then fails and says so.
inline constexpr uint32_t kHofLockPatienceMs = 10000;

enum class HofSaveStep : uint8_t {
  Locked,                // the file is open, locked and still the one at the path
  CreateTemporary,       // an unnamed temporary in the file's directory
  CreateNamedTemporary,  // where the file system has no unnamed ones
  WriteTemporary,
  KeepIdentity,          // owner, group, extended attributes and mode of the file
  SyncTemporary,
  LinkTemporary,         // an unnamed temporary gets its name
  Rename,                // the temporary takes the file's place
  WriteInPlace,
  Truncate,              // a file of another size is cut to the table's
};

class HofSaveProbe {
 public:
  virtual ~HofSaveProbe() = default;
  // Before each step: 0 lets it run, an errno value makes it fail with that error.
  virtual int Before(HofSaveStep step) = 0;
};

struct HofSaveHold {
  TickClock& Clock;
  uint32_t LockPatienceMs = kHofLockPatienceMs;
  HofSaveProbe* Probe = nullptr;

  void KeepAlive() const { Clock.KeepAlive(); }
  // Asks the probe about a step; false (with errno set) when the step must fail.
  bool MayRun(HofSaveStep step) const;
};

}  // namespace koldrix

#pragma once
// The exclusive lock under which a save reads, changes and writes the file, so that
// two programs sharing the file take turns. Never waits for ever: it polls, calling
// the keep-alive, until the patience is spent.
#include <cstdint>

#include "safefile/save_hold.h"

namespace koldrix {

enum class LockResult : uint8_t {
  Held,
  Unsupported,  // the file system has no locks: the save goes on without one
  TimedOut,
};

// Locks the open file `fd`. `started` is the tick at which the save began: one
// patience covers all the waits of one save.
LockResult LockFile(int fd, const SaveHold& hold, uint32_t started);

}  // namespace koldrix

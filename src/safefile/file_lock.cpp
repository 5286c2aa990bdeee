#include "safefile/file_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <ctime>

namespace koldrix {

namespace {

constexpr uint32_t kPollMs = 1;

void Pause(uint32_t ms) {
  timespec pause{0, static_cast<long>(ms) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

}  // namespace

LockResult LockFile(int fd, const SaveHold& hold, uint32_t started) {
  // The clock decides when the patience is spent; the count of polls only bounds the
  // wait when the clock given does not move.
  const uint32_t maxPolls = 2 * hold.LockPatienceMs / kPollMs + 1;
  for (uint32_t polls = 0;; ++polls) {
    if (hold.MayRun(SaveStep::Lock) && flock(fd, LOCK_EX | LOCK_NB) == 0) return LockResult::Held;
    // A signal cut the call short: it is tried again at once, within the same patience.
    const bool interrupted = errno == EINTR;
    if (!interrupted && errno != EWOULDBLOCK) return LockResult::Unsupported;
    hold.KeepAlive();
    if (hold.Clock.TickCount() - started >= hold.LockPatienceMs || polls >= maxPolls) return LockResult::TimedOut;
    if (!interrupted) Pause(kPollMs);
  }
}

}  // namespace koldrix

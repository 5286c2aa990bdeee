/*
 * Asks the probe before each step; a nonzero answer becomes errno and refuses the step.
 */
#include "safefile/save_hold.h"

#include <cerrno>

namespace koldrix {

bool SaveHold::MayRun(SaveStep step) const {
  const int error = Probe != nullptr ? Probe->Before(step) : 0;
  if (error == 0) return true;
  errno = error;
  return false;
}

}  // namespace koldrix

#pragma once
// Where a search tells its progress while it holds the thread: a fresh start, then
// every step. Plain C++: the main window turns it into its progress bar.
#include <cstdint>

namespace koldrix {

// A search always ends with this many steps taken.
inline constexpr uint8_t kProgressSteps = 100;

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // A search begins: no step taken yet.
  virtual void ResetProgress() = 0;
  // One more step, `steps` in all (1..kProgressSteps). A step is also the moment to
  // pause, so that what shows the steps visibly moves.
  virtual void StepProgress(uint8_t steps) = 0;
};

}  // namespace koldrix

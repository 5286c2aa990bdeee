#pragma once
// A progress sink for engine tests: it keeps what the search told it, and at every
// step does what a test asks (moves a clock on, or waits as a window does).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/progress_sink.h"

namespace koldrix::test {

class ProgressRecorder final : public ProgressSink {
 public:
  void ResetProgress() override {
    ++resets;
    steps.clear();
  }
  void StepProgress(uint8_t count) override {
    steps.push_back(count);
    if (on_step) on_step();
  }

  // One reset, then every step from 1 to 100 in turn.
  bool FilledOnce() const {
    if (resets != 1 || steps.size() != kProgressSteps) return false;
    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] != i + 1) return false;
    }
    return true;
  }

  int resets = 0;
  std::vector<uint8_t> steps;
  std::function<void()> on_step;
};

}  // namespace koldrix::test

#pragma once
// What the tests of a save put in its way.
#include <vector>

#include "safefile/save_hold.h"

namespace koldrix::testing {

// Makes chosen steps of a save fail with chosen errors, and notes every step it is asked about.
class FaultingSaveProbe final : public SaveProbe {
 public:
  struct Fault {
    SaveStep step;
    int error;
  };
  void Fail(SaveStep step, int error) { faults.push_back({step, error}); }
  int Before(SaveStep step) override {
    seen.push_back(step);
    for (const Fault& fault : faults) {
      if (fault.step == step) return fault.error;
    }
    return 0;
  }
  bool Saw(SaveStep step) const {
    for (SaveStep s : seen) {
      if (s == step) return true;
    }
    return false;
  }
  std::vector<Fault> faults;
  std::vector<SaveStep> seen;
};

}  // namespace koldrix::testing

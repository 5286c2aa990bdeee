#pragma once
// What the tests of a save put in its way.
#include <functional>
#include <utility>
#include <vector>

#include "safefile/save_hold.h"

namespace koldrix::testing {

// Makes chosen steps of a save fail with chosen errors, runs chosen actions just
// before chosen steps (another writer at work), and notes every step it is asked about.
class FaultingSaveProbe final : public SaveProbe {
 public:
  struct Fault {
    SaveStep step;
    int error;
    int times = 0;  // how many of the step's tries fail, from the first on; 0: all
    int failed = 0;
  };
  struct Action {
    SaveStep step;
    std::function<void()> act;  // runs once, at the step's first try
  };
  void Fail(SaveStep step, int error) { faults.push_back({step, error}); }
  void ActBefore(SaveStep step, std::function<void()> act) { actions.push_back({step, std::move(act)}); }
  int Before(SaveStep step) override {
    seen.push_back(step);
    for (Action& action : actions) {
      if (action.step == step && action.act) std::exchange(action.act, nullptr)();
    }
    for (Fault& fault : faults) {
      if (fault.step != step || (fault.times != 0 && fault.failed == fault.times)) continue;
      ++fault.failed;
      return fault.error;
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
  std::vector<Action> actions;
  std::vector<SaveStep> seen;
};

}  // namespace koldrix::testing

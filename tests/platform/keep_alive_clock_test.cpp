// The keep-alive clock serves the window system at most once per interval of its
// clock's time, however often the hold calls it, and never inside its own pump.
#include "platform/keep_alive_clock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace koldrix {
namespace {

struct PumpCase {
  const char* what;
  uint32_t start;                // the clock's reading when the keep-alive clock is made
  std::vector<uint32_t> calls;   // clock readings at the keep-alive calls
  std::vector<uint32_t> pumped;  // readings at which a pump ran
};

class KeepAliveClockTest : public ::testing::TestWithParam<PumpCase> {};

TEST_P(KeepAliveClockTest, PumpsOncePerIntervalOfHold) {
  const PumpCase& c = GetParam();
  FixedTickClock time(c.start);
  std::vector<uint32_t> pumped;
  KeepAliveClock clock(time, [&] { pumped.push_back(time.TickCount()); }, 40);
  for (uint32_t at : c.calls) {
    time.Set(at);
    clock.KeepAlive();
  }
  EXPECT_EQ(pumped, c.pumped);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, KeepAliveClockTest,
    ::testing::Values(
        PumpCase{"every millisecond", 0, {1, 2, 39, 40, 41, 79, 80, 120}, {40, 80, 120}},
        PumpCase{"a long stretch of search between calls", 0, {500, 510, 545}, {500, 545}},
        PumpCase{"across the wrap of the tick count", 0xFFFFFFF0u, {0xFFFFFFFFu, 0x17, 0x18, 0x40}, {0x18, 0x40}}),
    [](const ::testing::TestParamInfo<PumpCase>& param) {
      std::string name = param.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// A pump that reaches the hold's code again (it never should) does not pump twice.
TEST(KeepAliveClock, NeverPumpsInsideItsOwnPump) {
  FixedTickClock time(0);
  int pumps = 0;
  KeepAliveClock* self = nullptr;
  KeepAliveClock clock(time, [&] {
    ++pumps;
    time.Set(time.TickCount() + 100);
    self->KeepAlive();
  });
  self = &clock;
  time.Set(100);
  clock.KeepAlive();
  EXPECT_EQ(pumps, 1);
}

// A screen reader that starts listening during a hold is answered at its pace from
// the next pump on, counted from the last one.
TEST(KeepAliveClock, ANewIntervalTakesOverFromTheLastPump) {
  FixedTickClock time(0);
  std::vector<uint32_t> pumped;
  KeepAliveClock clock(time, [&] { pumped.push_back(time.TickCount()); }, kKeepAliveInterval);
  for (uint32_t at : {40u, 44u}) {
    time.Set(at);
    clock.KeepAlive();
  }
  clock.SetInterval(kKeepAliveIntervalForReaders);
  for (uint32_t at : {44u, 45u, 49u, 50u, 54u, 55u}) {
    time.Set(at);
    clock.KeepAlive();
  }
  EXPECT_EQ(pumped, (std::vector<uint32_t>{40, 45, 50, 55}));
}

}  // namespace
}  // namespace koldrix

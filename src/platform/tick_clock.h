#pragma once
// The millisecond tick count and the busy wait, as the game logic sees them.
// Plain C++: the logic gets a clock injected, so tests and tools can run a whole
// game with a fake clock and never really wait.
#include <cstdint>

namespace koldrix {

class TickClock {
 public:
  virtual ~TickClock() = default;

  // Milliseconds since some fixed moment, as an unsigned 32-bit number that wraps.
  virtual uint32_t TickCount() = 0;

  // Holds the thread without handling any input: reads the tick count once, then
  // reads it again until the two readings differ by at least `ms` (the absolute
  // value of the signed 32-bit difference). Fakes override it to skip the wait.
  virtual void BusyWait(uint32_t ms) {
    const uint32_t start = TickCount();
    for (;;) {
      KeepAlive();
      const int32_t diff = static_cast<int32_t>(TickCount() - start);
      const uint32_t distance = diff < 0 ? 0u - static_cast<uint32_t>(diff) : static_cast<uint32_t>(diff);
      if (distance >= ms) return;
    }
  }

  // Called again and again while the thread is held (by the busy wait as it spins,
  // by the search every kKeepAliveNodes nodes, between the steps of the hall of
  // fame's file access), so that a window can stay answering the window system
  // without handing control to the game. Nothing here; the window's clock decides.
  virtual void KeepAlive() {}
};

// How many search nodes pass between two keep-alive calls: a power of two, a few
// milliseconds of search at most.
inline constexpr uint64_t kKeepAliveNodes = uint64_t{1} << 16;

// The system's monotonic clock (milliseconds since boot, truncated to 32 bits).
class SystemTickClock final : public TickClock {
 public:
  uint32_t TickCount() override;
};

// A clock that always reads the same value and never waits: for tools and tests
// that want a chosen tie-break and no pauses.
class FixedTickClock final : public TickClock {
 public:
  explicit FixedTickClock(uint32_t ticks = 0) : ticks_(ticks) {}
  uint32_t TickCount() override { return ticks_; }
  void BusyWait(uint32_t) override {}
  void Set(uint32_t ticks) { ticks_ = ticks; }

 private:
  uint32_t ticks_;
};

// A clock that only moves when told to, or by the waits asked of it: tests run
// every pause of the game in no time and can still check how long it would take.
class FakeTickClock final : public TickClock {
 public:
  explicit FakeTickClock(uint32_t start = 0) : now_(start) {}
  uint32_t TickCount() override { return now_; }
  void BusyWait(uint32_t ms) override {
    now_ += ms;
    waited_ += ms;
  }
  void Advance(uint32_t ms) { now_ += ms; }
  uint64_t Waited() const { return waited_; }

 private:
  uint32_t now_;
  uint64_t waited_ = 0;
};

}  // namespace koldrix

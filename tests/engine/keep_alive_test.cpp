// The search holds the thread for seconds; through the clock's keep-alive the window
// goes on answering the window system meanwhile. The keep-alive must come at least
// every 100 ms of hold, and the search's work must not change for it.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "hold_clock.h"
#include "progress_recorder.h"

namespace koldrix {
namespace {

using test::HoldClock;

// Between two progress steps the search calls the keep-alive every kKeepAliveNodes
// (2^16) nodes. Measured on this project's two-core machine, the optimised game
// searches about 60 million nodes a second (2^16 nodes: about 1 ms); even the slowest
// build, with AddressSanitizer and UndefinedBehaviorSanitizer and no optimisation,
// searches 1.9 million a second (a search of 114 million nodes took 60 s of CPU), so
// 2^16 nodes take 35 ms: well below the 100 ms. The busy waits of the progress steps,
// which the window makes as this sink does, call it at every reading of the clock.
TEST(SearchKeepAlive, ComesEvery2To16NodesAndInEveryWaitOfALongSearch) {
  Position position;
  ASSERT_EQ(Position::FromMoves("26214312682452888665", position), "");  // a quiet position with a long search
  HoldClock clock;
  Engine engine(clock);
  test::ProgressRecorder progress;
  progress.on_step = [&] { clock.BusyWait(4); };
  // Strategy 7: its heuristic has one best column here, so the clock's tie-break plays no part.
  const SearchReport report = engine.Search(position, {8, 7, true}, &progress);

  ASSERT_GE(report.Nodes, uint64_t{100'000'000});
  EXPECT_GE(clock.callsOutsideWaits, report.Nodes / kKeepAliveNodes);
  EXPECT_GE(clock.callsInWaits, uint64_t{100} * 4);  // 100 progress steps of at least 4 ms
  EXPECT_LE(clock.longestGap, 100u);
}

}  // namespace
}  // namespace koldrix

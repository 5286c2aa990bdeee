// What a search tells of its progress, the values of the player's replies in its
// report, and the readout's text for every value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analysis_label.h"
#include "engine/engine.h"
#include "grid_position.h"
#include "progress_recorder.h"

namespace koldrix {
namespace {

TEST(Progress, ASearchResetsThenStepsToOneHundredWhateverItSearched) {
  // The first move: no search, the heuristic's nine steps and the fill. A search with
  // ply-3 nodes: its steps come between.
  for (const char* moves : {"-", "4455", "261431268245"}) {
    Position position;
    ASSERT_EQ(Position::FromMoves(moves, position), "");
    FixedTickClock clock;
    Engine engine(clock);
    test::ProgressRecorder progress;
    engine.Search(position, {3, 0, false}, &progress);
    EXPECT_TRUE(progress.FilledOnce()) << moves;
  }
}

TEST(Progress, TheHeuristicStepsComeBeforeTheTickCountIsRead) {
  // Strategy 0 on an empty board: all nine columns tie and the tick count picks one.
  // A sink that moves the clock on at every step sees its nine steps counted.
  FakeTickClock clock(0);
  Engine engine(clock);
  test::ProgressRecorder progress;
  progress.on_step = [&] { clock.Advance(1); };
  EXPECT_EQ(engine.Search(Position(), {2, 0, false}, &progress).Column, 1);  // tick 9: N = 10, the walk's 10th is column 1
  EXPECT_EQ(engine.Search(Position(), {2, 0, false}, &progress).Column, 4);  // tick 109 (9 + 100): N = 22, the walk's 22nd
}

// The player threatens both 1 and 5, so every move loses at once. The heuristic's
// column 1 (strategy 0, tick 0) is tried first and kept; the reply 5 then wins.
SearchReport ThreatenedSearch(bool analysis) {
  const Position position =
      test::GridPosition({".........", ".........", ".........", ".........", ".........", ".......O.", ".XXX...OO"});
  FixedTickClock clock(0);
  Engine engine(clock);
  return engine.Search(position, {2, 0, analysis});
}

TEST(Replies, WithoutAnalysisTheReportHoldsNoValues) {
  const SearchReport report = ThreatenedSearch(false);
  EXPECT_EQ(report.Column, 5);  // the forced block
  // The search saw the reply that wins at once, but only the analysis reports it.
  EXPECT_EQ(report.Replies, (std::array<uint8_t, 10>{}));
  EXPECT_EQ(report.Shown, (std::array<uint8_t, 10>{}));
}

TEST(Replies, AnalysedSearchReportsTheReplyThatWinsAtOnce) {
  const SearchReport report = ThreatenedSearch(true);
  EXPECT_EQ(report.Column, 1);
  EXPECT_EQ(report.Replies, (std::array<uint8_t, 10>{0, 0, 0, 0, 0, 200, 0, 0, 0, 0}));
  EXPECT_EQ(report.Shown, report.Replies);
}

// The search finds "V4" after the reply in column 6, but no loss is forced there: the
// report keeps the search's value and shows " ==".
TEST(Replies, TheShownValueIsTheProvedOne) {
  Position position;
  ASSERT_EQ(Position::FromMoves("9318373542", position), "");
  FixedTickClock clock(0);
  Engine engine(clock);
  const SearchReport report = engine.Search(position, {4, 1, true});
  EXPECT_EQ(report.Replies[6], 17);  // V4, as the search found it
  EXPECT_EQ(report.Shown[6], 10);    // " ==", as proved
  EXPECT_EQ(report.Unsettled, 0);
}

TEST(AnalysisLabel, TextsAndVerdictsOfEveryValue) {
  struct Case {
    int value;
    const char* text;  // nullptr: the label is left alone
    AnalysisVerdict verdict;
  };
  using V = AnalysisVerdict;
  for (const Case& c : {Case{0, nullptr, {}}, Case{1, "W2", V::PlayerWins}, Case{9, "W10", V::PlayerWins},
                        Case{10, " ==", V::NoResult}, Case{11, "V10", V::PlayerLoses}, Case{15, "V6", V::PlayerLoses},
                        Case{20, "V1", V::PlayerLoses}, Case{21, nullptr, {}}, Case{199, nullptr, {}},
                        Case{200, "W1", V::PlayerWins}, Case{255, nullptr, {}}}) {
    const AnalysisLabel label = AnalysisLabelFor(static_cast<uint8_t>(c.value));
    EXPECT_EQ(label.shown, c.text != nullptr) << c.value;
    if (c.text == nullptr) continue;
    EXPECT_EQ(label.Text(), c.text) << c.value;
    EXPECT_EQ(label.verdict, c.verdict) << c.value;
  }
}

}  // namespace
}  // namespace koldrix

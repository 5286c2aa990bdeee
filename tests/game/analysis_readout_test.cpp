// The analysis readout: which record a computer move fills, what the search's values
// of the player's replies become in it, and how a record is written into the labels.
#include "game_fixture.h"

namespace koldrix::test {
namespace {

using Readout = GameFixture;

TEST_F(Readout, RecordNumberCountsTheComputersMoves) {
  struct Case {
    int first_mover, move_count, n;
  };
  for (const Case c : {Case{1, 1, 1}, Case{0, 2, 1}, Case{1, 3, 2}, Case{0, 4, 2}, Case{1, 63, 32}, Case{0, 0, 0},
                       Case{-1, 1, 0}, Case{-1, 3, 1}}) {
    window.beginkeuze = c.first_mover;
    game.MoveCount = static_cast<uint8_t>(c.move_count);
    EXPECT_EQ(game.AnalysisRecordNumber(), c.n) << c.first_mover << " " << c.move_count;
  }
}

TEST_F(Readout, ShowAnalysisWritesTextsAndVerdictsWhileTheButtonIsDown) {
  window.beginkeuze = 0;
  game.MoveCount = 2;  // record 1
  game.AnalysisRecords[1] = {0, 1, 9, 10, 11, 20, 200, 0, 21, 199};
  game.ShowAnalysis();
  EXPECT_TRUE(window.label_log.empty());  // the button is up

  window.analyse_down = true;
  game.ShowAnalysis();
  const std::vector<std::string> expected{
      "1 text 'W2'",  "1 player wins",  "2 text 'W10'", "2 player wins", "3 no result",  "3 text ' =='",
      "4 text 'V10'", "4 player loses", "5 text 'V1'",  "5 player loses", "6 text 'W1'", "6 player wins",
  };
  EXPECT_EQ(window.label_log, expected);  // 0, 21 and 199 leave their labels alone

  window.label_log.clear();
  game.AnalysisRecords[1] = {0, 15, 3, 0, 0, 0, 0, 0, 0, 0};
  game.ShowAnalysis();
  EXPECT_EQ(window.label_log, (std::vector<std::string>{"1 text 'V6'", "1 player loses", "2 text 'W4'", "2 player wins"}));

  window.label_log.clear();
  window.beginkeuze = -1;
  game.MoveCount = 1;  // no record
  game.ShowAnalysis();
  EXPECT_TRUE(window.label_log.empty());
}

TEST_F(Readout, TheRecordKeepsTheProvedValuesNotTheSearchs) {
  window.beginkeuze = 0;
  game.MoveCount = 2;  // record 1
  SearchReport report;
  report.Replies = {0, 17, 10, 200, 0, 0, 0, 0, 0, 0};  // V4 claimed after reply 1
  report.Shown = {0, 10, 10, 200, 0, 0, 0, 0, 0, 0};    // and refuted
  game.RecordAnalysis(report);
  EXPECT_EQ(game.AnalysisRecords[1], report.Shown);
}

// The computer (4 and 5 at the bottom) makes an open three with its third move: every
// reply of the player loses at the computer's next move. That move fills record 3.
TEST_F(Readout, TheComputersMoveRecordsItsSearchAndShowsItWithTheAnalysisDown) {
  const std::array<uint8_t, 10> stale{0, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  game.AnalysisRecords[3] = stale;
  StartFrom("4455", 1);
  EXPECT_EQ(game.AnalysisRecords[3], (std::array<uint8_t, 10>{}));  // analysis off: cleared
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(window.analysis[c], "  ") << c;

  game.AnalysisRecords[3] = stale;
  window.analyse_down = true;
  StartFrom("4455", 1);
  EXPECT_EQ(game.AnalysisRecords[3], (std::array<uint8_t, 10>{0, 20, 20, 20, 20, 20, 20, 20, 20, 20}));
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(window.analysis[c], "V1") << c;
}

}  // namespace
}  // namespace koldrix::test

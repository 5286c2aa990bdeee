// The analysis readout: per computer move, the values of the player's nine replies,
// kept with the game and written above the columns while the analysis button is down.
#include "game/game.h"

namespace koldrix {

int Game::AnalysisRecordNumber() const {
  // Rounds toward zero, so "no first mover selected" (-1) gives 0 for move 1.
  const int n = (FirstMover() + MoveCount) / 2;
  return n >= 1 && n <= kAnalysisRecords ? n : 0;
}

void Game::RecordAnalysis(const SearchReport& report) {
  const int n = AnalysisRecordNumber();
  if (n != 0) AnalysisRecords[n] = report.Shown;
}

void Game::ShowAnalysis() {
  const int n = AnalysisRecordNumber();
  if (n == 0 || !window_.AnalyseBtnDown()) return;
  for (int c = 1; c <= kColumns; ++c) {
    const AnalysisLabel label = AnalysisLabelFor(AnalysisRecords[n][c]);
    if (!label.shown) continue;
    // The look of "no result" comes before its text, of the others after it.
    const bool look_first = label.verdict == AnalysisVerdict::NoResult;
    if (look_first) window_.SetAnalysisVerdict(c, label.verdict);
    window_.SetAnalysisText(c, label.Text());
    if (!look_first) window_.SetAnalysisVerdict(c, label.verdict);
  }
}

}  // namespace koldrix

// The analysis readout: per computer move, the search values of the player's nine
// replies, written as short texts above the columns while the analysis button is down.
#include <cstdio>
#include <string_view>

#include "engine/engine.h"

namespace koldrix {

int Engine::AnalysisRecordNumber() const {
  // Rounds toward zero, so "no first mover selected" (-1) gives 0 for move 1.
  const int n = (game_.FirstMover() + game_.MoveCount()) / 2;
  return n >= 1 && n <= kAnalysisRecords ? n : 0;
}

void Engine::RecordAnalysis() {
  const int n = AnalysisRecordNumber();
  if (n == 0) return;
  AnalysisRecords[n].fill(0);
  if (AnalysisOn()) {
    for (int c = 1; c <= 9; ++c) AnalysisRecords[n][c] = ReplyValues[ChosenColumn][c];
  }
}

void Engine::ShowAnalysis() {
  const int n = AnalysisRecordNumber();
  if (n == 0 || !AnalysisOn() || labels_ == nullptr) return;
  char text[8];
  auto number = [&](char letter, int value) {
    const int length = std::snprintf(text, sizeof text, "%c%d", letter, value);
    return std::string_view(text, static_cast<size_t>(length));
  };
  for (int c = 1; c <= 9; ++c) {
    const uint8_t v = AnalysisRecords[n][c];
    if (v >= 1 && v <= 9) {
      labels_->SetAnalysisText(c, number('W', v + 1));
      labels_->SetAnalysisColour(c, RGB(0, 0, 250));
    } else if (v == 10) {
      labels_->SetAnalysisColour(c, RGB(0, 200, 0));
      labels_->SetAnalysisText(c, " ==");
    } else if (v >= 11 && v <= 20) {
      labels_->SetAnalysisText(c, number('V', 21 - v));
      labels_->SetAnalysisColour(c, RGB(220, 0, 0));
    } else if (v == 200) {
      labels_->SetAnalysisText(c, "W1");
      labels_->SetAnalysisColour(c, RGB(0, 0, 250));
    }
  }
}

}  // namespace koldrix

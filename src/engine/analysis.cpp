// The analysis readout: per computer move, the search values of the player's nine
// replies, written as short texts above the columns while the analysis button is down.
#include "engine/engine.h"

namespace koldrix {

AnalysisLabel AnalysisLabelFor(uint8_t value) {
  AnalysisLabel label;
  // A letter and a count of moves 1..10.
  auto write = [&](char letter, int moves, Rgb colour) {
    if (moves == 10) {
      label.text = {letter, '1', '0', '\0'};
      label.length = 3;
    } else {
      label.text = {letter, static_cast<char>('0' + moves), '\0', '\0'};
      label.length = 2;
    }
    label.colour = colour;
    label.shown = true;
  };
  if (value >= 1 && value <= 9) {
    write('W', value + 1, RGB(0, 0, 250));
  } else if (value == 10) {
    label.text = {' ', '=', '=', '\0'};
    label.length = 3;
    label.colour = RGB(0, 200, 0);
    label.colour_first = true;
    label.shown = true;
  } else if (value >= 11 && value <= 20) {
    write('V', 21 - value, RGB(220, 0, 0));
  } else if (value == 200) {
    write('W', 1, RGB(0, 0, 250));
  }
  return label;
}

int Engine::AnalysisRecordNumber() const {
  // Rounds toward zero, so "no first mover selected" (-1) gives 0 for move 1.
  const int n = (game_.FirstMover() + game_.MoveCount()) / 2;
  return n >= 1 && n <= kAnalysisRecords ? n : 0;
}

void Engine::RecordAnalysis() {
  SearchedRecord.fill(0);
  const int n = AnalysisRecordNumber();
  if (n == 0) return;
  AnalysisRecords[n].fill(0);
  if (AnalysisOn()) {
    for (int c = 1; c <= 9; ++c) SearchedRecord[c] = ReplyValues[ChosenColumn][c];
    // The search's values are claims; the record keeps what the proof leaves of them.
    AnalysisRecords[n] = proof_.Prove(board_, ChosenColumn, SearchedRecord, ReadoutLimits(game_.Level(), Nodes));
  }
}

void Engine::ShowAnalysis() {
  const int n = AnalysisRecordNumber();
  if (n == 0 || !AnalysisOn() || labels_ == nullptr) return;
  for (int c = 1; c <= 9; ++c) {
    const AnalysisLabel label = AnalysisLabelFor(AnalysisRecords[n][c]);
    if (!label.shown) continue;
    if (label.colour_first) labels_->SetAnalysisColour(c, label.colour);
    labels_->SetAnalysisText(c, label.Text());
    if (!label.colour_first) labels_->SetAnalysisColour(c, label.colour);
  }
}

void Engine::FillReport(uint8_t column) {
  const int n = AnalysisRecordNumber();
  const bool shown = n != 0 && AnalysisOn();
  report_.Column = column;
  report_.Heuristic = ColumnScore;
  report_.Replies = SearchedRecord;
  report_.Shown = AnalysisRecords[n];
  for (int c = 1; c <= 9; ++c) {
    report_.Labels[c] = shown ? AnalysisLabelFor(AnalysisRecords[n][c]) : AnalysisLabel{};
    report_.SearchLabels[c] = shown ? AnalysisLabelFor(SearchedRecord[c]) : AnalysisLabel{};
  }
  report_.ProofUnsettled = shown ? proof_.Cost().unsettled : 0;
  report_.Nodes = Nodes;
  report_.Depth = SearchDepth;
}

const SearchReport& Engine::Analyse() {
  SetSearchDepth();
  SearchMove(1);
  return report_;
}

}  // namespace koldrix

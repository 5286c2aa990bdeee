/*
 * Turns one search value into the readout's label: values from kLoseNow below kNoResult read as W
 * and a move count, kNoResult as " ==", values above it up to kWinNow as V, and kImmediateReplyWin
 * as W1. Any other value leaves the label unshown.
 */
#include "engine/analysis_label.h"

#include "engine/search_values.h"

namespace koldrix {

AnalysisLabel AnalysisLabelFor(uint8_t value) {
  AnalysisLabel label;
  // A letter and a count of moves 1..10.
  auto write = [&](char letter, int moves, AnalysisVerdict verdict) {
    // Ten needs two digits, so the text takes three characters.
    if (moves == 10) {
      label.text = {letter, '1', '0', '\0'};
      label.length = 3;
    } else {
      label.text = {letter, static_cast<char>('0' + moves), '\0', '\0'};
      label.length = 2;
    }
    label.verdict = verdict;
    label.shown = true;
  };
  if (value >= kLoseNow && value < kNoResult) {
    write('W', value + 1, AnalysisVerdict::PlayerWins);  // the computer, to move, loses
  } else if (value == kNoResult) {
    label.text = {' ', '=', '=', '\0'};
    label.length = 3;
    label.verdict = AnalysisVerdict::NoResult;
    label.shown = true;
  } else if (value > kNoResult && value <= kWinNow) {
    // The count runs down from the top of the range: kWinNow gives V1, and each step below it adds
    // one move.
    write('V', kWinNow + 1 - value, AnalysisVerdict::PlayerLoses);
  } else if (value == kImmediateReplyWin) {
    write('W', 1, AnalysisVerdict::PlayerWins);
  }
  return label;
}

}  // namespace koldrix

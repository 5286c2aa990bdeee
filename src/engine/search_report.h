#pragma once
// What one search found, as koldrix-analyse prints it: the column, the heuristic's
// nine scores, the values of the player's nine replies, the texts the analysis
// readout shows above the columns (proved) and the texts of the search's own values,
// the nodes searched and the depth. Fixed arrays, so filling it costs no allocation
// during play.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rgb.h"

namespace koldrix {

// The readout's text and colour for one reply value; `shown` is false for the
// values that leave a label unchanged.
struct AnalysisLabel {
  std::array<char, 4> text{};
  uint8_t length = 0;
  Rgb colour{};
  bool colour_first = false;  // the colour is set before the text
  bool shown = false;

  std::string_view Text() const { return {text.data(), length}; }
};

// The label for a value of an analysis record: W1..W10, " ==", V1..V10 or nothing.
AnalysisLabel AnalysisLabelFor(uint8_t value);

struct SearchReport {
  uint8_t Column = 0;
  std::array<uint16_t, 10> Heuristic{};       // columns 1..9
  std::array<uint8_t, 10> Replies{};          // the search's values of this move's replies, columns 1..9
  std::array<uint8_t, 10> Shown{};            // the analysis record: those values as proved, columns 1..9
  std::array<AnalysisLabel, 10> Labels{};     // what the readout wrote, proved, columns 1..9
  std::array<AnalysisLabel, 10> SearchLabels{};  // the labels of the search's values, unproved
  uint64_t Nodes = 0;                         // nodes the search entered
  int ProofUnsettled = 0;                     // " ==" shown because the proof's budget ran out
  uint8_t Depth = 0;                          // the search depth after the search
};

}  // namespace koldrix

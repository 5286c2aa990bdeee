#pragma once
// What one search found, as koldrix-analyse prints it: the column, the heuristic's
// nine scores, the values of the player's nine replies as the search found them and
// as the analysis readout shows them (proved), the nodes searched and the depth.
// Fixed arrays, so filling it costs no allocation during play.
#include <array>
#include <cstdint>

namespace koldrix {

struct SearchReport {
  uint8_t Column = 0;
  std::array<uint16_t, 10> Heuristic{};  // columns 1..9
  // The search's values of the player's replies to Column, columns 1..9; all 0 when
  // the analysis is off. Each W and V among them is a claim, not yet proved.
  std::array<uint8_t, 10> Replies{};
  // Those values as the analysis readout shows them (AnalysisLabelFor): every W and V
  // proved, with its exact count (engine/label_proof.h); all 0 when the analysis is off.
  std::array<uint8_t, 10> Shown{};
  uint64_t Nodes = 0;       // nodes the search entered
  uint8_t Depth = 0;        // how many moves it looked ahead
  uint8_t Unsettled = 0;    // " ==" in Shown because the proof's node budget ran out
};

}  // namespace koldrix

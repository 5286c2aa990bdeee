#pragma once
// The analysis readout's text for the value of a player's reply: whether a drop in
// that column wins or loses for the player, and in how many moves. What the verdict
// looks like is the window's business.
#include <array>
#include <cstdint>
#include <string_view>

namespace koldrix {

enum class AnalysisVerdict : uint8_t { PlayerWins, NoResult, PlayerLoses };

// `shown` is false for the values that leave a label unchanged.
struct AnalysisLabel {
  std::array<char, 4> text{};
  uint8_t length = 0;
  AnalysisVerdict verdict = AnalysisVerdict::NoResult;
  bool shown = false;

  std::string_view Text() const { return {text.data(), length}; }
};

// W1..W10, " ==", V1..V10, or nothing.
AnalysisLabel AnalysisLabelFor(uint8_t value);

}  // namespace koldrix

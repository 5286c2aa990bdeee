#pragma once
// The font colours of the analysis labels, by the verdict they show.
#include "engine/analysis_label.h"
#include "platform/rgb.h"

namespace koldrix {

constexpr Rgb AnalysisColour(AnalysisVerdict verdict) {
  switch (verdict) {
    case AnalysisVerdict::PlayerWins: return RGB(0, 0, 250);
    case AnalysisVerdict::NoResult: return RGB(0, 200, 0);
    case AnalysisVerdict::PlayerLoses: return RGB(220, 0, 0);
  }
  return RGB(0, 200, 0);
}

}  // namespace koldrix

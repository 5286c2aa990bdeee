#pragma once
// The paint box of the search progress bar: 410 x 11, silver, on which
// ProgressBarDrawing draws the band through a LineCanvas.
#include "platform/surface.h"
#include "widgets/palette.h"

namespace koldrix {

constexpr int kProgressBarWidth = 410;
constexpr int kProgressBarHeight = 11;
constexpr Rgb kProgressBarColour = palette::kSilver;

inline Surface MakeProgressBarSurface() { return Surface(kProgressBarWidth, kProgressBarHeight, kProgressBarColour); }

}  // namespace koldrix

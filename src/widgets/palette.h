#pragma once
// The named colours of the windows' designs, in one place. Colours that belong to
// one picture alone (the board's face, a bulb's glass) stay with that picture.
#include "platform/rgb.h"

namespace koldrix::palette {

inline constexpr Rgb kBlack = RGB(0, 0, 0);
inline constexpr Rgb kMaroon = RGB(128, 0, 0);
inline constexpr Rgb kGreen = RGB(0, 128, 0);
inline constexpr Rgb kGrey = RGB(128, 128, 128);
inline constexpr Rgb kSilver = RGB(192, 192, 192);
inline constexpr Rgb kRed = RGB(255, 0, 0);
inline constexpr Rgb kBlue = RGB(0, 0, 255);
inline constexpr Rgb kFuchsia = RGB(255, 0, 255);
inline constexpr Rgb kYellow = RGB(255, 255, 0);
inline constexpr Rgb kWhite = RGB(255, 255, 255);

}  // namespace koldrix::palette

#pragma once
// The captions painted on the main window's background (not controls): each in
// black at (x, y) and again in its colour at (x - 2, y - 1), so it stands out with
// a shadow to the lower right.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/font_spec.h"
#include "platform/rgb.h"
#include "widgets/palette.h"

namespace koldrix {

struct TDWLabel {
  int32_t x;  // window client coordinates of the text's top-left
  int32_t y;
  std::string_view text;
  Rgb colour;
};

constexpr std::array<TDWLabel, 4> WindowCaptions = {{
    {465, 135, "eerste zet", palette::kYellow},
    {465, 215, "strategie", palette::kYellow},
    {465, 295, "level", palette::kYellow},
    {322, 400, "zet", palette::kYellow},
}};

// The window's font (Arial, bold) with its character cell set to 20 pixels; the
// column numbers under the board use it too.
constexpr FontSpec kCaptionFont{"Arial", 20, true, FontHeight::Cell};

}  // namespace koldrix

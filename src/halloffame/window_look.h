#pragma once
// Colours, fonts and sizes of the hall-of-fame window, shared by its drawing and its
// controls.
#include "platform/font_spec.h"
#include "platform/rgb.h"

namespace koldrix {

inline constexpr int kForm4Width = 632;  // client area
inline constexpr int kForm4Height = 440;
inline constexpr Rgb kForm4Colour = RGB(132, 171, 198);

inline constexpr FontSpec kForm4Font{"MS Sans Serif", 17, true};
inline constexpr FontSpec kTitleFont{"MS Sans Serif", 40, true};
inline constexpr FontSpec kAddNameFont{"MS Sans Serif", 13, true};
inline constexpr FontSpec kPageNumberFont{"MS Sans Serif", 40, false};
inline constexpr FontSpec kNameFieldFont{"MS Sans Serif", 20, false};

// The two paint boxes, in client coordinates.
inline constexpr int kTitleBoxLeft = 88, kTitleBoxTop = 8, kTitleBoxWidth = 385, kTitleBoxHeight = 65;
inline constexpr int kTableBoxLeft = 3, kTableBoxTop = 88, kTableBoxWidth = 518, kTableBoxHeight = 300;

}  // namespace koldrix

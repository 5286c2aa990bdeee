#pragma once
// A font as the drawing code names it: the face the game was designed with, a
// height in pixels and bold or not. The Qt half maps the faces to the ones Debian
// ships (Arial and MS Sans Serif to Liberation Sans, Comic Sans MS to Comic Neue).
#include <string_view>

namespace koldrix {

// What a height in pixels measures.
enum class FontHeight {
  Character,  // the em height: the character without internal leading
  Cell,       // the whole character cell: ascent plus descent
};

struct FontSpec {
  std::string_view face;  // a literal, e.g. "Arial"; it must outlive this FontSpec
  int height = 13;        // pixels
  bool bold = false;
  FontHeight measure = FontHeight::Character;
};

// A size in points as a character height in pixels on the 96 DPI screen the
// window sizes are designed for, rounded as the design tools round it.
constexpr int PixelsForPoints(int points) { return (points * 96 + 36) / 72; }

}  // namespace koldrix

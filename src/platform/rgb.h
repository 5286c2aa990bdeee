#pragma once
// A colour as the drawing code and the logic exchange it: 8-bit red, green, blue.
#include <cstdint>

namespace koldrix {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr Rgb RGB(int r, int g, int b) {
  return Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

}  // namespace koldrix

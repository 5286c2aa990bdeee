#pragma once
// Checks shared by the drawing tests.
#include <gtest/gtest.h>

#include "mainwindow/cell_pictures.h"
#include "platform/surface.h"

namespace koldrix {

// The cell picture with number `code`, as the tables of the tests name them; any
// number, also one that names no picture.
constexpr CellPicture Picture(int code) { return static_cast<CellPicture>(code); }

// The six cell pictures, made once for all tests of a program.
inline const CellPictures& TestCellPictures() {
  static const CellPictures pictures = MakeCellPictures();
  return pictures;
}

// Text written in `colour` at p and in black at p + (2, 1): every black pixel of
// the area has the text colour 2 to the left and 1 up (the text drawn last covers
// it there), and every text pixel has text or shadow 2 to the right and 1 down.
// Returns how many pixels of each it found.
struct ShadowCount {
  int text = 0;
  int shadow = 0;
};

inline ShadowCount CheckShadowedText(const Surface& surface, int left, int top, int width, int height, Rgb colour) {
  constexpr Rgb kBlack = RGB(0, 0, 0);
  ShadowCount count;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const Rgb pixel = surface.Pixel(x, y);
      if (pixel == kBlack) {
        ++count.shadow;
        EXPECT_EQ(surface.Pixel(x - 2, y - 1), colour) << "shadow without text at " << x << "," << y;
      } else if (pixel == colour) {
        ++count.text;
        const Rgb below = surface.Pixel(x + 2, y + 1);
        EXPECT_TRUE(below == colour || below == kBlack) << "text without shadow at " << x << "," << y;
      }
    }
  }
  return count;
}

}  // namespace koldrix

#include "mainwindow/cell_pictures.h"

#include <gtest/gtest.h>

#include "pixel_checks.h"

namespace koldrix {
namespace {

constexpr Rgb kFace = RGB(235, 233, 211);
constexpr Rgb kYellow = RGB(255, 255, 0);

class CellPicturesTest : public testing::Test {
 protected:
  static const CellPictures& Pictures() { return TestCellPictures(); }
};

struct PixelCase {
  int code, x, y;
  Rgb colour;
};

// Points away from the letters, worked out by hand from the shading formulas.
TEST_F(CellPicturesTest, ShadingAtChosenPixels) {
  const PixelCase cases[] = {
      {0, 20, 20, RGB(150, 150, 150)},  // darkest in the middle
      {0, 5, 20, RGB(195, 195, 195)},   // distance 15
      {0, 20, 1, RGB(207, 207, 207)},   // distance 19, the rim
      {0, 20, 0, kFace},                // distance 20 lies outside
      {1, 20, 20, RGB(190, 250, 230)},  // marker: lightest in the middle
      {1, 10, 20, RGB(130, 190, 230)},
      {1, 20, 1, RGB(76, 136, 230)},
      {2, 10, 10, RGB(255, 170, 170)},  // the highlight point
      {2, 5, 20, RGB(244, 115, 115)},   // 11 from the highlight
      {2, 30, 30, RGB(227, 30, 30)},    // 28 from the highlight
      {3, 10, 10, RGB(180, 220, 255)},
      {3, 30, 30, RGB(40, 80, 255)},
      {4, 20, 5, RGB(255, 220, 220)},   // on the cross of light
      {4, 5, 20, RGB(255, 220, 220)},
      {4, 10, 10, RGB(255, 110, 110)},  // 22000 div 200
      {4, 8, 8, RGB(255, 90, 90)},      // 22000 div 244
      {5, 20, 4, RGB(220, 220, 255)},
      {5, 32, 32, RGB(90, 90, 255)},
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(Pictures()[Picture(c.code)].Pixel(c.x, c.y), c.colour) << "code " << c.code << " at " << c.x << "," << c.y;
    EXPECT_EQ(CellPixelColour(Picture(c.code), c.x, c.y), c.colour);
  }
}

TEST_F(CellPicturesTest, CornersOutsideTheCircleAreTheBoardFace) {
  for (int code = 0; code < kCellPictureCount; ++code) {
    const Surface& picture = Pictures()[Picture(code)];
    ASSERT_EQ(picture.Width(), 40);
    ASSERT_EQ(picture.Height(), 40);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{39, 0}, std::pair{0, 39}, std::pair{39, 39}, std::pair{6, 5}}) {
      EXPECT_EQ(picture.Pixel(x, y), kFace) << "code " << code;
    }
  }
}

TEST_F(CellPicturesTest, TheHoleAndTheMarkerCarryNoLetter) {
  for (int code : {0, 1}) {
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        ASSERT_EQ(Pictures()[Picture(code)].Pixel(x, y), CellPixelColour(Picture(code), x, y)) << code << " " << x << "," << y;
      }
    }
  }
}

TEST_F(CellPicturesTest, DiscsCarryAYellowLetterWithABlackShadow) {
  for (int code = 2; code <= 5; ++code) {
    const ShadowCount count = CheckShadowedText(Pictures()[Picture(code)], 0, 0, 40, 40, kYellow);
    EXPECT_GT(count.text, 25) << "code " << code;
    EXPECT_GT(count.shadow, 10) << "code " << code;
    // Only the letter's area changes: above row 11 and left of column 14 is shading.
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (y >= 11 && x >= 14) continue;
        ASSERT_EQ(Pictures()[Picture(code)].Pixel(x, y), CellPixelColour(Picture(code), x, y)) << code << " " << x << "," << y;
      }
    }
  }
}

// The computer's discs carry one letter, the player's another; the winning-line
// pictures carry the same letter as the plain discs.
TEST_F(CellPicturesTest, LettersTellTheSidesApart) {
  auto letterPixels = [](const Surface& picture) {
    std::vector<std::pair<int, int>> yellow;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (picture.Pixel(x, y) == kYellow) yellow.emplace_back(x, y);
      }
    }
    return yellow;
  };
  EXPECT_EQ(letterPixels(Pictures()[Picture(2)]), letterPixels(Pictures()[Picture(4)]));
  EXPECT_EQ(letterPixels(Pictures()[Picture(3)]), letterPixels(Pictures()[Picture(5)]));
  EXPECT_NE(letterPixels(Pictures()[Picture(2)]), letterPixels(Pictures()[Picture(3)]));
}

TEST_F(CellPicturesTest, CodesOutsideTheRangeGiveTheEmptyHole) {
  EXPECT_EQ(&Pictures()[Picture(6)], &Pictures()[Picture(0)]);
  EXPECT_EQ(&Pictures()[Picture(-1)], &Pictures()[Picture(0)]);
}

}  // namespace
}  // namespace koldrix

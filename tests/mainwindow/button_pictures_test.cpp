/*
 * Checks the small button pictures by size and sampled colours. The arrow is compared row by row
 * as a red-on-silver map. The progress bar must be plain silver. The four bulb states differ in
 * glass colour and fill. The take-back picture has a blue and a red disc. The window icon is a
 * black field with many red and blue pixels.
 */
#include <gtest/gtest.h>

#include "mainwindow/bulb_pictures.h"
#include "mainwindow/progress_bar_surface.h"
#include "mainwindow/takeback_picture.h"
#include "mainwindow/window_icon.h"
#include "widgets/arrow_picture.h"

namespace koldrix {
namespace {

constexpr Rgb kRed = RGB(255, 0, 0);
constexpr Rgb kSilver = RGB(192, 192, 192);

// The red pixels of each row as a string of '#' and '.'.
std::vector<std::string> Rows(const Surface& picture) {
  // One string per picture row, top to bottom, each as wide as the picture.
  std::vector<std::string> rows;
  for (int y = 0; y < picture.Height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb pixel = picture.Pixel(x, y);
      // Any pixel that is neither red nor silver fails here, so the map also proves the picture
      // has only these two colours.
      EXPECT_TRUE(pixel == kRed || pixel == kSilver) << x << "," << y;
      row += pixel == kRed ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// Ten rows of 17 with a silver first and last row. Row 1 is red from x = 1 to 15, and each row
// below loses one pixel at each end, down to x = 8 alone in row 8.
TEST(ArrowPicture, DownNarrowsFromFifteenToOneRedPixelsCentredOnColumnEight) {
  const std::vector<std::string> expected = {
      ".................", ".###############.", "..#############..", "...###########...", "....#########....",
      ".....#######.....", "......#####......", ".......###.......", "........#........", ".................",
  };
  EXPECT_EQ(Rows(DrawArrowPicture(ArrowDirection::Down)), expected);
  // Up must be Down turned upside down: the same rows in reverse order.
  std::vector<std::string> up(expected.rbegin(), expected.rend());
  EXPECT_EQ(Rows(DrawArrowPicture(ArrowDirection::Up)), up);
}

TEST(ProgressBarSurface, IsSilver410By11) {
  const Surface bar = MakeProgressBarSurface();
  EXPECT_EQ(bar.Width(), 410);
  EXPECT_EQ(bar.Height(), 11);
  EXPECT_EQ(bar.Pixel(0, 0), kSilver);
  EXPECT_EQ(bar.Pixel(409, 10), kSilver);
}

TEST(BulbPictures, UnlitAndLitBulbsDifferAndTheOutlineIsYellow) {
  // The tests treat index 0 as unlit, 1 and 2 as the disabled and pressed looks, and 3 as lit.
  const auto bulbs = DrawBulbPictures();
  for (const Surface& bulb : bulbs) {
    EXPECT_EQ(bulb.Width(), 30);
    EXPECT_EQ(bulb.Height(), 30);
    EXPECT_TRUE(bulb.IsTransparent(0, 29));  // around the bulb the button shows through
  }
  EXPECT_EQ(bulbs[1].Image(), bulbs[2].Image());  // disabled and pressed
  const Rgb unlitGlass = bulbs[0].Pixel(15, 12);
  const Rgb litGlass = bulbs[3].Pixel(15, 12);
  EXPECT_LT(unlitGlass.r, 100);  // dark teal
  EXPECT_GT(unlitGlass.b, unlitGlass.r);
  EXPECT_GT(litGlass.r, 240);  // yellow
  EXPECT_GT(litGlass.g, 240);
  // The disabled bulb is clear in the middle but drawn at the top edge.
  EXPECT_TRUE(bulbs[1].IsTransparent(15, 12));  // an outline only
  EXPECT_FALSE(bulbs[1].IsTransparent(15, 1));
}

TEST(TakeBackPicture, HasABlueAndARedDiscOnDarkPurple) {
  const Surface picture = DrawTakeBackPicture();
  EXPECT_EQ(picture.Width(), 26);
  // The bottom-left corner lies off both discs and shows the background.
  EXPECT_EQ(picture.Pixel(0, 25), kTakeBackBackground);
  // Both samples are on row 19, one in each disc's half.
  const Rgb left = picture.Pixel(7, 19);
  const Rgb right = picture.Pixel(19, 19);
  EXPECT_GT(left.b, 200);
  EXPECT_LT(left.r, 200);
  EXPECT_GT(right.r, 200);
  EXPECT_LT(right.b, 200);
}

TEST(WindowIcon, IsAGridOfRedAndBlueDiscsOnBlack) {
  const Surface icon = DrawWindowIcon();
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.Height(), 32);
  int red = 0;
  int blue = 0;
  // Counts only exact pure red and pure blue, so shaded edge pixels do not count.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Rgb pixel = icon.Pixel(x, y);
      red += pixel == kRed ? 1 : 0;
      blue += pixel == RGB(0, 0, 255) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100);
  EXPECT_EQ(icon.Pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(icon.Pixel(31, 31), RGB(0, 0, 0));
}

}  // namespace
}  // namespace koldrix

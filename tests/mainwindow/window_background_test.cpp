/*
 * Paints the window background into a 585 by 428 surface and checks every pixel: each is grey
 * noise with equal channels from 160 to 179 or, only inside a caption's box, the caption's yellow
 * or its black shadow. Caption boxes come from WindowCaptions measured with kCaptionFont. A
 * NoiseRandom passed in drives the noise, so one generator painting twice gives two different
 * images while a fresh generator repeats the first image.
 */
#include "mainwindow/window_background.h"

#include <gtest/gtest.h>

#include "mainwindow/window_captions.h"
#include "pixel_checks.h"

namespace koldrix {
namespace {

constexpr Rgb kBlack = RGB(0, 0, 0);
constexpr Rgb kCaptionYellow = RGB(255, 255, 0);

// Both ends of this range must also occur somewhere in the painted background.
bool IsNoise(Rgb pixel) { return pixel.r == pixel.g && pixel.g == pixel.b && pixel.r >= 160 && pixel.r <= 179; }

// Whether (x, y) lies where caption `c` or its shadow may be written.
bool InCaption(const TDWLabel& c, int x, int y) {
  // A caption's box runs from two pixels left of and one pixel above its anchor to the far side of
  // the text's measured extent, leaving room for the shadow.
  const QSize extent = Surface::TextExtent(c.text, kCaptionFont);
  return x >= c.x - 2 && x < c.x + extent.width() && y >= c.y - 1 && y < c.y + extent.height();
}

bool InAnyCaption(int x, int y) {
  for (const TDWLabel& c : WindowCaptions) {
    if (InCaption(c, x, y)) return true;
  }
  return false;
}

TEST(WindowBackground, IsGreyNoiseOfTheWholeRangeWithCaptionsOnly) {
  Surface window = MakeWindowBackgroundSurface();
  ASSERT_EQ(window.Width(), 585);
  ASSERT_EQ(window.Height(), 428);
  NoiseRandom random;
  PaintWindowBackground(window, random);
  int lowest = 255;
  int highest = 0;
  for (int y = 0; y < window.Height(); ++y) {
    for (int x = 0; x < window.Width(); ++x) {
      const Rgb pixel = window.Pixel(x, y);
      if (IsNoise(pixel)) {
        lowest = std::min<int>(lowest, pixel.r);
        highest = std::max<int>(highest, pixel.r);
        continue;
      }
      ASSERT_TRUE(pixel == kBlack || pixel == kCaptionYellow) << x << "," << y;
      ASSERT_TRUE(InAnyCaption(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(lowest, 160);
  EXPECT_EQ(highest, 179);
}

TEST(WindowBackground, EachCaptionIsYellowWithABlackShadowToTheLowerRight) {
  Surface window = MakeWindowBackgroundSurface();
  NoiseRandom random;
  PaintWindowBackground(window, random);
  for (const TDWLabel& c : WindowCaptions) {
    const QSize extent = Surface::TextExtent(c.text, kCaptionFont);
    const ShadowCount count = CheckShadowedText(window, c.x - 2, c.y - 1, extent.width() + 2, extent.height() + 1, c.colour);
    EXPECT_GT(count.text, 20 * static_cast<int>(c.text.size()) / 3) << c.text;
    EXPECT_GT(count.shadow, 5) << c.text;
  }
}

// The noise differs from paint to paint, and a fresh generator starts the same
// sequence again, as the program does at every start.
TEST(WindowBackground, NoiseChangesWithEveryPaintButNotBetweenStarts) {
  NoiseRandom random;
  Surface first = MakeWindowBackgroundSurface();
  Surface second = MakeWindowBackgroundSurface();
  PaintWindowBackground(first, random);
  PaintWindowBackground(second, random);
  // The second paint draws further numbers from the same generator, so the images differ.
  EXPECT_NE(first.Image(), second.Image());

  NoiseRandom restarted;
  Surface again = MakeWindowBackgroundSurface();
  PaintWindowBackground(again, restarted);
  EXPECT_EQ(first.Image(), again.Image());
}

TEST(WindowCaptions, HaveTheirTextsAndPlaces) {
  ASSERT_EQ(WindowCaptions.size(), 4u);
  EXPECT_EQ(WindowCaptions[0].text, "eerste zet");
  EXPECT_EQ(WindowCaptions[1].y, 215);
  EXPECT_EQ(WindowCaptions[2].text, "level");
  EXPECT_EQ(WindowCaptions[3].x, 322);
  EXPECT_EQ(WindowCaptions[3].y, 400);
}

}  // namespace
}  // namespace koldrix

/*
 * Exercises Surface, a grid of 32-bit pixels whose Image() shows the same memory. Writes and fills
 * outside the bounds are dropped, and reads outside return transparent black. Row gives direct
 * access to the stored pixels, and Draw and CopyRow copy with clipping. TextOut draws
 * unantialiased glyphs in exactly the text colour, optionally over an opaque background cell the
 * size of TextExtent.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace koldrix {
namespace {

constexpr Rgb kWhite = RGB(255, 255, 255);
constexpr Rgb kRed = RGB(255, 0, 0);
constexpr Rgb kBlue = RGB(0, 0, 255);

TEST(Surface, PixelsOutsideArePassedOverAndReadAsTransparentBlack) {
  Surface surface(4, 3, kWhite);
  surface.SetPixel(3, 2, kRed);
  surface.SetPixel(-1, 0, kRed);
  surface.SetPixel(4, 0, kRed);
  surface.SetPixel(0, 3, kRed);
  EXPECT_EQ(surface.Pixel(3, 2), kRed);
  EXPECT_EQ(surface.Pixel(2, 2), kWhite);
  // RawPixel gives the stored value with alpha included. Outside the bounds it reads 0, which is
  // transparent black.
  EXPECT_EQ(surface.RawPixel(-1, 0), 0u);
  EXPECT_EQ(surface.RawPixel(0, 3), 0u);
  // Stored as 0xAARRGGBB: opaque red is alpha FF, red FF, green and blue 00.
  EXPECT_EQ(surface.Row(2)[3], 0xFFFF0000u);
}

TEST(Surface, RowMemoryIsThePicture) {
  Surface surface(5, 2);
  surface.Row(1)[4] = OpaquePixel(RGB(1, 2, 3));
  EXPECT_EQ(surface.Pixel(4, 1), RGB(1, 2, 3));
  // The same value seen through Image(): alpha FF, then 01, 02, 03.
  EXPECT_EQ(surface.Image().pixel(4, 1), 0xFF010203u);
}

TEST(Surface, FillRectIsClippedAndCoversWidthByHeight) {
  Surface surface(6, 6, kWhite);
  // A width of 4 from x -2 reaches x 1, and a height of 5 from y 4 would reach y 8 but stops at 5.
  surface.FillRect(-2, 4, 4, 5, kBlue);  // covers x 0..1, y 4..5
  surface.FillRect(3, 1, 2, 1, kRed);    // covers (3,1) and (4,1)
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const Rgb expected = (x <= 1 && y >= 4) ? kBlue : (y == 1 && (x == 3 || x == 4)) ? kRed : kWhite;
      EXPECT_EQ(surface.Pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(Surface, DrawCopiesEveryPixelOpaquelyAndClips) {
  Surface source(3, 2, kRed);
  source.SetPixel(0, 0, kBlue);
  Surface target(4, 4, Surface::Start::Transparent);
  // Source x 0 would land at x -1 and is dropped. Target row 3 is the last, so source row 1 falls
  // off the bottom.
  target.Draw(-1, 3, source);  // only source pixels (1..2, 0) land, at (0..1, 3)
  target.Draw(2, 0, source);   // source (0..1, 0..1) at (2..3, 0..1)
  EXPECT_EQ(target.Pixel(0, 3), kRed);
  EXPECT_EQ(target.Pixel(1, 3), kRed);
  // (2,3) would take source x 3, which a 3-wide source lacks, so it stays transparent.
  EXPECT_TRUE(target.IsTransparent(2, 3));
  EXPECT_EQ(target.Pixel(2, 0), kBlue);
  EXPECT_EQ(target.Pixel(3, 1), kRed);
  EXPECT_TRUE(target.IsTransparent(1, 0));
  EXPECT_TRUE(target.IsTransparent(0, 2));
}

TEST(Surface, CopyRowCopiesOneRowOnly) {
  Surface source(3, 3, kWhite);
  source.FillRect(0, 1, 3, 1, kRed);
  Surface target(5, 3, kBlue);
  // Source row 1, three wide, placed from x 1, covers x 1..3 of target row 2.
  target.CopyRow(1, 2, source, 1);
  target.CopyRow(0, 0, source, 7);  // no such row: nothing happens
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(target.Pixel(x, y), (y == 2 && x >= 1 && x <= 3) ? kRed : kBlue) << x << "," << y;
    }
  }
}

// Every pixel that text changes has exactly the text colour: glyphs are 1-bit.
std::set<std::tuple<int, int>> PixelsOf(const Surface& surface, Rgb colour) {
  std::set<std::tuple<int, int>> found;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.Pixel(x, y) == colour) found.insert({x, y});
    }
  }
  return found;
}

TEST(Surface, ClearTextSetsOnlyGlyphPixelsInExactlyTheTextColour) {
  const FontSpec font{"Arial", 20, true, FontHeight::Cell};
  Surface surface(60, 40, kWhite);
  surface.TextOut(10, 5, "H", font, kRed);
  const QSize extent = Surface::TextExtent("H", font);
  // With a cell height the extent is exactly the requested 20 rows.
  EXPECT_EQ(extent.height(), 20);
  const auto red = PixelsOf(surface, kRed);
  const auto white = PixelsOf(surface, kWhite);
  EXPECT_GT(red.size(), 20u);
  // Every pixel is either red or white, so no blended colour was produced.
  EXPECT_EQ(red.size() + white.size(), 60u * 40u);
  for (const auto& [x, y] : red) {
    EXPECT_GE(x, 10);
    // Glyph pixels stay within the box of TextExtent's size placed at the text origin.
    EXPECT_LT(x, 10 + extent.width());
    EXPECT_GE(y, 5);
    EXPECT_LT(y, 5 + extent.height());
  }
}

TEST(Surface, OpaqueTextFillsItsCellWithTheBackground) {
  const FontSpec font{"MS Sans Serif", 17, true};
  Surface surface(80, 40, kWhite);
  surface.TextOut(3, 4, "ab", font, kRed, kBlue);
  const QSize extent = Surface::TextExtent("ab", font);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x) {
      const bool inCell = x >= 3 && x < 3 + extent.width() && y >= 4 && y < 4 + extent.height();
      const Rgb pixel = surface.Pixel(x, y);
      if (inCell) {
        // Inside the cell a pixel is either background or glyph; outside it, nothing changed.
        EXPECT_TRUE(pixel == kBlue || pixel == kRed) << x << "," << y;
      } else {
        EXPECT_EQ(pixel, kWhite) << x << "," << y;
      }
    }
  }
  EXPECT_FALSE(PixelsOf(surface, kRed).empty());
}

TEST(Surface, TextOnATransparentSurfaceLeavesTheRestTransparent) {
  Surface surface(30, 30, Surface::Start::Transparent);
  surface.TextOut(2, 2, "1", FontSpec{"Arial", 20, true, FontHeight::Cell}, kWhite);
  int opaque = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (surface.IsTransparent(x, y)) continue;
      ++opaque;
      // 0xFFFFFFFF is opaque white, so any glyph pixel with partial alpha or another colour fails
      // here.
      EXPECT_EQ(surface.RawPixel(x, y), 0xFFFFFFFFu) << x << "," << y;
    }
  }
  EXPECT_GT(opaque, 10);
}

}  // namespace
}  // namespace koldrix

/*
 * Tests DrawFamePicture, which draws a 34 x 34 picture on a given background for each FameCode.
 * Open shows a blue G from x = 5 on. Barred adds a red cross, 2 pixels wide, along both diagonals.
 * Earned adds a blue frame, 2 pixels wide, over pixels 1 to 32. A code outside the named ones
 * gives the Open picture. Without a background the palette's button face is used.
 */
#include "mainwindow/fame_picture.h"

#include <gtest/gtest.h>

#include "platform/system_colours.h"

namespace koldrix {
namespace {

// Passed in explicitly, so all but the last test do not depend on the palette.
constexpr Rgb kButtonFace = RGB(212, 208, 200);
constexpr Rgb kCrossRed = RGB(255, 0, 0);
constexpr Rgb kBlue = RGB(0, 0, 255);

// Counts pixels with left <= x < right and top <= y < bottom; the defaults cover the whole
// picture.
int Count(const Surface& picture, Rgb colour, int left = 0, int top = 0, int right = 34, int bottom = 34) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) count += picture.Pixel(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST(FamePicture, OpenShowsTheBlueGAloneOnTheButtonFace) {
  const Surface picture = DrawFamePicture(FameCode::Open, kButtonFace);
  ASSERT_EQ(picture.Width(), 34);
  ASSERT_EQ(picture.Height(), 34);
  EXPECT_EQ(Count(picture, kCrossRed), 0);
  EXPECT_GT(Count(picture, kBlue, 5, 0, 34, 34), 40);
  EXPECT_EQ(Count(picture, kBlue, 0, 0, 5, 34), 0);  // written from (5, 0) on
  // Together they make up all 1156 pixels, so no other colour appears.
  EXPECT_EQ(Count(picture, kButtonFace) + Count(picture, kBlue), 34 * 34);
  EXPECT_EQ(picture.Pixel(2, 2), kButtonFace);
  EXPECT_EQ(picture.Pixel(32, 32), kButtonFace);
}

TEST(FamePicture, BarredCrossesTheGOutInRed) {
  const Surface picture = DrawFamePicture(FameCode::Barred, kButtonFace);
  const Surface open = DrawFamePicture(FameCode::Open, kButtonFace);
  // The lines run (4,4)-(32,32) and (4,32)-(32,4). The red at (3,3) and (3,31) shows the second
  // pixel of width lies one step up and left. The far end points (32,32) and (32,4) stay
  // unpainted.
  struct Case {
    int x, y;
    Rgb colour;
  } cases[] = {
      {4, 4, kCrossRed},    {3, 3, kCrossRed},    {31, 31, kCrossRed},  {18, 18, kCrossRed},  // (4,4)-(32,32), 2 wide
      {4, 32, kCrossRed},   {3, 31, kCrossRed},   {31, 5, kCrossRed},   {30, 4, kCrossRed},   // (4,32)-(32,4)
      {32, 32, kButtonFace}, {32, 4, kButtonFace},  {2, 2, kButtonFace},   {1, 33, kButtonFace},  // end points left out
  };
  for (const Case& c : cases) EXPECT_EQ(picture.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  // Off the cross the picture is the plain one.
  for (int y = 0; y < 34; ++y) {
    for (int x = 0; x < 34; ++x) {
      if (picture.Pixel(x, y) != kCrossRed) {
        EXPECT_EQ(picture.Pixel(x, y), open.Pixel(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(FamePicture, EarnedFramesTheGInBlue) {
  const Surface picture = DrawFamePicture(FameCode::Earned, kButtonFace);
  // Rows 1 and 2 form the top edge; column 32, row 32 and column 1 are checked for the other
  // edges. Row 0, row 33 and columns 0 and 33 stay button face, so the frame keeps a one-pixel
  // margin.
  for (int i = 1; i <= 32; ++i) {
    EXPECT_EQ(picture.Pixel(i, 1), kBlue) << i;  // top, 2 wide
    EXPECT_EQ(picture.Pixel(i, 2), kBlue) << i;
    EXPECT_EQ(picture.Pixel(32, i), kBlue) << i;  // right
    EXPECT_EQ(picture.Pixel(i, 32), kBlue) << i;  // bottom
    EXPECT_EQ(picture.Pixel(1, i), kBlue) << i;   // left
    EXPECT_EQ(picture.Pixel(0, i), kButtonFace) << i;
    EXPECT_EQ(picture.Pixel(33, i), kButtonFace) << i;
    EXPECT_EQ(picture.Pixel(i, 33), kButtonFace) << i;
  }
  // Points inside the frame but off the G keep the background.
  EXPECT_EQ(picture.Pixel(3, 16), kButtonFace);
  EXPECT_EQ(picture.Pixel(30, 16), kButtonFace);
  EXPECT_EQ(Count(picture, kCrossRed), 0);
}

TEST(FamePicture, OtherMarksGiveThePlainG) {
  // 7 is not a named FameCode, so it falls back to the plain G.
  EXPECT_EQ(DrawFamePicture(static_cast<FameCode>(7), kButtonFace).Image(), DrawFamePicture(FameCode::Open, kButtonFace).Image());
}

TEST(FamePicture, DefaultsToThePalettesButtonFace) {
  // The one-argument call takes its background from ButtonFaceColour.
  EXPECT_EQ(DrawFamePicture(FameCode::Open).Pixel(0, 0), ButtonFaceColour());
}

}  // namespace
}  // namespace koldrix

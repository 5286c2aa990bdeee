/*
 * Exercises SurfaceLineCanvas drawing on a small Surface. Each LineTo colours the pixels from the
 * pen position up to, but not including, the end point, then moves the pen there, so chained lines
 * share corners without painting them twice. Picture turns the ink pixels into text rows for
 * comparison, and a whole progress-bar frame is checked span by span. Pen colour and width are set
 * before drawing, and Present calls only the callback given to SetPresent.
 */
#include "platform/surface_line_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace koldrix {
namespace {

constexpr Rgb kPaper = RGB(192, 192, 192);
constexpr Rgb kInk = RGB(0, 0, 0);

// The pixels in ink, row by row, as '#' and '.'.
std::string Picture(const Surface& surface) {
  std::string rows;
  for (int y = 0; y < surface.Height(); ++y) {
    // Any colour other than ink, paper or not, prints as '.', so only ink coverage is compared.
    for (int x = 0; x < surface.Width(); ++x) rows += surface.Pixel(x, y) == kInk ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  // Six columns and four rows, each row ending in a newline as Picture writes it.
  const char* picture;  // 6 x 4
};

class LineTo : public testing::TestWithParam<LineCase> {};

TEST_P(LineTo, CoversItsStartAndLeavesOutItsEnd) {
  const LineCase& c = GetParam();
  Surface surface(6, 4, kPaper);
  SurfaceLineCanvas canvas(surface);
  canvas.SetPenColour(kInk);
  canvas.MoveTo(c.x0, c.y0);
  canvas.LineTo(c.x1, c.y1);
  EXPECT_EQ(Picture(surface), c.picture);
  // The pen ends at the requested end point even though that pixel is left unpainted.
  EXPECT_EQ(canvas.PenX(), c.x1);
  EXPECT_EQ(canvas.PenY(), c.y1);
}

// ToItsOwnStart paints nothing, since its start is its own excluded end. PartlyOutside starts at x
// -2, so only columns 0..2 land and (3,1) is left out as the end.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTo,
    testing::Values(LineCase{"Right", 1, 1, 5, 1, "......\n.####.\n......\n......\n"},
                    LineCase{"Left", 5, 2, 1, 2, "......\n......\n..####\n......\n"},
                    LineCase{"Down", 0, 0, 0, 3, "#.....\n#.....\n#.....\n......\n"},
                    LineCase{"Up", 3, 3, 3, 0, "......\n...#..\n...#..\n...#..\n"},
                    LineCase{"Diagonal", 0, 0, 3, 3, "#.....\n.#....\n..#...\n......\n"},
                    LineCase{"RisingDiagonal", 2, 3, 5, 0, "......\n....#.\n...#..\n..#...\n"},
                    LineCase{"ToItsOwnStart", 2, 2, 2, 2, "......\n......\n......\n......\n"},
                    LineCase{"PartlyOutside", -2, 1, 3, 1, "......\n###...\n......\n......\n"}),
    [](const testing::TestParamInfo<LineCase>& lineCase) { return std::string(lineCase.param.name); });

TEST(LineToChain, ContinuesFromTheLastEndPointSoCornersAreDrawnOnce) {
  Surface surface(6, 4, kPaper);
  SurfaceLineCanvas canvas(surface);
  canvas.SetPenColour(kInk);
  canvas.MoveTo(1, 0);
  canvas.LineTo(4, 0);
  canvas.LineTo(4, 3);
  canvas.LineTo(1, 3);
  canvas.LineTo(1, 0);
  // The closing LineTo leaves out (1,0), but the first line painted it as its start, so each
  // corner appears exactly once.
  EXPECT_EQ(Picture(surface), ".####.\n.#..#.\n.#..#.\n.####.\n");
}

TEST(WidePen, WidthTwoCoversThePointAndItsUpperLeftNeighbours) {
  Surface surface(6, 4, kPaper);
  SurfaceLineCanvas canvas(surface);
  canvas.SetPenColour(kInk);
  canvas.SetPenWidth(2);
  canvas.MoveTo(1, 2);
  canvas.LineTo(4, 2);
  // From x 1 to 4 the line covers x 1..3 on row 2. With width 2 each point also paints x-1 and
  // y-1, giving x 0..3 on rows 1 and 2.
  EXPECT_EQ(Picture(surface), "......\n####..\n####..\n......\n");
}

TEST(Present, CallsTheCallbackThatIsSet) {
  Surface surface(2, 2);
  SurfaceLineCanvas canvas(surface);
  canvas.Present();  // none set yet: nothing happens
  int presented = 0;
  canvas.SetPresent([&] { ++presented; });
  canvas.Present();
  canvas.Present();
  EXPECT_EQ(presented, 2);
}

// The search progress bar's frame: grey rows shifted by the notch, then the two
// rings of edge lines, dark along the top and the notch, light along the bottom
// and the point. Its pixels show every line's end point left out.
TEST(ProgressBarFrame, DrawsTheBandWithTheExpectedSpans) {
  constexpr Rgb kGrey = RGB(128, 128, 128);
  constexpr Rgb kBlack = RGB(0, 0, 0);
  constexpr Rgb kLight = RGB(240, 240, 240);
  Surface bar(410, 11, kPaper);
  SurfaceLineCanvas canvas(bar);
  // The notch offset: 0 on the top and bottom rows, rising to 5 on the middle row, e.g. off(2) =
  // 2, off(5) = 5, off(8) = 2.
  auto off = [](int y) { return 5 - (y < 5 ? 5 - y : y - 5); };
  canvas.SetPenColour(kGrey);
  for (int y = 0; y <= 10; ++y) {
    canvas.MoveTo(off(y), y);
    canvas.LineTo(off(y) + 400, y);
  }
  // The outer ring is i 0 and the inner ring is i 1. Each starts dark at the top right, runs left
  // and in to the notch at x i+5, then turns light along the bottom, out to the point at x 405-i
  // and back up to the top.
  for (int i = 0; i <= 1; ++i) {
    canvas.SetPenColour(kBlack);
    canvas.MoveTo(400 - i, i);
    canvas.LineTo(2 * i, i);
    canvas.LineTo(i + 5, 5);
    canvas.LineTo(2 * i, 10 - i);
    canvas.SetPenColour(kLight);
    canvas.LineTo(400, 10 - i);
    canvas.LineTo(405 - i, 5);
    canvas.LineTo(400, i);
  }

  struct Span {
    int y, from, to;  // inclusive
    Rgb colour;
  };
  // Only rows 0, 1, 2, 5, 8, 9 and 10 are checked. Row 5's black pixels 5..6 are the two rings'
  // notch points, and its light pixels 404..405 are their two points.
  const std::vector<Span> spans = {
      {0, 0, 400, kBlack},   {0, 401, 409, kPaper},  // the start point (400, 0) stays dark
      {1, 0, 0, kPaper},     {1, 1, 399, kBlack},    {1, 400, 400, kGrey},  // end of the last line left out
      {1, 401, 401, kLight}, {1, 402, 409, kPaper},  {2, 0, 1, kPaper},     {2, 2, 3, kBlack},
      {2, 4, 400, kGrey},    {2, 401, 402, kLight},  {2, 403, 409, kPaper}, {5, 0, 4, kPaper},
      {5, 5, 6, kBlack},     {5, 7, 403, kGrey},     {5, 404, 405, kLight}, {5, 406, 409, kPaper},
      {8, 0, 1, kPaper},     {8, 2, 3, kBlack},      {8, 4, 400, kGrey},    {8, 401, 402, kLight},
      {8, 403, 409, kPaper}, {9, 0, 0, kPaper},      {9, 1, 1, kBlack},     {9, 2, 401, kLight},
      {9, 402, 409, kPaper}, {10, 0, 400, kLight},   {10, 401, 409, kPaper},
  };
  for (const Span& span : spans) {
    for (int x = span.from; x <= span.to; ++x) {
      EXPECT_EQ(bar.Pixel(x, span.y), span.colour) << x << "," << span.y;
    }
  }
}

}  // namespace
}  // namespace koldrix

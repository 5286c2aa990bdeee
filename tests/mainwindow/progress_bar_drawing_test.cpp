// The search's progress bar, line by line, with its pause after every step; and the
// colours of the analysis labels' verdicts.
#include "mainwindow/progress_bar_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "mainwindow/analysis_colours.h"

namespace koldrix {
namespace {

// Keeps every line as (colour, x1, y1, x2, y2).
class LineRecorder final : public LineCanvas {
 public:
  struct Line {
    Rgb colour;
    int x1, y1, x2, y2;
  };
  void SetPenColour(Rgb colour) override { pen_ = colour; }
  void MoveTo(int x, int y) override { x_ = x, y_ = y; }
  void LineTo(int x, int y) override {
    lines.push_back({pen_, x_, y_, x, y});
    x_ = x, y_ = y;
  }
  void Present() override { ++presents; }
  std::vector<Line> lines;
  int presents = 0;

 private:
  Rgb pen_{};
  int x_ = 0, y_ = 0;
};

struct ProgressBarTest : ::testing::Test {
  LineRecorder canvas;
  FakeTickClock clock;
  ProgressBarDrawing bar{canvas, clock};
};

TEST_F(ProgressBarTest, StepsDrawFourPixelStripesShowThemAndWait) {
  bar.Reset();
  const size_t frame_lines = canvas.lines.size();
  EXPECT_EQ(frame_lines, 11u + 2 * 6);  // eleven grey rows, then two rings of six edges
  EXPECT_EQ(canvas.lines[0].colour, RGB(128, 128, 128));
  EXPECT_EQ(canvas.lines[11].colour, RGB(0, 0, 0));
  EXPECT_EQ(canvas.lines[14].colour, RGB(240, 240, 240));
  EXPECT_EQ(canvas.presents, 1);
  EXPECT_EQ(clock.Waited(), 0u);

  bar.Step(1);
  bar.Step(2);
  EXPECT_EQ(bar.Steps(), 2);
  EXPECT_EQ(canvas.presents, 3);
  EXPECT_EQ(clock.Waited(), 8u);
  // Step 2 (k = 1), row 5: off(5) = 5, white, from x = 9 to 13 (the end left out by the canvas).
  const auto& row5 = canvas.lines[frame_lines + 11 + 5];
  EXPECT_EQ(row5.colour, RGB(250, 250, 250));
  EXPECT_EQ(row5.x1, 9);
  EXPECT_EQ(row5.x2, 13);
  EXPECT_EQ(row5.y1, 5);
  EXPECT_EQ(canvas.lines[frame_lines + 11 + 0].colour, RGB(250, 0, 0));
  EXPECT_EQ(canvas.lines[frame_lines + 11 + 10].colour, RGB(0, 0, 250));
  EXPECT_EQ(canvas.lines[frame_lines + 11 + 10].x1, 4);  // off(10) = 0

  canvas.lines.clear();
  bar.Redraw();  // a repaint: frame, then the fill one pixel short
  ASSERT_EQ(canvas.lines.size(), frame_lines + 11);
  EXPECT_EQ(canvas.lines[frame_lines + 3].x1, 3);
  EXPECT_EQ(canvas.lines[frame_lines + 3].x2, 3 + 4 * 2 - 1);
  EXPECT_EQ(canvas.presents, 4);
  EXPECT_EQ(clock.Waited(), 8u);  // only steps wait

  bar.Reset();
  EXPECT_EQ(bar.Steps(), 0);
}

TEST_F(ProgressBarTest, RepaintOfAnEmptyBarDrawsOnlyTheFrame) {
  bar.Reset();
  canvas.lines.clear();
  bar.Redraw();
  EXPECT_EQ(canvas.lines.size(), 23u);
}

TEST(AnalysisColour, OfEveryVerdict) {
  EXPECT_EQ(AnalysisColour(AnalysisVerdict::PlayerWins), RGB(0, 0, 250));
  EXPECT_EQ(AnalysisColour(AnalysisVerdict::NoResult), RGB(0, 200, 0));
  EXPECT_EQ(AnalysisColour(AnalysisVerdict::PlayerLoses), RGB(220, 0, 0));
}

}  // namespace
}  // namespace koldrix

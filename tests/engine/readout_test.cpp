// The progress bar's steps and waits, and the analysis readout's records and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "grid_position.h"

namespace koldrix {
namespace {

using test::GridPosition;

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

class LabelRecorder final : public AnalysisLabelSink {
 public:
  void SetAnalysisText(int column, std::string_view text) override { log.push_back(std::to_string(column) + " text '" + std::string(text) + "'"); }
  void SetAnalysisColour(int column, Rgb c) override {
    log.push_back(std::to_string(column) + " colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
  }
  std::vector<std::string> log;
};

struct ReadoutFixture : ::testing::Test {
  ReadoutFixture() : game(test::EmptyRows()), engine(game, clock) {
    engine.BuildEngineTables();
    engine.AttachDisplay(&canvas, &labels);
  }
  GridPosition game;
  FakeTickClock clock;
  Engine engine;
  LineRecorder canvas;
  LabelRecorder labels;
};

TEST_F(ReadoutFixture, StepsDrawFourPixelStripesAndWait) {
  EXPECT_EQ(engine.SearchProgress(0), 0);
  const size_t frame_lines = canvas.lines.size();
  EXPECT_EQ(frame_lines, 11u + 2 * 6);  // eleven grey rows, then two rings of six edges
  EXPECT_EQ(canvas.lines[0].colour, RGB(128, 128, 128));
  EXPECT_EQ(canvas.lines[11].colour, RGB(0, 0, 0));
  EXPECT_EQ(canvas.lines[14].colour, RGB(240, 240, 240));

  engine.SearchProgress(1);
  EXPECT_EQ(engine.SearchProgress(1), 2);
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
  EXPECT_EQ(engine.SearchProgress(2), 2);  // a repaint: frame, then the fill one pixel short
  ASSERT_EQ(canvas.lines.size(), frame_lines + 11);
  EXPECT_EQ(canvas.lines[frame_lines + 3].x1, 3);
  EXPECT_EQ(canvas.lines[frame_lines + 3].x2, 3 + 4 * 2 - 1);
  EXPECT_EQ(clock.Waited(), 8u);  // only steps wait
}

TEST_F(ReadoutFixture, RepaintOfAnEmptyBarDrawsOnlyTheFrame) {
  engine.SearchProgress(0);
  canvas.lines.clear();
  engine.SearchProgress(2);
  EXPECT_EQ(canvas.lines.size(), 23u);
}

TEST_F(ReadoutFixture, ASearchWaitsAtLeastFourMillisecondsPerStep) {
  game.move_count = 1;
  game.first_mover = 1;
  engine.SetSearchDepth();
  engine.SearchMove(1);
  EXPECT_EQ(engine.ProgressPosition, 100);
  EXPECT_EQ(clock.Waited(), 400u);
}

TEST_F(ReadoutFixture, RecordNumberCountsTheComputersMoves) {
  struct Case {
    int first_mover, move_count, n;
  };
  for (const Case c : {Case{1, 1, 1}, Case{0, 2, 1}, Case{1, 3, 2}, Case{0, 4, 2}, Case{1, 63, 32}, Case{0, 0, 0},
                       Case{-1, 1, 0}, Case{-1, 3, 1}}) {
    game.first_mover = c.first_mover;
    game.move_count = static_cast<uint8_t>(c.move_count);
    EXPECT_EQ(engine.AnalysisRecordNumber(), c.n) << c.first_mover << " " << c.move_count;
  }
}

TEST_F(ReadoutFixture, ShowAnalysisWritesTextsAndColours) {
  game.first_mover = 0;
  game.move_count = 2;  // record 1
  game.analysis = true;
  engine.AnalysisRecords[1] = {0, 1, 9, 10, 11, 20, 200, 0, 21, 199};
  engine.ShowAnalysis();
  const std::vector<std::string> expected{
      "1 text 'W2'",   "1 colour 0,0,250",   "2 text 'W10'",  "2 colour 0,0,250", "3 colour 0,200,0", "3 text ' =='",
      "4 text 'V10'",  "4 colour 220,0,0",   "5 text 'V1'",   "5 colour 220,0,0", "6 text 'W1'",       "6 colour 0,0,250",
  };
  EXPECT_EQ(labels.log, expected);  // 0, 21 and 199 leave their labels alone

  labels.log.clear();
  engine.AnalysisRecords[1] = {0, 15, 3, 0, 0, 0, 0, 0, 0, 0};
  engine.ShowAnalysis();
  EXPECT_EQ(labels.log, (std::vector<std::string>{"1 text 'V6'", "1 colour 220,0,0", "2 text 'W4'", "2 colour 0,0,250"}));
}

TEST_F(ReadoutFixture, WithoutAnalysisTheRecordIsClearedAndNothingShown) {
  game.first_mover = 1;
  game.move_count = 3;  // record 2
  engine.AnalysisRecords[2].fill(7);
  engine.ReplyValues[4].fill(9);
  engine.ChosenColumn = 4;
  engine.RecordAnalysis();
  EXPECT_EQ(engine.AnalysisRecords[2], (std::array<uint8_t, 10>{}));
  engine.ShowAnalysis();
  EXPECT_TRUE(labels.log.empty());

  game.analysis = true;
  engine.RecordAnalysis();
  EXPECT_EQ(engine.AnalysisRecords[2][1], 9);
  EXPECT_EQ(engine.AnalysisRecords[2][0], 0);
}

TEST_F(ReadoutFixture, AnalysedSearchShowsTheReplyThatWinsAtOnce) {
  // The player threatens both 1 and 5, so every move loses at once. The heuristic's
  // column 1 (strategy 0, tick 0) is tried first and kept; the reply 5 then wins.
  GridPosition threatened({".........", ".........", ".........", ".........", ".........", ".......O.", ".XXX...OO"});
  threatened.move_count = 7;
  threatened.first_mover = 1;
  threatened.analysis = true;
  threatened.level = 2;
  FixedTickClock fixed(0);
  Engine e(threatened, fixed);
  e.BuildEngineTables();
  e.AttachDisplay(nullptr, &labels);
  e.SetSearchDepth();
  EXPECT_EQ(e.SearchMove(1), 1);
  EXPECT_EQ(e.AnalysisRecords[e.AnalysisRecordNumber()], (std::array<uint8_t, 10>{0, 0, 0, 0, 0, 200, 0, 0, 0, 0}));
  EXPECT_EQ(labels.log, (std::vector<std::string>{"5 text 'W1'", "5 colour 0,0,250"}));
}

}  // namespace
}  // namespace koldrix

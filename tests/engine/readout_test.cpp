// The progress bar's steps and waits, and the analysis readout's records and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "grid_position.h"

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

class LabelRecorder final : public AnalysisLabelSink {
 public:
  void SetAnalysisText(int column, std::string_view text) override { log.push_back(std::to_string(column) + " text '" + std::string(text) + "'"); }
  void SetAnalysisColour(int column, Rgb c) override {
    log.push_back(std::to_string(column) + " colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
  }
  std::vector<std::string> log;
};

struct ReadoutFixture : ::testing::Test {
  ReadoutFixture() : game(test::GridRecord(test::EmptyRows())), engine(game, clock) {
    engine.BuildEngineTables();
    engine.AttachDisplay(&canvas, &labels);
  }
  PositionRecord game;
  FakeTickClock clock;
  Engine engine;
  LineRecorder canvas;
  LabelRecorder labels;
};

TEST_F(ReadoutFixture, StepsDrawFourPixelStripesAndWait) {
  EXPECT_EQ(engine.SearchProgress(ProgressMode::Reset), 0);
  const size_t frame_lines = canvas.lines.size();
  EXPECT_EQ(frame_lines, 11u + 2 * 6);  // eleven grey rows, then two rings of six edges
  EXPECT_EQ(canvas.lines[0].colour, RGB(128, 128, 128));
  EXPECT_EQ(canvas.lines[11].colour, RGB(0, 0, 0));
  EXPECT_EQ(canvas.lines[14].colour, RGB(240, 240, 240));

  engine.SearchProgress(ProgressMode::Step);
  EXPECT_EQ(engine.SearchProgress(ProgressMode::Step), 2);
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
  EXPECT_EQ(engine.SearchProgress(ProgressMode::Redraw), 2);  // a repaint: frame, then the fill one pixel short
  ASSERT_EQ(canvas.lines.size(), frame_lines + 11);
  EXPECT_EQ(canvas.lines[frame_lines + 3].x1, 3);
  EXPECT_EQ(canvas.lines[frame_lines + 3].x2, 3 + 4 * 2 - 1);
  EXPECT_EQ(clock.Waited(), 8u);  // only steps wait
}

TEST_F(ReadoutFixture, RepaintOfAnEmptyBarDrawsOnlyTheFrame) {
  engine.SearchProgress(ProgressMode::Reset);
  canvas.lines.clear();
  engine.SearchProgress(ProgressMode::Redraw);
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

// The player threatens both 1 and 5, so every move loses at once. The heuristic's
// column 1 (strategy 0, tick 0) is tried first and kept; the reply 5 then wins.
struct ThreatenedSearch {
  explicit ThreatenedSearch(bool analysis) : engine(game, clock) {
    game.board = test::GridPosition(
        {".........", ".........", ".........", ".........", ".........", ".......O.", ".XXX...OO"});
    game.first_mover = 1;
    game.move_count = 7;  // record 4
    game.analysis = analysis;
    engine.BuildEngineTables();
    engine.AttachDisplay(nullptr, &labels);
  }
  PositionRecord game;
  FixedTickClock clock{0};
  Engine engine;
  LabelRecorder labels;
};

TEST(Readout, WithoutAnalysisTheRecordIsClearedAndNothingShown) {
  ThreatenedSearch s(false);
  s.engine.AnalysisRecords[4].fill(7);
  const SearchReport& report = s.engine.Analyse();
  EXPECT_EQ(report.Column, 5);  // the forced block
  // The search saw the reply that wins at once, but only the analysis records it.
  EXPECT_EQ(s.engine.AnalysisRecords[4], (std::array<uint8_t, 10>{}));
  EXPECT_EQ(report.Replies, (std::array<uint8_t, 10>{}));
  EXPECT_TRUE(s.labels.log.empty());
}

TEST(Readout, AnalysedSearchShowsTheReplyThatWinsAtOnce) {
  ThreatenedSearch s(true);
  const SearchReport& report = s.engine.Analyse();
  EXPECT_EQ(report.Column, 1);
  const std::array<uint8_t, 10> replies{0, 0, 0, 0, 0, 200, 0, 0, 0, 0};
  EXPECT_EQ(report.Replies, replies);
  EXPECT_EQ(s.engine.AnalysisRecords[4], replies);
  EXPECT_EQ(s.labels.log, (std::vector<std::string>{"5 text 'W1'", "5 colour 0,0,250"}));
  EXPECT_EQ(report.Labels[5].Text(), "W1");
  EXPECT_EQ(report.Labels[4].Text(), "");
}

// The search finds "V4" after the reply in column 6, but no loss is forced there: the
// record keeps " ==" and the label shows it, in green, set before the text.
TEST(Readout, TheLabelShownIsTheProvedOneInItsColour) {
  Position position;
  ASSERT_EQ(Position::FromMoves("9318373542", position), "");
  PositionRecord game(position);
  game.level = 4;
  game.strategy = 1;
  game.analysis = true;
  FixedTickClock clock(0);
  Engine engine(game, clock);
  engine.BuildEngineTables();
  LabelRecorder labels;
  engine.AttachDisplay(nullptr, &labels);
  const SearchReport& report = engine.Analyse();
  const int n = engine.AnalysisRecordNumber();
  EXPECT_EQ(report.Replies[6], 17);                  // V4, as the search found it
  EXPECT_EQ(engine.AnalysisRecords[n][6], 10);       // " ==", as proved
  EXPECT_EQ(report.Shown, engine.AnalysisRecords[n]);
  const std::vector<std::string> column6{"6 colour 0,200,0", "6 text ' =='"};
  EXPECT_NE(std::search(labels.log.begin(), labels.log.end(), column6.begin(), column6.end()), labels.log.end());

  // A take-back shows the record again: the proved label, not the search's.
  labels.log.clear();
  engine.ShowAnalysis();
  EXPECT_NE(std::search(labels.log.begin(), labels.log.end(), column6.begin(), column6.end()), labels.log.end());
}

TEST(AnalysisLabel, TextsAndColoursOfEveryValue) {
  struct Case {
    int value;
    const char* text;  // nullptr: the label is left alone
    Rgb colour;
  };
  const Rgb blue = RGB(0, 0, 250), green = RGB(0, 200, 0), red = RGB(220, 0, 0);
  for (const Case& c : {Case{0, nullptr, {}}, Case{1, "W2", blue}, Case{9, "W10", blue}, Case{10, " ==", green},
                        Case{11, "V10", red}, Case{15, "V6", red}, Case{20, "V1", red}, Case{21, nullptr, {}},
                        Case{199, nullptr, {}}, Case{200, "W1", blue}, Case{255, nullptr, {}}}) {
    const AnalysisLabel label = AnalysisLabelFor(static_cast<uint8_t>(c.value));
    EXPECT_EQ(label.shown, c.text != nullptr) << c.value;
    if (c.text == nullptr) continue;
    EXPECT_EQ(label.Text(), c.text) << c.value;
    EXPECT_EQ(label.colour, c.colour) << c.value;
  }
}

}  // namespace
}  // namespace koldrix

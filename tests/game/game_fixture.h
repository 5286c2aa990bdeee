#pragma once
// A fake main window that records what the game logic shows, fake timers that fire
// when the test moves the fake clock on, and a fixture that builds a Game the way the
// main window's creation handler does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game_code_printers.h"
#include "platform/tick_clock.h"
#include "platform/timer.h"

namespace koldrix::test {

using State = Game::State;

// The cell pictures by short names, for the expected drawing.
// The tags of the four arrows, as UpDownProc takes them.
inline constexpr int kStratUp = 1, kStratDown = 2, kUpBtn = 3, kDownBtn = 4;

inline constexpr CellPicture kHole = PictureOf(CellState::Empty);
inline constexpr CellPicture kMarker = CellPicture::Marker;
inline constexpr CellPicture kComputerDisc = PictureOf(CellState::Computer);
inline constexpr CellPicture kPlayerDisc = PictureOf(CellState::Player);

struct DrawCall {
  enum Kind { Cell, Reveal, Board } kind;
  int column, row;
  CellPicture picture;
  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

class FakeGameWindow final : public GameWindow {
 public:
  explicit FakeGameWindow(FakeTickClock& clock) : clock_(clock) {
    // The design values of the controls, before any code has run.
    text[GameControl::msg] = "";
    text[GameControl::ZetDisplay] = "0";
    text[GameControl::level] = "2";
    text[GameControl::StaticText4] = "0";
    text[GameControl::startBtn] = "start";
    hint[GameControl::level] = "aantal zetten,dat computer vooruitdenkt";
    for (auto c : {GameControl::startBtn, GameControl::UpBtn, GameControl::DownBtn, GameControl::StratUp,
                   GameControl::StratDown})
      enabled[c] = false;
    enabled[GameControl::beginkeuze] = true;
    enabled[GameControl::TerugBtn] = true;
  }

  void SetText(GameControl control, std::string_view t) override { text[control] = std::string(t); }
  void SetHint(GameControl control, std::string_view t) override { hint[control] = std::string(t); }
  void SetEnabled(GameControl control, bool e) override {
    enabled[control] = e;
    enabled_log.emplace_back(control, e);
  }
  void SelectBeginkeuzeItem(int item) override { beginkeuze = item; }
  int BeginkeuzeItem() const override { return beginkeuze; }
  bool AnalyseBtnDown() const override { return analyse_down; }
  void DrawBoard() override { draws.push_back({DrawCall::Board, 0, 0, PictureOf(CellState::Empty)}); }
  void DrawCell(int column, int row, CellPicture picture) override {
    draws.push_back({DrawCall::Cell, column, row, picture});
  }
  void RevealCell(int column, int row, CellPicture picture) override {
    draws.push_back({DrawCall::Reveal, column, row, picture});
    for (int y = 0; y < 40; ++y) clock_.BusyWait(13);
  }
  void DrawFameButton(FameCode mark) override { fame_pictures.push_back(mark); }
  void Beep() override { ++beeps; }
  void SetAnalysisText(int column, std::string_view t) override {
    analysis[column] = std::string(t);
    label_log.push_back(std::to_string(column) + " text '" + std::string(t) + "'");
  }
  void SetAnalysisVerdict(int column, AnalysisVerdict verdict) override {
    static constexpr const char* kNames[] = {"player wins", "no result", "player loses"};
    label_log.push_back(std::to_string(column) + " " + kNames[static_cast<int>(verdict)]);
  }
  // The progress bar as the window keeps it, with the window's pause after each step.
  void ResetProgress() override { progress_steps = 0; }
  void StepProgress(uint8_t steps) override {
    progress_steps = steps;
    clock_.BusyWait(4);
  }

  std::string Text(GameControl c) const { return text.at(c); }
  bool Enabled(GameControl c) const { return enabled.at(c); }

  std::map<GameControl, std::string> text, hint;
  std::map<GameControl, bool> enabled;
  std::vector<std::pair<GameControl, bool>> enabled_log;
  int beeps = 0;
  int beginkeuze = -1;
  bool analyse_down = false;
  std::vector<DrawCall> draws;
  std::vector<FameCode> fame_pictures;
  std::array<std::string, 10> analysis;
  std::vector<std::string> label_log;  // texts and verdicts of the analysis labels, in turn
  int progress_steps = -1;             // none shown yet

 private:
  FakeTickClock& clock_;
};

// Fires once its interval has passed since it was enabled (or its interval was set
// while enabled, which restarts it, as the window's timers do).
class FakeTimer final : public Timer {
 public:
  explicit FakeTimer(FakeTickClock& clock) : clock_(clock) {}
  void SetInterval(uint32_t ms) override {
    interval_ = ms;
    started_ = clock_.TickCount();
  }
  uint32_t Interval() const override { return interval_; }
  void SetEnabled(bool e) override {
    if (e && !enabled_) started_ = clock_.TickCount();
    enabled_ = e;
  }
  bool Enabled() const override { return enabled_; }
  bool Due() const { return enabled_ && clock_.TickCount() - started_ >= interval_; }
  uint32_t DueIn() const { return interval_ - (clock_.TickCount() - started_); }
  void Restart() { started_ = clock_.TickCount(); }

 private:
  FakeTickClock& clock_;
  uint32_t interval_ = 0;
  uint32_t started_ = 0;
  bool enabled_ = false;
};

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() { Create(); }

  // What the main window's creation does, then the hall-of-fame window's creation.
  void Create() {
    game.SetFameMark(FameCode::Open);
    game.ClearBoard();
    game.AdvanceGame(Game::StepEvent::Startup);
    game.SetFameMark(FameCode::Barred);
  }

  // Moves the clock on by ms, one millisecond at a time, firing each timer when due.
  void Pump(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) {
      clock.Advance(1);
      if (timer1.Due()) game.Timer1Timer();
      if (timer2.Due()) {
        game.Timer2Timer();
        timer2.Restart();
      }
    }
  }

  // The pause the step timer is armed with, then fires it after exactly that pause.
  uint32_t FireStep() {
    EXPECT_TRUE(timer1.Enabled());
    if (!timer1.Enabled()) return 0;
    const uint32_t pause = timer1.Interval();
    clock.Advance(timer1.DueIn());
    game.Timer1Timer();
    return pause;
  }

  // Lets the machine run until it waits for a user event.
  void RunToRest() {
    for (int i = 0; i < 1000 && timer1.Enabled(); ++i) FireStep();
    ASSERT_FALSE(timer1.Enabled());
  }

  // From the welcome screen to the setup screen, waiting for "start".
  void ToSetup() { RunToRest(); }

  // Starts a game with the given first mover and runs to the player's first turn.
  void StartGame(int first_mover) {
    ToSetup();
    window.beginkeuze = first_mover;
    game.startBtnClick();
    RunToRest();
  }

  // The player's move by digit key, then everything up to the next rest.
  void Play(int column) {
    ASSERT_TRUE(game.AwaitingPlayerMove) << "column " << column;
    EXPECT_TRUE(game.FormKeyPress(static_cast<char32_t>(U'0' + column)));
    RunToRest();
  }

  // Rewrites the record as if `moves` (columns, first mover's disc first) had been
  // played; MoveCount counts the discs plus `in_progress`.
  void LoadMoves(std::string_view moves, int first_mover, int in_progress) {
    for (auto& column : game.Board) column.fill(CellState::Empty);
    game.ColumnHeights.fill(0);
    game.MoveHistory.fill(0);
    int k = 0;
    for (char ch : moves) {
      const int c = ch - '0';
      const bool firsts = k % 2 == 0;
      const bool player = (first_mover == 0) == firsts;
      game.Board[c][++game.ColumnHeights[c]] = player ? CellState::Player : CellState::Computer;
      game.MoveHistory[++k] = static_cast<uint8_t>(c);
    }
    game.MoveCount = static_cast<uint8_t>(k + in_progress);
  }

  // Starts a game whose first moves are `moves`, as if they had been played, and runs
  // to the next rest (the player's turn, or the end if the computer's move ends it);
  // otherwise leaves the first turn armed.
  void StartFrom(std::string_view moves, int first_mover, bool run_to_rest = true) {
    ToSetup();
    window.beginkeuze = first_mover;
    game.startBtnClick();
    const bool first_to_move = moves.size() % 2 == 0;
    game.GameState = (first_mover == 0) == first_to_move ? State::PlayerTurn : State::ComputerTurn;
    LoadMoves(moves, first_mover, 0);
    if (run_to_rest) RunToRest();
  }

  int Discs() const {
    int n = 0;
    for (int c = 1; c <= 9; ++c) n += game.ColumnHeights[c];
    return n;
  }

  int CountCells(CellState state) const {
    int n = 0;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 7; ++r) n += game.Board[c][r] == state;
    return n;
  }

  std::string Msg() const { return window.Text(GameControl::msg); }
  std::string Zet() const { return window.Text(GameControl::ZetDisplay); }

  FakeTickClock clock{1000};
  FakeGameWindow window{clock};
  FakeTimer timer1{clock};
  FakeTimer timer2{clock};
  Game game{window, clock, timer1, timer2};
};

// A legal game of 63 moves without four in a row, and one whose 63rd move is the
// first four in a row (for the first mover).
inline constexpr std::string_view kDrawnGame = "211111311232242422335334354464747665655656576878787789989998989";
inline constexpr std::string_view kLastMoveWins = "311131121122224223343343544445755555866767666778898889899797996";

}  // namespace koldrix::test

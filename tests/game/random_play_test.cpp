// Long random sequences of every user event and timer tick, with the game record's
// invariants checked after each one. The level stays at 1 or 2 so the run stays short.
// KOLDRIX_GAME_SEED and KOLDRIX_GAME_EVENTS override the seed and the length.
#include <cstdlib>
#include <random>
#include <sstream>

#include "game_fixture.h"

namespace koldrix::test {
namespace {

uint32_t EnvOr(const char* name, uint32_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

// A cell's code as the number it is stored as, so that a stray value shows too.
int Code(CellState cell) { return static_cast<int>(cell); }

// The side of a cell: 2 computer, 3 player (marked or not), 0 empty.
int Side(CellState cell) { return Code(cell) >= 4 ? Code(cell) - 2 : Code(cell); }

class RandomPlay : public GameFixture {
 protected:
  // Empty when the record is sound, otherwise what is wrong.
  std::string Violation() const {
    std::ostringstream out;
    const auto& g = game;
    if (g.ColumnHeights[0] != 0 || g.ColumnHeights[10] != 0) out << "border height set; ";
    int discs = 0;
    for (int c = 1; c <= 9; ++c) {
      const int h = g.ColumnHeights[c];
      if (h > 7) out << "column " << c << " overflows; ";
      for (int r = 1; r <= 7; ++r) {
        const int cell = Code(g.Board[c][r]);
        if (r <= h && (cell < 2 || cell > 5)) out << "hole or bad code at " << c << "," << r << "; ";
        if (r > h && cell != 0) out << "disc above the height at " << c << "," << r << "; ";
      }
      discs += h;
    }
    // The history names the discs in order, the sides taking turns.
    std::array<int, 11> heights{};
    int first_side = 0;
    for (int k = 1; k <= discs && k <= 63; ++k) {
      const int c = g.MoveHistory[k];
      if (c < 1 || c > 9 || ++heights[c] > 7) {
        out << "history move " << k << " names column " << c << "; ";
        break;
      }
      const int side = Side(g.Board[c][heights[c]]);
      if (k == 1) first_side = side;
      if ((side == first_side) != (k % 2 == 1)) out << "move " << k << " out of turn; ";
    }
    for (int c = 1; c <= 9; ++c)
      if (heights[c] != g.ColumnHeights[c]) out << "history does not match column " << c << "; ";

    // MoveCount: one more than the discs while the player's move is awaited (and in the
    // pause after "nieuw"), equal to them otherwise; setup empties everything.
    const bool after_nieuw = g.GameState == State::Setup && g.StepResult == StepCode::Done && timer1.Enabled();
    if (g.AwaitingPlayerMove) {
      if (g.GameState != State::PlayerTurn) out << "move awaited outside the player's turn; ";
      if (g.MoveCount != discs + 1) out << "MoveCount " << +g.MoveCount << " with " << discs << " discs in the turn; ";
      if (g.MarkedColumn != -1 && g.MarkedRow != g.ColumnHeights[g.MarkedColumn] + 1) out << "marker off its cell; ";
    } else if (after_nieuw) {
      if (g.MoveCount != discs && g.MoveCount != discs + 1) out << "MoveCount " << +g.MoveCount << " after nieuw; ";
    } else if (g.MoveCount != discs) {
      out << "MoveCount " << +g.MoveCount << " with " << discs << " discs; ";
    }
    if (g.GameState == State::Setup && g.StepResult == StepCode::Wait && discs != 0) out << "setup shows discs; ";
    if (g.GameState == State::GameEnd && discs != 63) out << "game end with " << discs << " discs; ";

    // No line of four that nobody won; none at all while a game runs.
    const bool running = g.GameState == State::PlayerTurn || g.GameState == State::ComputerTurn ||
                         g.GameState == State::GameEnd;
    for (int c = 1; c <= 9; ++c) {
      for (int r = 1; r <= 7; ++r) {
        if (running && Code(g.Board[c][r]) >= 4) out << "marked disc in a running game; ";
        for (auto [dc, dr] : {std::pair{1, 0}, {1, 1}, {0, 1}, {1, -1}}) {
          const int ec = c + 3 * dc, er = r + 3 * dr;
          if (ec > 9 || er < 1 || er > 7) continue;
          const int side = Side(g.Board[c][r]);
          bool same = side != 0, unmarked = true;
          for (int i = 0; i < 4; ++i) {
            const CellState cell = g.Board[c + i * dc][r + i * dr];
            same = same && Side(cell) == side;
            unmarked = unmarked && Code(cell) < 4;
          }
          if (same && (running || unmarked)) out << "four in a row at " << c << "," << r << "; ";
        }
      }
    }
    if (g.Level > 8 || (!g.FirstSetup && g.Level < 1) || g.Strategy > 7 || static_cast<int>(g.FameMark) > 2) {
      out << "setting out of range; ";
    }
    return out.str();
  }

  // Keeps the level at 1 or 2: a held level-up arrow is let go at 2.
  void KeepLevelLow() {
    if (held_ == kUpBtn && game.Level >= 2) {
      game.ResetTimer2();
      held_ = 0;
    }
  }

  void PassTime(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) {
      KeepLevelLow();
      Pump(1);
    }
  }

  // A character key as the window routes it: the form first, then the focused arrow.
  void Key(char32_t key) {
    if (game.FormKeyPress(key) || focused_ == 0) return;
    if (focused_ == kUpBtn && game.Level >= 2) return;
    game.UpDownKeyPress(focused_);
  }

  const char* RandomEvent(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    const int roll = pick(100);
    if (roll < 14) {
      if (pick(2) == 0) {  // anywhere over the board, frame included, or just off it
        game.spelMouseMove({pick(12), pick(10) - 1, pick(2) == 0});
      } else {  // onto the middle of a column's next free cell
        const int c = 1 + pick(9);
        game.spelMouseMove({c, game.ColumnHeights[c] + 1, true});
      }
      return "mouse move";
    }
    if (roll < 26) {
      game.spelClick();
      return "click";
    }
    if (roll < 40) {
      Key(static_cast<char32_t>(U'1' + pick(9)));
      return "digit";
    }
    if (roll < 43) {
      Key(std::array<char32_t, 4>{U'a', U' ', U'0', U'\r'}[static_cast<size_t>(pick(4))]);
      return "other key";
    }
    if (roll < 46) {
      if (!window.Enabled(GameControl::startBtn)) return "start";
      const bool starts = game.GameState == State::Setup && game.StepResult == StepCode::Wait;
      game.startBtnClick();
      if (starts && pick(4) == 0) {  // a game far on, to reach full boards too
        const int first = window.beginkeuze == 0 ? 0 : 1;
        const size_t played = 48 + static_cast<size_t>(pick(15));
        game.GameState = (first == 0) == (played % 2 == 0) ? State::PlayerTurn : State::ComputerTurn;
        LoadMoves(kDrawnGame.substr(0, played), first, 0);
        return "start far on";
      }
      return "start";
    }
    if (roll < 50) {
      if (window.Enabled(GameControl::TerugBtn)) game.TerugBtnClick();
      return "take-back";
    }
    if (roll < 55) {
      const int tag = 1 + pick(4);
      if (window.Enabled(GameControl::UpBtn) && !(tag == kUpBtn && game.Level >= 2)) {
        if (held_ != 0) game.ResetTimer2();
        game.UpDownProc(tag);
        held_ = focused_ = tag;
      }
      return "arrow pressed";
    }
    if (roll < 59) {
      if (held_ != 0) game.ResetTimer2();
      held_ = 0;
      return "arrow released";
    }
    if (roll < 61) {
      window.analyse_down = !window.analyse_down;
      return "analysis toggled";
    }
    if (roll < 63) {
      if (window.Enabled(GameControl::beginkeuze)) window.beginkeuze = pick(3) - 1;
      return "first mover chosen";
    }
    PassTime(pick(10) == 0 ? 1000 : 1 + static_cast<uint32_t>(pick(120)));
    return "time";
  }

  int held_ = 0;     // the arrow held down (tag), 0 for none
  int focused_ = 0;  // the arrow with the focus (tag), 0 for none
};

TEST_F(RandomPlay, RecordStaysSoundUnderRandomEvents) {
  const uint32_t seed = EnvOr("KOLDRIX_GAME_SEED", 20240611);
  const uint32_t events = EnvOr("KOLDRIX_GAME_EVENTS", 100000);
  std::mt19937 rng(seed);
  int games_started = 0, wins = 0, full_boards = 0, held = 0;
  for (uint32_t i = 0; i < events; ++i) {
    const State before = game.GameState;
    const char* event = RandomEvent(rng);
    const std::string violation = Violation();
    ASSERT_TRUE(violation.empty()) << "seed " << seed << ", event " << i << " (" << event << "): " << violation;
    if (before == State::Setup && game.GameState != State::Setup) ++games_started;
    const int marked = CountCells(CellState::ComputerInLine) + CountCells(CellState::PlayerInLine);
    if (before != State::Setup && game.GameState == State::Setup && marked > 0) ++wins;
    if (before != State::GameEnd && game.GameState == State::GameEnd) ++full_boards;
    held += game.HeldTakeBack;
  }
  // The run must have played real games, not idled.
  EXPECT_GT(games_started, 100) << "seed " << seed;
  EXPECT_GT(wins, 10) << "seed " << seed;
  EXPECT_GT(full_boards, 10) << "seed " << seed;
  EXPECT_GT(held, 10) << "seed " << seed;
  std::printf("seed %u: %d games started, %d wins, %d full boards, %d take-backs held back\n", seed, games_started,
              wins, full_boards, held);
}

}  // namespace
}  // namespace koldrix::test

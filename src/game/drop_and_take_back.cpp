// Dropping a disc (with the marking of a winning line) and taking moves back.
#include "game/game.h"

namespace koldrix {

namespace {
struct Step {
  int column, row;
};
// The first pass of the winning-line walk, by LineDirection 1..4.
constexpr std::array<Step, 5> kLineSteps{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}};

// A disc as it stands in a winning line, and back.
CellState InLine(CellState disc) {
  return disc == CellState::Player ? CellState::PlayerInLine : CellState::ComputerInLine;
}
CellState OutOfLine(CellState state) {
  switch (state) {
    case CellState::ComputerInLine: return CellState::Computer;
    case CellState::PlayerInLine: return CellState::Player;
    default: return state;
  }
}
}  // namespace

bool Game::DropDisc(uint8_t column, CellState disc) {
  MoveHistory[MoveCount] = column;
  const uint8_t row = static_cast<uint8_t>(ColumnHeights[column] + 1);
  ColumnHeights[column] = row;
  Board[column][row] = disc;
  if (disc == CellState::Computer) {
    window_.RevealCell(column, row, PictureOf(disc));
  } else {
    window_.DrawCell(column, row, PictureOf(disc));
  }
  const auto direction = static_cast<uint8_t>(RecordPosition().FourInRowAt(EngineCodeOf(disc), column, row));
  if (direction == 0 || direction >= kLineSteps.size()) return false;

  // Two passes from the new disc, one each way, so the whole run is marked (five
  // in a row too). Vertical: the first pass stops above the new disc.
  Step step = kLineSteps[direction];
  const CellState mark = InLine(disc);
  const CellState colour = Board[column][row];
  for (int pass = 0; pass < 2; ++pass) {
    int c = column, r = row;
    if (pass == 1) {
      step = {-step.column, -step.row};
      c = column + step.column;
      r = row + step.row;
    }
    while (c >= 1 && c <= kColumns && r >= 1 && r <= kRows && Board[c][r] == colour) {
      window_.DrawCell(c, r, PictureOf(mark));
      Board[c][r] = mark;
      c += step.column;
      r += step.row;
    }
  }
  return true;
}

int Game::DiscCount() const {
  int discs = 0;
  for (int column = 1; column <= kColumns; ++column) discs += ColumnHeights[column];
  return discs;
}

void Game::RemoveMarker() {
  if (MarkedColumn != -1) window_.DrawCell(MarkedColumn, MarkedRow, PictureOf(CellState::Empty));
  MarkedColumn = -1;
}

void Game::TakeBack() {
  // After the computer's disc, before the player's turn opens, MoveCount does not yet
  // count the player's move: hold the request until the turn has opened.
  if (GameState == State::PlayerTurn && StepResult == StepCode::Done) {
    HeldTakeBack = 1;
    return;
  }
  if (MoveCount < 3) return;
  if (GameState == State::ComputerTurn) return;
  // At rest the record holds as many discs as moves; in the player's turn one move is
  // in progress. Anything else (the pause after "nieuw") is not a game to take back from.
  const bool atRest = GameState == State::Setup || GameState == State::GameEnd;
  if (MoveCount != DiscCount() + (atRest ? 0 : 1)) return;

  window_.SetEnabled(GameControl::TerugBtn, false);
  BlankAnalysis();
  int count = 2;
  if (atRest) {
    // After a game: the player's own last move goes alone, so the player never moves
    // twice in a row; the computer's goes together with the player's before it.
    const int lastColumn = MoveHistory[MoveCount];
    if (OutOfLine(Board[lastColumn][ColumnHeights[lastColumn]]) == CellState::Player) count = 1;
    for (int c = 1; c <= kColumns; ++c) {
      for (int r = 1; r <= kRows; ++r) {
        const CellState disc = OutOfLine(Board[c][r]);
        if (disc != Board[c][r]) {
          Board[c][r] = disc;
          window_.DrawCell(c, r, PictureOf(disc));
        }
      }
    }
  }
  if (GameState == State::PlayerTurn) {
    MoveCount = static_cast<uint8_t>(MoveCount - 1);
    // No move is awaited until the turn reopens: a click or digit in the pause would
    // otherwise drop a disc into no column.
    AwaitingPlayerMove = 0;
    RemoveMarker();
  }
  for (int i = 0; i < count; ++i) {
    const int column = MoveHistory[MoveCount];
    const uint8_t row = ColumnHeights[column];
    Board[column][row] = CellState::Empty;
    MoveCount = static_cast<uint8_t>(MoveCount - 1);
    ColumnHeights[column] = static_cast<uint8_t>(row - 1);
    window_.RevealCell(column, row, PictureOf(CellState::Empty));
  }
  GameState = State::PlayerTurn;
  StepResult = StepCode::Done;
  ShowAnalysis();
  SetFameMark(FameCode::Barred);
  ArmStepTimer(10);
}

}  // namespace koldrix

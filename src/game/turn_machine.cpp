// The turn machine: AdvanceGame and its steps, and the window events that enter it.
#include <charconv>

#include "game/game.h"

namespace koldrix {

namespace {
constexpr uint32_t kWelcomePause = 1000;
constexpr uint32_t kStartPause = 100;
constexpr uint32_t kEndPause = 100;
constexpr uint32_t kTurnPause = 10;
// 63 = 9 columns × 7 rows, so after this move the board is full and the game moves to its end.
constexpr uint8_t kLastMove = 63;
}  // namespace

Game::Game(GameWindow& window, TickClock& clock, Timer& timer1, Timer& timer2)
    : window_(window), Timer1(timer1), Timer2(timer2), engine_(clock) {}

// --- The record as the engine reads it ---

uint8_t Game::ColumnHeight(int column) const { return ColumnHeights[column]; }
CellState Game::CellAt(int column, int row) const { return Board[column][row]; }
int Game::FirstMover() const { return window_.BeginkeuzeItem(); }

// Copies the record into the engine's Position column by column. Cell index 0 stays zero, because
// rows run 1..kRows.
Position Game::RecordPosition() const {
  Position board;
  for (int column = 1; column <= kColumns; ++column) {
    std::array<EngineCode, kRows + 1> cells{};
    for (int row = 1; row <= kRows; ++row) cells[row] = EngineCodeOf(CellAt(column, row));
    board.SetColumn(column, ColumnHeight(column), cells);
  }
  return board;
}

// Twelve bytes hold any int; the longest one is eleven characters.
void Game::ShowNumber(GameControl control, int value) {
  char text[12];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  window_.SetText(control, std::string_view(text, static_cast<size_t>(end - text)));
}

// --- The machine ---

void Game::ArmStepTimer(uint32_t milliseconds) {
  Timer1.SetInterval(milliseconds);
  Timer1.SetEnabled(true);
}

// Timer1 is stopped first, so a step runs again only if its branch re-arms the timer. StepResult
// carries over as the next step's entering code, and Done means the state is entered afresh.
// Example: Welcome waits 1000 ms; Setup is entered 10 ms later, clears the board and waits for
// start; start moves to a turn after 100 ms.
void Game::AdvanceGame(StepEvent event) {
  Timer1.SetEnabled(false);
  switch (GameState) {
    case State::Welcome:
      StepResult = WelcomeStep();
      if (StepResult == StepCode::Wait) {
        ArmStepTimer(kWelcomePause);
      } else if (StepResult == StepCode::Done) {
        GameState = State::Setup;
        ArmStepTimer(kTurnPause);
      }
      break;
    case State::Setup:
      StepResult = SetupStep(event, StepResult);
      if (StepResult == StepCode::Done) {
        GameState = FirstMover() == 0 ? State::PlayerTurn : State::ComputerTurn;
        ArmStepTimer(kStartPause);
      }
      break;
    case State::PlayerTurn:
      StepResult = PlayerTurnStep(event, StepResult);
      if (StepResult == StepCode::Done) {
        GameState = MoveCount == kLastMove ? State::GameEnd : State::ComputerTurn;
        ArmStepTimer(kTurnPause);
      } else if (StepResult == StepCode::Won) {
        GameState = State::Setup;
        StepResult = StepCode::Done;
      }
      if (event == StepEvent::StartButton) {  // "nieuw": abandon the game
        GameState = State::Setup;
        // Clearing this stops clicks and keys from playing into the abandoned game.
        AwaitingPlayerMove = 0;
        StepResult = StepCode::Done;
        ArmStepTimer(kTurnPause);
      }
      break;
    case State::ComputerTurn:
      StepResult = ComputerTurnStep();
      if (StepResult == StepCode::Done) {
        GameState = MoveCount == kLastMove ? State::GameEnd : State::PlayerTurn;
        ArmStepTimer(kTurnPause);
      } else if (StepResult == StepCode::Won) {
        GameState = State::Setup;
        StepResult = StepCode::Done;
      }
      break;
    case State::GameEnd:
      StepResult = GameEndStep(StepResult);
      // After the end message, one more tick 100 ms later turns Wait into Done and returns to
      // Setup. The next event then enters Setup afresh.
      if (StepResult == StepCode::Wait) {
        ArmStepTimer(kEndPause);
      } else if (StepResult == StepCode::Done) {
        GameState = State::Setup;
      }
      break;
  }

  // The next step after a held take-back always opens the player's turn, unless the
  // game was abandoned; a request for an abandoned game is dropped without a sound.
  if (HeldTakeBack) {
    HeldTakeBack = 0;
    if (GameState == State::PlayerTurn && AwaitingPlayerMove) TakeBack();
  }
}

StepCode Game::WelcomeStep() {
  // Only the first entry shows the welcome; any later entry passes straight on to Setup.
  if (!WelcomePending) return StepCode::Done;
  window_.SetText(GameControl::msg, "... welkom bij KOLDRIX ...");
  window_.SetText(GameControl::level, "2");
  ShowLevelHint();
  ShowStrategyName();
  window_.SelectBeginkeuzeItem(0);
  WelcomePending = 0;
  return StepCode::Wait;
}

StepCode Game::SetupStep(StepEvent event, StepCode entering) {
  // Level 2 is set once, which matches the "2" that the welcome wrote into the level display.
  if (FirstSetup) {
    Level = 2;
    ShowLevelHint();
    FirstSetup = 0;
  }
  // An afresh entry only resets the board and controls, even when the event is the start button.
  // Only a later start press leaves Setup.
  if (entering == StepCode::Done) {
    ClearBoard();
    SetArrowsEnabled(true);
    window_.SetEnabled(GameControl::beginkeuze, true);
    window_.SetText(GameControl::startBtn, "start");
    window_.SetEnabled(GameControl::startBtn, true);
    window_.SetText(GameControl::msg, "kies level/strategie .. en start");
    window_.SetText(GameControl::ZetDisplay, "0");
    SetFameMark(FameCode::Open);
    BlankAnalysis();
    MoveCount = 0;
    window_.ResetProgress();
    return StepCode::Wait;
  }
  if (event == StepEvent::StartButton) {
    window_.SetEnabled(GameControl::beginkeuze, false);
    window_.SetText(GameControl::startBtn, "nieuw");
    return StepCode::Done;
  }
  return StepCode::Wait;
}

StepCode Game::PlayerTurnStep(StepEvent event, StepCode entering) {
  if (entering == StepCode::Done) {
    MarkedColumn = -1;
    window_.SetText(GameControl::msg, "... doe een zet ... ");
    window_.SetEnabled(GameControl::startBtn, true);
    AwaitingPlayerMove = 1;
    // The move number rises on each entry into a turn, for the player and the computer alike.
    MoveCount = static_cast<uint8_t>(MoveCount + 1);
    window_.SetEnabled(GameControl::TerugBtn, true);
    ShowNumber(GameControl::ZetDisplay, MoveCount);
  }
  if (event == StepEvent::MoveChosen) {
    // A move made with the analysis button down bars the hall of fame. A win earns a place only if
    // the mark was still Open.
    if (window_.AnalyseBtnDown()) SetFameMark(FameCode::Barred);
    // MarkedColumn is not -1 here, because spelClick and FormKeyPress send MoveChosen only when a
    // column is marked.
    const bool won = DropDisc(static_cast<uint8_t>(MarkedColumn), CellState::Player);
    if (won) {
      window_.SetText(GameControl::msg, " ... je hebt gewonnen ... !");
      if (FameMark == FameCode::Open) SetFameMark(FameCode::Earned);
      return StepCode::Won;
    }
    return StepCode::Done;
  }
  return StepCode::Wait;
}

StepCode Game::ComputerTurnStep() {
  window_.SetText(GameControl::msg, " computer zoekt ..");
  // The start button is off while the search holds the thread, and comes back on once the column
  // is chosen.
  window_.SetEnabled(GameControl::startBtn, false);
  BlankAnalysis();
  MoveCount = static_cast<uint8_t>(MoveCount + 1);
  ShowNumber(GameControl::ZetDisplay, MoveCount);
  // The settings as they stand now; the analysis button cannot change while the
  // search holds the thread.
  const SearchSettings settings{Level, Strategy, window_.AnalyseBtnDown()};
  const SearchReport report = engine_.Search(RecordPosition(), settings, &window_);
  RecordAnalysis(report);
  ShowAnalysis();
  const uint8_t column = report.Column;
  window_.SetEnabled(GameControl::startBtn, true);
  if (DropDisc(column, CellState::Computer)) {
    // A computer win always bars the hall of fame.
    SetFameMark(FameCode::Barred);
    window_.SetText(GameControl::msg, " ... computer wint ... ");
    return StepCode::Won;
  }
  return StepCode::Done;
}

StepCode Game::GameEndStep(StepCode entering) {
  if (entering == StepCode::Done) {
    window_.SetText(GameControl::msg, " ... einde spel ... ");
    return StepCode::Wait;
  }
  return StepCode::Done;
}

void Game::BlankAnalysis() {
  for (int column = 1; column <= kColumns; ++column) window_.SetAnalysisText(column, "  ");
}

// --- Window events ---

void Game::spelClick() {
  // AwaitingPlayerMove is cleared before advancing, so no further click or key plays until the
  // next player turn sets it again.
  if (AwaitingPlayerMove && MarkedColumn != -1) {
    AwaitingPlayerMove = 0;
    AdvanceGame(StepEvent::MoveChosen);
  }
}

bool Game::FormKeyPress(char32_t key) {
  // While a move is awaited, every key returns true, whether it played, beeped or was ignored;
  // otherwise the result is false.
  if (!AwaitingPlayerMove) return false;
  if (key >= U'1' && key <= U'9') {
    const int column = static_cast<int>(key - U'0');
    // A full column beeps, and the player's turn goes on.
    if (ColumnHeights[column] == kRows) {
      window_.Beep();
    } else {
      // A marker in another column would stay behind: the disc covers only its own.
      if (MarkedColumn != column) RemoveMarker();
      MarkedColumn = column;
      // The disc lands one above the column's current height; for example, height 3 puts it in row
      // 4.
      MarkedRow = ColumnHeights[column] + 1;
      AwaitingPlayerMove = 0;
      AdvanceGame(StepEvent::MoveChosen);
    }
  }
  return true;
}

void Game::startBtnClick() { AdvanceGame(StepEvent::StartButton); }

void Game::Timer1Timer() { AdvanceGame(StepEvent::Tick); }

}  // namespace koldrix

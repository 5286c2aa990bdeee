#pragma once
// The one game in progress: the game record, the settings, and the timer-driven turn
// machine that leads from the welcome text through setup and alternating turns to the
// end of a game. The main window forwards its events here; everything the game shows
// goes back through GameWindow. The computer's turn gives the Engine the record as a
// Position, with the settings, and keeps what the search found for the analysis.
//
// Columns are 1..9 from the left, rows 1..7 from the bottom; index 0 is never used.
// The codes (CellState, StepCode, FameCode) are in game_codes.h.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "engine/position.h"
#include "game/game_codes.h"
#include "game/game_window.h"
#include "platform/tick_clock.h"
#include "platform/timer.h"

namespace koldrix {

// The engine's reading of a cell: the discs of a winning line, marked, read as empty.
constexpr EngineCode EngineCodeOf(CellState state) {
  return state == CellState::Computer ? EngineCode::Computer
         : state == CellState::Player ? EngineCode::Player
                                      : EngineCode::Empty;
}

class Game {
 public:
  enum class State : uint8_t { Welcome = 0, Setup = 1, PlayerTurn = 2, ComputerTurn = 3, GameEnd = 4 };
  enum class StepEvent : uint8_t { Startup = 0, MoveChosen = 1, StartButton = 2, Tick = 3 };

  static constexpr int kColumns = kBoardColumns;
  static constexpr int kRows = kBoardRows;
  static constexpr int kCells = kColumns * kRows;
  // One analysis record per computer move of a game: at most 32 in 63 moves.
  static constexpr int kAnalysisRecords = 32;

  static constexpr std::array<std::string_view, 8> StrategyNames{
      "random",   "expansief",           "restrictief",           "neutraal",
      "tactisch", "tactisch, expansief", "tactisch, restrictief", "tactisch, neutraal"};

  // Nothing is drawn or shown here: the window's creation handler sets the fame mark,
  // clears the board and sends Startup. The engine's tables are built here, once.
  Game(GameWindow& window, TickClock& clock, Timer& timer1, Timer& timer2);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // --- Turn machine ---
  void AdvanceGame(StepEvent event);
  void ArmStepTimer(uint32_t milliseconds);
  // `entering` is the previous step's result: Done when the state is entered afresh.
  StepCode WelcomeStep();
  StepCode SetupStep(StepEvent event, StepCode entering);
  StepCode PlayerTurnStep(StepEvent event, StepCode entering);
  StepCode ComputerTurnStep();
  StepCode GameEndStep(StepCode entering);
  void BlankAnalysis();

  // --- The record as the engine reads it ---
  uint8_t ColumnHeight(int column) const;       // column 0..10
  CellState CellAt(int column, int row) const;  // column 1..9, row 1..7
  int FirstMover() const;                       // selected item of beginkeuze: 0, 1 or -1
  // The discs on the board, where those of a marked winning line read as empty.
  Position RecordPosition() const;

  // --- The analysis readout ---
  // The record of the computer's move in progress, counted from 1 whoever began (0:
  // none, when no first mover is chosen and the computer makes move 1).
  int AnalysisRecordNumber() const;
  // Keeps the values of the player's replies to the computer's move in its record, as
  // proved for the readout (the report's Shown), not as the search found them.
  void RecordAnalysis(const SearchReport& report);
  // Writes the current record into the labels while the analysis button is down.
  void ShowAnalysis();

  // --- Main window events ---
  void spelClick();
  // Returns true when the key was swallowed (the player is to move); the window then
  // passes it to no other control.
  bool FormKeyPress(char32_t key);
  void startBtnClick();
  void Timer1Timer();
  void TerugBtnClick() { TakeBack(); }

  // --- Dropping and take-back ---
  bool DropDisc(uint8_t column, CellState disc);  // disc: Computer or Player
  void TakeBack();

  // --- Level, strategy ---
  void ChangeLevel(int16_t delta);
  void ChangeStrategy(int16_t delta);
  void ShowLevelHint();
  void ShowStrategyName();
  void UpDownProc(int tag);       // mouse pressed on an arrow; tag 1..4
  void ResetTimer2();             // mouse released on an arrow
  void Timer2Timer();
  void UpDownKeyPress(int tag);   // a character key while an arrow has the focus

  // --- Board, marker, hall-of-fame mark ---
  void SetFameMark(FameCode mark);
  void ClearBoard();
  void spelPaint();  // the whole board from the record, and the marker while the player is to move
  // The pointer moved over the board: the marker goes where a click would drop the
  // player's disc, once the pointer is near the middle of that cell.
  void spelMouseMove(PointedCell pointer);

  // --- The game record and the machine's state ---
  std::array<std::array<CellState, kRows + 1>, kColumns + 1> Board{};  // [column][row]
  std::array<uint8_t, kColumns + 2> ColumnHeights{};                   // 0..10; 0 and 10 stay 0
  std::array<uint8_t, kCells + 1> MoveHistory{};                       // [move number] = column
  uint8_t MoveCount = 0;
  FameCode FameMark = FameCode::Barred;
  State GameState = State::Welcome;
  StepCode StepResult = StepCode::Wait;
  uint8_t WelcomePending = 1;
  uint8_t FirstSetup = 1;
  uint8_t AwaitingPlayerMove = 0;
  int32_t MarkedColumn = -1;
  int32_t MarkedRow = 0;
  uint8_t Level = 0;
  uint8_t Strategy = 0;
  uint8_t RepeatAction = 0;
  // A take-back asked for after the computer's disc dropped, waiting for the player's
  // turn to open.
  uint8_t HeldTakeBack = 0;
  // The values of the player's replies, per computer move of the game: [n][c], n
  // 1..32, c 1..9. Kept for the whole run; a record is rewritten when the computer
  // makes that move again.
  std::array<std::array<uint8_t, kColumns + 1>, kAnalysisRecords + 1> AnalysisRecords{};

 private:
  void ShowNumber(GameControl control, int value);
  void SetArrowsEnabled(bool enabled);
  int DiscCount() const;
  void StepSetting(int tag);
  bool IsNextFreeCell(int column, int row) const;
  void RemoveMarker();

  GameWindow& window_;
  Timer& Timer1;
  Timer& Timer2;
  Engine engine_;
};

}  // namespace koldrix

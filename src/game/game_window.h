#pragma once
// What the game logic asks of the main window. The window implements it (and the
// engine's progress sink, for the search's progress bar); tests implement it with a
// fake that records what was asked. Plain C++: no toolkit types cross this line.
#include <cstdint>
#include <string_view>

#include "engine/analysis_label.h"
#include "engine/progress_sink.h"
#include "game/game_codes.h"

namespace koldrix {

// The controls whose text, hint or enabled state the logic sets, by design name.
enum class GameControl : uint8_t {
  msg,          // the message line
  ZetDisplay,   // the move number
  level,        // the level display
  StaticText4,  // the strategy display
  startBtn,     // "start" / "nieuw"
  UpBtn,
  DownBtn,
  StratUp,
  StratDown,
  beginkeuze,  // who moves first
  TerugBtn,    // take-back
};

// As the search's progress sink, the window empties its progress bar on
// ResetProgress, and on StepProgress shows one more step at once, then holds the
// thread for the step's pause.
class GameWindow : public ProgressSink {
 public:
  // Text of a static text, or the caption of a button.
  virtual void SetText(GameControl control, std::string_view text) = 0;
  virtual void SetHint(GameControl control, std::string_view text) = 0;
  virtual void SetEnabled(GameControl control, bool enabled) = 0;

  // The first-mover box: select an item, read the selected one (0 "speler",
  // 1 "computer", -1 when none is selected).
  virtual void SelectBeginkeuzeItem(int item) = 0;
  virtual int BeginkeuzeItem() const = 0;

  virtual bool AnalyseBtnDown() const = 0;

  // The board. DrawBoard redraws the whole board from the game record; RevealCell
  // draws one cell row by row and returns when it is done.
  virtual void DrawBoard() = 0;
  virtual void DrawCell(int column, int row, CellPicture picture) = 0;
  virtual void RevealCell(int column, int row, CellPicture picture) = 0;

  // The picture of the hall-of-fame button for the mark.
  virtual void DrawFameButton(FameCode mark) = 0;

  // The system's default message beep.
  virtual void Beep() = 0;

  // The analysis label above a column 1..9: its text, and the look of a verdict.
  virtual void SetAnalysisText(int column, std::string_view text) = 0;
  virtual void SetAnalysisVerdict(int column, AnalysisVerdict verdict) = 0;
};

}  // namespace koldrix

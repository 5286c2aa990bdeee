#pragma once
// What a screen reader hears of a game, made from what the main window is asked to
// show: discs that appear or go, the winning line, the message line, the hall-of-fame
// mark, the settings the player steps and the analysis readout. The texts gather
// until the window speaks them; they then go out as one, so that one does not cut off
// the other. The message line makes them due: it tells whose turn it is, that the
// computer is searching, or how the game ended. Plain C++, UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "game/game_codes.h"

namespace koldrix {

class GameSpeech {
 public:
  enum class Setting : uint8_t { Level, Strategy };

  // A cell of the board changed its picture: a disc dropped (player's drawn at once,
  // computer's revealed), a disc taken back, a disc marked as part of the line.
  void CellChanged(int column, int row, CellPicture before, CellPicture after);
  void MessageShown(std::string_view text);
  // An earned mark is told with the place the win takes (0: not known), a barred one
  // only with its reason ("analyse gebruikt"): a mark barred by the computer's win or
  // by an added name tells nothing that the result or the name does not.
  void FameMarkChanged(FameCode before, FameCode after, std::string_view reason = {}, int place = 0);
  // A setting as its display now reads, with its caption: "level 3: ...". A later one
  // of the same setting replaces one not yet spoken.
  void SettingStepped(Setting setting, std::string text);
  void AnalysisShown(bool shown);
  // The readout as one line (SpokenReadout), told after what is gathered so far.
  void ReadoutShown(std::string line);

  bool Pending() const { return !parts_.empty(); }
  // The message line changed since the last Take().
  bool Due() const { return due_; }
  // Everything gathered, joined in order; empties the store.
  std::string Take();

 private:
  enum class Kind : uint8_t { Text, Line, TakeBack, Setting };
  struct Part {
    Kind kind = Kind::Text;
    std::string text;
    std::vector<std::pair<int, int>> cells;  // column, row
    Setting setting = Setting::Level;
  };

  Part& Gathering(Kind kind);
  void Say(std::string text);
  static std::string Render(const Part& part);

  std::vector<Part> parts_;
  bool due_ = false;
};

}  // namespace koldrix

#pragma once
// The narrow ways in and out of the engine. The engine reads the game record only
// as a Position of the discs on the board, plus the move number, the settings and
// the analysis button; it writes only the nine analysis labels (and the progress
// bar, through a LineCanvas).
#include <cstdint>
#include <string_view>

#include "engine/position.h"
#include "platform/rgb.h"

namespace koldrix {

class GameRecordView {
 public:
  virtual ~GameRecordView() = default;
  // The discs on the board, each column's height as recorded (a column may hold
  // cells that read as empty under its height: a winning line's marked discs).
  virtual Position Board() const = 0;
  virtual uint8_t MoveCount() const = 0;   // number of the move in progress
  virtual uint8_t Level() const = 0;       // 1..8
  virtual uint8_t Strategy() const = 0;    // 0..7
  virtual int FirstMover() const = 0;      // item of the first-mover box: 0, 1, or -1 for none
  virtual bool AnalysisDown() const = 0;   // the analysis button is down
};

class AnalysisLabelSink {
 public:
  virtual ~AnalysisLabelSink() = default;
  virtual void SetAnalysisText(int column, std::string_view text) = 0;  // column 1..9
  virtual void SetAnalysisColour(int column, Rgb colour) = 0;
};

}  // namespace koldrix

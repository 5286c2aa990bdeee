// The engine's bordered board copy and the four-in-a-row test.
#include "engine/engine.h"

namespace koldrix {

Engine::Engine(const GameRecordView& game, TickClock& clock) : game_(game), clock_(clock) {}

void Engine::AttachDisplay(LineCanvas* progressbar, AnalysisLabelSink* labels) {
  progressbar_ = progressbar;
  labels_ = labels;
}

void Engine::BuildEngineTables() {
  Tables.Build();
  Bitboards.Build(Tables);
}

void Engine::CopyBoardToEngine() {
  for (int c = 0; c <= 10; ++c) {
    EngineHeights[c] = game_.ColumnHeight(c);
    for (int r = 0; r <= 8; ++r) {
      uint8_t code = 0;
      if (c >= 1 && c <= 9 && r >= 1 && r <= 7) {
        // Discs of a marked winning line (4 and 5) read as empty.
        const uint8_t state = game_.CellAt(c, r);
        code = state == 2 ? 1 : state == 3 ? 2 : 0;
      }
      Cell(c, r) = code;
    }
  }
}

uint8_t Engine::FourInRowAt(uint8_t code, uint8_t column, uint8_t row) const {
  const int p = row + column * 9;
  // Counts the cell itself (without reading it) plus the runs of `code` on either side;
  // the border of zeros ends every run.
  auto run = [&](int step) {
    int n = 0;
    for (int q = p + step; EngineBoard[q] == code; q += step) ++n;
    return n;
  };
  if (1 + run(9) + run(-9) > 3) return 1;   // horizontal
  if (1 + run(10) + run(-10) > 3) return 2;  // rising
  if (1 + run(-8) + run(8) > 3) return 4;   // falling
  if (1 + run(-1) > 3) return 3;            // vertical, downwards only
  return 0;
}

}  // namespace koldrix

// The engine's board copy and the four-in-a-row test.
#include "engine/engine.h"

namespace koldrix {

Engine::Engine(const GameRecordView& game, TickClock& clock) : game_(game), clock_(clock), proof_(&clock) {}

void Engine::AttachDisplay(LineCanvas* progressbar, AnalysisLabelSink* labels) {
  progressbar_ = progressbar;
  labels_ = labels;
}

// The bitboard tables read the near columns from tables_, so tables_ must be built first.
void Engine::BuildEngineTables() {
  tables_.Build();
  bitboards_.Build(tables_);
}

// The copy keeps each column's recorded height, so cells under a height may still read as empty.
void Engine::CopyBoardToEngine() { board_ = game_.Board(); }

LineDirection Engine::FourInRowAt(EngineCode code, uint8_t column, uint8_t row) const {
  return board_.FourInRowAt(code, column, row);
}

}  // namespace koldrix

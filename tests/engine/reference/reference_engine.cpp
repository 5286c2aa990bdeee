#include "reference_engine.h"

#include "reference_board.h"
#include "reference_readout.h"
#include "reference_search.h"
#include "reference_tables.h"

namespace koldrix::reference {

Result Analyse(std::string_view moves, int level, int strategy, bool analysis, uint32_t ticks) {
  Result result;
  if (level < 1 || level > 8 || strategy < 0 || strategy > 7) return result;

  Board board;
  SearchSettings settings;
  if (!board.Load(moves, settings.moveCount)) return result;
  settings.level = level;
  settings.strategy = strategy;
  settings.analysis = analysis;
  settings.ticks = ticks;

  static const Tables tables;
  const SearchReport report = SearchMove(board, tables, settings);

  result.column = report.column;
  result.nodes = report.nodes;
  result.depth = report.depth;
  for (int c = 1; c <= 9; ++c) {
    result.heuristic[c - 1] = report.heuristic.score[c];
    // The move's record is cleared, and filled only with the readout on,
    // from the replies to the column actually played.
    result.replies[c - 1] = analysis ? report.replyValues[report.column][c] : 0;
    if (analysis) result.labels[c - 1] = ReadoutText(result.replies[c - 1]);
  }
  return result;
}

}  // namespace koldrix::reference

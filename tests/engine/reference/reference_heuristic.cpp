/*
 * Rates every open column for the computer: a trial computer disc goes on, ScoreBoard scores the
 * board, and the disc comes off again. ScoreBoard first finds each line's owners and disc count,
 * then gives each empty cell the counts of the one-side lines through it, then adds the terms the
 * strategy switches on to 10000 in wrapping 16-bit arithmetic. The tick count then picks one of
 * the best-scoring columns.
 */
#include "reference_heuristic.h"

namespace koldrix::reference {

namespace {

struct StrategyTerms {
  bool ownLines, oppLines, cellAbove, ownCells, oppCells;
};

// Strategy bit 0 switches on the own-line term and bit 1 the opponent's; 4 to 7 add the cell-above
// term, 5 and 7 the own-cell sum, 6 and 7 the opponent's. Strategy 0 switches on nothing, so every
// open column scores 10000 and only the tick count decides.
StrategyTerms TermsOf(int strategy) {
  return {(strategy & 1) != 0, (strategy & 2) != 0, strategy >= 4, strategy == 5 || strategy == 7,
          strategy == 6 || strategy == 7};
}

// Score of the board with the trial disc already on it; 16-bit arithmetic.
uint16_t ScoreBoard(const Board& board, const Tables& tables, const StrategyTerms& terms) {
  std::array<uint8_t, kLines + 1> owner{};
  std::array<uint8_t, kLines + 1> fill{};
  for (int l = 1; l <= kLines; ++l)
    for (uint8_t code : tables.lines[l]) {
      const uint8_t disc = board.cell[ColumnOf(code)][RowOf(code)];
      if (disc == kEmpty) continue;
      // Owners are OR-ed, so a line holding discs of both sides reads 3 and feeds none of the
      // side-only terms below.
      owner[l] = static_cast<uint8_t>(owner[l] | disc);
      ++fill[l];
    }

  std::array<uint8_t, kCells + 1> own{};
  std::array<uint8_t, kCells + 1> opp{};
  for (int column = 1; column <= kColumns; ++column)
    for (int row = 1; row <= kRows; ++row) {
      if (board.cell[column][row] != kEmpty) continue;
      const int i = CellNumber(column, row);
      for (int l : tables.linesThroughCell[i]) {
        // Only empty cells are summed, and only over lines that a single side holds; the byte sums
        // wrap past 255.
        if (owner[l] == kComputer) own[i] = static_cast<uint8_t>(own[i] + fill[l]);
        if (owner[l] == kPlayer) opp[i] = static_cast<uint8_t>(opp[i] + fill[l]);
      }
    }

  uint16_t score = 10000;
  // A negative amount subtracts modulo 65536.
  auto add = [&score](int amount) { score = static_cast<uint16_t>(score + amount); };

  for (int l = 1; l <= kLines; ++l) {
    if (terms.ownLines && owner[l] == kComputer) add(2 * fill[l]);
    if (terms.oppLines && owner[l] == kPlayer) add(-2 * fill[l]);
  }

  // Both arrays take the opponent's value of the cell directly above, which
  // is still its own unmodified value because cells are visited bottom-up.
  for (int i = 1; i + kColumns <= kCells; ++i) {
    const uint8_t above = opp[i + kColumns];
    own[i] = static_cast<uint8_t>(own[i] + above);
    opp[i] = static_cast<uint8_t>(opp[i] + above);
  }

  if (terms.cellAbove)
    for (int column = 1; column <= kColumns; ++column) {
      // The cell one above where the next disc would land; in the tried column the trial disc
      // already counts in the height.
      const int row = board.height[column] + 2;
      if (row > kRows) continue;
      const int i = CellNumber(column, row);
      add(3 * own[i]);
      add(-3 * opp[i]);
    }

  int ownSum = 0;
  int oppSum = 0;
  for (int i = 1; i <= kCells; ++i) {
    ownSum += own[i];
    oppSum += opp[i];
  }
  if (terms.ownCells) add(ownSum);
  if (terms.oppCells) add(-oppSum);
  return score;
}

}  // namespace

HeuristicChoice RateColumns(Board& board, const Tables& tables, int strategy, uint32_t ticks) {
  HeuristicChoice choice;
  const StrategyTerms terms = TermsOf(strategy);
  for (int column = 1; column <= kColumns; ++column) {
    if (board.IsFull(column)) continue;  // scores 0
    ++choice.ratedColumns;
    board.Drop(column, kComputer);
    choice.score[column] = ScoreBoard(board, tables, terms);
    board.Lift(column);
  }

  uint16_t best = 0;
  for (int column = 1; column <= kColumns; ++column)
    if (choice.score[column] > best) best = choice.score[column];

  // The tie-break: the N-th best column counting cyclically from column 1.
  const uint32_t wanted = ticks % 22 + 1;
  uint32_t seen = 0;
  for (int step = 0;; ++step) {
    const int column = step % kColumns + 1;
    if (choice.score[column] == best && ++seen == wanted) {
      choice.column = column;
      break;
    }
  }
  return choice;
}

}  // namespace koldrix::reference

#include "reference_board.h"

namespace koldrix::reference {

namespace {

// Own discs met walking from (column, row) by (dc, dr), the start excluded.
int RunLength(const Board& board, uint8_t owner, int column, int row, int dc, int dr) {
  int run = 0;
  for (int c = column + dc, r = row + dr; board.cell[c][r] == owner; c += dc, r += dr) ++run;
  return run;
}

}  // namespace

LineFound Board::CompletesLine(uint8_t owner, int column, int row) const {
  struct Probe {
    int dc, dr;
    bool bothWays;
    LineFound found;
  };
  // Probe order matters: only the first completed direction is reported.
  static constexpr Probe kProbes[] = {
      {1, 0, true, kHorizontal},
      {1, 1, true, kRising},
      {-1, 1, true, kFalling},
      {0, -1, false, kVertical},
  };
  for (const Probe& probe : kProbes) {
    int length = 1 + RunLength(*this, owner, column, row, probe.dc, probe.dr);
    if (probe.bothWays) length += RunLength(*this, owner, column, row, -probe.dc, -probe.dr);
    if (length >= 4) return probe.found;
  }
  return kNoLine;
}

bool Board::Load(std::string_view moves, int& moveCount) {
  *this = Board{};
  if (moves == "-") moves = {};
  const int count = static_cast<int>(moves.size());
  if (count >= 63) return false;
  for (int k = 0; k < count; ++k) {
    const char ch = moves[k];
    if (ch < '1' || ch > '9') return false;
    const int column = ch - '0';
    if (IsFull(column)) return false;
    // Counting back from the last move, which is the player's.
    Drop(column, (count - 1 - k) % 2 == 0 ? kPlayer : kComputer);
  }
  moveCount = count + 1;
  return true;
}

}  // namespace koldrix::reference

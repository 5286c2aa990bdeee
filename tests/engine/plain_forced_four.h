#pragma once
// The question the prover answers, asked the slow and obvious way: every move of
// both sides tried, a grid of plain numbers, a four found by counting along the four
// lines through the new disc. No bitboards, no rules about threats, no memory; the
// only shortcut is that a side stops looking once it has found its answer.
#include <array>

#include "engine/position.h"

namespace koldrix::test {

class PlainBoard {
 public:
  // 0 empty, 1 computer, 2 player; columns and rows from 0.
  explicit PlainBoard(const Position& position) {
    for (int c = 0; c < 9; ++c) {
      height_[c] = position.Height(c + 1);
      for (int r = 0; r < height_[c]; ++r) cell_[c][r] = static_cast<int>(position.At(c + 1, r + 1));
    }
  }

  // With `to_move` to move (1 or 2): can `attacker` complete four within `moves` own
  // moves, whatever the other side does?
  bool Forces(int to_move, int attacker, int moves) {
    if (moves == 0) return false;
    const int other = 3 - to_move;
    bool any_move = false;
    for (int c = 0; c < 9; ++c) {
      if (height_[c] == 7) continue;
      any_move = true;
      const bool four = CompletesFour(c, to_move);
      bool forced;
      if (four) {
        forced = to_move == attacker;
      } else {
        cell_[c][height_[c]++] = to_move;
        forced = Forces(other, attacker, to_move == attacker ? moves - 1 : moves);
        cell_[c][--height_[c]] = 0;
      }
      if (to_move == attacker && forced) return true;
      if (to_move != attacker && !forced) return false;
    }
    // The attacker found nothing; the defender found no escape, unless the board is
    // full, which ends the game without four.
    return to_move != attacker && any_move;
  }

  // The fewest own moves up to `limit`, 0 for none.
  int Fewest(int to_move, int attacker, int limit) {
    for (int k = 1; k <= limit; ++k) {
      if (Forces(to_move, attacker, k)) return k;
    }
    return 0;
  }

 private:
  // Would a disc of `side` on top of column c make four or more in a line?
  bool CompletesFour(int c, int side) const {
    const int r = height_[c];
    static constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& step : kSteps) {
      int count = 1;
      for (int sign : {1, -1}) {
        int x = c + sign * step[0], y = r + sign * step[1];
        while (x >= 0 && x < 9 && y >= 0 && y < 7 && y < height_[x] && cell_[x][y] == side) {
          ++count;
          x += sign * step[0];
          y += sign * step[1];
        }
      }
      if (count >= 4) return true;
    }
    return false;
  }

  std::array<std::array<int, 7>, 9> cell_{};
  std::array<int, 9> height_{};
};

}  // namespace koldrix::test

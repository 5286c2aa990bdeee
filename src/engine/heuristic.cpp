// The heuristic: a static look at the lines of four after a trial computer disc in
// each column, weighted by the strategy; ties broken by the tick count.
#include <array>

#include "engine/engine.h"

namespace koldrix {
namespace {

constexpr uint16_t kBaseScore = 10000;  // an open column's score before the terms
constexpr int kLineWeight = 2;          // per disc of a one-sided line
constexpr int kCellAboveWeight = 3;     // per point of the cell above a column's next free cell
constexpr uint32_t kTieBreakCycle = 22; // the tick count picks the N-th best column, N = 1..22

}  // namespace

HeuristicChoice Engine::RateColumns(const Position& position, uint8_t strategy, ProgressSink* progress) {
  board_ = position;
  progress_ = ProgressSteps(progress);
  const uint8_t column = PickHeuristicColumn(strategy);
  progress_ = ProgressSteps();
  return {column, ColumnScore};
}

uint8_t Engine::PickHeuristicColumn(uint8_t strategy) {
  const bool own_lines = (strategy & 1) != 0;
  const bool opp_lines = (strategy & 2) != 0;
  const bool cell_above = strategy >= 4;
  const bool own_sum = strategy == 5 || strategy == 7;
  const bool opp_sum = strategy == 6 || strategy == 7;

  // LineOwner: the OR of the codes on a line (1 computer only, 2 player only, 3 dead).
  std::array<uint8_t, EngineTables::kLines + 1> line_owner{};
  std::array<uint8_t, EngineTables::kLines + 1> line_fill{};
  // Cells 1..63 row by row from the bottom: i = (row - 1) * 9 + column.
  std::array<uint8_t, 64> own_value{};
  std::array<uint8_t, 64> opp_value{};
  auto cell_index = [](uint8_t code) { return (CellRow(code) - 1) * 9 + CellColumn(code); };
  auto code_at = [&](uint8_t cell) { return static_cast<uint8_t>(board_.At(CellColumn(cell), CellRow(cell))); };

  for (int c = 1; c <= 9; ++c) {
    if (board_.IsFull(c)) {
      ColumnScore[c] = 0;
      continue;
    }
    uint16_t score = kBaseScore;
    progress_.Step();
    board_.Drop(c, EngineCode::Computer);

    for (int l = 1; l <= EngineTables::kLines; ++l) {
      uint8_t owner = 0, fill = 0;
      for (uint8_t cell : tables_.LineTable[l]) {
        const uint8_t v = code_at(cell);
        if (v != 0) {
          owner |= v;
          ++fill;
        }
      }
      line_owner[l] = owner;
      line_fill[l] = fill;
    }

    // An empty cell collects the fill of every one-sided line through it.
    own_value.fill(0);
    opp_value.fill(0);
    for (int l = 1; l <= EngineTables::kLines; ++l) {
      if (line_owner[l] != 1 && line_owner[l] != 2) continue;
      auto& values = line_owner[l] == 1 ? own_value : opp_value;
      for (uint8_t cell : tables_.LineTable[l]) {
        if (code_at(cell) == 0) values[cell_index(cell)] += line_fill[l];
      }
    }

    for (int l = 1; l <= EngineTables::kLines; ++l) {
      if (own_lines && line_owner[l] == 1) score = static_cast<uint16_t>(score + kLineWeight * line_fill[l]);
      if (opp_lines && line_owner[l] == 2) score = static_cast<uint16_t>(score - kLineWeight * line_fill[l]);
    }

    // Both arrays take the opponent's value of the cell directly above, occupied cells included.
    for (int i = 1; i <= 54; ++i) {
      const uint8_t above = opp_value[i + 9];
      own_value[i] = static_cast<uint8_t>(own_value[i] + above);
      opp_value[i] = static_cast<uint8_t>(opp_value[i] + above);
    }

    if (cell_above) {
      // The cell just above the next free cell of each column, trial disc counted.
      for (int col = 1; col <= 9; ++col) {
        const int row = board_.Height(col) + 2;
        if (row > 7) continue;
        const int i = (row - 1) * 9 + col;
        score = static_cast<uint16_t>(score + kCellAboveWeight * own_value[i]);
        score = static_cast<uint16_t>(score - kCellAboveWeight * opp_value[i]);
      }
    }
    if (own_sum) {
      for (int i = 1; i <= 63; ++i) score = static_cast<uint16_t>(score + own_value[i]);
    }
    if (opp_sum) {
      for (int i = 1; i <= 63; ++i) score = static_cast<uint16_t>(score - opp_value[i]);
    }

    board_.Lift(c);
    ColumnScore[c] = score;
  }

  uint16_t best = 0;
  for (int c = 1; c <= 9; ++c) {
    if (ColumnScore[c] > best) best = ColumnScore[c];
  }
  // Among equal best columns, the N-th in a cyclic walk from column 1.
  const uint32_t n = clock_.TickCount() % kTieBreakCycle + 1;
  uint32_t count = 0;
  for (int c = 1;; c = c % 9 + 1) {
    if (ColumnScore[c] == best && ++count == n) return static_cast<uint8_t>(c);
  }
}

}  // namespace koldrix

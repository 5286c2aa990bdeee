// Constant tables of the reference engine, built once per engine object.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace koldrix::reference {

constexpr int kColumns = 9;
constexpr int kRows = 7;
constexpr int kCells = kColumns * kRows;
constexpr int kLines = 126;
constexpr uint16_t kAllColumns = 0x3FE;

// One cell of the field as column | (row << 4).
constexpr uint8_t CellCodeOf(int column, int row) { return static_cast<uint8_t>(column | (row << 4)); }
constexpr int ColumnOf(uint8_t code) { return code & 0x0F; }
constexpr int RowOf(uint8_t code) { return code >> 4; }

struct Tables {
  // Lines 1..126 (index 0 unused), each as four cell codes from its leftmost (or lowest) cell.
  std::array<std::array<uint8_t, 4>, kLines + 1> lines{};
  // Per column 1..9: mask of the columns within three of it.
  std::array<uint16_t, kColumns + 1> nearColumns{};
  // Key (i << 8 | j << 4 | k) -> id 0..252; mirrored triples share an id.
  std::array<uint8_t, 0x1000> tripleIds{};
  std::array<uint8_t, 21> valueToParent{};
  std::array<uint8_t, 21> boundToChild{};
  // Per cell number 1..63 ((row - 1) * 9 + column): the lines through it.
  std::array<std::vector<int>, kCells + 1> linesThroughCell;

  Tables();
};

// Cell number 1..63 counted row by row from the bottom.
constexpr int CellNumber(int column, int row) { return (row - 1) * kColumns + column; }

}  // namespace koldrix::reference

#pragma once
// The engine's constant tables, built once by BuildEngineTables.
#include <array>
#include <cstdint>

namespace koldrix {

// CellCode: column (1..9) in the low four bits, row (1..7) in the high four bits.
constexpr uint8_t CellCode(int column, int row) { return static_cast<uint8_t>(column | (row << 4)); }
constexpr int CellColumn(uint8_t code) { return code & 0x0F; }
constexpr int CellRow(uint8_t code) { return code >> 4; }

constexpr uint16_t kAllColumns = 0x3FE;

struct EngineTables {
  static constexpr int kLines = 126;

  // Bit n set when a cell of column n can share a line of four with column c.
  std::array<uint16_t, 10> NearColumns{};
  // Lines 1..126, each as its four CellCodes from its leftmost (or lowest) cell.
  std::array<std::array<uint8_t, 4>, kLines + 1> LineTable{};
  // 12-bit key (i << 8 | j << 4 | k) to the id 1..252 shared by i,j,k and k,j,i;
  // 0 for keys with a repeated column.
  std::array<uint8_t, 0x1000> TripleIds{};
  std::array<uint8_t, 21> ValueToParent{};
  std::array<uint8_t, 21> BoundToChild{};

  void Build();
};

}  // namespace koldrix

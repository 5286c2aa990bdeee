#include "engine/bitboard.h"

namespace koldrix {

void BitboardTables::Build(const EngineTables& tables) {
  CellLineCount.fill(0);
  for (int l = 1; l <= EngineTables::kLines; ++l) {
    Bits mask = 0;
    for (uint8_t code : tables.LineTable[l]) mask |= CellBit(CellColumn(code), CellRow(code));
    for (uint8_t code : tables.LineTable[l]) {
      const int index = CellIndex(CellColumn(code), CellRow(code));
      CellLines[index][CellLineCount[index]++] = mask;
    }
  }
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) CellColumnOf[CellIndex(c, r)] = static_cast<uint8_t>(c);
  }
  for (int set = 0; set < 512; ++set) {
    Bits cells = 0;
    for (int c = 1; c <= 9; ++c) {
      if (set & (1 << (c - 1))) cells |= Bits{0x7F} << CellIndex(c, 1);
    }
    ColumnSetCells[set] = cells;
  }
}

}  // namespace koldrix

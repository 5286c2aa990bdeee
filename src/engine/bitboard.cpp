#include "engine/bitboard.h"

namespace koldrix {

void BitboardTables::Build(const EngineTables& tables) {
  CellLineCount.fill(0);
  for (int l = 1; l <= EngineTables::kLines; ++l) {
    Bits mask = 0;
    for (uint8_t code : tables.LineTable[l]) mask |= CellBit(CellColumn(code), CellRow(code));
    const bool vertical = CellColumn(tables.LineTable[l][0]) == CellColumn(tables.LineTable[l][3]);
    for (int k = 0; k < 4; ++k) {
      // Discs stack from the bottom, so a vertical line can only be completed at its
      // top cell, and only once its third disc lies: the line needs no other entry.
      if (vertical && k != 2) continue;
      const uint8_t code = tables.LineTable[l][k];
      const int index = CellIndex(CellColumn(code), CellRow(code));
      CellLines[index][CellLineCount[index]++] = mask;
    }
  }
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) CellColumnOf[CellIndex(c, r)] = static_cast<uint8_t>(c);
    ColumnCells[c] = Bits{0x7F} << CellIndex(c, 1);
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

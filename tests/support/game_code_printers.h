/*
 * Gives GoogleTest a PrintTo for each of four game code types. Each passes its own table of names
 * to one shared template, which writes the type, the name and the raw number. GoogleTest finds
 * these by argument-dependent lookup, so they must stay in the namespace that holds the code
 * types.
 */
#pragma once
// How GoogleTest shows the game's codes in a failure: by name and number.
#include <cstddef>
#include <ostream>

#include "game/game_codes.h"

namespace koldrix {

namespace code_printing {
// N comes from the table itself, so a code at or past its end prints "?" instead of reading beyond
// it: StepCode 7 prints "StepCode ? (7)".
template <std::size_t N>
void Print(std::ostream* out, const char* type, const char* const (&names)[N], unsigned code) {
  *out << type << " " << (code < N ? names[code] : "?") << " (" << code << ")";
}
}  // namespace code_printing

inline void PrintTo(CellState state, std::ostream* out) {
  // Each name's place in the table is its code, so dropping or reordering one entry mislabels
  // every later code.
  constexpr const char* kNames[] = {"Empty", "?", "Computer", "Player", "ComputerInLine", "PlayerInLine"};
  code_printing::Print(out, "CellState", kNames, static_cast<unsigned>(state));
}

inline void PrintTo(CellPicture picture, std::ostream* out) {
  constexpr const char* kNames[] = {"Empty", "Marker", "Computer", "Player", "ComputerInLine", "PlayerInLine"};
  code_printing::Print(out, "CellPicture", kNames, static_cast<unsigned>(picture));
}

inline void PrintTo(StepCode step, std::ostream* out) {
  constexpr const char* kNames[] = {"Wait", "Done", "Won"};
  code_printing::Print(out, "StepCode", kNames, static_cast<unsigned>(step));
}

inline void PrintTo(FameCode mark, std::ostream* out) {
  constexpr const char* kNames[] = {"Barred", "Open", "Earned"};
  code_printing::Print(out, "FameCode", kNames, static_cast<unsigned>(mark));
}

}  // namespace koldrix

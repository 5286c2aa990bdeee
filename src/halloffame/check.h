#pragma once
// The check value that guards each entry against hand edits of the file, and the
// verification of a whole table by it.
#include <cstdint>

#include "halloffame/entry.h"

namespace koldrix {

// A weighted sum over the name's character codes, the level and the moves, reduced
// modulo a prime. Date, length byte and spare bytes do not enter, nor does the
// entry's place, so an entry keeps its value when it moves down its page.
uint16_t EntryCheckValue(const HofEntry& entry);

// True when every entry with a name carries its own check value and a name length of
// at most 20. All 80 entries are visited; entries without a name are not tested.
bool VerifyHof(const HofTable& table);

}  // namespace koldrix

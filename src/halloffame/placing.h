#pragma once
// Where a new winner goes on its page. Pages are never sorted: this rule alone keeps
// them ordered by level (high first), then moves (low first), later additions above
// earlier ones that are equal in both.
#include "halloffame/entry.h"

namespace koldrix {

// Places `entry` on `page` (0..7), moving the entries below it down one rank and
// dropping the tenth; if none ranks below it, it replaces the tenth. An empty place
// (HofEntry::Empty) ranks below every winner: the page is first read as
// SettleHofPage leaves it. Computes its check value in place. Returns the rank it
// took (1..10), or 0 for a page out of range.
int PlaceHofEntry(HofTable& table, int page, const HofEntry& entry);

// Moves the empty places of a page (0..7) below its winners, each kept whole and in
// its order: a file may hold a place without a name between two winners, and no
// winner ranks below an empty place. Check values depend on an entry alone, so they
// stay right.
void SettleHofPage(HofTable& table, int page);
void SettleHofTable(HofTable& table);

}  // namespace koldrix

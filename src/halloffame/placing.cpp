/*
 * Keeps each page ordered by placing alone. Before every placement, empty places are moved below
 * the winners. The new entry then goes above the first one it outranks, and the entries below it
 * shift down.
 */
#include "halloffame/placing.h"

#include <array>

#include "halloffame/check.h"

namespace koldrix {

namespace {

// True when `added` goes above `standing`. On equal level and moves the test still holds, so a
// newer winner lands above an older equal one.
bool RanksBelow(const HofEntry& standing, const HofEntry& added) {
  if (standing.Empty()) return true;
  return standing.Level < added.Level || (standing.Level == added.Level && standing.Moves >= added.Moves);
}

}  // namespace

void SettleHofPage(HofTable& table, int page) {
  if (page < 0 || page >= kHofPages) return;
  std::array<HofEntry, kHofRanks> settled{};
  size_t next = 0;
  // Winners are copied in a first pass and empty places in a second, so each group keeps its
  // order.
  for (const bool empty : {false, true}) {
    for (int rank = 1; rank <= kHofRanks; ++rank) {
      if (table.At(page, rank).Empty() == empty) settled[next++] = table.At(page, rank);
    }
  }
  for (int rank = 1; rank <= kHofRanks; ++rank) table.At(page, rank) = settled[static_cast<size_t>(rank - 1)];
}

void SettleHofTable(HofTable& table) {
  for (int page = 0; page < kHofPages; ++page) SettleHofPage(table, page);
}

int PlaceHofEntry(HofTable& table, int page, const HofEntry& entry) {
  if (page < 0 || page >= kHofPages) return 0;
  SettleHofPage(table, page);
  int rank = 1;
  while (rank < kHofRanks && !RanksBelow(table.At(page, rank), entry)) ++rank;
  for (int moved = kHofRanks - 1; moved >= rank; --moved) table.At(page, moved + 1) = table.At(page, moved);
  HofEntry& placed = table.At(page, rank);
  placed = entry;
  // Computed after the copy, so whatever check value the caller passed in is overwritten.
  placed.CheckValue = EntryCheckValue(placed);
  return rank;
}

}  // namespace koldrix

#include "halloffame/placing.h"

#include "halloffame/check.h"

namespace koldrix {

namespace {

bool RanksBelow(const HofEntry& standing, const HofEntry& added) {
  if (standing.Empty()) return true;
  return standing.Level < added.Level || (standing.Level == added.Level && standing.Moves >= added.Moves);
}

}  // namespace

int PlaceHofEntry(HofTable& table, int page, const HofEntry& entry) {
  if (page < 0 || page >= kHofPages) return 0;
  int rank = 1;
  while (rank < kHofRanks && !RanksBelow(table.At(page, rank), entry)) ++rank;
  for (int moved = kHofRanks - 1; moved >= rank; --moved) table.At(page, moved + 1) = table.At(page, moved);
  HofEntry& placed = table.At(page, rank);
  placed = entry;
  placed.CheckValue = EntryCheckValue(placed);
  return rank;
}

}  // namespace koldrix

#pragma once
// Tables and files that the hall-of-fame tests start from.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "halloffame/check.h"
#include "halloffame/entry.h"
#include "halloffame/record.h"

namespace koldrix::testing {

inline HofEntry MakeEntry(std::string name, int level, int moves, double date = 45000.0) {
  HofEntry entry;
  entry.Name.Assign(name);
  entry.Level = static_cast<uint8_t>(level);
  entry.Moves = static_cast<uint8_t>(moves);
  entry.Date = date;
  entry.CheckValue = EntryCheckValue(entry);
  return entry;
}

// Winners on pages 0, 3 and 7, ordered as the placing rule keeps them; the rest empty.
inline HofTable SampleTable() {
  HofTable table;
  table.At(0, 1) = MakeEntry("Anna", 8, 17);
  table.At(0, 2) = MakeEntry("Bram", 5, 20);
  table.At(0, 3) = MakeEntry("Cas van den Heuvel", 5, 31);
  table.At(3, 1) = MakeEntry("D\xE9sir\xE9", 2, 40, 36526.0);
  for (int rank = 1; rank <= kHofRanks; ++rank) table.At(7, rank) = MakeEntry("Rank " + std::to_string(rank), 8 - rank / 3, 10 + rank);
  return table;
}

inline std::vector<uint8_t> FileBytes(const HofTable& table) {
  std::array<uint8_t, kHofFileSize> bytes{};
  EncodeHofTable(table, bytes);
  return {bytes.begin(), bytes.end()};
}

// Byte offset of a field of entry k (1..80) in the file.
inline size_t OffsetOf(int k, size_t fieldOffset) { return kHofRecordSize * static_cast<size_t>(k - 1) + fieldOffset; }

// The first 2,880 bytes of a file as a save would write its table back: spare bytes 0,
// and on each page the empty places (no name or level 0) after the winners, each
// group in its order.
inline std::vector<uint8_t> SignificantBytes(const std::vector<uint8_t>& file) {
  std::vector<uint8_t> bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), kHofFileSize)));
  for (size_t k = 0; k + kHofRecordSize <= bytes.size(); k += kHofRecordSize) {
    for (size_t spare : {23u, 34u, 35u}) bytes[k + spare] = 0;
  }
  if (bytes.size() < kHofFileSize) return bytes;
  std::vector<uint8_t> read;
  for (int page = 0; page < kHofPages; ++page) {
    for (const bool empty : {false, true}) {
      for (int rank = 1; rank <= kHofRanks; ++rank) {
        const auto record = bytes.begin() + static_cast<std::ptrdiff_t>(OffsetOf(10 * page + rank, 0));
        if ((record[kHofNameLengthOffset] == 0 || record[kHofLevelOffset] == 0) != empty) continue;
        read.insert(read.end(), record, record + kHofRecordSize);
      }
    }
  }
  return read;
}

}  // namespace koldrix::testing

#pragma once
// One winner of the hall of fame and the table of all of them: eight pages (one per
// strategy) of ten ranks. Plain data; the order within a page is kept by the placing
// rule alone (placing.h).
#include <array>
#include <cstdint>
#include <string_view>

namespace koldrix {

inline constexpr int kHofPages = 8;
inline constexpr int kHofRanks = 10;
inline constexpr int kHofEntryCount = kHofPages * kHofRanks;
inline constexpr int kHofNameCapacity = 20;

// A name as the file holds it: a length byte and 20 character bytes (Latin-1).
// Only the first Length bytes count; a length above the capacity never comes out of
// View(), so nothing reads past the 20 bytes.
struct HofName {
  uint8_t Length = 0;
  std::array<uint8_t, kHofNameCapacity> Chars{};

  std::string_view View() const;
  // Stores the first 20 bytes of a Latin-1 text; the bytes after them keep their value.
  void Assign(std::string_view latin1);
  bool Empty() const { return Length == 0; }
};

struct HofEntry {
  HofName Name;
  uint8_t Level = 0;
  uint8_t Moves = 0;
  double Date = 0.0;  // days since 30 December 1899
  uint16_t CheckValue = 0;

  // Level 0 marks an empty place; so does a place without a name, whatever its other
  // bytes hold (the check value does not cover them).
  bool Empty() const { return Level == 0 || Name.Empty(); }
};

struct HofTable {
  std::array<HofEntry, kHofEntryCount> Entries{};

  // Entry k = 1..80 in file order.
  HofEntry& Entry(int k) { return Entries[static_cast<size_t>(k - 1)]; }
  const HofEntry& Entry(int k) const { return Entries[static_cast<size_t>(k - 1)]; }
  // Page 0..7 (a strategy), rank 1..10.
  HofEntry& At(int page, int rank) { return Entry(10 * page + rank); }
  const HofEntry& At(int page, int rank) const { return Entry(10 * page + rank); }
};

inline std::string_view HofName::View() const {
  const size_t length = Length <= kHofNameCapacity ? Length : kHofNameCapacity;
  return std::string_view(reinterpret_cast<const char*>(Chars.data()), length);
}

inline void HofName::Assign(std::string_view latin1) {
  const size_t length = latin1.size() < kHofNameCapacity ? latin1.size() : kHofNameCapacity;
  for (size_t i = 0; i < length; ++i) Chars[i] = static_cast<uint8_t>(latin1[i]);
  Length = static_cast<uint8_t>(length);
}

}  // namespace koldrix

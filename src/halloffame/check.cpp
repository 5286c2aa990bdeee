/*
 * Computes each hall-of-fame entry's 16-bit check value and checks a whole table against it.
 * EntryCheckValue sums weighted bytes in a signed 32-bit int, whose bound the static_assert
 * proves, then reduces the sum modulo kModulus. VerifyHof compares every named entry's stored
 * value with a freshly computed one.
 */
#include "halloffame/check.h"

#include <cstdint>
#include <limits>

namespace koldrix {

namespace {

constexpr int32_t kCharWeight = 37;
constexpr int32_t kCharAddend = 11;
constexpr int32_t kLevelWeight = 4099;
constexpr int32_t kMovesWeight = 211;
constexpr int32_t kModulus = 65521;  // prime, so any change of one field by less than it shows

// A remainder below 65536 always fits the uint16_t result.
static_assert(kModulus <= 65536);
static_assert(static_cast<int64_t>(kHofNameCapacity) * (255 * kCharWeight + kCharAddend) +
                      255 * kLevelWeight + 255 * kMovesWeight <=
                  std::numeric_limits<int32_t>::max(),
              "the sum for a full name must stay within signed 32-bit arithmetic");

}  // namespace

uint16_t EntryCheckValue(const HofEntry& entry) {
  int32_t sum = 0;
  // Example: name "A" (65), level 2, moves 10 gives 65·37+11 = 2416, plus 8198 and 2110, which is
  // 12724, already below the modulus.
  for (char c : entry.Name.View()) sum += static_cast<uint8_t>(c) * kCharWeight + kCharAddend;
  sum += entry.Level * kLevelWeight + entry.Moves * kMovesWeight;
  return static_cast<uint16_t>(sum % kModulus);
}

bool VerifyHof(const HofTable& table) {
  bool allMatch = true;
  for (const HofEntry& entry : table.Entries) {
    if (entry.Name.Empty()) continue;
    // A length over 20 fails even when the check matches, because View caps the name at 20 and the
    // check never sees the extra length.
    if (entry.Name.Length > kHofNameCapacity || entry.CheckValue != EntryCheckValue(entry)) allMatch = false;
  }
  return allMatch;
}

}  // namespace koldrix

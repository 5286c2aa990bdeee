#pragma once
// The hall-of-fame file: 80 records of 36 bytes, no header, little-endian numbers.
// Records are built and taken apart byte by byte, never by copying a struct, so the
// layout does not depend on the compiler's padding or the machine's byte order.
#include <cstddef>
#include <cstdint>
#include <span>

#include "halloffame/entry.h"

namespace koldrix {

inline constexpr size_t kHofRecordSize = 36;
inline constexpr size_t kHofFileSize = kHofRecordSize * kHofEntryCount;

inline constexpr size_t kHofNameLengthOffset = 0;
inline constexpr size_t kHofNameCharsOffset = 1;
inline constexpr size_t kHofLevelOffset = 21;
inline constexpr size_t kHofMovesOffset = 22;
inline constexpr size_t kHofDateOffset = 24;  // byte 23 is spare
inline constexpr size_t kHofCheckValueOffset = 32;  // bytes 34 and 35 are spare

static_assert(kHofNameCharsOffset == kHofNameLengthOffset + 1);
static_assert(kHofNameCharsOffset + kHofNameCapacity == kHofLevelOffset);
static_assert(kHofMovesOffset == kHofLevelOffset + 1);
static_assert(kHofDateOffset == kHofMovesOffset + 2);
static_assert(kHofCheckValueOffset == kHofDateOffset + 8);
static_assert(kHofCheckValueOffset + 2 + 2 == kHofRecordSize);
static_assert(kHofFileSize == 2880);

using HofRecordBytes = std::span<uint8_t, kHofRecordSize>;
using HofFileBytes = std::span<const uint8_t, kHofFileSize>;

void EncodeHofEntry(const HofEntry& entry, HofRecordBytes record);
HofEntry DecodeHofEntry(std::span<const uint8_t, kHofRecordSize> record);

void EncodeHofTable(const HofTable& table, std::span<uint8_t, kHofFileSize> file);
void DecodeHofTable(HofFileBytes file, HofTable& table);

// A file is taken as a table only when it holds exactly 80 whole records; the bytes
// after the 80th record, short of a further whole record, are ignored.
constexpr bool HofFileSizeAcceptable(uint64_t byteCount) {
  return byteCount / kHofRecordSize == static_cast<uint64_t>(kHofEntryCount);
}

}  // namespace koldrix

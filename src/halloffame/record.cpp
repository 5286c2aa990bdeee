/*
 * Turns hall-of-fame entries into fixed 36-byte records and back, and a whole table into the
 * 2880-byte file image and back. Each field is written at its own offset through two little-endian
 * byte helpers, and the date's double goes through its raw 64-bit pattern.
 */
#include "halloffame/record.h"

#include <bit>
#include <limits>

namespace koldrix {

// std::bit_cast of the date to uint64_t gives the file's byte pattern only when double is the
// 8-byte IEEE format.
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8,
              "dates are stored as IEEE 754 doubles");

namespace {

// Byte i gets bits 8i to 8i+7, so a check value of 0x1234 with byteCount 2 becomes the bytes 34
// 12.
void PutLittleEndian(uint8_t* out, uint64_t value, size_t byteCount) {
  for (size_t i = 0; i < byteCount; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t GetLittleEndian(const uint8_t* in, size_t byteCount) {
  uint64_t value = 0;
  for (size_t i = 0; i < byteCount; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
  return value;
}

}  // namespace

void EncodeHofEntry(const HofEntry& entry, HofRecordBytes record) {
  // Clearing first keeps the spare bytes 23, 34 and 35 at zero, so the same entry gives the same
  // record.
  for (uint8_t& byte : record) byte = 0;
  record[kHofNameLengthOffset] = entry.Name.Length;
  for (size_t i = 0; i < kHofNameCapacity; ++i) record[kHofNameCharsOffset + i] = entry.Name.Chars[i];
  record[kHofLevelOffset] = entry.Level;
  record[kHofMovesOffset] = entry.Moves;
  PutLittleEndian(&record[kHofDateOffset], std::bit_cast<uint64_t>(entry.Date), 8);
  PutLittleEndian(&record[kHofCheckValueOffset], entry.CheckValue, 2);
}

HofEntry DecodeHofEntry(std::span<const uint8_t, kHofRecordSize> record) {
  HofEntry entry;
  entry.Name.Length = record[kHofNameLengthOffset];
  for (size_t i = 0; i < kHofNameCapacity; ++i) entry.Name.Chars[i] = record[kHofNameCharsOffset + i];
  entry.Level = record[kHofLevelOffset];
  entry.Moves = record[kHofMovesOffset];
  entry.Date = std::bit_cast<double>(GetLittleEndian(&record[kHofDateOffset], 8));
  entry.CheckValue = static_cast<uint16_t>(GetLittleEndian(&record[kHofCheckValueOffset], 2));
  return entry;
}

void EncodeHofTable(const HofTable& table, std::span<uint8_t, kHofFileSize> file) {
  for (int k = 1; k <= kHofEntryCount; ++k) {
    // Entry k counts from 1 and takes the 36 bytes from 36(k-1): entry 80 starts at 2844 and ends
    // at byte 2880.
    EncodeHofEntry(table.Entry(k), file.subspan(kHofRecordSize * (k - 1)).first<kHofRecordSize>());
  }
}

void DecodeHofTable(HofFileBytes file, HofTable& table) {
  for (int k = 1; k <= kHofEntryCount; ++k) {
    table.Entry(k) = DecodeHofEntry(file.subspan(kHofRecordSize * (k - 1)).first<kHofRecordSize>());
  }
}

}  // namespace koldrix

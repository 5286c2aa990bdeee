/*
 * Converts names between Latin-1 and UTF-16 or UTF-8, each function on its own with no shared
 * state. Toward Latin-1, every code point up to 0xFF becomes that one byte and anything higher or
 * malformed becomes one "?". Away from Latin-1, every byte becomes one UTF-16 unit, or one or two
 * UTF-8 bytes.
 */
#include "halloffame/latin1_text.h"

#include <cstdint>

namespace koldrix {

namespace {

constexpr char kUnknown = '?';

// A code point from 0x80 to 0xFF keeps its value as the byte, so U+00E9 becomes byte 0xE9.
char Latin1Of(uint32_t codePoint) {
  return codePoint <= 0xFF ? static_cast<char>(codePoint) : kUnknown;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string Latin1FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // A high surrogate followed by a low one is a single character above 0xFFFF.
    const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
    if (highSurrogate && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;  // one character outside Latin-1, one "?"
      out.push_back(kUnknown);
      continue;
    }
    out.push_back(Latin1Of(unit));  // a lone surrogate is above 0xFF too
  }
  return out;
}

std::string Latin1FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    uint32_t codePoint = 0;
    if (lead < 0x80) {
      codePoint = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      codePoint = lead & 0x07u;
    } else {
      out.push_back(kUnknown);  // stray continuation or invalid lead byte
      ++i;
      continue;
    }
    size_t taken = 1;
    // `taken` counts the lead too. The loop stops at the first byte that is not a continuation,
    // which is then read again as the next lead: "\xC3A" gives "?" then "A".
    while (taken <= extra && i + taken < text.size() && IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3Fu);
      ++taken;
    }
    constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // C3 A9 gives 0xE9, which is at least 0x80 and so kept. E0 80 80 gives 0, which is below 0x800
    // and so becomes "?".
    const bool complete = taken == extra + 1 && codePoint >= kSmallest[extra];  // overlong forms are malformed
    out.push_back(complete ? Latin1Of(codePoint) : kUnknown);
    i += taken;
  }
  return out;
}

std::u16string Utf16FromLatin1(std::string_view latin1) {
  std::u16string out;
  out.reserve(latin1.size());
  for (char c : latin1) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8FromLatin1(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() * 2);
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // Byte 0xE9 becomes 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

}  // namespace koldrix

/*
 * Quotes outside text for a one-line message. QuotedForMessage walks the text one character at a
 * time, asks Utf8CharacterLength how many bytes each valid UTF-8 character takes, and escapes
 * controls, backslash, the quote and invalid bytes as it copies; past the limit only the byte
 * length is shown.
 */
#include "platform/message_text.h"

#include <cstdint>
#include <cstdio>

namespace koldrix {

namespace {

std::string Escaped(const char* format, unsigned value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

size_t Utf8CharacterLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u;
  } else {
    return 0;  // a continuation byte, an overlong lead (C0, C1) or beyond U+10FFFF
  }
  // A character cut off by the end of the text counts as invalid.
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
    code = code << 6 | (byte(at + i) & 0x3Fu);
  }
  // Overlong forms decode below their length's minimum: E0 80 80 gives code 0, under 0x800, so it
  // returns 0.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

std::string QuotedForMessage(std::string_view text, size_t limit) {
  std::string shown = "'";
  size_t characters = 0;
  size_t at = 0;
  while (at < text.size() && characters < limit) {
    const size_t length = Utf8CharacterLength(text, at);
    const auto lead = static_cast<uint8_t>(text[at]);
    // An invalid byte consumes one byte only, so the next byte is tried as a fresh start.
    if (length == 0) {
      shown += Escaped("\\x%02X", lead);
      at += 1;
    } else if (length == 1) {
      switch (lead) {
        case '\n': shown += "\\n"; break;
        case '\t': shown += "\\t"; break;
        case '\r': shown += "\\r"; break;
        case '\\': shown += "\\\\"; break;
        case '\'': shown += "\\'"; break;
        default:
          if (lead < 0x20 || lead == 0x7F) shown += Escaped("\\x%02X", lead);
          else shown += static_cast<char>(lead);
      }
      at += 1;
    } else {
      // U+0080..U+009F, the C1 controls: two bytes, C2 80..C2 9F.
      const auto second = static_cast<uint8_t>(text[at + 1]);
      if (lead == 0xC2 && second < 0xA0) shown += Escaped("\\u%04X", second);
      else shown.append(text.substr(at, length));
      at += length;
    }
    ++characters;
  }
  shown += '\'';
  // Only a loop stopped by the limit leaves bytes over: 500 bytes with limit 64 ends in "... (500
  // bytes)".
  if (at < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

}  // namespace koldrix

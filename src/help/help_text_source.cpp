/*
 * Reads UTF-8 help text byte by byte. A line feed closes the current line, and every other
 * sequence is decoded by DecodeUtf8 and stored as one Latin-1 byte. The first malformed sequence,
 * or the first character above 0xFF, stops the reading with an error that names the line number.
 */
#include "help/help_text_source.h"

#include <cstdint>

namespace koldrix {

namespace {

// Decodes one UTF-8 sequence at `pos`; returns false on a malformed one.
bool DecodeUtf8(std::string_view s, std::size_t& pos, uint32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned lead = byte(pos);
  int extra = 0;
  if (lead < 0x80) {
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    code = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    code = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    code = lead & 0x07;
    extra = 3;
  } else {
    return false;
  }
  // The last continuation byte sits at pos + extra, so that index must lie inside s.
  if (pos + extra >= s.size()) return false;  // cut short by the end of the file
  for (int i = 1; i <= extra; ++i) {
    const unsigned next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return false;
    code = (code << 6) | (next & 0x3F);
  }
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Each length has a smallest code it may carry; for example C0 80 decodes to 0, which is below
  // 0x80, so it is refused.
  if (code < kSmallest[extra]) return false;  // overlong form
  pos += 1 + extra;
  return true;
}

}  // namespace

HelpTextLines HelpTextFromUtf8(std::string_view file) {
  HelpTextLines result;
  std::string line;
  std::size_t pos = 0;
  int lineNumber = 1;
  while (pos < file.size()) {
    if (file[pos] == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      result.Lines.push_back(line);
      line.clear();
      ++pos;
      ++lineNumber;
      continue;
    }
    uint32_t code = 0;
    // On failure Lines keeps the lines already finished, so callers must look at Error before
    // using them.
    if (!DecodeUtf8(file, pos, code)) {
      result.Error = "line " + std::to_string(lineNumber) + ": malformed UTF-8";
      return result;
    }
    if (code > 0xFF) {
      result.Error = "line " + std::to_string(lineNumber) + ": character beyond Latin-1";
      return result;
    }
    // For example C3 A9 decodes to 0xE9 and is stored as that single byte.
    line.push_back(static_cast<char>(static_cast<unsigned char>(code)));
  }
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    result.Lines.push_back(line);
  }
  return result;
}

}  // namespace koldrix

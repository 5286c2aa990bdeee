#include "help/help_scheme.h"

namespace koldrix {

namespace {

// Only the low seven bits of (code - offset) are used: a character outside the
// stored range then still gives a 7-bit group instead of spilling into the other.
unsigned StoredGroup(char stored) {
  return (static_cast<unsigned char>(stored) - HelpCharOffset) & 0x7Fu;
}

char StoredChar(unsigned group) {
  return static_cast<char>(static_cast<unsigned char>(group + HelpCharOffset));
}

}  // namespace

std::string UnscrambleLine(std::string_view stored) {
  std::string out;
  const std::size_t pairs = stored.size() / 2;
  out.reserve(pairs);
  for (std::size_t j = 0; j < pairs; ++j) {
    const unsigned low = StoredGroup(stored[2 * j]);
    const unsigned high = StoredGroup(stored[2 * j + 1]);
    const unsigned w = high * 128u + low;
    unsigned c = 0;
    for (unsigned k = 0; k < 8; ++k) {
      if ((w >> HelpBitTable[k]) & 1u) c |= 1u << k;
    }
    out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string ScrambleLine(std::string_view text, HelpNoise& noise) {
  std::string stored;
  stored.reserve(text.size() * 2);
  for (const char ch : text) {
    const unsigned c = static_cast<unsigned char>(ch);
    unsigned w = noise.Next() & 0x3FFFu;
    for (unsigned k = 0; k < 8; ++k) {
      const unsigned bit = 1u << HelpBitTable[k];
      w = ((c >> k) & 1u) ? (w | bit) : (w & ~bit);
    }
    stored.push_back(StoredChar(w & 0x7Fu));
    stored.push_back(StoredChar(w >> 7));
  }
  return stored;
}

}  // namespace koldrix

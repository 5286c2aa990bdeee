#pragma once
// How the help text is kept in the help window's design data. Every text character
// (8-bit, Latin-1) becomes two stored characters: a 14-bit word split into a low and
// a high 7-bit group, each moved up by HelpCharOffset. HelpBitTable names the eight
// bits of the word that carry the character; the other six bits are noise, so the
// stored lines do not look like the text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace koldrix {

inline constexpr uint8_t HelpCharOffset = 41;

// Entry k: the bit of the 14-bit word that carries bit k of the text character.
inline constexpr std::array<uint8_t, 8> HelpBitTable = {11, 3, 8, 0, 13, 6, 1, 9};

// Each entry must name its own bit of the word, or characters would be lost.
constexpr bool HelpBitTableIsSound() {
  unsigned seen = 0;
  for (const uint8_t bit : HelpBitTable) {
    if (bit > 13 || (seen & (1u << bit)) != 0) return false;
    seen |= 1u << bit;
  }
  return true;
}
static_assert(HelpBitTableIsSound());
static_assert(HelpCharOffset + 127 <= 255, "stored characters must stay 8-bit");

// A small fixed-seed generator for the free bits of the words. The same seed gives
// the same stored form, so the generated design data does not change between builds.
class HelpNoise {
 public:
  explicit HelpNoise(uint32_t seed = 0x4B4F4C44u) : state_(seed != 0 ? seed : 1u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

 private:
  uint32_t state_;
};

// One stored line back to its text line: one character per pair of stored
// characters; an odd last stored character is ignored.
std::string UnscrambleLine(std::string_view stored);

// The writing rule: one text line to its stored form (twice as long), the bits that
// carry nothing drawn from `noise`.
std::string ScrambleLine(std::string_view text, HelpNoise& noise);

}  // namespace koldrix

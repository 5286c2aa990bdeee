#pragma once
// The help window's design data: the help text in its stored form, one stored line
// per item of the hidden list. The definition is generated at build time from
// helptext.txt by tools/helpscramble.
#include <span>
#include <string_view>

namespace koldrix {

std::span<const std::string_view> HelpStoredLines();

}  // namespace koldrix

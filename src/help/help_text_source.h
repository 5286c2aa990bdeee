#pragma once
// The clear help text as kept for editing (UTF-8, one text line per file line)
// turned into the 8-bit Latin-1 lines that the help window stores.
#include <string>
#include <string_view>
#include <vector>

namespace koldrix {

struct HelpTextLines {
  std::vector<std::string> Lines;  // Latin-1, without line ends
  std::string Error;               // empty when the text was usable
};

// Lines end at LF; a CR before it is dropped, and a final LF ends the last line
// rather than starting an empty one. Characters beyond Latin-1 and malformed UTF-8
// are refused with the line number in Error.
HelpTextLines HelpTextFromUtf8(std::string_view file);

}  // namespace koldrix

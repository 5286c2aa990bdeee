#include "help/help_text_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace koldrix {
namespace {

struct SourceCase {
  const char* name;
  std::string file;
  std::vector<std::string> lines;
};

TEST(HelpTextSource, SplitsLinesAndConvertsToLatin1) {
  const std::vector<SourceCase> cases = {
      {"nothing", "", {}},
      {"final line end", "a\nb\n", {"a", "b"}},
      {"no final line end", "a\nb", {"a", "b"}},
      {"empty lines kept", "\n\nc\n\n", {"", "", "c", ""}},
      {"CR LF", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"Latin-1 letters", "\xC3\xA9\xC3\xA9n \xC3\xBF\n", {"\xE9\xE9n \xFF"}},
      {"control characters pass", std::string("\t\0x", 3), {std::string("\t\0x", 3)}},
  };
  for (const SourceCase& c : cases) {
    const HelpTextLines text = HelpTextFromUtf8(c.file);
    EXPECT_EQ(text.Error, "") << c.name;
    EXPECT_EQ(text.Lines, c.lines) << c.name;
  }
}

TEST(HelpTextSource, RefusesWhatLatin1CannotHoldWithTheLineNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ok\nprijs \xE2\x82\xAC\n", "line 2: character beyond Latin-1"},
      {"\xE9t\xE9\n", "line 1: malformed UTF-8"},          // Latin-1 bytes, not UTF-8
      {"a\n\nb\xC3", "line 3: malformed UTF-8"},           // cut short
      {"\xC0\xAF", "line 1: malformed UTF-8"},             // overlong
      {"\xC3\x28", "line 1: malformed UTF-8"},             // bad continuation
  };
  for (const auto& [file, error] : cases) {
    EXPECT_EQ(HelpTextFromUtf8(file).Error, error) << file;
  }
}

}  // namespace
}  // namespace koldrix

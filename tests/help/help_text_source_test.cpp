#include "help/help_text_source.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

// The text given may be a view that ends inside a longer buffer: a sequence cut short
// by the view's end is refused, whatever the bytes after it in memory would make of it.
TEST(HelpTextSource, SequenceCutShortByTheViewsEndIsRefused) {
  struct Cut {
    std::string buffer;
    std::size_t viewed;  // bytes of the buffer in the view
  };
  const std::vector<Cut> cuts = {
      {"ok \xC3\xA9", 4},            // two-byte sequence, one byte in view
      {"\xE2\x82\xAC", 2},          // three-byte, two in view
      {"\xE2\x82\xAC", 1},
      {"a\n\xF0\x9F\x98\x80", 5},  // four-byte, three in view
  };
  for (const Cut& cut : cuts) {
    const std::string_view view(cut.buffer.data(), cut.viewed);
    EXPECT_EQ(HelpTextFromUtf8(view).Error, cut.buffer.find('\n') == std::string::npos ? "line 1: malformed UTF-8"
                                                                                      : "line 2: malformed UTF-8")
        << cut.buffer << " cut after " << cut.viewed;
  }
}

}  // namespace
}  // namespace koldrix

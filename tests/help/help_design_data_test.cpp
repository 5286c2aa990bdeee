/*
 * Checks the stored help lines against the editable help text file named by KOLDRIX_HELP_TEXT: the
 * file is read as raw bytes and split by HelpTextFromUtf8, and each stored line must be twice as
 * long as its clear line and unscramble to exactly that line.
 */
#include "help/help_design_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "help/help_scheme.h"
#include "help/help_text_source.h"

namespace koldrix {
namespace {

TEST(HelpDesignData, UnscramblesToExactlyTheEditedHelpText) {
  std::ifstream in(KOLDRIX_HELP_TEXT, std::ios::binary);
  ASSERT_TRUE(in) << KOLDRIX_HELP_TEXT;
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const HelpTextLines text = HelpTextFromUtf8(file);
  ASSERT_EQ(text.Error, "");
  ASSERT_FALSE(text.Lines.empty());

  const auto stored = HelpStoredLines();
  ASSERT_EQ(stored.size(), text.Lines.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].size(), 2 * text.Lines[i].size()) << "line " << i + 1;
    EXPECT_EQ(UnscrambleLine(stored[i]), text.Lines[i]) << "line " << i + 1;
  }
}

}  // namespace
}  // namespace koldrix

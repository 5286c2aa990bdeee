/*
 * Tests the help window's first-activation unscrambling. A fake window port holds the list items
 * and memo text, and the fixture fills it with lines scrambled by ScrambleLine. FormActivate must
 * then replace each item with its plain text and write the memo once, as every line followed by CR
 * LF. HelpPending goes from 1 to 0 on that first call, and later activations change nothing.
 */
#include "help/help_unscrambling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_scheme.h"

namespace koldrix {
namespace {

// Stands in for the real window: the items are a plain vector, and the memo keeps only its last
// text.
class FakeHelpWindow final : public HelpWindowPort {
 public:
  std::vector<std::string> Items;
  std::string Memo;
  // Counts SetMemoText calls, so the tests can tell one write from several.
  int MemoWrites = 0;

  int LineCount() const override { return static_cast<int>(Items.size()); }
  // at() throws on a bad index, so a read past the list fails the test.
  std::string LineAt(int index) const override { return Items.at(index); }
  void ReplaceLine(int index, std::string_view text) override { Items.at(index) = text; }
  void SetMemoText(std::string_view text) override {
    Memo = text;
    ++MemoWrites;
  }
};

class HelpUnscramblingTest : public ::testing::Test {
 protected:
  void Store(const std::vector<std::string>& lines) {
    // One HelpNoise is carried through all the lines in list order.
    HelpNoise noise;
    for (const std::string& line : lines) window.Items.push_back(ScrambleLine(line, noise));
  }

  FakeHelpWindow window;
  HelpUnscrambling help;
};

TEST_F(HelpUnscramblingTest, FirstActivationReplacesTheItemsAndFillsTheMemo) {
  Store({"het spel", "", "veel plezier!"});
  EXPECT_EQ(help.HelpPending, 1);

  help.FormActivate(window);

  EXPECT_EQ(help.HelpPending, 0);
  EXPECT_EQ(window.Items, (std::vector<std::string>{"het spel", "", "veel plezier!"}));
  // An empty line still adds its own CR LF.
  EXPECT_EQ(window.Memo, "het spel\r\n\r\nveel plezier!\r\n");
}

TEST_F(HelpUnscramblingTest, LaterActivationsLeaveEverythingAlone) {
  Store({"een"});
  help.FormActivate(window);
  window.Items = {"anders"};
  window.Memo = "eigen tekst";

  help.FormActivate(window);
  help.FormActivate(window);

  EXPECT_EQ(window.Items, std::vector<std::string>{"anders"});
  EXPECT_EQ(window.Memo, "eigen tekst");
  EXPECT_EQ(window.MemoWrites, 1);
}

TEST_F(HelpUnscramblingTest, AnOddStoredLineLosesItsLastCharacter) {
  Store({"ab"});
  // Dropping one character leaves the stored line with an odd length. The added "x" is a
  // one-character line, which decodes to empty.
  window.Items[0].pop_back();
  window.Items.push_back("x");

  help.FormActivate(window);

  EXPECT_EQ(window.Items, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(window.Memo, "a\r\n\r\n");
}

TEST_F(HelpUnscramblingTest, AnEmptyListGivesAnEmptyMemo) {
  help.FormActivate(window);
  EXPECT_EQ(window.Memo, "");
  EXPECT_EQ(window.MemoWrites, 1);
}

}  // namespace
}  // namespace koldrix

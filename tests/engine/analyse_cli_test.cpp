#include <gtest/gtest.h>

#include <sstream>

#include "analyse_cli.h"
#include "platform/message_text.h"

namespace koldrix {
namespace {

struct CliRun {
  int code;
  std::string out, err;
};

CliRun Analyse(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunAnalyse(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(AnalyseCli, PrintsTheSixLines) {
  const CliRun r = Analyse({"--strategy", "3", "--ticks", "1", "-"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "column 5\n"
            "heuristic 10006 10008 10010 10014 10014 10014 10010 10008 10006\n"
            "replies 0 0 0 0 0 0 0 0 0\n"
            "labels ||||||||\n"
            "nodes 0\n"
            "depth 5\n");
  EXPECT_EQ(r.err, "");
}

TEST(AnalyseCli, AnalysisFillsRepliesAndLabels) {
  // The computer (4 and 5 at the bottom) makes an open three; every reply loses at once.
  const CliRun r = Analyse({"--level=3", "--analysis", "4455"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("replies 20 20 20 20 20 20 20 20 20\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("labels V1|V1|V1|V1|V1|V1|V1|V1|V1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("depth 7\n"), std::string::npos);
}

TEST(AnalyseCli, SearchLabelsFollowTheProvedOnes) {
  // The search's "V4" after a reply in column 6 is not forced; the game shows " ==".
  const CliRun r = Analyse({"--level", "4", "--strategy", "1", "--analysis", "--search-labels", "9318373542"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("replies 17 10 10 10 10 17 17 10 17\n"
                       "labels V4| ==| ==| ==| ==| ==|V4| ==|V4\n"
                       "search-labels V4| ==| ==| ==| ==|V4|V4| ==|V4\n"
                       "nodes "),
            std::string::npos)
      << r.out;
  // Without the option the seventh line is not there; without the analysis both are empty.
  EXPECT_EQ(Analyse({"--level", "4", "--analysis", "9318373542"}).out.find("search-labels"), std::string::npos);
  EXPECT_NE(Analyse({"--search-labels", "9318373542"}).out.find("labels ||||||||\nsearch-labels ||||||||\n"), std::string::npos);
}

TEST(AnalyseCli, HelpDescribesTheTool) {
  const CliRun r = Analyse({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.rfind("usage: koldrix-analyse", 0), 0u);
  EXPECT_NE(r.out.find("--bench"), std::string::npos);
  EXPECT_NE(r.out.find("--search-labels"), std::string::npos);
}

// Every error is one short line of printable UTF-8, whatever the arguments hold.
void ExpectOneCleanLine(const std::string& err, const std::string& shown) {
  ASSERT_FALSE(err.empty()) << shown;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << shown;  // exactly one line
  EXPECT_LT(err.size(), 300u) << shown;
  for (size_t i = 0; i + 1 < err.size(); ++i) {
    const auto byte = static_cast<unsigned char>(err[i]);
    EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << shown << " byte " << i;
    if (byte >= 0x80) {
      const size_t length = Utf8CharacterLength(err, i);
      ASSERT_GT(length, 0u) << shown << " byte " << i;
      i += length - 1;
    }
  }
}

TEST(AnalyseCli, RejectsBadInputWithOneLineAndExitTwo) {
  const std::string huge(131072, '7');
  const std::vector<std::vector<std::string>> cases{
      {},                                  // no moves
      {"12a"},                             // not a column
      {"0"},                               // column 0
      {""},                                // empty, not "-"
      {"11111111"},                        // eighth disc in column 1
      {"1213141"},                         // the computer... the first mover already has four
      {"1212121"},                         // four in a column
      {"--level", "0", "-"},               // level out of range
      {"--level", "9", "-"},
      {"--level", "x", "-"},
      {"--level"},                         // missing value
      {"--strategy", "8", "-"},
      {"--strategy", "-1", "-"},
      {"--ticks", "4294967296", "-"},      // beyond 32 bits
      {"--ticks", "-1", "-"},
      {"--frobnicate", "-"},               // unknown option
      {"1", "2"},                          // two move lists
      {"113112112122322323343345447445465755655766766869778789989889899"},  // full board
      {"--bench", "5"},                    // the bench brings its own positions
      {"--bench", "--strategy", "1"},
      {"--bogus\nsecond line"},            // control characters in an option
      {"--level", "\x1b[31mred\r"},
      {"12\xff\xfe"},                       // bytes that are no UTF-8
      {"--\xc3"},
      {"--" + huge},                        // a huge argument
      {huge},
      {"1", huge + "\n"},
      {"--bench", "--search-labels"},      // the bench prints no labels
      {"--search-labels=1", "-"},          // a switch takes no value
  };
  for (const auto& args : cases) {
    const CliRun r = Analyse(args);
    std::string shown;
    for (const auto& a : args) shown += "[" + a.substr(0, 80) + "]";
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    ExpectOneCleanLine(r.err, shown);
  }
}

TEST(AnalyseCli, ErrorsNameWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::string huge(131072, '2');
  for (const Case& c : {
           Case{{"--bogus\nx"}, "koldrix-analyse: unknown option '--bogus\\nx' (see koldrix-analyse --help)\n"},
           Case{{"--level", "\xff"}, "koldrix-analyse: --level must be a whole number from 1 to 8, not '\\xFF'\n"},
           Case{{"11111111" + huge}, "koldrix-analyse: move 8 goes into full column 1\n"},
           Case{{"1", huge},
                "koldrix-analyse: more than one list of moves: '1' and '" + huge.substr(0, kShownCharacters) +
                    "'... (131072 bytes)\n"},
       }) {
    EXPECT_EQ(Analyse(c.args).err, c.err);
  }
}

TEST(AnalyseCli, DoubleDashEndsTheOptions) {
  const CliRun plain = Analyse({"--level", "3", "44"});
  const CliRun ended = Analyse({"--level", "3", "--", "44"});
  EXPECT_EQ(ended.code, 0) << ended.err;
  EXPECT_EQ(ended.out, plain.out);
  EXPECT_EQ(Analyse({"--", "--level"}).err, "koldrix-analyse: move 1 is not a column 1..9: '-'\n");
}

}  // namespace
}  // namespace koldrix

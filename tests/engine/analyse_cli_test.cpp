#include <gtest/gtest.h>

#include <sstream>

#include "analyse_cli.h"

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

TEST(AnalyseCli, RejectsBadInputWithOneLineAndExitTwo) {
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
      {"111222333444555666777888999111222333444555666777888999123456789"},  // full board
      {"--bench", "5"},                    // the bench brings its own positions
      {"--bench", "--strategy", "1"},
      {"--bench", "--search-labels"},      // the bench prints no labels
      {"--search-labels=1", "-"},          // a switch takes no value
  };
  for (const auto& args : cases) {
    const CliRun r = Analyse(args);
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    ASSERT_FALSE(r.err.empty()) << shown;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown;  // exactly one line
  }
}

}  // namespace
}  // namespace koldrix

#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"

namespace koldrix {
namespace {

TEST(CommandLine, HelpAndVersionPrintAndExit) {
  std::ostringstream help, version;
  EXPECT_EQ(HandleInfoOptions({"--help"}, help), 0);
  EXPECT_EQ(help.str().rfind("usage: koldrix", 0), 0u);
  EXPECT_NE(help.str().find("dropwell.hof"), std::string::npos);
  EXPECT_EQ(HandleInfoOptions({"--version"}, version), 0);
  EXPECT_EQ(version.str(), "KOLDRIX 4.0N (koldrix 4.0.0)\n");
}

TEST(CommandLine, AnythingElseStartsTheGame) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"-platform", "offscreen"}, {"--helpme"}, {"x"}}) {
    std::ostringstream out;
    EXPECT_FALSE(HandleInfoOptions(args, out).has_value());
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace koldrix

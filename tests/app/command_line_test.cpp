/*
 * Checks ReadCommandLine, which reads the argument list, writes any text to the two streams it is
 * given and returns whether to start the game, with which exit code and whether --data-home was
 * asked for. Help and version print to the first stream and end with code 0. The game's own
 * options start it with nothing printed. Every other argument is refused with a single line on the
 * error stream and code 2.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"

namespace koldrix {
namespace {

// Keeps what each stream received apart, so a test can tell that nothing went to the wrong one.
struct Reading {
  CommandLine line;
  std::string out, err;
};

Reading ReadArguments(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const CommandLine line = ReadCommandLine(args, out, err);
  return {line, out.str(), err.str()};
}

TEST(CommandLine, HelpAndVersionPrintAndExit) {
  const Reading help = ReadArguments({"--help"});
  EXPECT_FALSE(help.line.start);
  EXPECT_EQ(help.line.exit_code, 0);
  // rfind at position 0 only matches at the start: the help text must begin with the usage line.
  EXPECT_EQ(help.out.rfind("usage: koldrix", 0), 0u);
  EXPECT_NE(help.out.find("dropwell.hof"), std::string::npos);
  EXPECT_NE(help.out.find("--data-home"), std::string::npos);
  // --data-home before --version does not stop the version from being printed.
  const Reading version = ReadArguments({"--data-home", "--version"});
  EXPECT_FALSE(version.line.start);
  EXPECT_EQ(version.line.exit_code, 0);
  EXPECT_EQ(version.out, "KOLDRIX 4.0N (koldrix 4.0.0)\n");
}

TEST(CommandLine, StartsTheGameWithNothingOrItsOwnOptions) {
  struct Case {
    std::vector<std::string> args;
    bool data_home;
  };
  for (const Case& c : {Case{{}, false},
                        Case{{"--data-home"}, true},
                        Case{{"-session", "1a2b3c_4d"}, false},  // a session manager's restart
                        Case{{"--data-home", "-session", "x"}, true}}) {
    const Reading r = ReadArguments(c.args);
    EXPECT_TRUE(r.line.start);
    EXPECT_EQ(r.line.data_home, c.data_home);
    EXPECT_EQ(r.out + r.err, "");
  }
}

TEST(CommandLine, AnythingElseIsRefusedInOneLineWithExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  for (const Case& c : {
           Case{{"--bogus"}, "koldrix: unknown option '--bogus' (see koldrix --help)\n"},
           Case{{"--data-home", "--helpme"}, "koldrix: unknown option '--helpme' (see koldrix --help)\n"},
           Case{{"-platform", "offscreen"}, "koldrix: unknown option '-platform' (see koldrix --help)\n"},
           Case{{"-session"}, "koldrix: unknown option '-session' (see koldrix --help)\n"},
           Case{{"--bad\nline\x1b"}, "koldrix: unknown option '--bad\\nline\\x1B' (see koldrix --help)\n"},
           Case{{"game.hof"}, "koldrix: the game takes no arguments, not 'game.hof' (see koldrix --help)\n"},
           Case{{"--bogus", "--help"}, "koldrix: unknown option '--bogus' (see koldrix --help)\n"},
       }) {
    const Reading r = ReadArguments(c.args);
    EXPECT_FALSE(r.line.start);
    EXPECT_EQ(r.line.exit_code, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace koldrix

#pragma once
// The game's command line. It takes no arguments of its own to play: --help and
// --version print and exit, and --data-home asks for the start in the user's data
// folder, which the desktop menu's entry uses (a desktop entry cannot name
// $XDG_DATA_HOME itself). Anything else is refused with one line and exit code 2.
#include <iosfwd>
#include <string>
#include <vector>

namespace koldrix {

inline constexpr int kBadCommandLine = 2;

struct CommandLine {
  bool start = true;       // false: the program ends at once with exit_code
  int exit_code = 0;
  bool data_home = false;  // --data-home
};

// Reads the arguments (without the program name); prints help and version to
// `out`, and a refusal to `err` as one line naming the argument.
CommandLine ReadCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace koldrix

#pragma once
// The game reads no command line, with the two conventional exceptions that open no
// window: --help and --version print and exit.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace koldrix {

// Returns the exit code when the arguments (without the program name) ask for help
// or the version, which is then printed; nothing when the game is to start.
std::optional<int> HandleInfoOptions(const std::vector<std::string>& args, std::ostream& out);

}  // namespace koldrix

#pragma once
// koldrix-analyse: the engine's verdict on a position, from the command line.
#include <iosfwd>
#include <string>
#include <vector>

namespace koldrix {

// Runs the tool on its arguments (without the program name); returns the exit code.
int RunAnalyse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace koldrix

// The program koldrix: reads its few options, makes sure there is a display to show
// the game on, moves to the data folder when asked to (--data-home), then plays.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_home.h"
#include "app/run_game.h"
#include "platform/display_probe.h"

namespace {

constexpr int kNoDisplay = 1;

}  // namespace

int main(int argc, char** argv) {
  const koldrix::CommandLine line =
      koldrix::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (!line.start) return line.exit_code;
  if (const std::string problem = koldrix::UnreachableDisplay(); !problem.empty()) {
    std::cerr << "koldrix: " << problem << '\n';
    return kNoDisplay;
  }
  if (line.data_home) koldrix::EnterDataHome(std::cerr);
  return koldrix::RunGame(argv[0]);
}

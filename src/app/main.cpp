// The program koldrix: --help and --version print and exit; anything else starts the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_game.h"

int main(int argc, char** argv) {
  if (const auto code = koldrix::HandleInfoOptions(std::vector<std::string>(argv + 1, argv + argc), std::cout)) return *code;
  return koldrix::RunGame(argv[0]);
}

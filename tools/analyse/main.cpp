/*
 * Hands the arguments after the program name to RunAnalyse and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "analyse_cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return koldrix::RunAnalyse(args, std::cout, std::cerr);
}

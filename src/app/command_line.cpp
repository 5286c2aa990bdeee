#include "app/command_line.h"

#include <ostream>

namespace koldrix {

std::optional<int> HandleInfoOptions(const std::vector<std::string>& args, std::ostream& out) {
  for (const std::string& arg : args) {
    if (arg == "--version") {
      out << "KOLDRIX 4.0N (koldrix " KOLDRIX_VERSION ")\n";
      return 0;
    }
    if (arg == "--help") {
      out << "usage: koldrix [--help | --version]\n"
             "\n"
             "KOLDRIX 4.0N: four in a row against the computer, on a board of 9 columns\n"
             "and 7 rows. Choose level, strategy and who begins, press \"start\", then drop\n"
             "your discs with the mouse or the digit keys 1 to 9. All texts are Dutch;\n"
             "\"info\" in the game explains the rest.\n"
             "\n"
             "The hall of fame is kept in dropwell.hof in the directory that is current\n"
             "when the game starts.\n"
             "\n"
             "  --help       show this text and exit\n"
             "  --version    show the version and exit\n"
             "\n"
             "See also koldrix(6) and koldrix-analyse(6).\n";
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace koldrix

/*
 * Turns the program's arguments into a CommandLine. --help and --version print to `out` and end
 * the program with code 0, --data-home sets a flag, and a -session pair is skipped. Any other
 * argument is refused with one line on `err` and kBadCommandLine. The first argument that ends the
 * program decides the result, and the ones after it are never read.
 */
#include "app/command_line.h"

#include <ostream>
#include <string_view>

#include "platform/message_text.h"

namespace koldrix {

namespace {

constexpr const char* kHelp =
    "usage: koldrix [--data-home]\n"
    "       koldrix --help | --version\n"
    "\n"
    "KOLDRIX 4.0N: four in a row against the computer, on a board of 9 columns\n"
    "and 7 rows. Choose level, strategy and who begins, press \"start\", then drop\n"
    "your discs with the mouse or the digit keys 1 to 9. All texts are Dutch;\n"
    "\"info\" in the game explains the rest.\n"
    "\n"
    "The hall of fame is kept in dropwell.hof in the directory that is current\n"
    "when the game starts.\n"
    "\n"
    "  --data-home  start in $XDG_DATA_HOME/koldrix (~/.local/share/koldrix by\n"
    "               default), made if missing, so that the hall of fame is kept\n"
    "               there; a ~/dropwell.hof of earlier starts is moved there when\n"
    "               the folder has none. The desktop menu starts the game so.\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "See also koldrix(6) and koldrix-analyse(6).\n";

// Ends the program with kBadCommandLine and no data-home start, after one line naming what was
// refused.
CommandLine Refuse(std::ostream& err, const std::string& what) {
  err << "koldrix: " << what << " (see koldrix --help)\n";
  return CommandLine{false, kBadCommandLine, false};
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      out << kHelp;
      return CommandLine{false, 0, false};
    }
    if (arg == "--version") {
      out << "KOLDRIX 4.0N (koldrix " KOLDRIX_VERSION ")\n";
      return CommandLine{false, 0, false};
    }
    if (arg == "--data-home") {
      line.data_home = true;
    } else if (arg == "-session" && i + 1 < args.size()) {
      // A session manager restarts the programs of a saved session with the
      // toolkit's -session ID; the game starts afresh, as it always has.
      ++i;
    } else if (arg.starts_with("-") && arg != "-") {
      // A "-session" with no ID after it lands here as an unknown option. A lone "-" skips this
      // branch and is refused below as an argument.
      return Refuse(err, "unknown option " + QuotedForMessage(arg));
    } else {
      return Refuse(err, "the game takes no arguments, not " + QuotedForMessage(arg));
    }
  }
  // With no arguments, the defaults apply: start, exit code 0, no data home.
  return line;
}

}  // namespace koldrix

/*
 * Parses the koldrix-analyse command line, then prints the help text, runs the bench, or turns a
 * move list into a position and prints one search's report. ParseOptions reads the arguments once,
 * fills an Options record and returns the first error as text. RunAnalyse writes any such error to
 * err and stops with exit code 2. Otherwise it takes one of the three paths, in that order of
 * precedence.
 */
#include "analyse_cli.h"

#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "bench_run.h"
#include "engine/analysis_label.h"
#include "engine/engine.h"
#include "platform/message_text.h"

namespace koldrix {
namespace {

// The exit code for a rejected argument or move list, as the help text promises.
constexpr int kBadInput = 2;

constexpr const char* kHelp =
    "usage: koldrix-analyse [--level L] [--strategy S] [--analysis] [--search-labels] [--ticks T] MOVES\n"
    "       koldrix-analyse --bench [--level L] [--analysis]\n"
    "\n"
    "The KOLDRIX engine's verdict on a four-in-a-row position (9 columns, 7 rows),\n"
    "with the computer to move.\n"
    "\n"
    "  MOVES          the columns of the moves so far, oldest first, as digits 1..9,\n"
    "                 or - for an empty board; the last move is the player's\n"
    "  --level L      look-ahead level 1..8 (default 2): L*2+1 moves ahead\n"
    "  --strategy S   play strategy 0..7 (default 0)\n"
    "  --analysis     also value each of the player's replies; the labels line shows\n"
    "                 them as the game does, every W and V proved first\n"
    "  --search-labels\n"
    "                 also print the labels of the search's own values, unproved,\n"
    "                 on a search-labels line after the labels line\n"
    "  --ticks T      tick count for choosing among equal columns (default 0)\n"
    "  --bench        search the built-in bench positions (level 8 by default)\n"
    "  --help         show this text\n"
    "  --             ends the options: what follows is the list of moves\n"
    "\n"
    "Output: six lines - column, heuristic (nine scores), replies (nine values),\n"
    "labels (nine texts), nodes, depth; with --search-labels a seventh, search-labels,\n"
    "after labels. Bad input: one line on stderr, naming the first wrong move of\n"
    "MOVES by its place, and exit code 2.\n";

// Accepts only an unsigned decimal that fills the whole text and is at most max. With max 8, "3"
// gives 3, while "3x", "", "-1" and "9" give nothing.
std::optional<unsigned long> ParseNumber(std::string_view text, unsigned long max) {
  unsigned long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value > max) return std::nullopt;
  return value;
}

// The *_given flags tell a default apart from an explicit value. --bench needs them to refuse
// strategy and ticks and to raise the default level to 8. An unset moves means no positional
// argument came.
struct Options {
  unsigned long level = 2;
  unsigned long strategy = 0;
  unsigned long ticks = 0;
  bool analysis = false;
  bool search_labels = false;
  bool bench = false;
  bool help = false;
  bool level_given = false, strategy_given = false, ticks_given = false;
  std::optional<std::string> moves;
};

// Returns an error text, empty on success. Arguments appear in it quoted and cut
// (QuotedForMessage), so that it stays one line.
std::string ParseOptions(const std::vector<std::string>& args, Options& options) {
  // Once "--" has been seen, every later argument counts as moves, even one that starts with a
  // dash.
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg, inline_value;
    bool has_inline = false;
    if (options_ended) {
      // A blank name matches no option, so the argument falls through to the moves branches.
      name = {};
    } else if (arg == "--") {
      options_ended = true;
      continue;
    } else if (arg.starts_with("--")) {
      // "--level=3" splits into the name "--level" and the inline value "3". A flag that gets a
      // value this way, such as "--help=x", matches none of its own branches and is refused as an
      // unknown option.
      if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        inline_value = arg.substr(eq + 1);
        has_inline = true;
      }
    }
    // Uses the inline value if there is one; otherwise it takes the next argument by advancing i,
    // so "--level 3" uses up both entries. At the end of the list there is no value.
    auto value_of = [&]() -> std::optional<std::string_view> {
      if (has_inline) return inline_value;
      if (i + 1 >= args.size()) return std::nullopt;
      return std::string_view(args[++i]);
    };
    if (name == "--help" && !has_inline) {
      options.help = true;
    } else if (name == "--analysis" && !has_inline) {
      options.analysis = true;
    } else if (name == "--search-labels" && !has_inline) {
      options.search_labels = true;
    } else if (name == "--bench" && !has_inline) {
      options.bench = true;
    } else if (name == "--level" || name == "--strategy" || name == "--ticks") {
      const auto text = value_of();
      if (!text) return std::string(name) + " needs a value";
      // Ranges are level 1..8, strategy 0..7 and ticks 0..4294967295. This keeps the later casts
      // to uint8_t and uint32_t from cutting a value.
      const unsigned long max = name == "--level" ? 8 : name == "--strategy" ? 7 : 0xFFFFFFFFul;
      const unsigned long min = name == "--level" ? 1 : 0;
      const auto value = ParseNumber(*text, max);
      if (!value || *value < min) {
        return std::string(name) + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
               ", not " + QuotedForMessage(*text);
      }
      (name == "--level" ? options.level : name == "--strategy" ? options.strategy : options.ticks) = *value;
      (name == "--level" ? options.level_given : name == "--strategy" ? options.strategy_given : options.ticks_given) = true;
    } else if (!options_ended && arg.size() > 1 && arg.starts_with("-")) {
      // A lone "-" is not taken as an option: it falls through and becomes the move list for an
      // empty board.
      return "unknown option " + QuotedForMessage(arg) + " (see koldrix-analyse --help)";
    } else if (options.moves) {
      // A second positional argument is an error; it does not replace the first.
      return "more than one list of moves: " + QuotedForMessage(*options.moves) + " and " + QuotedForMessage(arg);
    } else {
      options.moves = std::string(arg);
    }
  }
  // Help wins over the checks below, so "--help --bench 12" still prints help. Errors found inside
  // the loop still come first.
  if (options.help) return {};
  if (options.bench) {
    if (options.moves) return "--bench searches its own positions: no moves, please";
    if (options.strategy_given || options.ticks_given || options.search_labels) {
      return "--bench takes only --level and --analysis";
    }
    // Only the bench raises the default level, to 8; an explicit --level is kept.
    if (!options.level_given) options.level = 8;
    return {};
  }
  if (!options.moves) return "no moves given (the columns played so far, or - for an empty board)";
  return {};
}

// Prints indexes 1..9, one per column, so values must hold at least ten entries; index 0 is never
// printed. The cast makes small integer entries print as numbers rather than as characters.
template <typename T>
void PrintRow(std::ostream& out, const char* title, const T& values) {
  out << title;
  for (int c = 1; c <= 9; ++c) out << ' ' << static_cast<unsigned>(values[c]);
  out << '\n';
}

// One space follows the title; the nine label texts after it are joined by "|" with no spaces, so
// a label text holding a space or "|" would blur the columns.
void PrintLabels(std::ostream& out, const char* title, const std::array<uint8_t, 10>& values) {
  out << title << ' ';
  for (int c = 1; c <= 9; ++c) out << (c > 1 ? "|" : "") << AnalysisLabelFor(values[c]).Text();
  out << '\n';
}

}  // namespace

// Option errors and move-list errors share the prefix "koldrix-analyse: " and exit code 2, and
// they go only to err.
int RunAnalyse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  if (std::string error = ParseOptions(args, options); !error.empty()) {
    err << "koldrix-analyse: " << error << '\n';
    return kBadInput;
  }

  if (options.help) {
    out << kHelp;
    return 0;
  }
  if (options.bench) {
    PrintBench(RunBench(static_cast<int>(options.level), options.analysis), out);
    return 0;
  }

  Position position;
  // FromMoves returns an empty text on success; otherwise its text is printed as it stands, after
  // the tool's prefix.
  if (std::string error = Position::FromMoves(*options.moves, position); !error.empty()) {
    err << "koldrix-analyse: " << error << '\n';
    return kBadInput;
  }
  const SearchSettings settings{static_cast<uint8_t>(options.level), static_cast<uint8_t>(options.strategy),
                                options.analysis};
  // The --ticks value becomes the clock the engine reads; it is at most 0xFFFFFFFF, so the cast
  // keeps it whole.
  FixedTickClock clock(static_cast<uint32_t>(options.ticks));
  auto engine = std::make_unique<Engine>(clock);
  const SearchReport report = engine->Search(position, settings);

  // The lines come in the order the help text lists, with search-labels only when asked for.
  // labels reads Shown, while search-labels reads the search's own Replies values.
  out << "column " << static_cast<unsigned>(report.Column) << '\n';
  PrintRow(out, "heuristic", report.Heuristic);
  PrintRow(out, "replies", report.Replies);
  PrintLabels(out, "labels", report.Shown);
  if (options.search_labels) PrintLabels(out, "search-labels", report.Replies);
  out << "nodes " << report.Nodes << '\n';
  out << "depth " << static_cast<unsigned>(report.Depth) << '\n';
  return 0;
}

}  // namespace koldrix

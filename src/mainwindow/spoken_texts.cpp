/*
 * Turns the board's cells, the analysis labels and the message line into Dutch phrases for speech.
 * ReadLabel splits a label into words and sorts it as win, loss, no result, blank or other;
 * SpokenAnalysis phrases one label, and SpokenReadout groups all labels by verdict into one line.
 * Message texts are split the same way, with words of dots dropped.
 */
#include "mainwindow/spoken_texts.h"

#include <charconv>
#include <map>
#include <utility>
#include <vector>

namespace koldrix {

namespace {

std::string Number(int value) { return std::to_string(value); }

bool AllDots(std::string_view word) { return word.find_first_not_of('.') == std::string_view::npos; }

// Splits on spaces only and drops empty words: "  a  b " gives "a" and "b"; other whitespace stays
// inside a word.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // find gives npos after the last word, which min turns into the text's end.
    const size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// The number after the label's letter, or 0 when there is none.
int LabelNumber(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A failed parse or leftover characters give 0; callers accept only values above 0, so a
  // negative number is rejected too.
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

// What an analysis label says: a win or a loss in so many moves, no result, nothing
// (a blank label), or a text of another kind, read as it stands.
struct LabelReading {
  enum class Kind : uint8_t { Win, Loss, NoResult, Blank, Other } kind = Kind::Blank;
  int moves = 0;
  std::string other;
};

LabelReading ReadLabel(std::string_view shown) {
  const std::vector<std::string_view> words = Words(shown);
  if (words.empty()) return {};
  // Leading spaces are dropped by Words, so " ==" also reads as no result.
  if (words.size() == 1 && words[0] == "==") return {LabelReading::Kind::NoResult, 0, {}};
  if (words.size() == 1 && words[0].size() >= 2) {
    const int moves = LabelNumber(words[0].substr(1));
    // "W3" is a win in 3; "W0", "Wx" or a word with another first letter falls through to Other.
    if (moves > 0 && words[0][0] == 'W') return {LabelReading::Kind::Win, moves, {}};
    if (moves > 0 && words[0][0] == 'V') return {LabelReading::Kind::Loss, moves, {}};
  }
  const bool word = words.size() == 1 && words[0].size() >= 2;
  // Any other single word of two or more characters is read as it stands; a one-character word or
  // several words read "leeg".
  return {LabelReading::Kind::Other, 0, word ? std::string(words[0]) : std::string("leeg")};
}

// "kolom 4" or "kolom 1, 2, 3".
std::string ColumnList(const std::vector<int>& columns) {
  std::string text = "kolom ";
  for (size_t i = 0; i < columns.size(); ++i) text += (i > 0 ? ", " : "") + Number(columns[i]);
  return text;
}

}  // namespace

std::string SpokenCellContent(CellPicture shown) {
  // A value that is none of the five states falls through to the marker check, and anything else
  // reads "leeg".
  switch (static_cast<CellState>(shown)) {
    case CellState::Computer:
      return "rood";
    case CellState::Player:
      return "blauw";
    case CellState::ComputerInLine:
      return "rood, vier op een rij";
    case CellState::PlayerInLine:
      return "blauw, vier op een rij";
    case CellState::Empty:
      return "leeg";
  }
  return shown == CellPicture::Marker ? "markering" : "leeg";
}

std::string SpokenPlace(int column, int row) { return "kolom " + Number(column) + ", rij " + Number(row); }

std::string SpokenCell(int column, int row, CellPicture shown) {
  return SpokenPlace(column, row) + ": " + SpokenCellContent(shown);
}

std::string SpokenAnalysis(int column, std::string_view shown) {
  const LabelReading reading = ReadLabel(shown);
  std::string meaning;
  switch (reading.kind) {
    case LabelReading::Kind::Win:
      // Only wins tell one "zet" from several "zetten"; losses give the bare number.
      meaning = "winst in " + Number(reading.moves) + (reading.moves == 1 ? " zet" : " zetten");
      break;
    case LabelReading::Kind::Loss:
      meaning = "verlies in " + Number(reading.moves);
      break;
    case LabelReading::Kind::NoResult:
      meaning = "geen uitslag";
      break;
    case LabelReading::Kind::Blank:
      meaning = "leeg";
      break;
    case LabelReading::Kind::Other:
      meaning = reading.other;
      break;
  }
  return "kolom " + Number(column) + ": " + meaning;
}

std::string SpokenReadout(const std::vector<std::string>& shown) {
  // The verdicts in the order they are read: wins, then losses, each the fewest
  // moves first; then the columns without a result; other texts last.
  std::map<std::pair<int, int>, std::vector<int>> groups;  // (order, moves) -> columns
  std::vector<int> noResult;
  std::vector<std::string> others;
  int blank = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    // Labels are numbered from column 1, so index 0 is column 1.
    const int column = static_cast<int>(i) + 1;
    const LabelReading reading = ReadLabel(shown[i]);
    switch (reading.kind) {
      // The key (0 or 1, moves) puts wins before losses, each by fewest moves: V1 in columns 1 and
      // 2 with W2 in column 4 gives "winst in 2 in kolom 4; verlies in 1 in kolom 1, 2".
      case LabelReading::Kind::Win: groups[{0, reading.moves}].push_back(column); break;
      case LabelReading::Kind::Loss: groups[{1, reading.moves}].push_back(column); break;
      case LabelReading::Kind::NoResult: noResult.push_back(column); break;
      case LabelReading::Kind::Blank: ++blank; break;
      // Other texts are phrased at once, each with its column.
      case LabelReading::Kind::Other: others.push_back(SpokenAnalysis(column, shown[i])); break;
    }
  }
  std::vector<std::string> parts;
  for (const auto& [key, columns] : groups) {
    parts.push_back((key.first == 0 ? "winst in " : "verlies in ") + Number(key.second) + " in " + ColumnList(columns));
  }
  if (!noResult.empty()) {
    // "rest" only where it tells every other column.
    if (parts.empty() && others.empty() && blank == 0) {
      // Every label has no result, so nothing else is said.
      parts.push_back("geen uitslag");
    } else if (others.empty() && blank == 0) {
      parts.push_back("rest geen uitslag");
    } else {
      // With blanks or other texts present, "rest" would claim too much, so the columns are
      // listed.
      parts.push_back("geen uitslag in " + ColumnList(noResult));
    }
  }
  parts.insert(parts.end(), others.begin(), others.end());
  // When every label is blank, or there are none, the line is empty.
  if (parts.empty()) return {};
  std::string text = "analyse: ";
  for (size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? "; " : "") + parts[i];
  return text;
}

std::string SpokenMessage(std::string_view shown) {
  std::string spoken;
  for (std::string_view word : Words(shown)) {
    // Dots that frame the message, such as "...", are left out.
    if (AllDots(word)) continue;
    // "gewonnen !" is one exclamation.
    if (!spoken.empty() && word != "!") spoken += ' ';
    spoken += word;
  }
  return spoken;
}

}  // namespace koldrix

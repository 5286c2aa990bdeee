#include "mainwindow/spoken_texts.h"

#include <charconv>
#include <vector>

namespace koldrix {

namespace {

std::string Number(int value) { return std::to_string(value); }

bool AllDots(std::string_view word) { return word.find_first_not_of('.') == std::string_view::npos; }

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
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
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace

std::string SpokenCellContent(CellPicture shown) {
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
  std::string meaning = "leeg";
  const std::vector<std::string_view> words = Words(shown);
  if (words.size() == 1 && words[0] == "==") {
    meaning = "geen uitslag";
  } else if (words.size() == 1 && words[0].size() >= 2) {
    const int moves = LabelNumber(words[0].substr(1));
    if (moves > 0 && words[0][0] == 'W') {
      meaning = "winst in " + Number(moves) + (moves == 1 ? " zet" : " zetten");
    } else if (moves > 0 && words[0][0] == 'V') {
      meaning = "verlies in " + Number(moves);
    } else {
      meaning = std::string(words[0]);
    }
  }
  return "kolom " + Number(column) + ": " + meaning;
}

std::string SpokenMessage(std::string_view shown) {
  std::string spoken;
  for (std::string_view word : Words(shown)) {
    if (AllDots(word)) continue;
    // "gewonnen !" is one exclamation.
    if (!spoken.empty() && word != "!") spoken += ' ';
    spoken += word;
  }
  return spoken;
}

}  // namespace koldrix

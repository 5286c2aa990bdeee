/*
 * Collects spoken texts as an ordered list of parts and joins them in Take(). Cell changes become
 * single texts, or join a winning-line or take-back part while such changes follow one another. A
 * stepped setting replaces an earlier unspoken part of the same setting. MessageShown sets the due
 * flag, which Take() clears along with the list.
 */
#include "mainwindow/game_speech.h"

#include <algorithm>

#include "mainwindow/spoken_texts.h"

namespace koldrix {

namespace {

// Reads the picture as a CellState; only the four disc states count, so the empty hole and any
// other value do not.
bool IsDisc(CellPicture picture) {
  const auto state = static_cast<CellState>(picture);
  return state == CellState::Computer || state == CellState::Player || state == CellState::ComputerInLine ||
         state == CellState::PlayerInLine;
}

bool InLine(CellPicture picture) {
  const auto state = static_cast<CellState>(picture);
  return state == CellState::ComputerInLine || state == CellState::PlayerInLine;
}

}  // namespace

// Reuses the last part only when it is of the same kind, so cells changed one after another join
// one part, while any other part between them starts a new one.
GameSpeech::Part& GameSpeech::Gathering(Kind kind) {
  if (parts_.empty() || parts_.back().kind != kind) {
    Part part;
    part.kind = kind;
    parts_.push_back(std::move(part));
  }
  return parts_.back();
}

void GameSpeech::Say(std::string text) {
  Part part;
  part.text = std::move(text);
  parts_.push_back(std::move(part));
}

void GameSpeech::CellChanged(int column, int row, CellPicture before, CellPicture after) {
  // A disc appearing where none was, and not yet in the line, is a move: a computer disc at column
  // 4, row 1 says "computer: kolom 4, rij 1".
  if (!IsDisc(before) && IsDisc(after) && !InLine(after)) {
    const bool computer = static_cast<CellState>(after) == CellState::Computer;
    Say((computer ? "computer: " : "speler: ") + SpokenPlace(column, row));
  } else if (IsDisc(before) && !InLine(before) && InLine(after)) {
    Gathering(Kind::Line).cells.emplace_back(column, row);
  } else if (IsDisc(before) && !IsDisc(after) && after != CellPicture::Marker) {
    Gathering(Kind::TakeBack).cells.emplace_back(column, row);
  }
}

void GameSpeech::MessageShown(std::string_view text) {
  std::string spoken = SpokenMessage(text);
  // A message that reduces to nothing, such as dots alone, is neither spoken nor makes the speech
  // due.
  if (spoken.empty()) return;
  Say(std::move(spoken));
  due_ = true;
}

void GameSpeech::FameMarkChanged(FameCode before, FameCode after, std::string_view reason, int place) {
  // An unchanged mark says nothing, and a change to Open says nothing either.
  if (after == before) return;
  if (after == FameCode::Earned) {
    Say(place > 0 ? "ere-galerij: plaats " + std::to_string(place) + " verdiend" : "ere-galerij: plaats verdiend");
  }
  if (after == FameCode::Barred && !reason.empty()) Say("geen ere-galerij: " + std::string(reason));
}

void GameSpeech::SettingStepped(Setting setting, std::string text) {
  // The earlier part is dropped and the new one goes to the end, so only the latest step is
  // spoken, after what was gathered before it.
  const auto same = std::find_if(parts_.begin(), parts_.end(), [setting](const Part& part) {
    return part.kind == Kind::Setting && part.setting == setting;
  });
  if (same != parts_.end()) parts_.erase(same);
  Part part;
  part.kind = Kind::Setting;
  part.text = std::move(text);
  part.setting = setting;
  parts_.push_back(std::move(part));
}

void GameSpeech::AnalysisShown(bool shown) { Say(shown ? "analyse aan" : "analyse uit"); }

void GameSpeech::ReadoutShown(std::string line) {
  if (!line.empty()) Say(std::move(line));
}

// A line in one column is told by its rows, any other by its columns.
std::string GameSpeech::Render(const Part& part) {
  switch (part.kind) {
    case Kind::Text:
    case Kind::Setting:
      return part.text;
    case Kind::Line: {
      // A line part always holds a cell, since Gathering is only called just before one is added.
      // Cells compare by column, then row: (3,1) to (3,4) gives "kolom 3, rij 1 tot 4".
      const auto [low, high] = std::minmax_element(part.cells.begin(), part.cells.end());
      if (low->first == high->first) {
        return "vier op een rij: kolom " + std::to_string(low->first) + ", rij " + std::to_string(low->second) +
               " tot " + std::to_string(high->second);
      }
      return "vier op een rij: kolom " + std::to_string(low->first) + " tot " + std::to_string(high->first);
    }
    case Kind::TakeBack: {
      std::string text = "zet terug: ";
      for (size_t i = 0; i < part.cells.size(); ++i) {
        // Commas separate the places, with " en " before the last: three cells read "A, B en C".
        if (i > 0) text += i + 1 == part.cells.size() ? " en " : ", ";
        text += SpokenPlace(part.cells[i].first, part.cells[i].second);
      }
      return text;
    }
  }
  return {};
}

std::string GameSpeech::Take() {
  std::string spoken;
  for (const Part& part : parts_) {
    // Parts are joined by ". " in the order they were gathered.
    if (!spoken.empty()) spoken += ". ";
    spoken += Render(part);
  }
  parts_.clear();
  due_ = false;
  return spoken;
}

}  // namespace koldrix

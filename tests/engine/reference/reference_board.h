// The reference engine's board: discs by owner, with an always-empty rim.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace koldrix::reference {

enum Owner : uint8_t { kEmpty = 0, kComputer = 1, kPlayer = 2 };

// Direction of a completed line, as the game reports it.
enum LineFound : uint8_t { kNoLine = 0, kHorizontal = 1, kRising = 2, kVertical = 3, kFalling = 4 };

struct Board {
  // cell[column][row], columns 0..10 and rows 0..8; the rim stays empty.
  std::array<std::array<uint8_t, 9>, 11> cell{};
  std::array<int, 11> height{};

  bool IsFull(int column) const { return height[column] >= 7; }
  void Drop(int column, uint8_t owner) { cell[column][++height[column]] = owner; }
  void Lift(int column) { cell[column][height[column]--] = kEmpty; }

  // Would a disc of `owner` at (column, row) stand in four or more of its own?
  // The cell itself is not read.
  LineFound CompletesLine(uint8_t owner, int column, int row) const;

  // Fills the board from a move list (columns '1'..'9', oldest first, the
  // last one the player's). Returns false for anything that is not a playable
  // position: a bad character, an overfull column or no free cell left.
  bool Load(std::string_view moves, int& moveCount);
};

}  // namespace koldrix::reference

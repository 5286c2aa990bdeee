#pragma once
// The window icon's design: a 6 x 6 grid of discs on black, red in a checkered
// pattern with a red diagonal, blue elsewhere. Shared by the 32-pixel window icon
// and the desktop icons drawn at every size.

namespace koldrix {

constexpr int kIconGrid = 6;

constexpr bool IconDiscIsRed(int row, int column) { return (row + column) % 2 == 0 || row == column; }

}  // namespace koldrix

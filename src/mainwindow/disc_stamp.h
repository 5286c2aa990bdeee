#pragma once
// Small discs shaded like the board's discs, for button pictures and the icon.
#include "game/game_codes.h"
#include "platform/surface.h"

namespace koldrix {

// Draws a disc of `radius` pixels centred on (cx, cy) with the shading of the cell
// picture `disc` scaled down; pixels outside the circle are left.
void StampDisc(Surface& target, double cx, double cy, double radius, CellPicture disc);

}  // namespace koldrix

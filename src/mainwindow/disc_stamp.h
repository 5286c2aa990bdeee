#pragma once
// Small discs shaded like the board's discs, for button pictures and the icon.
#include "platform/surface.h"

namespace koldrix {

// Draws a disc of `radius` pixels centred on (cx, cy) with the shading of cell
// picture `code` (2 red, 3 blue) scaled down; pixels outside the circle are left.
void StampDisc(Surface& target, double cx, double cy, double radius, int code);

}  // namespace koldrix

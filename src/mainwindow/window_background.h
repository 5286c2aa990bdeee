#pragma once
// The main window's background: fine grey noise over the whole client area, anew
// at every paint, with the painted captions on it.
#include "platform/noise_random.h"
#include "platform/surface.h"

namespace koldrix {

constexpr int kWindowWidth = 585;
constexpr int kWindowHeight = 428;

// A surface of the window's client size for the background.
Surface MakeWindowBackgroundSurface();

// Every pixel, row by row, becomes grey 160 + k with k uniform in 0..19, written
// straight into the row memory; then the captions are written over it.
void PaintWindowBackground(Surface& window, NoiseRandom& random);

void DrawWindowCaptions(Surface& window);

}  // namespace koldrix

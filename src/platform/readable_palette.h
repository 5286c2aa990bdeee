#pragma once
// The game's windows draw texts of fixed colours on the system's colours (button
// face, 3-D light, window text), so a dark palette from the desktop would put dark
// red and blue on dark grey. Under a dark palette the application takes Qt's own
// light palette, the one it has on a desktop without a theme; under a light one the
// system's colours keep following the desktop.
class QPalette;

namespace koldrix {

// Window text lighter than the window: a dark theme.
bool IsDarkPalette(const QPalette& palette);

// Qt's default light palette: that of its Fusion style where no desktop theme gives
// another, in every colour group.
QPalette DefaultLightPalette();

// Applies the light palette now if the desktop's is dark, and again whenever the
// desktop turns dark while the game runs. Needs the QApplication.
void KeepPaletteReadable();

}  // namespace koldrix

#pragma once
// Turns a FontSpec into a QFont with one of Debian's faces.
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/font_spec.h"

namespace koldrix {

// The installed family that stands in for a design face: "Arial" and
// "MS Sans Serif" -> "Liberation Sans", "Comic Sans MS" -> "Comic Neue"; any other
// name is passed on unchanged.
QString InstalledFamily(std::string_view face);

// The pixel size (em height) that gives `request` its height. For FontHeight::Cell it
// is the size whose ascent plus descent comes nearest to the height, taken from the
// face's own proportions (Liberation Sans: a cell of 20 is an em of 18).
int PixelSizeFor(const FontSpec& request);

// A QFont for drawing into surfaces: 1-bit glyphs (no antialiasing), so text has
// exact colours that pixel tests and the recolouring of black text can rely on.
QFont MakeFont(const FontSpec& request);

// A QFont for text that is read at length (the help text): the same face and size,
// smoothed and hinted as the desktop draws its own text.
QFont MakeSmoothFont(const FontSpec& request);

// Makes widgets that ask for the design faces by name get the installed ones.
// Call once after the application object exists.
void InstallFontSubstitutions();

}  // namespace koldrix

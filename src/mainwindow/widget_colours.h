/*
 * Sets one colour role of a widget by copying its palette, changing only that role and setting the
 * copy back, so every other role keeps its colour; Rgb values go through ToQColor.
 */
#pragma once
// Colours of controls, set through their palettes.
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/rgb.h"

namespace koldrix {

inline QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

inline void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette colours = widget->palette();
  colours.setColor(role, colour);
  widget->setPalette(colours);
}

inline void SetColour(QWidget* widget, QPalette::ColorRole role, Rgb colour) {
  SetColour(widget, role, ToQColor(colour));
}

}  // namespace koldrix

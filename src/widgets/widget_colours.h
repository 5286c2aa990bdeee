#pragma once
// Colours of controls, set through their palettes.
#include <QApplication>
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

// The 3-D light colour of the application's palette: the face of static texts.
inline QColor Light3DColour() { return QApplication::palette().color(QPalette::Midlight); }

// The colour of a control's caption or text while it can be used. Disabled, it
// takes the style's greyed colour like any other control, so the user sees that
// it does nothing.
inline void SetColourWhileEnabled(QWidget* widget, QPalette::ColorRole role, Rgb colour) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Active, role, ToQColor(colour));
  colours.setColor(QPalette::Inactive, role, ToQColor(colour));
  colours.setColor(QPalette::Disabled, role, QApplication::palette(widget).color(QPalette::Disabled, role));
  widget->setPalette(colours);
}

}  // namespace koldrix

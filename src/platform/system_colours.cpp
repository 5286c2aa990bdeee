/*
 * Reads the active palette's button face colour and returns its three channels as an Rgb.
 */
#include "platform/system_colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace koldrix {

Rgb ButtonFaceColour() {
  const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
  return RGB(face.red(), face.green(), face.blue());
}

}  // namespace koldrix

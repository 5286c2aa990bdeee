#pragma once
// A control at its design place: its design name (which tests and the focus order
// find it by) and its rectangle in the window's client coordinates.
#include <QString>

namespace koldrix {

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

}  // namespace koldrix

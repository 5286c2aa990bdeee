#pragma once
// A static text as the windows' designs draw it: a sunken panel on the 3-D light
// colour, its text at the top, never taking the focus.
#include <QLabel>

namespace koldrix {

void ShowAsStaticText(QLabel* text, Qt::Alignment alignment);

}  // namespace koldrix

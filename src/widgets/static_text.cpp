/*
 * Gives a label a sunken one-pixel panel filled with the 3-D light colour, and adds AlignTop to
 * the given alignment.
 */
#include "widgets/static_text.h"

#include "widgets/widget_colours.h"

namespace koldrix {

void ShowAsStaticText(QLabel* text, Qt::Alignment alignment) {
  text->setAlignment(alignment | Qt::AlignTop);
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text->setLineWidth(1);
  text->setAutoFillBackground(true);
  SetColour(text, QPalette::Window, Light3DColour());
  text->setFocusPolicy(Qt::NoFocus);
}

}  // namespace koldrix

#include "widgets/painted_caption.h"

namespace koldrix {

PaintedCaption::PaintedCaption(QWidget* window, const QString& text, const QRect& place, QWidget* captioned)
    : QLabel(text, window) {
  setTextFormat(Qt::PlainText);
  setGeometry(place);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setBuddy(captioned);
  // The window's own paint stays beneath; the label is made after the controls, so
  // it must not stand above one in the stacking order where they meet.
  lower();
}

}  // namespace koldrix

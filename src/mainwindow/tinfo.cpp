#include "mainwindow/tinfo.h"

#include "widgets/reader_visibility.h"
#include "widgets/widget_colours.h"

namespace koldrix {

// The owner is also the parent: the label's place is in window coordinates, and
// made after the board's paint box it stands above it.
TInfo::TInfo(QWidget* owner) : QLabel(owner) {
  setTextFormat(Qt::PlainText);
  hide();
  resize(36, 20);
  SetColour(this, QPalette::Window, RGB(224, 224, 224));
  setAutoFillBackground(true);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  move(x(), 13);
}

void TInfo::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  TellVisibility(this, true);
}

void TInfo::hideEvent(QHideEvent* event) {
  QLabel::hideEvent(event);
  TellVisibility(this, false);
}

}  // namespace koldrix

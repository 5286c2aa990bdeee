#include "mainwindow/arrow_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/key_preview.h"

namespace koldrix {

ArrowButton::ArrowButton(QWidget* parent, ArrowDirection direction, int tag) : QPushButton(parent), Tag(tag) {
  setIcon(ArrowIcon(direction));
  setIconSize(QSize(kArrowWidth, kArrowHeight));
  TakeCharacters(this);  // the space bar steps, as a character; it never clicks
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (releasing_) return;  // the mouse's click, reported by its press and release
    if (OnMouseDown) OnMouseDown(Tag);
    if (OnMouseUp) OnMouseUp(Tag);
  });
}

void ArrowButton::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(Tag);
  QPushButton::mousePressEvent(event);  // the left button also shows the button pressed
  event->accept();                      // any other button too: its release comes here
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event) {
  releasing_ = true;
  QPushButton::mouseReleaseEvent(event);
  releasing_ = false;
  if (OnMouseUp) OnMouseUp(Tag);
}

void ArrowButton::keyPressEvent(QKeyEvent* event) {
  // Character keys step the value (the space bar among them, so it does not click);
  // the others, such as Tab, keep their usual meaning.
  if (!event->text().isEmpty() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
    if (OnKeyPress) OnKeyPress(Tag);
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace koldrix

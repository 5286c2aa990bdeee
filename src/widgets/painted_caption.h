#pragma once
// A caption that its window paints on its background, as a screen reader finds it:
// a label over the painted text that draws nothing itself, lets the mouse through,
// takes no focus, and names the control it stands for (its buddy), so that the
// control's value is read with its caption.
#include <QLabel>

namespace koldrix {

class PaintedCaption final : public QLabel {
  Q_OBJECT

 public:
  PaintedCaption(QWidget* window, const QString& text, const QRect& place, QWidget* captioned);

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace koldrix

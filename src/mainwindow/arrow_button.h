#pragma once
// A level or strategy arrow: a push button with a red triangle that carries its role
// in Tag. It reports a press of any mouse button (the right one too), the release,
// and every character key it receives while it has the focus. A click that comes
// from no mouse (a screen reader's press) is reported as a press and its release.
#include <QPushButton>
#include <QString>
#include <functional>

#include "widgets/arrow_picture.h"

namespace koldrix {

class ArrowButton final : public QPushButton {
  Q_OBJECT

 public:
  ArrowButton(QWidget* parent, ArrowDirection direction, int tag);

  const int Tag;
  // The hint the design gives these buttons; it is not shown.
  QString Hint;

  std::function<void(int tag)> OnMouseDown;
  std::function<void(int tag)> OnMouseUp;
  std::function<void(int tag)> OnKeyPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool releasing_ = false;
};

}  // namespace koldrix

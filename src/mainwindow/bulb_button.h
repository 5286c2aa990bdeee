#pragma once
// The analysis button: a toggle that each click puts down or up, showing one of its
// four bulb pictures beside its caption (up, disabled, pressed while the mouse
// holds it, down). It reports the release of the mouse button after the toggle, and
// a toggle that comes from no mouse (a screen reader's action) as such a release.
#include <QIcon>
#include <QToolButton>
#include <array>
#include <functional>

#include "mainwindow/bulb_pictures.h"

namespace koldrix {

class BulbButton final : public QToolButton {
  Q_OBJECT

 public:
  explicit BulbButton(QWidget* parent);

  // The picture for the button's present state.
  BulbImage ShownImage() const;
  const QIcon& Picture(BulbImage image) const { return pictures_[static_cast<size_t>(image)]; }

  std::function<void()> OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::array<QIcon, 4> pictures_;
  bool releasing_ = false;
};

}  // namespace koldrix

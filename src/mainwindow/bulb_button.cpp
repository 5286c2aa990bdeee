#include "mainwindow/bulb_button.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "widgets/picture_icon.h"

namespace koldrix {

BulbButton::BulbButton(QWidget* parent) : QToolButton(parent) {
  const std::array<Surface, 4> bulbs = DrawBulbPictures();
  for (size_t i = 0; i < bulbs.size(); ++i) pictures_[i] = PictureIcon(bulbs[i]);
  setCheckable(true);
  setAutoRaise(false);
  setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setIconSize(QSize(kBulbPictureSize, kBulbPictureSize));
  // The style lays out text beside an icon only when the button has one; the
  // picture for the state replaces it when painting.
  setIcon(Picture(BulbImage::Up));
  connect(this, &QAbstractButton::toggled, this, [this] {
    if (!releasing_ && OnMouseUp) OnMouseUp();
  });
}

BulbImage BulbButton::ShownImage() const {
  if (!isEnabled()) return BulbImage::Disabled;
  if (isDown()) return BulbImage::Pressed;
  return isChecked() ? BulbImage::Down : BulbImage::Up;
}

void BulbButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  option.icon = Picture(ShownImage());
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void BulbButton::mouseReleaseEvent(QMouseEvent* event) {
  releasing_ = true;
  QToolButton::mouseReleaseEvent(event);  // toggles when released over the button
  releasing_ = false;
  if (OnMouseUp) OnMouseUp();
}

}  // namespace koldrix

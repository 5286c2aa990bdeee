#include "mainwindow/surface_paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/hold_gate.h"

namespace koldrix {

SurfacePaintBox::SurfacePaintBox(QWidget* parent, Surface& surface) : QWidget(parent), surface_(surface) {
  // The box paints every pixel itself (the underlay where the surface is
  // transparent), so the window need not repaint its noise under it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void SurfacePaintBox::Present() { Present(rect()); }

void SurfacePaintBox::Present(const QRect& area) {
  if (painting_) return;
  presenting_ = true;
  repaint(area);
  presenting_ = false;
}

void SurfacePaintBox::paintEvent(QPaintEvent* event) {
  painting_ = true;
  if (!presenting_ && OnPaint) {
    // Inside a hold the handler would draw out of turn: show the surface as it
    // stands, and let the handler paint once the hold is over.
    if (InsideHold()) {
      RepaintAfterHold(this, event->region());
    } else {
      OnPaint();
    }
  }
  QPainter painter(this);
  const QRect area = event->rect();
  if (underlay_ != nullptr) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), underlay_->Image(), area.translated(pos()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  painter.drawImage(area.topLeft(), surface_.Image(), area);
  painting_ = false;
}

void SurfacePaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) {
    const QPoint at = PixelAt(*event);
    OnMouseMove(at.x(), at.y());
  }
}

void SurfacePaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void SurfacePaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftPressed_) return;
  leftPressed_ = false;
  if (rect().contains(PixelAt(*event)) && OnClick) OnClick();
}

// Qt hands a child widget the pointer's position rounded to whole pixels of the box;
// on a scaled screen the pointer stands on a fraction of one, which the event's
// position in the window keeps (unless Qt made the event up, without one). The
// pointer is in the pixel that contains it, not in the nearest one.
QPoint SurfacePaintBox::PixelAt(const QMouseEvent& event) const {
  QPointF at = event.position();
  const QPointF inWindow = event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
  if (std::abs(inWindow.x() - at.x()) <= 0.5 && std::abs(inWindow.y() - at.y()) <= 0.5) at = inWindow;
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

}  // namespace koldrix

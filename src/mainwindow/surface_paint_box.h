#pragma once
// A paint box: an area of the window that shows its own Surface. A paint of the
// toolkit runs the box's paint handler first (which draws the surface anew), then
// copies the surface to the screen. Present() shows the surface as it stands, at
// once and without the paint handler, for drawing done while the thread is held.
// A paint while the window system is served during a hold also only shows the
// surface; the paint handler then runs once the hold is over.
#include <QWidget>
#include <functional>

#include "platform/surface.h"

namespace koldrix {

class SurfacePaintBox final : public QWidget {
  Q_OBJECT

 public:
  SurfacePaintBox(QWidget* parent, Surface& surface);

  // `under` is shown where the surface is transparent, taken at this box's place;
  // it must have the parent's size.
  void SetUnderlay(const Surface* under) { underlay_ = under; }

  std::function<void()> OnPaint;
  std::function<void(int x, int y)> OnMouseMove;  // box pixels
  std::function<void()> OnClick;                  // left button pressed and released inside

  // Repaints the box synchronously from its surface; skipped while it is painting.
  void Present();
  void Present(const QRect& area);

  Surface& Canvas() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint PixelAt(const QMouseEvent& event) const;

  Surface& surface_;
  const Surface* underlay_ = nullptr;
  bool painting_ = false;
  bool presenting_ = false;
  bool leftPressed_ = false;
};

}  // namespace koldrix

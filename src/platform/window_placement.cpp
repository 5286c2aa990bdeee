#include "platform/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace koldrix {

namespace {

FrameWidths expectedFrame;

// The frame in the window's own (scaled) pixels: as shown, once it has been, else as
// the window manager told it.
FrameWidths FrameOf(const QWidget& window) {
  const QRect client = window.geometry(), frame = window.frameGeometry();
  if (frame != client) {
    return FrameWidths{client.left() - frame.left(), frame.right() - client.right(), client.top() - frame.top(),
                       frame.bottom() - client.bottom()};
  }
  const double ratio = std::max(1.0, window.devicePixelRatioF());
  const auto scaled = [ratio](int device) { return static_cast<int>(std::ceil(device / ratio)); };
  return FrameWidths{scaled(expectedFrame.left), scaled(expectedFrame.right), scaled(expectedFrame.top),
                     scaled(expectedFrame.bottom)};
}

// The start of a span of `length` centred in [from, from + room), moved to lie
// within it where it fits, else at `from`.
int Centred(int from, int room, int length) {
  const int centred = from + (room - length) / 2;
  return std::max(from, std::min(centred, from + room - length));
}

}  // namespace

void SetExpectedWindowFrame(FrameWidths frame) { expectedFrame = frame; }

void PlaceOnScreen(QWidget& window, const QScreen* screen) {
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const FrameWidths frame = FrameOf(window);
  const int width = window.width() + frame.left + frame.right;
  const int height = window.height() + frame.top + frame.bottom;
  // A window's position is that of its frame.
  window.move(Centred(area.left(), area.width(), width), Centred(area.top(), area.height(), height));
}

}  // namespace koldrix

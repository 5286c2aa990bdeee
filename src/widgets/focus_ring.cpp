#include "widgets/focus_ring.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace koldrix {

namespace {

constexpr int kInset = 2;  // pixels between the control's edge and the ring

// Whether the player moves the focus by keys: one answer for all the application's
// windows, kept by an object of the application, so that a window opened from the
// keyboard shows its ring at once.
class KeyboardCues final : public QObject {
 public:
  static KeyboardCues& Current() {
    static QPointer<KeyboardCues> current;  // gone with its application
    if (current.isNull()) current = new KeyboardCues(QCoreApplication::instance());
    return *current;
  }

  bool shown = false;

 private:
  explicit KeyboardCues(QObject* application) : QObject(application) {}
};

void DrawRing(QPainter& painter, const QRect& area) {
  const QRect ring = area.adjusted(kInset, kInset, -kInset - 1, -kInset - 1);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(ring);
  QPen dots(Qt::white, 1);
  dots.setDashPattern({1, 1});
  painter.setPen(dots);
  painter.drawRect(ring);
}

class FocusRing final : public QObject {
 public:
  explicit FocusRing(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) SetShown(true);
        return false;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        SetShown(false);
        return false;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        if (widget != window_) widget->update();
        return false;
      case QEvent::Paint: {
        // The control paints first; the ring goes over it, and over the parts of it
        // that are widgets of their own (a drop-down list's edit field).
        QWidget* framed = Framed();
        if (framed == nullptr || (widget != framed && !framed->isAncestorOf(widget))) return false;
        static_cast<QObject*>(widget)->event(event);
        QPainter painter(widget);
        DrawRing(painter, QRect(widget->mapFrom(framed, QPoint(0, 0)), framed->size()));
        return true;
      }
      default:
        return false;
    }
  }

 private:
  // The control framed now, or none.
  QWidget* Framed() const {
    if (!KeyboardCues::Current().shown) return nullptr;
    QWidget* focused = window_->focusWidget();
    return focused != nullptr && focused != window_ && focused->hasFocus() ? focused : nullptr;
  }

  void SetShown(bool shown) {
    bool& cues = KeyboardCues::Current().shown;
    if (cues == shown) return;
    cues = shown;
    if (QWidget* focused = window_->focusWidget(); focused != nullptr && focused != window_) focused->update();
  }

  QWidget* window_;
};

}  // namespace

void ShowKeyboardFocus(QWidget* window) { new FocusRing(window); }

}  // namespace koldrix

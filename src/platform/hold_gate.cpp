#include "platform/hold_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace koldrix {

namespace {

// Events that run handlers of the game or its windows: held back during a pump.
bool HeldBack(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::FocusAboutToChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowStateChange:
      return true;
    default:
      return false;
  }
}

class HoldGate final : public QObject {
 public:
  // The gate of the running application, made at its first use; it goes with the application.
  static HoldGate& Instance() {
    if (current_ == nullptr) new HoldGate(QCoreApplication::instance());
    return *current_;
  }

  static bool AnyPumping() {
    return current_ != nullptr && current_->pumping_;
  }

  void Pump() {
    if (pumping_) return;
    // The filter installed last sees events first, and installing it again moves it
    // to the front: the gate comes before the windows' own key preview.
    QCoreApplication::instance()->installEventFilter(this);
    pumping_ = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    pumping_ = false;
  }

  void Defer(QObject* context, std::function<void()> action) {
    deferred_.push_back({QPointer<QObject>(context), std::move(action)});
    if (!runnerPosted_) PostRunner();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!pumping_ || !watched->isWidgetType()) return false;
    if (event->type() == QEvent::Close) {
      // Refused for now, carried out once the hold is over.
      event->ignore();
      auto* widget = static_cast<QWidget*>(watched);
      Defer(widget, [widget] { widget->close(); });
      return true;
    }
    if (!HeldBack(event->type())) return false;
    std::shared_ptr<QEvent> copy(event->clone());
    Defer(watched, [watched, copy] { QCoreApplication::sendEvent(watched, copy.get()); });
    return true;
  }

  void customEvent(QEvent* event) override {
    if (event->type() != kRunDeferred) return;
    runnerPosted_ = false;
    if (pumping_) {  // the hold goes on; after events posted meanwhile, look again
      PostRunner();
      return;
    }
    std::vector<Deferred> due;
    due.swap(deferred_);
    for (Deferred& item : due) {
      if (item.context) item.action();
    }
  }

 private:
  struct Deferred {
    QPointer<QObject> context;
    std::function<void()> action;
  };

  static constexpr QEvent::Type kRunDeferred = QEvent::User;

  explicit HoldGate(QObject* parent) : QObject(parent) { current_ = this; }
  ~HoldGate() override {
    if (current_ == this) current_ = nullptr;
  }

  void PostRunner() {
    runnerPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kRunDeferred));
  }

  static inline HoldGate* current_ = nullptr;
  bool pumping_ = false;
  bool runnerPosted_ = false;
  std::vector<Deferred> deferred_;
};

}  // namespace

void PumpWindowSystem() { HoldGate::Instance().Pump(); }

bool InsideHold() { return HoldGate::AnyPumping(); }

void AfterHold(QObject* context, std::function<void()> action) { HoldGate::Instance().Defer(context, std::move(action)); }

void RepaintAfterHold(QWidget* widget, const QRegion& area) {
  AfterHold(widget, [widget, area] { widget->update(area); });
}

bool PresentDuringHold(QWidget* widget, const QPaintEvent& event, const QImage& face) {
  if (!InsideHold()) return false;
  QPainter(widget).drawImage(event.rect(), face, event.rect());
  RepaintAfterHold(widget, event.region());
  return true;
}

}  // namespace koldrix

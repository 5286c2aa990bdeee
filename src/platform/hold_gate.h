#pragma once
// Serving the window system while the game holds the thread (the search, the reveal
// of a disc, the hall of fame's file access). A pump answers the window manager's
// pings and shows again what was uncovered, and nothing else: user input stays in
// the window system's queue, timers do not tick, and whatever would still reach a
// handler of the game or its windows (input posted by other means, a close request,
// activation, focus and window-state changes) is held back by a gate and delivered,
// in its order, once the hold is over. Paint handlers ask InsideHold() and then
// only show the surfaces as they stand (see PresentDuringHold).
#include <QImage>
#include <QObject>
#include <QRegion>
#include <functional>

class QPaintEvent;
class QWidget;

namespace koldrix {

// Serves the window system once, without user input and timers. A call from inside
// a pump returns at once.
void PumpWindowSystem();

// True while a pump runs.
bool InsideHold();

// Runs `action` once the hold is over, after what was held back before it; dropped
// when `context` is gone by then.
void AfterHold(QObject* context, std::function<void()> action);

// For a paint handler during a hold: whoever paints only shows what its surface
// holds, and the handler's own repaint of `area` follows once the hold is over.
void RepaintAfterHold(QWidget* widget, const QRegion& area);

// For a window whose whole face is one picture: inside a hold, shows the part of
// `face` that the paint event asks for, arranges the real paint for after the hold
// and returns true; outside a hold returns false and does nothing.
bool PresentDuringHold(QWidget* widget, const QPaintEvent& event, const QImage& face);

}  // namespace koldrix

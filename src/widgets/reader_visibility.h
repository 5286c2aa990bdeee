#pragma once
// Tells screen readers that a widget has been shown or hidden. Qt tells them only
// that it is "showing" or not; a reader that had read the widget while it was hidden
// then keeps it for invisible, and reads nothing of it (Orca's flat review skips the
// analysis labels). The "visible" change goes out here, on the connection to the
// accessibility bus that Qt's bridge has opened, as the bridge sends its own events.
class QWidget;

namespace koldrix {

void TellVisibility(QWidget* widget, bool visible);

}  // namespace koldrix

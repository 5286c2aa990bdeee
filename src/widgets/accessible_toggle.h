#pragma once
// A toggle button (the analysis bulb) as a screen reader sees it: a check box with
// the button's name, states and toggle action, as Qt shows it, except that a toggle
// asked for while the game holds the thread (the search, a reveal, the hall of fame's
// file) is done once the hold is over, after the input held back before it, as a
// click is. Qt would toggle at once, in the middle of the hold.
class QAbstractButton;

namespace koldrix {

void WaitWithToggles(QAbstractButton* button);

}  // namespace koldrix

#pragma once
// A focus ring that a keyboard player sees: the control that has the focus is framed
// by a dotted rectangle just inside its edge, black and white by turns so that it
// shows on any colour, drawn over what the control paints, as the toolkit the game
// was made with frames the focused control. It shows from the moment the player
// moves the focus with Tab until the next press of a mouse button in one of the
// game's windows, so a game played with the mouse never shows it.
class QWidget;

namespace koldrix {

// Frames the focused control of `window` as above, for as long as the window lives.
void ShowKeyboardFocus(QWidget* window);

}  // namespace koldrix

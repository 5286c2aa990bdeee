#pragma once
// Whether the window system that Qt will try can be reached, asked before the
// QApplication exists: without a display Qt ends the program with an abort and a
// page of advice, where the game says so in one line.
#include <optional>
#include <string>

namespace koldrix {

// The platforms that QT_QPA_PLATFORM names (a list split by ';', options after ':'
// left out), or X11 and Wayland when it names none. X11 (xcb) counts as reachable
// when a connection to its display opens, Wayland when one to its compositor does;
// any other platform (offscreen, eglfs, vnc, ...) is left to Qt. Returns an empty
// text when one of the platforms is reachable, else what failed, in one line.
std::string UnreachableDisplay();

// The window system Qt will start on: the first platform of QT_QPA_PLATFORM's list
// that is reachable, or, where it names none, Wayland in a Wayland session (which
// Qt tries first there) and X11 otherwise. "xcb", "wayland", the name of another
// platform, or an empty text when none is reachable.
std::string PlatformQtWillUse();

// The size of the X display's screen (DISPLAY) in pixels, width times height;
// nothing when it cannot be reached.
std::optional<long long> X11ScreenPixels();

}  // namespace koldrix

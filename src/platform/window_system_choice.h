#pragma once
// The window system the game asks Qt for, chosen before the QApplication exists.
//
// A Wayland compositor that draws no title bars of its own (it announces no
// xdg-decoration manager: mutter, weston) leaves them to its programs, and Qt 6.4's
// title bar there offers maximise on every window, whatever its flags and size. The
// same compositor frames the windows of X11 programs itself, by their hints: a window
// of fixed size gets no maximise. So there, unless the user chose a platform, the game
// runs through XWayland when that X server is reachable and shows X11 windows pixel
// for pixel. Where it would enlarge them (its screen in fewer pixels than the outputs:
// a fractional scale), they would blur more than Qt's own drawing at twice the size
// scaled down, and the game stays on Wayland. Where the compositor draws the title
// bars (KWin, sway), the game stays on Wayland and asks for no maximise through its
// window flags and a fixed size.
namespace koldrix {

// Sets QT_QPA_PLATFORM to xcb where the above holds; leaves everything as it is
// elsewhere.
void PreferWindowSystemThatFramesFixedWindows();

}  // namespace koldrix

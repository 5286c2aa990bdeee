#pragma once
// What the Wayland compositor (WAYLAND_DISPLAY) tells a program about itself, asked
// before the QApplication exists.
#include <optional>

namespace koldrix {

struct WaylandDesktop {
  // It announces an xdg-decoration manager: it draws the title bars of the windows
  // that ask it to, as Qt does.
  bool drawsTitleBars = false;
  // The current modes of its outputs, in device pixels, added up.
  long long outputPixels = 0;
};

// Nothing when no compositor answers within two seconds.
std::optional<WaylandDesktop> ProbeWaylandDesktop();

}  // namespace koldrix

#include "platform/window_system_choice.h"

#include <QByteArray>
#include <QtGlobal>

#include "platform/display_probe.h"
#include "platform/wayland_probe.h"

namespace koldrix {

void PreferWindowSystemThatFramesFixedWindows() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;  // the user's choice
  if (PlatformQtWillUse() != "wayland") return;
  // A compositor that does not answer in time is left to Qt as it is.
  const std::optional<WaylandDesktop> compositor = ProbeWaylandDesktop();
  if (!compositor || compositor->drawsTitleBars) return;
  const std::optional<long long> x11 = X11ScreenPixels();
  // XWayland's screen smaller than the outputs: the compositor shows X11 windows
  // enlarged from their pixels (a fractional scale), where Wayland's own route
  // shows them sharper.
  if (!x11 || *x11 < compositor->outputPixels) return;
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace koldrix

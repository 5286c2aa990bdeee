#include "platform/display_probe.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdarg>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/message_text.h"

namespace koldrix {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// What failed, or an empty text when a connection to the X display opens.
std::string TryX11() {
  const std::string display = Variable("DISPLAY");
  if (display.empty()) return "DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reached ? "" : "cannot open the X display " + QuotedForMessage(display);
}

void Quiet(const char*, va_list) {}

// The compositor's socket is WAYLAND_DISPLAY, or wayland-0, in XDG_RUNTIME_DIR (or
// the socket WAYLAND_SOCKET hands over); the client library knows the rules. Its
// own complaints (no XDG_RUNTIME_DIR) would break the one line: they are dropped.
std::string TryWayland() {
  wl_log_set_handler_client(Quiet);
  wl_display* display = wl_display_connect(nullptr);
  if (display) {
    wl_display_disconnect(display);
    return "";
  }
  const std::string name = Variable("WAYLAND_DISPLAY");
  return name.empty() ? "no Wayland compositor answers" : "cannot reach the Wayland display " + QuotedForMessage(name);
}

// The platforms named in QT_QPA_PLATFORM, or those Qt tries when it names none.
std::vector<std::string> PlatformNames(bool asQtTries) {
  const std::string setting = Variable("QT_QPA_PLATFORM");
  std::vector<std::string> names;
  std::string_view rest = setting;
  while (!rest.empty()) {
    const size_t end = rest.find(';');
    const std::string_view item = rest.substr(0, end);
    if (!item.empty()) names.emplace_back(item.substr(0, item.find(':')));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if (!names.empty()) return names;
  if (asQtTries) {
    if (Variable("XDG_SESSION_TYPE") == "wayland") return {"wayland", "xcb"};
    return {"xcb"};
  }
  return {"xcb", "wayland"};
}

}  // namespace

std::string UnreachableDisplay() {
  std::string failures;
  for (const std::string& name : PlatformNames(false)) {
    std::string failure;
    if (name == "xcb") failure = TryX11();
    else if (name.starts_with("wayland")) failure = TryWayland();
    else return "";  // a platform without a display to probe: Qt's to judge
    if (failure.empty()) return "";
    if (failures.find(failure) == std::string::npos) failures += (failures.empty() ? "" : ", and ") + failure;
  }
  return "no display to show the game on: " + failures;
}

std::optional<long long> X11ScreenPixels() {
  if (Variable("DISPLAY").empty()) return std::nullopt;
  int number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &number);
  std::optional<long long> pixels;
  if (xcb_connection_has_error(connection) == 0) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0) pixels = static_cast<long long>(it.data->width_in_pixels) * it.data->height_in_pixels;
  }
  xcb_disconnect(connection);
  return pixels;
}

std::string PlatformQtWillUse() {
  for (const std::string& name : PlatformNames(true)) {
    if (name == "xcb") {
      if (TryX11().empty()) return name;
    } else if (name.starts_with("wayland")) {
      if (TryWayland().empty()) return "wayland";
    } else {
      return name;
    }
  }
  return "";
}

}  // namespace koldrix

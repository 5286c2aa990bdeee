/*
 * Connects to the X display, picks the screen Xlib's default would use, and reads three things
 * through one helper: the Xft.dpi resource, the usable area of the primary monitor clipped to the
 * work area, and the frame the window manager puts around a fixed-size window. Atoms are interned
 * once in the constructor and indexed by Name. The frame is asked for with a short-lived unmapped
 * window and a client message, and the reply is awaited for at most 200 ms; failing that, a frame
 * scaled from the DPI is assumed. The connection is closed before returning.
 */
#include "platform/screen_probe.h"

#include <poll.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace koldrix {

namespace {

// How long a window manager may take to tell its frame; they answer at once.
constexpr auto kFrameAnswerTime = std::chrono::milliseconds(200);
// The frame assumed of a window manager that does not tell it: a title bar and thin
// borders, per whole factor of the desktop's scale.
constexpr FrameWidths kAssumedFrame{4, 4, 32, 4};

// xcb allocates each reply with malloc, so the caller releases it with free; this ties that to
// scope.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// Indexes both kAtomNames and atoms_, so the order here must match the order of the names.
enum Name : size_t {
  kWorkArea,
  kSupported,
  kSupportingWmCheck,
  kRequestFrameExtents,
  kFrameExtents,
  kWindowType,
  kWindowTypeNormal,
  kNameCount
};
constexpr std::array<std::string_view, kNameCount> kAtomNames = {
    "_NET_WORKAREA",       "_NET_SUPPORTED",       "_NET_SUPPORTING_WM_CHECK",   "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"};

class X11Screen {
 public:
  X11Screen(xcb_connection_t* connection, xcb_screen_t* screen) : c_(connection), screen_(screen) {
    // All intern requests are sent before any reply is read, so they travel together instead of
    // one round trip each.
    std::array<xcb_intern_atom_cookie_t, kNameCount> cookies{};
    for (size_t i = 0; i < kNameCount; ++i) {
      cookies[i] = xcb_intern_atom(c_, 0, static_cast<uint16_t>(kAtomNames[i].size()), kAtomNames[i].data());
    }
    for (size_t i = 0; i < kNameCount; ++i) {
      auto reply = Own(xcb_intern_atom_reply(c_, cookies[i], nullptr));
      // An atom that could not be interned stays XCB_ATOM_NONE, which Cardinals and
      // WindowManagerOffers treat as absent.
      atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
  }

  DesktopScreen Read() {
    DesktopScreen found;
    found.dotsPerInch = XftDpi();
    found.available = Available();
    // Runs after XftDpi because the assumed frame is scaled by the DPI.
    found.frame = Frame(found.dotsPerInch);
    return found;
  }

 private:
  // The root's property as 32-bit values (or the bytes of a string).
  std::vector<uint32_t> Cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) return {};
    // The length is in 32-bit units, so up to 4096 bytes are read; longer properties are cut
    // short.
    auto reply = Own(xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is given in bytes, hence the division by 4 to count 32-bit values.
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
  }

  // Xft.dpi from the resources on the root window, which is where Qt reads it.
  int XftDpi() {
    // Up to 1 << 16 32-bit units (256 KiB) of resources are read; the resource list is text of
    // 8-bit format.
    auto reply = Own(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, screen_->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16),
        nullptr));
    if (!reply || reply->format != 8) return 0;
    const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     static_cast<size_t>(xcb_get_property_value_length(reply.get())));
    constexpr std::string_view kKey = "Xft.dpi:";
    size_t line = 0;
    while (line < resources.size()) {
      // A last line without a newline has find return npos, which the min turns into the end of
      // the text.
      const size_t end = std::min(resources.find('\n', line), resources.size());
      const std::string_view text = resources.substr(line, end - line);
      if (text.starts_with(kKey)) {
        const std::string value(text.substr(kKey.size()));
        // strtol skips the spaces or tab after the key, so "Xft.dpi:\t144" gives 144; a value that
        // is no number gives 0.
        const long dpi = std::strtol(value.c_str(), nullptr, 10);
        // Values outside 1 to 99999 count as unset.
        return dpi > 0 && dpi < 100000 ? static_cast<int>(dpi) : 0;
      }
      line = end + 1;
    }
    return 0;
  }

  // The primary monitor (else the first; else the whole screen), cut to the work
  // area that the window manager leaves free of panels.
  PixelSize Available() {
    // The whole screen stands in when RandR or its monitor list is unavailable.
    int x = 0, y = 0, width = screen_->width_in_pixels, height = screen_->height_in_pixels;
    if (const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c_, &xcb_randr_id);
        randr != nullptr && randr->present) {
      // Monitor lists need RandR 1.5, so that version is asked for and checked.
      auto version = Own(xcb_randr_query_version_reply(c_, xcb_randr_query_version(c_, 1, 5), nullptr));
      if (version && (version->major_version > 1 || version->minor_version >= 5)) {
        auto monitors = Own(xcb_randr_get_monitors_reply(c_, xcb_randr_get_monitors(c_, screen_->root, 1), nullptr));
        if (monitors) {
          const xcb_randr_monitor_info_t* chosen = nullptr;
          for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
               xcb_randr_monitor_info_next(&it)) {
            // The first monitor is kept until a primary one appears, which then wins and ends the
            // search.
            if (chosen == nullptr || it.data->primary) chosen = it.data;
            if (it.data->primary) break;
          }
          if (chosen != nullptr) x = chosen->x, y = chosen->y, width = chosen->width, height = chosen->height;
        }
      }
    }
    const std::vector<uint32_t> area = Cardinals(screen_->root, atoms_[kWorkArea], XCB_ATOM_CARDINAL);
    // Only the first four values, one desktop's x, y, width and height, are used. For example,
    // monitor (0, 0, 1920, 1080) and work area (0, 0, 1920, 1040) give 1920 x 1040.
    if (area.size() >= 4) {
      const int left = std::max(x, static_cast<int>(area[0])), top = std::max(y, static_cast<int>(area[1]));
      const int right = std::min(x + width, static_cast<int>(area[0] + area[2]));
      const int bottom = std::min(y + height, static_cast<int>(area[1] + area[3]));
      // A work area lying off this monitor leaves no overlap, and the monitor's own size is used.
      if (right > left && bottom > top) return PixelSize{right - left, bottom - top};
    }
    return PixelSize{width, height};
  }

  bool WindowManagerOffers(Name hint) {
    const std::vector<uint32_t> supported = Cardinals(screen_->root, atoms_[kSupported], XCB_ATOM_ATOM);
    // An atom that failed to intern never counts as offered, even if the list held XCB_ATOM_NONE.
    return atoms_[hint] != XCB_ATOM_NONE && std::find(supported.begin(), supported.end(), atoms_[hint]) != supported.end();
  }

  // No window manager that follows the desktop's conventions: nothing draws frames.
  bool NoWindowManager() { return Cardinals(screen_->root, atoms_[kSupportingWmCheck], XCB_ATOM_WINDOW).empty(); }

  FrameWidths Frame(int dotsPerInch) {
    if (NoWindowManager()) return FrameWidths{};
    // Frame pixels per whole factor, rounded half up: Xft.dpi 144 gives 2 and the frame {8, 8, 64,
    // 8}; an unset DPI of 0 gives 1.
    const int perFactor = std::max(1, (dotsPerInch + 48) / 96);
    const FrameWidths assumed{kAssumedFrame.left * perFactor, kAssumedFrame.right * perFactor,
                              kAssumedFrame.top * perFactor, kAssumedFrame.bottom * perFactor};
    // Only a window manager that lists the request is asked, so others cost no wait.
    if (!WindowManagerOffers(kRequestFrameExtents)) return assumed;
    const std::optional<FrameWidths> told = AskFrame();
    return told ? *told : assumed;
  }

  // The frame of an unmapped window of fixed size, as the window manager tells it.
  std::optional<FrameWidths> AskFrame() {
    const xcb_window_t window = xcb_generate_id(c_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Property-change events are selected so the window manager's answer arrives as a
    // PropertyNotify on this window.
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, screen_->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, XCB_CW_EVENT_MASK, &events);
    // WM_NORMAL_HINTS: program-given minimum and maximum size, the same.
    constexpr uint32_t kMinSize = 16, kMaxSize = 32;
    // In the 18-word size hints, words 5 and 6 are the minimum width and height and words 7 and 8
    // the maximum.
    std::array<uint32_t, 18> hints{};
    hints[0] = kMinSize | kMaxSize;
    hints[5] = hints[7] = 100;
    hints[6] = hints[8] = 100;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        hints.size(), hints.data());
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, atoms_[kWindowType], XCB_ATOM_ATOM, 32, 1,
                        &atoms_[kWindowTypeNormal]);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms_[kRequestFrameExtents];
    // Messages to the root must go with these substructure masks for the window manager to receive
    // them.
    xcb_send_event(c_, 0, screen_->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c_);

    std::optional<FrameWidths> frame;
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerTime;
    while (!frame) {
      while (auto event = Own(xcb_poll_for_event(c_))) {
        // The top bit only marks an event sent by a client; masking it keeps such notifies too.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (change->window != window || change->atom != atoms_[kFrameExtents]) continue;
        const std::vector<uint32_t> extents = Cardinals(window, atoms_[kFrameExtents], XCB_ATOM_CARDINAL);
        if (extents.size() >= 4) {
          frame = FrameWidths{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                              static_cast<int>(extents[2]), static_cast<int>(extents[3])};
        }
        // After the matching notify the inner loop ends; with fewer than four values the outer
        // loop waits on until the deadline.
        break;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (frame || left.count() <= 0 || xcb_connection_has_error(c_)) break;
      pollfd wait{xcb_get_file_descriptor(c_), POLLIN, 0};
      // Sleeps until the connection has data or the remaining time runs out.
      poll(&wait, 1, static_cast<int>(left.count()));
    }
    // The probe window is removed whether or not an answer came.
    xcb_destroy_window(c_, window);
    xcb_flush(c_);
    return frame;
  }

  xcb_connection_t* c_;
  xcb_screen_t* screen_;
  std::array<xcb_atom_t, kNameCount> atoms_{};
};

}  // namespace

std::optional<DesktopScreen> ProbeX11Screen() {
  int number = 0;
  // A null name means the display in DISPLAY; `number` receives its default screen.
  xcb_connection_t* connection = xcb_connect(nullptr, &number);
  std::optional<DesktopScreen> found;
  if (xcb_connection_has_error(connection) == 0) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps the root iterator to that screen; a number beyond the list leaves nothing found.
    for (int i = 0; i < number && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0) found = X11Screen(connection, it.data).Read();
  }
  // xcb returns a connection object even when connecting fails, and it is freed here in both
  // cases.
  xcb_disconnect(connection);
  return found;
}

}  // namespace koldrix

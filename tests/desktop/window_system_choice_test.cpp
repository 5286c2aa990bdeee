// The window system the game asks Qt for in a Wayland session, against a stand-in
// compositor made with the Wayland server library (its globals: an xdg-decoration
// manager or not, and outputs of given sizes) and the X display in DISPLAY, which
// window_system_choice_test.sh starts at 1280x1024 (1,310,720 pixels).
#include <gtest/gtest.h>
#include <wayland-server.h>

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/window_system_choice.h"

namespace koldrix {
namespace {

struct OutputSize {
  int width, height;
};

// Only its name is announced and looked at: the game never binds it.
const wl_interface kDecorationManager = {"zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};

void BindNothing(wl_client*, void*, uint32_t, uint32_t) {}

void BindOutput(wl_client* client, void* data, uint32_t version, uint32_t id) {
  const auto* size = static_cast<const OutputSize*>(data);
  wl_resource* output = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
  wl_output_send_geometry(output, 0, 0, 300, 200, WL_OUTPUT_SUBPIXEL_UNKNOWN, "stand-in", "output",
                          WL_OUTPUT_TRANSFORM_NORMAL);
  wl_output_send_mode(output, WL_OUTPUT_MODE_CURRENT | WL_OUTPUT_MODE_PREFERRED, size->width, size->height, 60000);
  if (version >= 2) wl_output_send_done(output);
}

// A compositor on the socket "koldrix-stand-in" in XDG_RUNTIME_DIR, answering from
// its own thread unless it is to hang.
class StandInCompositor {
 public:
  StandInCompositor(bool drawsTitleBars, std::vector<OutputSize> outputs, bool answers = true)
      : display_(wl_display_create()), outputs_(std::move(outputs)) {
    wl_display_add_socket(display_, "koldrix-stand-in");
    if (drawsTitleBars) wl_global_create(display_, &kDecorationManager, 1, nullptr, BindNothing);
    for (OutputSize& size : outputs_) wl_global_create(display_, &wl_output_interface, 2, &size, BindOutput);
    if (answers) {
      loop_ = std::thread([this] {
        while (running_) {
          wl_event_loop_dispatch(wl_display_get_event_loop(display_), 20);
          wl_display_flush_clients(display_);
        }
      });
    }
  }
  ~StandInCompositor() {
    running_ = false;
    if (loop_.joinable()) loop_.join();
    wl_display_destroy_clients(display_);  // those whose leaving was not read yet
    wl_display_destroy(display_);
  }
  StandInCompositor(const StandInCompositor&) = delete;
  StandInCompositor& operator=(const StandInCompositor&) = delete;

 private:
  wl_display* display_;
  std::vector<OutputSize> outputs_;  // the globals point to its elements
  std::atomic<bool> running_{true};
  std::thread loop_;
};

// Sets environment variables for one case and puts back what was there.
class Environment {
 public:
  void Set(const char* name, std::optional<const char*> value) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    if (value) qputenv(name, QByteArray(*value));
    else qunsetenv(name);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) qputenv(it->first, *it->second);
      else qunsetenv(it->first);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

std::optional<std::string> ChosenPlatform() {
  PreferWindowSystemThatFramesFixedWindows();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return std::nullopt;
  return qgetenv("QT_QPA_PLATFORM").toStdString();
}

TEST(WindowSystemChoice, XWaylandWhereTheCompositorDrawsNoTitleBarsAndShowsX11WindowsPixelForPixel) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run by window_system_choice_test.sh";
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
  const std::optional<const char*> unset;
  struct Case {
    const char* what;
    bool drawsTitleBars;
    std::vector<OutputSize> outputs;
    std::optional<const char*> platform, session, display;
    std::optional<std::string> chosen;
  };
  const char* x11 = std::getenv("DISPLAY");
  for (const Case& tc : {
           Case{"no title bars, an output smaller than the X screen", false, {{1024, 768}}, unset, "wayland", x11,
                "xcb"},
           {"no title bars, an output as large as the X screen", false, {{1280, 1024}}, unset, "wayland", x11, "xcb"},
           {"the compositor draws the title bars", true, {{1024, 768}}, unset, "wayland", x11, unset},
           {"the X screen smaller than the output: XWayland would enlarge", false, {{2048, 1536}}, unset, "wayland",
            x11, unset},
           {"two outputs, more pixels than the X screen together", false, {{1024, 768}, {1024, 768}}, unset,
            "wayland", x11, unset},
           {"the user chose Wayland", false, {{1024, 768}}, "wayland", "wayland", x11, "wayland"},
           {"an X11 session: Qt takes X11 anyway", false, {{1024, 768}}, unset, "x11", x11, unset},
           {"no X display", false, {{1024, 768}}, unset, "wayland", unset, unset},
           {"an X display that does not answer", false, {{1024, 768}}, unset, "wayland", ":9999", unset},
       }) {
    const StandInCompositor compositor(tc.drawsTitleBars, tc.outputs);
    Environment environment;
    environment.Set("WAYLAND_DISPLAY", "koldrix-stand-in");
    environment.Set("QT_QPA_PLATFORM", tc.platform);
    environment.Set("XDG_SESSION_TYPE", tc.session);
    environment.Set("DISPLAY", tc.display);
    EXPECT_EQ(ChosenPlatform(), tc.chosen) << tc.what;
  }
}

// It must not hang the game's start: the compositor is given two seconds.
TEST(WindowSystemChoice, ACompositorThatDoesNotAnswerIsLeftToQt) {
  const StandInCompositor compositor(false, {{1024, 768}}, /*answers=*/false);
  Environment environment;
  environment.Set("WAYLAND_DISPLAY", "koldrix-stand-in");
  environment.Set("QT_QPA_PLATFORM", std::nullopt);
  environment.Set("XDG_SESSION_TYPE", "wayland");
  EXPECT_EQ(ChosenPlatform(), std::nullopt);
}

}  // namespace
}  // namespace koldrix

#include "platform/wayland_probe.h"

#include <poll.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <deque>
#include <string_view>

namespace koldrix {

namespace {

// How long a compositor may take to answer. One drawing in software under load was
// seen taking a quarter of a second; one that takes longer than this hangs, and Qt
// would wait for it as well.
constexpr auto kAnswerTime = std::chrono::seconds(2);

struct Output {
  wl_output* proxy = nullptr;
  long long pixels = 0;
};

struct Probe {
  WaylandDesktop found;
  std::deque<Output> outputs;  // keeps its elements in place: the listeners point to them
  bool synced = false;
};

void OnGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
  if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) static_cast<Output*>(data)->pixels = static_cast<long long>(width) * height;
}
void OnOutputDone(void*, wl_output*) {}
void OnScale(void*, wl_output*, int32_t) {}
void OnText(void*, wl_output*, const char*) {}
constexpr wl_output_listener kOutputListener{OnGeometry, OnMode, OnOutputDone, OnScale, OnText, OnText};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* probe = static_cast<Probe*>(data);
  const std::string_view announced = interface;
  if (announced == "zxdg_decoration_manager_v1") probe->found.drawsTitleBars = true;
  if (announced == "wl_output") {
    Output& output = probe->outputs.emplace_back();
    output.proxy = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
    wl_output_add_listener(output.proxy, &kOutputListener, &output);
  }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

void OnSyncDone(void* data, wl_callback*, uint32_t) { static_cast<Probe*>(data)->synced = true; }
constexpr wl_callback_listener kSyncListener{OnSyncDone};

// Asks the compositor to answer once all it sent before has come, and reads and
// dispatches its events until then or the deadline (a plain roundtrip would wait for
// ever on a compositor that hangs).
bool Sync(wl_display* display, Probe& probe, std::chrono::steady_clock::time_point deadline) {
  probe.synced = false;
  wl_callback* callback = wl_display_sync(display);
  wl_callback_add_listener(callback, &kSyncListener, &probe);
  while (!probe.synced) {
    if (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) break;
      continue;
    }
    wl_display_flush(display);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait{wl_display_get_fd(display), POLLIN, 0};
    if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
      wl_display_cancel_read(display);
      break;
    }
    if (wl_display_read_events(display) != 0 || wl_display_dispatch_pending(display) < 0) break;
  }
  wl_callback_destroy(callback);
  return probe.synced;
}

void Quiet(const char*, va_list) {}

}  // namespace

std::optional<WaylandDesktop> ProbeWaylandDesktop() {
  wl_log_set_handler_client(Quiet);
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
  Probe probe;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &probe);
  // The globals, then the outputs' modes, which come once they are bound.
  const bool answered = Sync(display, probe, deadline) && Sync(display, probe, deadline);
  for (const Output& output : probe.outputs) {
    probe.found.outputPixels += output.pixels;
    wl_output_destroy(output.proxy);
  }
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  if (!answered) return std::nullopt;
  return probe.found;
}

}  // namespace koldrix

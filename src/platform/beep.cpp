#include "platform/beep.h"

#include <canberra.h>

#include <QApplication>

namespace koldrix {

namespace {

// libcanberra hands the sound to the desktop's sound server and returns; only opening
// the context waits, once, for the server to answer. Only its PulseAudio backend is
// used (PipeWire serves that too): the others would play straight to a sound card,
// which is no sound service, and report their failures on standard error.
class CanberraSounds final : public SoundService {
 public:
  ~CanberraSounds() override {
    if (context_ != nullptr) ca_context_destroy(context_);
  }

  bool PlayEventSound(const char* eventId) override {
    if (!opened_) Open();
    if (context_ == nullptr) return false;
    return ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId, nullptr) == CA_SUCCESS;
  }

 private:
  void Open() {
    opened_ = true;
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "KOLDRIX 4.0N", CA_PROP_APPLICATION_ID,
                            "nl.koldrix.Koldrix", nullptr);
    if (ca_context_set_driver(context_, "pulse") != CA_SUCCESS || ca_context_open(context_) != CA_SUCCESS) {
      ca_context_destroy(context_);
      context_ = nullptr;
    }
  }

  ca_context* context_ = nullptr;
  bool opened_ = false;
};

}  // namespace

SoundService& DesktopSounds() {
  static CanberraSounds sounds;
  return sounds;
}

void Beep(SoundService& sounds) {
  if (!sounds.PlayEventSound("bell")) QApplication::beep();
}

}  // namespace koldrix

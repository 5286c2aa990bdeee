#pragma once
// The system's default beep: the "bell" of the desktop's sound theme, played by the
// desktop's sound service without waiting for it to sound; where no sound service
// answers, the window system's bell.

namespace koldrix {

// Where event sounds go. The desktop's is libcanberra; tests put in a fake.
class SoundService {
 public:
  virtual ~SoundService() = default;
  // Starts the sound of the theme's event `eventId` and returns at once; false when
  // nothing will sound.
  virtual bool PlayEventSound(const char* eventId) = 0;
};

// The desktop's sound service, connected at its first use.
SoundService& DesktopSounds();

// The beep: the theme's "bell" through `sounds`, else the window system's bell.
void Beep(SoundService& sounds);

}  // namespace koldrix

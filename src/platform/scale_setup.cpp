#include "platform/scale_setup.h"

#include <QtGlobal>

#include "platform/display_probe.h"
#include "platform/qt_environment.h"
#include "platform/screen_probe.h"

namespace koldrix {

FrameWidths PrepareGameScale(std::span<const PixelSize> clientSizes) {
  // Factors given per screen are the user's own choice, left to Qt as they are.
  if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") && PlatformQtWillUse() == "xcb") {
    if (const std::optional<DesktopScreen> screen = ProbeX11Screen()) {
      const int desktop = DesktopScaleFactor(screen->dotsPerInch);
      PinScaleFactor(FittingScaleFactor(desktop, screen->available, screen->frame, clientSizes));
      return screen->frame;
    }
  }
  PrepareQtEnvironment();
  return FrameWidths{};
}

}  // namespace koldrix

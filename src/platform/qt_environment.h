#pragma once
// Settings that must be in the process environment before the QApplication exists:
// sizes stay in pixels (no high-DPI scaling) and fonts are laid out for 96 DPI,
// whatever the desktop says. Test programs also ask for the offscreen platform
// unless one is chosen already, so they run without a display.

namespace koldrix {

enum class QtPlatform { AsConfigured, OffscreenUnlessSet };

void PrepareQtEnvironment(QtPlatform platform = QtPlatform::AsConfigured);

}  // namespace koldrix

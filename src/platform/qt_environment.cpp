#include "platform/qt_environment.h"

#include <QByteArray>
#include <QtGlobal>

namespace koldrix {

void PrepareQtEnvironment(QtPlatform platform) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_FONT_DPI", "96");
  if (platform == QtPlatform::OffscreenUnlessSet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

}  // namespace koldrix

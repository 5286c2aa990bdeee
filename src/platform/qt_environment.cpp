#include "platform/qt_environment.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <cmath>

namespace koldrix {

namespace {

constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";

// Qt rounds the platform's scale by the policy but takes QT_SCALE_FACTOR as it is.
void RoundUserScaleFactor() {
  if (!qEnvironmentVariableIsSet(kScaleFactor)) return;
  const QByteArray given = qgetenv(kScaleFactor);
  qputenv(kScaleFactor, QByteArray::number(WholeScaleFactor(given.constData())));
}

}  // namespace

int WholeScaleFactor(const char* text) {
  bool ok = false;
  const double scale = QByteArray(text).trimmed().toDouble(&ok);
  if (!ok || std::isnan(scale) || scale < 1.0) return 1;
  if (scale >= kLargestFactor) return kLargestFactor;
  return static_cast<int>(std::floor(scale + 0.5));
}

void PrepareQtEnvironment(QtPlatform platform, int testFactor) {
  if (platform == QtPlatform::AsConfigured) {
    // QT_FONT_DPI would also fix the scale that Qt reads from Xft.dpi, so it is left
    // alone; the game's fonts are sized in pixels and need no DPI.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    RoundUserScaleFactor();
    return;
  }
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_FONT_DPI", "96");
  qputenv(kScaleFactor, QByteArray::number(testFactor < 1 ? 1 : testFactor));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace koldrix

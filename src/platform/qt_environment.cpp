#include "platform/qt_environment.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace koldrix {

namespace {

constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";
constexpr int kBaseDotsPerInch = 96;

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

int DesktopScaleFactor(int dotsPerInch) {
  const int user = qEnvironmentVariableIsSet(kScaleFactor) ? WholeScaleFactor(qgetenv(kScaleFactor).constData()) : 1;
  int platform = 1;
  if (qgetenv("QT_ENABLE_HIGHDPI_SCALING").trimmed() != "0") {
    bool given = false;
    const int fontDpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &given);
    const int dpi = given && fontDpi > 0 ? fontDpi : dotsPerInch;
    if (dpi > 0) platform = std::clamp((dpi + kBaseDotsPerInch / 2) / kBaseDotsPerInch, 1, kLargestFactor);
  }
  return std::min(user * platform, kLargestFactor);
}

void PinScaleFactor(int factor) {
  // Qt's own scaling from the DPI is off, the factor is ours, and fonts given in
  // points follow it like everything else.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_FONT_DPI", "96");
  qputenv(kScaleFactor, QByteArray::number(std::clamp(factor, 1, kLargestFactor)));
}

void PrepareQtEnvironment(QtPlatform platform, int testFactor) {
  if (platform == QtPlatform::AsConfigured) {
    // QT_FONT_DPI would also fix the scale that Qt reads from the desktop, so it is
    // left alone; the game's fonts are sized in pixels and need no DPI.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    RoundUserScaleFactor();
    return;
  }
  PinScaleFactor(testFactor);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace koldrix

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace koldrix {

QString InstalledFamily(std::string_view face) {
  if (face == "Arial" || face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  if (face == "Comic Sans MS") return QStringLiteral("Comic Neue");
  return QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
}

namespace {

QFont BaseFont(const FontSpec& request) {
  QFont font(InstalledFamily(request.face));
  font.setBold(request.bold);
  font.setStyleStrategy(QFont::NoAntialias);
  // Qt drops the hinting on a scaled screen; pinned, the glyphs in the pictures are
  // the same at every scale (slight hinting, the system's usual setting).
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

}  // namespace

int PixelSizeFor(const FontSpec& request) {
  if (request.height <= 0) return 1;
  if (request.measure == FontHeight::Character) return request.height;
  // Measure the face at a large size so the proportion is free of rounding.
  constexpr int kProbe = 1000;
  QFont probe = BaseFont(request);
  probe.setPixelSize(kProbe);
  const QFontMetricsF metrics(probe);
  const double cell = metrics.ascent() + metrics.descent();
  if (cell <= 0) return request.height;
  const int size = static_cast<int>(std::lround(request.height * kProbe / cell));
  return size < 1 ? 1 : size;
}

QFont MakeFont(const FontSpec& request) {
  QFont font = BaseFont(request);
  font.setPixelSize(PixelSizeFor(request));
  return font;
}

QFont MakeSmoothFont(const FontSpec& request) {
  QFont font(InstalledFamily(request.face));
  font.setBold(request.bold);
  font.setPixelSize(PixelSizeFor(request));
  return font;
}

void InstallFontSubstitutions() {
  for (const char* face : {"Arial", "MS Sans Serif", "Comic Sans MS"}) {
    QFont::insertSubstitution(QString::fromLatin1(face), InstalledFamily(face));
  }
}

}  // namespace koldrix

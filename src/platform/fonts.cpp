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

QFont BaseFont(const FontSpec& spec) {
  QFont font(InstalledFamily(spec.face));
  font.setBold(spec.bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

int PixelSizeFor(const FontSpec& spec) {
  if (spec.height <= 0) return 1;
  if (spec.measure == FontHeight::Character) return spec.height;
  // Measure the face at a large size so the proportion is free of rounding.
  constexpr int kProbe = 1000;
  QFont probe = BaseFont(spec);
  probe.setPixelSize(kProbe);
  const QFontMetricsF metrics(probe);
  const double cell = metrics.ascent() + metrics.descent();
  if (cell <= 0) return spec.height;
  const int size = static_cast<int>(std::lround(spec.height * kProbe / cell));
  return size < 1 ? 1 : size;
}

QFont MakeFont(const FontSpec& spec) {
  QFont font = BaseFont(spec);
  font.setPixelSize(PixelSizeFor(spec));
  return font;
}

void InstallFontSubstitutions() {
  for (const char* face : {"Arial", "MS Sans Serif", "Comic Sans MS"}) {
    QFont::insertSubstitution(QString::fromLatin1(face), InstalledFamily(face));
  }
}

}  // namespace koldrix

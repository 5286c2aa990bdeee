#include "widgets/picture_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <utility>

namespace koldrix {

namespace {

// Qt's own icon smooths a picture that the screen's factor enlarges; this one
// enlarges it by the whole factor, pixel for pixel, and hands the result over at
// that factor so that nothing scales it again.
class PixelIconEngine final : public QIconEngine {
 public:
  explicit PixelIconEngine(QImage picture) : picture_(std::move(picture)) {}

  QPixmap scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const int factor = scale > 1.0 ? static_cast<int>(std::lround(scale)) : 1;
    QPixmap pixmap = QPixmap::fromImage(factor == 1 ? picture_
                                                    : picture_.scaled(picture_.size() * factor, Qt::IgnoreAspectRatio,
                                                                      Qt::FastTransformation));
    if (mode != QIcon::Normal) {
      // The style's look for a disabled or selected icon, as for any other icon.
      QStyleOption option;
      option.palette = QApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap shown = scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatioF());
    const QSize size = picture_.size();
    painter->drawPixmap(QRect(rect.center() - QPoint(size.width() / 2, size.height() / 2), size), shown);
  }

  QSize actualSize(const QSize&, QIcon::Mode, QIcon::State) override { return picture_.size(); }
  QIconEngine* clone() const override { return new PixelIconEngine(picture_); }
  QString key() const override { return QStringLiteral("koldrix-picture"); }

 private:
  QImage picture_;
};

}  // namespace

QPixmap PictureAsPixmap(const Surface& picture) { return QPixmap::fromImage(picture.Image()); }

QIcon PictureIcon(const Surface& picture) { return QIcon(new PixelIconEngine(picture.Image())); }

QIcon IconWithoutBackground(const Surface& picture, Rgb background) {
  QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  const uint32_t face = OpaquePixel(background);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] == face) row[x] = 0;
    }
  }
  return QIcon(new PixelIconEngine(std::move(image)));
}

}  // namespace koldrix

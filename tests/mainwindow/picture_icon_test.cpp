// Button pictures as icons: at a whole scale k every picture pixel becomes a k x k
// block, nothing smoothed; at scale 1 the icon is the picture itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

#include "mainwindow/fame_picture.h"
#include "mainwindow/takeback_picture.h"
#include "widgets/arrow_picture.h"
#include "widgets/picture_icon.h"

namespace koldrix {
namespace {

// Whether `shown` is `picture` with each pixel a k x k block.
::testing::AssertionResult EnlargedPixelForPixel(const QImage& shown, const QImage& picture, int k) {
  if (shown.size() != picture.size() * k) {
    return ::testing::AssertionFailure() << "size " << shown.width() << "x" << shown.height();
  }
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != picture.pixel(x / k, y / k)) {
        return ::testing::AssertionFailure() << "pixel " << x << "," << y;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

QImage Transparent(const Surface& picture, Rgb background) {
  QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (picture.Pixel(x, y) == background) image.setPixel(x, y, 0);
    }
  }
  return image;
}

struct IconCase {
  const char* name;
  QIcon icon;
  QImage picture;
};

std::vector<IconCase> Icons() {
  const Surface arrow = DrawArrowPicture(ArrowDirection::Up);
  return {
      {"arrow", IconWithoutBackground(arrow, kArrowBackground), Transparent(arrow, kArrowBackground)},
      {"take-back", PictureIcon(DrawTakeBackPicture()), DrawTakeBackPicture().Image()},
      {"fame", PictureIcon(DrawFamePicture(FameCode::Earned)), DrawFamePicture(FameCode::Earned).Image()},
  };
}

TEST(PictureIcon, ShowsThePictureEnlargedByEachWholeScaleWithoutSmoothing) {
  for (const IconCase& tc : Icons()) {
    for (int k = 1; k <= 3; ++k) {
      const QPixmap pixmap = tc.icon.pixmap(tc.picture.size(), k);
      EXPECT_EQ(pixmap.devicePixelRatio(), k) << tc.name << " at " << k;
      EXPECT_TRUE(EnlargedPixelForPixel(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                                        tc.picture.convertToFormat(QImage::Format_ARGB32), k))
          << tc.name << " at " << k;
    }
  }
}

// A disabled button shows the style's own disabled look of the picture, as before.
TEST(PictureIcon, DisabledLooksAsTheStyleMakesIt) {
  for (const IconCase& tc : Icons()) {
    QStyleOption option;
    option.palette = QApplication::palette();
    const QImage expected = QApplication::style()
                                ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(tc.picture), &option)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
    for (int k = 1; k <= 2; ++k) {
      const QImage shown =
          tc.icon.pixmap(tc.picture.size(), k, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_TRUE(EnlargedPixelForPixel(shown, expected, k)) << tc.name << " at " << k;
    }
  }
}

}  // namespace
}  // namespace koldrix

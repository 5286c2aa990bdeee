// The three windows on a screen of twice the density (scale factor 2): twice the
// size in device pixels, every pixel of their pictures a 2 x 2 block with nothing
// smoothed, and the pointer's position read in the pictures' own pixels.
#include "mainwindow/fame_picture.h"
#include "widgets/arrow_picture.h"
#include "windows_fixture.h"

namespace koldrix::testing {
namespace {

constexpr int k = 2;
constexpr QRgb kPureRed = 0xFFFF0000u;
constexpr QRgb kPureBlue = 0xFF0000FFu;
constexpr int kRedInAnArrow = 15 + 13 + 11 + 9 + 7 + 5 + 3 + 1;

QImage ShownBy(const QWidget& window) {
  const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
  return image != nullptr ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

// Whether the area of `surface` (its own pixels) is shown at `at` (window pixels) with
// each pixel a k x k block.
::testing::AssertionResult ShownDoubled(const QImage& screen, QPoint at, const Surface& surface, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb expected = OpaquePixel(surface.Pixel(x, y));
      for (int dy = 0; dy < k; ++dy) {
        for (int dx = 0; dx < k; ++dx) {
          const QPoint device = (at + QPoint(x, y)) * k + QPoint(dx, dy);
          if (screen.pixel(device) != expected) {
            return ::testing::AssertionFailure() << "surface pixel " << x << "," << y << " at " << device.x() << ","
                                                 << device.y();
          }
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// How many device pixels of a control show `colour` exactly.
int CountShown(const QImage& screen, const QWidget& control, QRgb colour) {
  const QRect area(control.mapTo(control.window(), QPoint(0, 0)) * k, control.size() * k);
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += screen.pixel(x, y) == colour;
  }
  return count;
}

int CountInPicture(const Surface& picture, QRgb colour) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += OpaquePixel(picture.Pixel(x, y)) == colour;
  }
  return count;
}

// A pointer event on a device pixel of the dense screen, as Qt hands it to a child
// widget: its position there rounded to whole pixels, the one in the window exact.
void MovePointer(QWidget* widget, QEvent::Type type, QPointF at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  const QPointF inWindow = at + QPointF(widget->mapTo(widget->window(), QPoint(0, 0)));
  QMouseEvent event(type, QPointF(at.toPoint()), inWindow, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

using DenseScreenTest = ThreeWindowsTest;

TEST_F(DenseScreenTest, TheMainWindowIsTwiceAsLargeAndShowsItsPicturesPixelForPixel) {
  ToSetup();
  form->repaint();
  const QImage screen = ShownBy(*form);
  EXPECT_EQ(form->size(), QSize(585, 428));
  EXPECT_EQ(screen.size(), QSize(1170, 856));
  // The board inside its outermost ring (which shows the background), and a strip of
  // background noise left of the board, where any smoothing would mix neighbours.
  EXPECT_TRUE(ShownDoubled(screen, form->spel->pos(), form->BoardSurface(), QRect(1, 1, 438, 358)));
  EXPECT_TRUE(ShownDoubled(screen, QPoint(0, 0), form->BackgroundSurface(), QRect(0, 0, 8, 428)));
  const QPoint bar = form->progressbar->pos();
  EXPECT_TRUE(ShownDoubled(screen, bar, form->ProgressBarSurface(), QRect(0, 0, 410, 11)));
}

TEST_F(DenseScreenTest, ButtonPicturesAreEnlargedWithoutSmoothing) {
  ToSetup();  // the arrows enabled, the plain G
  form->repaint();
  const QImage screen = ShownBy(*form);
  for (QWidget* arrow : std::initializer_list<QWidget*>{form->UpBtn, form->DownBtn, form->StratUp, form->StratDown}) {
    EXPECT_EQ(CountShown(screen, *arrow, kPureRed), k * k * kRedInAnArrow) << arrow->objectName().toStdString();
  }
  EXPECT_EQ(CountShown(screen, *form->famebtn, kPureBlue),
            k * k * CountInPicture(DrawFamePicture(FameCode::Open), kPureBlue));

  form->famebtnClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form4.get()));
  form4->repaint();
  const QImage hof = ShownBy(*form4);
  for (QWidget* arrow : std::initializer_list<QWidget*>{form4->BitBtn3, form4->BitBtn4}) {
    EXPECT_EQ(CountShown(hof, *arrow, kPureRed), k * k * kRedInAnArrow) << arrow->objectName().toStdString();
  }
  form4->close();
}

TEST_F(DenseScreenTest, TheHallOfFameShowsItsTitleAndTablePixelForPixel) {
  form->famebtnClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form4.get()));
  form4->repaint();
  const QImage screen = ShownBy(*form4);
  EXPECT_EQ(screen.size(), QSize(632, 440) * k);
  for (const PaintBox* box : {&form4->PaintBox1, &form4->PaintBox2}) {
    EXPECT_TRUE(ShownDoubled(screen, QPoint(0, 0), form4->FormSurface(), box->Bounds));
  }
  form4->close();
}

TEST_F(DenseScreenTest, TheHelpWindowIsTwiceAsLarge) {
  form->InfoBtnClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(aboutform.get()));
  aboutform->repaint();
  EXPECT_EQ(ShownBy(*aboutform).size(), QSize(503, 435) * k);
  aboutform->close();
}

// The pointer on the second device pixel of a board pixel stands at half a board
// pixel: it is still in that board pixel, for the middle square and for the column.
TEST_F(DenseScreenTest, APointerBetweenBoardPixelsCountsInThePixelItIsIn) {
  ToSetup();
  StartGame(0);
  struct Case {
    QPointF at;
    int markedColumn;
  };
  const double middle = 320 - 40 * 1 + 20;  // row 1
  for (const Case& tc : {
           Case{{40 * 4 + 28.5, middle}, 4},  // last pixel of the middle square
           Case{{40 * 4 + 11.5, middle}, 4},  // just left of it: the marker stays in its column
           Case{{40 * 5 - 0.5, middle}, 4},   // last pixel of column 4
           Case{{40 * 5 + 12.5, 320 - 40 + 11.5}, -1},  // column 5, just above its middle square
           Case{{40 * 5 + 12.5, 320 - 40 + 12.5}, 5},
       }) {
    MovePointer(form->spel, QEvent::MouseMove, tc.at);
    EXPECT_EQ(game().MarkedColumn, tc.markedColumn) << tc.at.x() << "," << tc.at.y();
  }
  // A click on the last device pixel of the board drops into the marked column.
  MovePointer(form->spel, QEvent::MouseButtonPress, QPointF(439.5, 359.5));
  MovePointer(form->spel, QEvent::MouseButtonRelease, QPointF(439.5, 359.5));
  EXPECT_EQ(game().Board[5][1], CellState::Player);
}

}  // namespace
}  // namespace koldrix::testing

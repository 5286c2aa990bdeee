// The game's scale factor: the desktop's, rounded, lowered until the windows fit.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

#include "platform/qt_environment.h"
#include "platform/scale_choice.h"

namespace koldrix {
namespace {

// Window client sizes at factor 1. The second, 632 by 440, is both the widest and the tallest, so
// it alone decides every case below.
constexpr std::array<PixelSize, 3> kThreeWindows = {PixelSize{585, 428}, PixelSize{632, 440}, PixelSize{503, 435}};
// Borders of 1 with a 32-row title bar. The width adds the first two fields and the height the
// last two: at factor 2 the widest window needs 1264+1+1 = 1266 columns.
constexpr FrameWidths kOpenboxFrame{1, 1, 32, 1};

TEST(FittingScaleFactor, TheLargestFactorAtWhichEveryWindowFitsWithItsFrame) {
  struct Case {
    const char* what;
    int desktop;
    PixelSize available;
    FrameWidths frame;
    int factor;
  };
  for (const Case tc : {
           // Factors are tried from the desktop's down. 1366x768 cannot hold 880+33 rows at 2, so
           // it falls to 1, which is returned even when nothing fits.
           Case{"1366x768 at 200 %", 2, {1366, 768}, kOpenboxFrame, 1},
           {"1920x1080 at 200 %", 2, {1920, 1080}, kOpenboxFrame, 2},
           {"1920x1080 at 300 %: 2 is the largest that fits", 3, {1920, 1080}, kOpenboxFrame, 2},
           {"3840x2160 at 300 %", 3, {3840, 2160}, kOpenboxFrame, 3},
           {"1920x1080 at 100 %", 1, {1920, 1080}, kOpenboxFrame, 1},
           {"a screen smaller than one window: still 1", 2, {400, 300}, kOpenboxFrame, 1},
           // The hall of fame is the tallest: 880 + 32 + 1 of 913 rows.
           {"exactly the tallest window's height with its frame", 2, {1300, 913}, kOpenboxFrame, 2},
           {"one row less", 2, {1300, 912}, kOpenboxFrame, 1},
           {"the widest window's width with its frame", 2, {1266, 1000}, kOpenboxFrame, 2},
           {"one column less", 2, {1265, 1000}, kOpenboxFrame, 1},
           {"a wide frame takes the room", 2, {1920, 1080}, FrameWidths{0, 0, 201, 0}, 1},
       }) {
    // The wide-frame case fails by one row: 880+201 = 1081 against 1080.
    EXPECT_EQ(FittingScaleFactor(tc.desktop, tc.available, tc.frame, kThreeWindows), tc.factor) << tc.what;
  }
}

// Sets environment variables for one test and puts back what was there.
class ScaleEnvironment {
 public:
  // Each empty optional unsets its variable for the test. The slot number ties each variable to
  // its place in saved_ and kNames.
  ScaleEnvironment(std::optional<QByteArray> scaleFactor, std::optional<QByteArray> highDpi,
                   std::optional<QByteArray> fontDpi) {
    Set("QT_SCALE_FACTOR", scaleFactor, 0);
    Set("QT_ENABLE_HIGHDPI_SCALING", highDpi, 1);
    Set("QT_FONT_DPI", fontDpi, 2);
  }
  // Restores in kNames order. A variable that was unset before has an empty slot and is unset
  // again.
  ~ScaleEnvironment() {
    for (size_t i = 0; i < kNames.size(); ++i) Put(kNames[i], saved_[i]);
  }

 private:
  static constexpr std::array<const char*, 3> kNames = {"QT_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                                                        "QT_FONT_DPI"};
  void Set(const char* name, const std::optional<QByteArray>& value, size_t slot) {
    // Only a variable that was set is recorded, so an empty slot means restore by unsetting.
    if (qEnvironmentVariableIsSet(name)) saved_[slot] = qgetenv(name);
    Put(name, value);
  }
  static void Put(const char* name, const std::optional<QByteArray>& value) {
    if (value) qputenv(name, *value);
    else qunsetenv(name);
  }
  std::array<std::optional<QByteArray>, 3> saved_;
};

TEST(DesktopScaleFactor, XftDpiRoundedHalfUpTimesTheUsersFactor) {
  struct Case {
    int xftDpi;
    std::optional<QByteArray> scaleFactor, highDpi, fontDpi;
    int factor;
  };
  // An empty optional, used for every variable a case leaves unset.
  const std::optional<QByteArray> unset;
  for (const Case& tc : {
           // Xft.dpi over 96, rounded half up: 120 is 1.25 and gives 1, 144 is 1.5 and gives 2,
           // and 0 gives 1. QT_SCALE_FACTOR is made whole before multiplying: 1.5 becomes 2, so
           // 192 dpi gives 2 × 2 = 4. Results above the cap become kLargestFactor.
           Case{0, unset, unset, unset, 1},
           {96, unset, unset, unset, 1},
           {120, unset, unset, unset, 1},  // 125 %
           {144, unset, unset, unset, 2},  // 150 %
           {192, unset, unset, unset, 2},
           {288, unset, unset, unset, 3},
           {192, QByteArray("1.5"), unset, unset, 4},
           {96, QByteArray("2"), unset, unset, 2},
           {192, unset, QByteArray("0"), unset, 1},  // the platform's DPI is off
           {192, QByteArray("3"), QByteArray("0"), unset, 3},
           {96, unset, unset, QByteArray("192"), 2},  // QT_FONT_DPI overrides Xft.dpi
           {9600, unset, unset, unset, kLargestFactor},
           {192, QByteArray("8"), unset, unset, kLargestFactor},
       }) {
    // Built inside the loop, so each case sets its variables and the destructor restores them
    // before the next case.
    const ScaleEnvironment environment(tc.scaleFactor, tc.highDpi, tc.fontDpi);
    EXPECT_EQ(DesktopScaleFactor(tc.xftDpi), tc.factor)
        << "Xft.dpi " << tc.xftDpi << ", QT_SCALE_FACTOR " << tc.scaleFactor.value_or("unset").constData()
        << ", QT_ENABLE_HIGHDPI_SCALING " << tc.highDpi.value_or("unset").constData() << ", QT_FONT_DPI "
        << tc.fontDpi.value_or("unset").constData();
  }
}

}  // namespace
}  // namespace koldrix

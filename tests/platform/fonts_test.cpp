/*
 * Checks how MakeFont, MakeSmoothFont and PixelSizeFor turn a FontSpec into a QFont. Design face
 * names resolve to installed families, whether given in a spec or named directly in a QFont,
 * through the substitutions the test main installs. Heights given as a character or a cell size
 * become pixel sizes, and points convert at 96 DPI. Exact fonts turn antialiasing off, while
 * smooth ones keep Qt's default strategy and hinting. Every check compares against what Qt
 * resolves at run time, so the results depend on the fonts present.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <string>

namespace koldrix {
namespace {

struct FaceCase {
  const char* face;
  const char* installed;
};

// Lets GoogleTest name a failing case by its face instead of printing the struct's raw bytes.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.face; }

class DesignFace : public testing::TestWithParam<FaceCase> {};

TEST_P(DesignFace, ResolvesToTheInstalledFace) {
  const FaceCase& c = GetParam();
  // The third field is bold. QFontInfo reports the family Qt actually matched, not the one
  // requested.
  EXPECT_EQ(QFontInfo(MakeFont(FontSpec{c.face, 17, true})).family(), QString::fromLatin1(c.installed));
  // Widgets that name the design face get the same one.
  QFont byName(QString::fromLatin1(c.face));
  byName.setPixelSize(17);
  EXPECT_EQ(QFontInfo(byName).family(), QString::fromLatin1(c.installed));
}

INSTANTIATE_TEST_SUITE_P(Faces, DesignFace,
                         testing::Values(FaceCase{"Arial", "Liberation Sans"},
                                         FaceCase{"MS Sans Serif", "Liberation Sans"},
                                         FaceCase{"Comic Sans MS", "Comic Neue"}),
                         [](const testing::TestParamInfo<FaceCase>& param) {
                           std::string name = param.param.face;
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces are dropped: "MS Sans Serif" becomes MSSansSerif.
                           std::erase(name, ' ');
                           return name;
                         });

TEST(FontHeight, CharacterHeightIsThePixelSize) {
  // With no bold or height field given, the font is not bold and the 33 passes straight through as
  // the pixel size.
  const QFont font = MakeFont(FontSpec{"Comic Sans MS", 33});
  EXPECT_EQ(font.pixelSize(), 33);
  EXPECT_FALSE(font.bold());
}

TEST(FontHeight, CellHeightIsAscentPlusDescent) {
  for (const char* face : {"Arial", "MS Sans Serif", "Comic Sans MS"}) {
    const QFont font = MakeFont(FontSpec{face, 20, true, FontHeight::Cell});
    const QFontMetrics metrics(font);
    // A cell height asks for ascent plus descent to equal the request, so the pixel size must come
    // out below it. One pixel of slack covers rounding in the metrics.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 20, 1) << face;
    EXPECT_LT(font.pixelSize(), 20) << face;
    EXPECT_TRUE(font.bold());
  }
  EXPECT_EQ(PixelSizeFor(FontSpec{"Arial", 20, true, FontHeight::Cell}), 18);
}

TEST(FontHeight, PointsAreConvertedAt96Dpi) {
  // At 96 DPI a point is 96/72 pixels: 18 pt is exactly 24, 8 pt is 10.67 and 10 pt is 13.33, so
  // 11 and 13 show rounding to the nearest pixel.
  EXPECT_EQ(PixelsForPoints(18), 24);
  EXPECT_EQ(PixelsForPoints(8), 11);
  EXPECT_EQ(PixelsForPoints(10), 13);
}

TEST(FontRendering, GlyphsAreNotAntialiased) {
  // The style strategy is a set of flags, so NoAntialias is tested with a mask rather than by
  // equality.
  EXPECT_TRUE(MakeFont(FontSpec{"Arial", 15, true}).styleStrategy() & QFont::NoAntialias);
}

// Text read at length: the same face and size, drawn as the desktop draws its text.
TEST(FontRendering, SmoothFontIsTheSameFaceAndSizeAsTheDesktopDrawsIt) {
  for (const FontSpec requested : {FontSpec{"Comic Sans MS", 17}, FontSpec{"MS Sans Serif", 13, true},
                                   FontSpec{"Arial", 20, false, FontHeight::Cell}}) {
    const QFont smooth = MakeSmoothFont(requested);
    const QFont exact = MakeFont(requested);
    EXPECT_EQ(QFontInfo(smooth).family(), QFontInfo(exact).family()) << requested.face;
    EXPECT_EQ(smooth.pixelSize(), exact.pixelSize()) << requested.face;
    EXPECT_EQ(smooth.bold(), requested.bold) << requested.face;
    // Every strategy flag is cleared, NoAntialias among them, and hinting is left to the platform.
    EXPECT_EQ(smooth.styleStrategy(), QFont::PreferDefault) << requested.face;
    EXPECT_EQ(smooth.hintingPreference(), QFont::PreferDefaultHinting) << requested.face;
  }
}

}  // namespace
}  // namespace koldrix

// The light palette that the game takes under a dark desktop theme is Qt's own, the
// one the windows have on a desktop without a theme (as the offscreen platform here).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "platform/readable_palette.h"

namespace koldrix {
namespace {

TEST(ReadablePalette, TheLightPaletteIsQtsDefaultInEveryGroupAndRole) {
  const QPalette qtDefault = QApplication::palette();
  ASSERT_FALSE(IsDarkPalette(qtDefault));
  const QPalette light = DefaultLightPalette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colourRole = static_cast<QPalette::ColorRole>(role);
      EXPECT_EQ(light.color(group, colourRole).rgba(), qtDefault.color(group, colourRole).rgba())
          << "group " << group << ", role " << role;
    }
  }
}

TEST(ReadablePalette, DarkIsWindowTextLighterThanTheWindow) {
  struct Case {
    QColor text, window;
    bool dark;
  };
  for (const Case& tc : {Case{Qt::black, QColor(239, 239, 239), false}, {QColor(240, 240, 240), QColor(50, 50, 50), true},
                         {QColor(0xeeeeec), QColor(0x353535), true}, {QColor(128, 128, 128), QColor(128, 128, 128), false}}) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, tc.text);
    palette.setColor(QPalette::Window, tc.window);
    EXPECT_EQ(IsDarkPalette(palette), tc.dark) << tc.text.name().toStdString() << " on " << tc.window.name().toStdString();
  }
}

}  // namespace
}  // namespace koldrix

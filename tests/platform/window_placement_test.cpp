// A window opens wholly on its screen with its frame: centred where it fits, at the
// available area's top-left corner where it does not. (The offscreen screen here is
// 800 x 800 and draws no frames, so the frame the window manager told is used.)
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/window_placement.h"

namespace koldrix {
namespace {

TEST(PlaceOnScreen, CentredWithItsFrameWhereItFitsElseFromTheTopLeftCorner) {
  struct Case {
    const char* what;
    QSize client;
    FrameWidths frame;
    QPoint framePlace;
  };
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->availableGeometry(), QRect(0, 0, 800, 800));
  for (const Case& tc : {
           Case{"no frame", {600, 400}, {}, {100, 200}},
           {"a title bar of 32 and borders of 1", {600, 400}, {1, 1, 32, 1}, {99, 183}},
           {"taller than the screen with its frame", {600, 780}, {1, 1, 32, 1}, {99, 0}},
           {"larger than the screen both ways", {1170, 856}, {1, 1, 32, 1}, {0, 0}},
       }) {
    SetExpectedWindowFrame(tc.frame);
    QWidget window;
    window.setFixedSize(tc.client);
    PlaceOnScreen(window, screen);
    EXPECT_EQ(window.pos(), tc.framePlace) << tc.what;
  }
  SetExpectedWindowFrame({});
}

}  // namespace
}  // namespace koldrix

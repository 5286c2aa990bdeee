// The main of every Qt test program: the offscreen platform unless the caller chose
// one, pixel sizes at 96 DPI, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "platform/qt_environment.h"

int main(int argc, char** argv) {
  koldrix::PrepareQtEnvironment(koldrix::QtPlatform::OffscreenUnlessSet);
  QApplication app(argc, argv);
  koldrix::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The main of every Qt test program: the offscreen platform unless the caller chose
// one, pixel sizes at 96 DPI and a whole scale factor (1 unless the program is built
// with another), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "platform/qt_environment.h"

#ifndef KOLDRIX_TEST_SCALE_FACTOR
#define KOLDRIX_TEST_SCALE_FACTOR 1
#endif

int main(int argc, char** argv) {
  koldrix::PrepareQtEnvironment(koldrix::QtPlatform::OffscreenUnlessSet, KOLDRIX_TEST_SCALE_FACTOR);
  QApplication app(argc, argv);
  koldrix::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

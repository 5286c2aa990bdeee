// The main of every Qt test program: the offscreen platform unless the caller chose
// one, pixel sizes at 96 DPI and a whole scale factor (kTestScaleFactor, 1 unless the
// program links another), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "platform/qt_environment.h"
#include "test_scale_factor.h"

int main(int argc, char** argv) {
  koldrix::PrepareQtEnvironment(koldrix::QtPlatform::OffscreenUnlessSet, koldrix::test::kTestScaleFactor);
  QApplication app(argc, argv);
  koldrix::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

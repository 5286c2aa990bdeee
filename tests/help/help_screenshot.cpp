// help_screenshot OUT.png [FIRST_LINE]: renders the help window as the user first
// sees it, or scrolled so that FIRST_LINE (counted from 0) is on top.
#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "help/aboutform.h"
#include "platform/fonts.h"
#include "platform/qt_environment.h"

// The environment of the window tests: offscreen unless a platform is chosen, factor 1.
int main(int argc, char** argv) {
  koldrix::PrepareQtEnvironment(koldrix::QtPlatform::OffscreenUnlessSet);
  QApplication app(argc, argv);
  koldrix::InstallFontSubstitutions();
  if (argc != 2 && argc != 3) return 2;
  QWidget form1;
  koldrix::Taboutform aboutform(&form1);
  form1.show();
  aboutform.InfoBtnClick();
  QApplication::processEvents();
  aboutform.FormActivate();  // in case the platform gave no activation
  QApplication::processEvents();
  if (argc == 3) aboutform.Memo1->verticalScrollBar()->setValue(QString::fromLocal8Bit(argv[2]).toInt());
  return aboutform.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

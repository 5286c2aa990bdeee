// The program: the main window first (its creation shows the welcome text), then the
// help window and the hall-of-fame window, both hidden; then the message loop until
// the main window is closed.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"

#include "halloffame/tform4.h"
#include "help/aboutform.h"
#include "mainwindow/tform1.h"
#include "platform/fonts.h"
#include "platform/qt_environment.h"

int main(int argc, char** argv) {
  if (const auto code = koldrix::HandleInfoOptions(std::vector<std::string>(argv + 1, argv + argc), std::cout)) return *code;

  // Nothing else of the command line is read, not even the toolkit's own options.
  int toolkit_argc = 1;
  koldrix::PrepareQtEnvironment();
  QApplication app(toolkit_argc, argv);
  koldrix::InstallFontSubstitutions();

  koldrix::TForm1 Form1;
  koldrix::Taboutform aboutform(&Form1);
  aboutform.setWindowIcon(Form1.windowIcon());
  koldrix::TForm4 Form4(Form1.HofPort(), &Form1);
  Form4.setWindowIcon(Form1.windowIcon());
  Form1.ConnectWindows(&aboutform, &Form4);

  Form1.show();
  const int result = QApplication::exec();
  aboutform.SetMainWindow(nullptr);  // closing down: the help window has nothing to show again
  return result;
}

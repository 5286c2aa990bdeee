#include "app/run_game.h"

#include <QApplication>
#include <array>

#include "app/game_hof_port.h"
#include "app/window_wiring.h"
#include "halloffame/tform4.h"
#include "halloffame/window_look.h"
#include "help/aboutform.h"
#include "mainwindow/tform1.h"
#include "mainwindow/window_background.h"
#include "platform/fonts.h"
#include "platform/hold_gate.h"
#include "platform/keep_alive_clock.h"
#include "platform/readable_palette.h"
#include "platform/scale_setup.h"
#include "platform/window_placement.h"
#include "platform/window_system_choice.h"
#include "widgets/screen_reader_watch.h"

namespace koldrix {

namespace {

// The client areas of the three windows, which the scale factor must fit.
constexpr std::array<PixelSize, 3> kWindowSizes = {
    PixelSize{kWindowWidth, kWindowHeight}, PixelSize{kForm4Width, kForm4Height},
    PixelSize{kAboutformWidth, kAboutformHeight}};

}  // namespace

int RunGame(char* program_name, const std::function<void(QWidget&)>& on_shown) {
  // Nothing of the command line reaches the toolkit: the game reads none of it.
  int toolkit_argc = 1;
  char* toolkit_argv[] = {program_name, nullptr};
  PreferWindowSystemThatFramesFixedWindows();
  const FrameWidths frame = PrepareGameScale(kWindowSizes);
  QApplication app(toolkit_argc, toolkit_argv);
  SetExpectedWindowFrame(frame);
  KeepPaletteReadable();
  InstallFontSubstitutions();

  // While the search, a reveal or the hall of fame's file access holds the thread,
  // the windows keep answering the window system.
  SystemTickClock systemClock;
  KeepAliveClock clock(systemClock, PumpWindowSystem);
  ScreenReaderWatch readers([&clock](bool listening) {
    clock.SetInterval(listening ? kKeepAliveIntervalForReaders : kKeepAliveInterval);
  });

  TForm1 Form1(&clock);
  Taboutform aboutform(&Form1);
  GameHofPort hofPort(Form1.game());
  TForm4 Form4(hofPort, &Form1, nullptr, &clock);
  ConnectWindows(Form1, aboutform, Form4);

  Form1.show();
  if (on_shown) on_shown(Form1);
  const int result = QApplication::exec();
  aboutform.SetMainWindow(nullptr);  // closing down: the help window has nothing to show again
  return result;
}

}  // namespace koldrix

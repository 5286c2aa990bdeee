#include "app/window_wiring.h"

#include "halloffame/tform4.h"
#include "help/aboutform.h"
#include "mainwindow/tform1.h"

namespace koldrix {

void ConnectWindows(TForm1& Form1, Taboutform& aboutform, TForm4& Form4) {
  // A window that is gone takes its connection with it.
  QObject::connect(&Form1, &TForm1::HallOfFameAsked, &Form4, &TForm4::famebtnClick);
  QObject::connect(&Form1, &TForm1::HelpAsked, &aboutform, &Taboutform::InfoBtnClick);
  // A screen reader hears the place a win earns with the win.
  Form1.EarnedPlace = [&Form4] { return Form4.PlaceForWin(); };
  aboutform.setWindowIcon(Form1.windowIcon());
  Form4.setWindowIcon(Form1.windowIcon());
}

}  // namespace koldrix

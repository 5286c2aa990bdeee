#pragma once
// The three windows joined as the program runs them: the main window's hall-of-fame
// and info buttons open the other two, which carry the main window's icon. Each
// window knows only the main window as the one it disables while it is shown. The
// main window asks the hall of fame for the place that a win takes.
namespace koldrix {

class TForm1;
class TForm4;
class Taboutform;

void ConnectWindows(TForm1& Form1, Taboutform& aboutform, TForm4& Form4);

}  // namespace koldrix

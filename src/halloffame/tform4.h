#pragma once
// The hall-of-fame window: one page (one strategy) of ten ranks at a time, paging
// with two arrow buttons, and after an earned win a field for the winner's name.
// Created hidden at program start, shown by the main window's hall-of-fame button,
// hidden (never destroyed) when closed. The handlers are thin: the table, its file
// and the placing rule live in HallOfFame.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include "halloffame/date.h"
#include "halloffame/hall_of_fame.h"
#include "halloffame/ports.h"
#include "platform/surface.h"
#include "platform/tick_clock.h"

namespace koldrix {

// A static text whose integer tag holds a number for the window's own use.
class TaggedStaticText final : public QLabel {
 public:
  using QLabel::QLabel;
  int Tag = 0;
};

// A one-line edit field that does not select its text when tabbed into.
class NameEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// A paint box: an area of the window with its own picture, drawn by the window.
struct PaintBox {
  QRect Bounds;
  Surface Canvas;
};

class TForm4 final : public QWidget, private HofMessageSink {
  Q_OBJECT

 public:
  // `mainWindow` is disabled while this window is shown. Without a calendar the
  // local date of the system is used. The file access calls `clock`'s keep-alive
  // while it holds the thread; without a clock, a plain system clock is used.
  TForm4(HofGamePort& game, QWidget* mainWindow, const HofCalendar* calendar = nullptr, TickClock* clock = nullptr);

  // The main window's hall-of-fame button: shows this window, then disables the main window.
  void famebtnClick();

  void FormCreate();
  void FormShow();
  void BitBtn1Click();
  // Enter while a name may be added adds it and is consumed; true when consumed. A
  // focused button takes Return itself (widgets/key_preview.h).
  bool FormKeyPress(QChar key);
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void PaintBox1Paint();
  void PaintBox2Paint();

  void LockNameField();
  void DrawRowBands();
  void DrawEntries();
  void ChangePage(int step);
  int PageShown() const { return StaticText1->Tag; }

  HallOfFame& Hof() { return hof_; }
  // The place that the game's win would take on its strategy's page, for the main
  // window to tell with the win.
  int PlaceForWin() const { return hof_.PlaceForWinner(game_.Strategy()); }
  // The client area as last drawn, without the child controls: what the paint
  // boxes and the headings put on the screen.
  const Surface& FormSurface() const { return form_; }

  PaintBox PaintBox1;
  PaintBox PaintBox2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn3;
  QPushButton* BitBtn4;
  TaggedStaticText* StaticText1;
  QLabel* StaticText2;
  QPushButton* BitBtn5;
  NameEdit* Edit1;
  QLabel* StaticText3;
  // Over PaintBox2, drawing nothing: what a screen reader's user gives the focus to,
  // to walk the places cell by cell.
  QWidget* PlacesFocus;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowMessage(std::string_view text) override;
  void CreateControls();
  void ShowPaintBox2();
  void ShowMainWindow();
  void SetPageShown(int page);
  void PaintNow();

  HofGamePort& game_;
  QPointer<QWidget> mainWindow_;
  LocalHofCalendar localCalendar_;
  SystemTickClock systemClock_;
  HallOfFame hof_;
  Surface form_;
  bool painting_ = false;
};

}  // namespace koldrix

#pragma once
// The help window: a fixed help text in a read-only text box. The text comes from
// the hidden list ListBox1, which holds it in its stored form until the window is
// first activated. While the window is shown the main window is disabled.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "help/help_unscrambling.h"
#include "widgets/screen_reader_watch.h"

class QListWidget;
class QPlainTextEdit;

namespace koldrix {

// The client area.
inline constexpr int kAboutformWidth = 503;
inline constexpr int kAboutformHeight = 435;

class Taboutform : public QWidget {
  Q_OBJECT

 public:
  // form1: the main window, disabled while this window is shown; may be null.
  explicit Taboutform(QWidget* form1 = nullptr);
  ~Taboutform() override;

  void SetMainWindow(QWidget* form1) { form1_ = form1; }

  // Click of the main window's info button: shows this window, then disables the
  // main window. Returns at once.
  void InfoBtnClick();

  void FormCreate();
  void FormActivate();
  // Hiding, losing activation and destruction all end here.
  void BitBtn1Click();

  const HelpUnscrambling& Unscrambling() const { return unscrambling_; }

  // While a screen reader listens, the text box has a caret for it to read by.
  void ReadLineByLine(bool on);

  QPlainTextEdit* const Memo1;
  QListWidget* const ListBox1;

 protected:
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void PlaceControls();
  void LoadDesignData();
  void CentreOnScreen();

  QPointer<QWidget> form1_;
  HelpUnscrambling unscrambling_;
  std::unique_ptr<ScreenReaderWatch> readers_;
};

}  // namespace koldrix

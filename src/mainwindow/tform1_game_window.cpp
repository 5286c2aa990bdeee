// What the game asks of the main window: texts, hints and states of the controls,
// the board's drawing, the hall-of-fame picture, the beep, the analysis labels and
// the search's progress bar.
#include "mainwindow/analysis_colours.h"
#include "mainwindow/board_geometry.h"
#include "mainwindow/fame_picture.h"
#include "mainwindow/spoken_texts.h"
#include "mainwindow/tform1.h"
#include "platform/beep.h"
#include "widgets/control_focus.h"
#include "widgets/picture_icon.h"
#include "widgets/widget_colours.h"

namespace koldrix {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QWidget* TForm1::Control(GameControl control) const {
  switch (control) {
    case GameControl::msg: return msg;
    case GameControl::ZetDisplay: return ZetDisplay;
    case GameControl::level: return level;
    case GameControl::StaticText4: return StaticText4;
    case GameControl::startBtn: return startBtn;
    case GameControl::UpBtn: return UpBtn;
    case GameControl::DownBtn: return DownBtn;
    case GameControl::StratUp: return StratUp;
    case GameControl::StratDown: return StratDown;
    case GameControl::beginkeuze: return beginkeuze;
    case GameControl::TerugBtn: return TerugBtn;
  }
  return nullptr;
}

void TForm1::SetText(GameControl control, std::string_view text) {
  QWidget* widget = Control(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(FromUtf8(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(FromUtf8(text));
  }
  if (control == GameControl::msg) {
    speech_.MessageShown(text);
    // The player's turn: a readout that changed since it was last told comes after it.
    if (readoutChanged_ && AnalyseBtn->isChecked() && SpokenMessage(text) == "doe een zet") {
      speech_.ReadoutShown(ReadoutLine());
      readoutChanged_ = false;
    }
    SpeakSoon();
  }
  if (control == GameControl::level || control == GameControl::StaticText4) NameSettings();
}

void TForm1::SetHint(GameControl control, std::string_view text) {
  QWidget* widget = Control(control);
  if (auto* arrow = qobject_cast<ArrowButton*>(widget)) {
    arrow->Hint = FromUtf8(text);  // kept, not shown, but read with the arrow
    NameSettings();
  } else if (widget != nullptr) {
    widget->setToolTip(FromUtf8(text));
  }
  // The hint follows the number whenever a setting changes.
  if (control == GameControl::level || control == GameControl::StaticText4) {
    NameSettings();
    if (stepping_) {
      levelStepped_ = control == GameControl::level;
      SettingStepped(control);
    }
  }
}

void TForm1::SetEnabled(GameControl control, bool enabled) {
  if (QWidget* widget = Control(control)) EnableControl(widget, enabled);
}

void TForm1::SelectBeginkeuzeItem(int item) { beginkeuze->setCurrentIndex(item); }

// The box has an edit field: text typed there that names no item selects none.
int TForm1::BeginkeuzeItem() const {
  const int item = beginkeuze->currentIndex();
  if (item < 0 || beginkeuze->currentText() != beginkeuze->itemText(item)) return -1;
  return item;
}

bool TForm1::AnalyseBtnDown() const { return AnalyseBtn->isChecked(); }

// Drawing asked for by the game goes straight to the screen, without a paint of the
// box (which would ask the game to draw the whole board again).
void TForm1::DrawBoard() {
  boardDrawing_.DrawBoard(cells_);
  spel->Present();
  BoardShown();
}

void TForm1::DrawCell(int column, int row, CellPicture picture) {
  boardDrawing_.DrawCell(column, row, picture);
  spel->Present(CellRect(column, row));
  CellShown(column, row, picture);
}

// Each pixel row is shown at once, while the reveal holds the thread.
void TForm1::RevealCell(int column, int row, CellPicture picture) {
  CellShown(column, row, picture);
  const QRect cell = CellRect(column, row);
  spelCanvas_.SetPresent([this, cell] { spel->Present(cell); });
  boardDrawing_.RevealCell(column, row, picture);
  spelCanvas_.SetPresent(nullptr);
}

void TForm1::DrawFameButton(FameCode mark) {
  famebtn->setIcon(PictureIcon(DrawFamePicture(mark)));
  FameShown(mark);
}

void TForm1::Beep() { koldrix::Beep(sounds_); }

void TForm1::SetAnalysisText(int column, std::string_view text) {
  if (column < 1 || column > Game::kColumns || AnalysisLabels[column] == nullptr) return;
  TInfo* label = AnalysisLabels[column];
  const QString shown = FromUtf8(text);
  if (label->text() != shown) readoutChanged_ = true;
  label->setText(shown);
  // Each change of a name is news to a screen reader: the labels are blanked every turn.
  const QString name = QString::fromStdString(SpokenAnalysis(column, text));
  if (label->accessibleName() != name) label->setAccessibleName(name);
}

void TForm1::SetAnalysisVerdict(int column, AnalysisVerdict verdict) {
  if (column < 1 || column > Game::kColumns || AnalysisLabels[column] == nullptr) return;
  SetColour(AnalysisLabels[column], QPalette::WindowText, AnalysisColour(verdict));
}

void TForm1::ResetProgress() { progressBar_.Reset(); }

// Each step is shown at once, while the search holds the thread.
void TForm1::StepProgress(uint8_t steps) { progressBar_.Step(steps); }

}  // namespace koldrix

// The main window for screen readers: names of the controls and of the painted
// captions, the board as a table of cells, and the game spoken as it goes.
#include <QAccessible>
#include <QFontMetrics>

#include "mainwindow/accessible_board.h"
#include "mainwindow/spoken_texts.h"
#include "mainwindow/tform1.h"
#include "mainwindow/window_captions.h"
#include "platform/fonts.h"
#include "platform/hold_gate.h"
#include "widgets/accessible_makers.h"
#include "widgets/accessible_toggle.h"
#include "widgets/accessible_window.h"
#include "widgets/painted_caption.h"
#include "widgets/table_cursor.h"

namespace koldrix {

void TForm1::MakeAccessible() {
  MakeWindowAccessible(this, QAccessible::Window);
  // The board reads the window's record of what it shows: not once the window is
  // being taken down around it.
  MakeAccessibleWith(spel, [this](QObject* box) -> QAccessibleInterface* {
    if (qobject_cast<TForm1*>(box->parent()) == nullptr) return nullptr;
    return new AccessibleBoard(spel, [this](int column, int row) { return Shown(column, row); });
  });
  // With a screen reader the board is walked cell by cell, from the middle of its
  // bottom row; it comes last in the focus order.
  new TableCursor(spel, kBoardRows, kBoardColumns, kBoardRows - 1, kBoardColumns / 2);
  WaitWithToggles(AnalyseBtn);

  UpBtn->setAccessibleName(QStringLiteral("level hoger"));
  DownBtn->setAccessibleName(QStringLiteral("level lager"));
  StratUp->setAccessibleName(QStringLiteral("strategie hoger"));
  StratDown->setAccessibleName(QStringLiteral("strategie lager"));
  TerugBtn->setAccessibleName(QStringLiteral("zet terug"));
  famebtn->setAccessibleName(QStringLiteral("ere-galerij"));
  progressbar->setAccessibleName(QStringLiteral("voortgang"));

  // The painted captions, each over its painted text, for the control beneath it.
  const QFontMetrics metrics(MakeFont(kCaptionFont));
  QWidget* const captioned[] = {beginkeuze, StaticText4, level, ZetDisplay};
  for (size_t i = 0; i < WindowCaptions.size(); ++i) {
    const TDWLabel& caption = WindowCaptions[i];
    const QString text = QString::fromUtf8(caption.text.data(), static_cast<qsizetype>(caption.text.size()));
    const QRect place(caption.x - 2, caption.y - 1, metrics.horizontalAdvance(text) + 2, metrics.height() + 1);
    new PaintedCaption(this, text, place, captioned[i]);
  }
}

CellPicture TForm1::Shown(int column, int row) const {
  return shown_[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

void TForm1::CellShown(int column, int row, CellPicture picture) {
  CellPicture& shown = shown_[static_cast<size_t>(column)][static_cast<size_t>(row)];
  if (shown == picture) return;
  speech_.CellChanged(column, row, shown, picture);
  shown = picture;
  TellCellChanged(column, row);
  if (speech_.Pending()) SpeakSoon();
}

void TForm1::TellCellChanged(int column, int row) {
  if (auto* board = dynamic_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(spel))) {
    board->CellChanged(column, row);
  }
}

void TForm1::BoardShown() {
  for (int column = 1; column <= Game::kColumns; ++column) {
    for (int row = 1; row <= Game::kRows; ++row) {
      CellPicture& shown = shown_[static_cast<size_t>(column)][static_cast<size_t>(row)];
      const CellPicture now = PictureOf(game_.CellAt(column, row));
      if (shown == now) continue;
      shown = now;
      TellCellChanged(column, row);
    }
  }
}

// The strategy's number is read with its name ("3, neutraal"), the level's with how
// far the computer looks ahead, which its hint tells. Each arrow tells the value it
// steps, before its hint: "level 3, gebruik spatiebalk of muis om level te verhogen".
void TForm1::NameSettings() {
  const QString name = StaticText4->toolTip();
  StaticText4->setAccessibleName(name.isEmpty() ? StaticText4->text()
                                                : StaticText4->text() + QStringLiteral(", ") + name);
  const QString levelValue = QStringLiteral("level ") + level->text();
  const QString strategyValue = QStringLiteral("strategie ") + StaticText4->accessibleName();
  for (ArrowButton* arrow : {UpBtn, DownBtn, StratUp, StratDown}) {
    const QString value = arrow == UpBtn || arrow == DownBtn ? levelValue : strategyValue;
    const QString description = arrow->Hint.isEmpty() ? value : value + QStringLiteral(", ") + arrow->Hint;
    if (arrow->accessibleDescription() != description) arrow->setAccessibleDescription(description);
  }
}

void TForm1::SettingStepped(GameControl control) {
  if (control == GameControl::level) {
    speech_.SettingStepped(GameSpeech::Setting::Level,
                           ("level " + level->text() + ": " + level->toolTip()).toStdString());
  } else {
    speech_.SettingStepped(GameSpeech::Setting::Strategy, ("strategie " + StaticText4->accessibleName()).toStdString());
  }
  SpeakSoon();
}

// The hall-of-fame window's creation bars the mark while the welcome shows; that is
// no news. A win that earns a place is told with the place it takes.
void TForm1::FameShown(FameCode mark) {
  const FameCode before = fameShown_;
  fameShown_ = mark;
  const int place = mark == FameCode::Earned && before != FameCode::Earned && EarnedPlace ? EarnedPlace() : 0;
  if (mark != FameCode::Earned) {
    famebtn->setAccessibleDescription(mark == FameCode::Barred ? QStringLiteral("geen toegang") : QString());
  } else if (before != FameCode::Earned) {
    famebtn->setAccessibleDescription(place > 0 ? QStringLiteral("plaats %1 verdiend").arg(place)
                                                : QStringLiteral("plaats verdiend"));
  }
  if (game_.GameState == Game::State::Welcome) return;
  std::string_view reason = fameReason_;
  if (stepping_) reason = levelStepped_ ? "level gewijzigd" : "strategie gewijzigd";
  speech_.FameMarkChanged(before, mark, reason, place);
  if (speech_.Pending()) SpeakSoon();
}

std::string TForm1::ReadoutLine() const {
  std::vector<std::string> texts;
  for (int column = 1; column <= Game::kColumns; ++column) {
    const TInfo* label = AnalysisLabels[static_cast<size_t>(column)];
    texts.push_back(label != nullptr ? label->text().toStdString() : std::string());
  }
  return SpokenReadout(texts);
}

void TForm1::SpeakSoon() {
  if (speakPosted_) return;
  speakPosted_ = true;
  QMetaObject::invokeMethod(
      this, [this] { SpeakIfDue(); }, Qt::QueuedConnection);
}

// Speech waits while a pause of the game is armed, and through the reveal of a disc,
// until the next message line or the game's rest: what comes after would cut it off.
// A changed message line goes out at once, within the computer's search too.
void TForm1::SpeakIfDue() {
  speakPosted_ = false;
  if (!speech_.Pending()) return;
  if (!speech_.Due()) {
    if (InsideHold()) {
      AfterHold(this, [this] { SpeakSoon(); });
      return;
    }
    if (Timer1.Enabled()) return;  // Timer1Timer asks again
  }
  Speak(this, QString::fromStdString(speech_.Take()));
}

}  // namespace koldrix

/*
 * Runs the hall-of-fame window. It builds the controls, shows one strategy page of the table that
 * HallOfFame keeps, and lets the winner of an earned game add a name. Drawing goes into off-screen
 * surfaces: paint-box canvases are copied into form_, and paintEvent puts form_ on screen. Button
 * handlers redraw the bands and entries directly and ask for an update of the table area. The
 * game's fame mark gates the window: paging works only while the mark is not Earned, and adding a
 * name sets it to Barred.
 */
#include "halloffame/tform4.h"

#include <QApplication>
#include <QHideEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

#include "halloffame/accessible.h"
#include "halloffame/latin1_text.h"
#include "halloffame/table_drawing.h"
#include "halloffame/window_look.h"
#include "platform/fonts.h"
#include "platform/hold_gate.h"
#include "platform/window_placement.h"
#include "widgets/arrow_picture.h"
#include "widgets/control_focus.h"
#include "widgets/focus_ring.h"
#include "widgets/key_preview.h"
#include "widgets/palette.h"
#include "widgets/place.h"
#include "widgets/static_text.h"
#include "widgets/widget_colours.h"

namespace koldrix {

namespace {

constexpr QChar kEnter(13);
const QString kBarredText = QStringLiteral("   geen toegang");

// Where `entry` stands on `page` now (the first place that holds it), or 0.
int PlaceOf(const HofTable& table, int page, const HofEntry& entry) {
  // A match needs name, level, moves and date all equal; the check value is not compared.
  for (int rank = 1; rank <= kHofRanks; ++rank) {
    const HofEntry& at = table.At(page, rank);
    if (at.Name.View() == entry.Name.View() && at.Level == entry.Level && at.Moves == entry.Moves &&
        at.Date == entry.Date) {
      return rank;
    }
  }
  return 0;
}

}  // namespace

void NameEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  deselect();
}

// localCalendar_ and systemClock_ are declared before hof_, so they are built by the time hof_
// takes a reference to one of them. Reordering those members would hand hof_ an unbuilt object.
TForm4::TForm4(HofGamePort& game, QWidget* mainWindow, const HofCalendar* calendar, TickClock* clock)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      PaintBox1{QRect(kTitleBoxLeft, kTitleBoxTop, kTitleBoxWidth, kTitleBoxHeight),
                Surface(kTitleBoxWidth, kTitleBoxHeight, kForm4Colour)},
      PaintBox2{QRect(kTableBoxLeft, kTableBoxTop, kTableBoxWidth, kTableBoxHeight),
                Surface(kTableBoxWidth, kTableBoxHeight, kForm4Colour)},
      game_(game),
      mainWindow_(mainWindow),
      hof_(game, calendar != nullptr ? *calendar : localCalendar_, *this, clock != nullptr ? *clock : systemClock_),
      form_(kForm4Width, kForm4Height, kForm4Colour) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("ere - galerij"));
  setFixedSize(kForm4Width, kForm4Height);
  setFont(MakeFont(kForm4Font));
  SetColour(this, QPalette::WindowText, palette::kBlue);
  SetColour(this, QPalette::ButtonText, palette::kBlue);
  CreateControls();
  MakeHofAccessible(*this);
  // Key preview: the window sees every character typed in it first.
  new KeyPreview(this, [this](char32_t key) { return FormKeyPress(key <= 0xFFFF ? QChar(char16_t(key)) : QChar()); });
  ShowKeyboardFocus(this);
  // FormCreate runs last, once the controls exist, and marks the game Barred, so no name can be
  // added until the game sets the mark to Earned.
  FormCreate();
}

void TForm4::CreateControls() {
  BitBtn1 = Place(new QPushButton(QStringLiteral("add name"), this), "BitBtn1", 532, 392, 89, 41);
  BitBtn1->setEnabled(false);
  BitBtn1->setFont(MakeFont(kAddNameFont));
  SetColourWhileEnabled(BitBtn1, QPalette::ButtonText, palette::kFuchsia);

  BitBtn3 = Place(new QPushButton(this), "BitBtn3", 592, 152, 33, 25);
  BitBtn3->setIcon(ArrowIcon(ArrowDirection::Down));
  BitBtn3->setIconSize(QSize(kArrowWidth, kArrowHeight));
  BitBtn4 = Place(new QPushButton(this), "BitBtn4", 592, 128, 33, 25);
  BitBtn4->setIcon(ArrowIcon(ArrowDirection::Up));
  BitBtn4->setIconSize(QSize(kArrowWidth, kArrowHeight));

  StaticText1 = Place(new TaggedStaticText(QStringLiteral("0"), this), "StaticText1", 536, 128, 49, 50);
  ShowAsStaticText(StaticText1, Qt::AlignHCenter);
  StaticText1->setFont(MakeFont(kPageNumberFont));

  StaticText2 = Place(new QLabel(QStringLiteral("strategie"), this), "StaticText2", 536, 96, 75, 24);
  SetColour(StaticText2, QPalette::WindowText, palette::kGrey);

  BitBtn5 = Place(new QPushButton(QStringLiteral("sluiten"), this), "BitBtn5", 532, 336, 89, 41);

  Edit1 = Place(new NameEdit(this), "Edit1", 180, 400, 341, 33);
  Edit1->setMaxLength(17);
  Edit1->setReadOnly(true);
  Edit1->setFont(MakeFont(kNameFieldFont));
  SetColour(Edit1, QPalette::Base, Light3DColour());
  SetColour(Edit1, QPalette::Text, palette::kBlue);

  PlacesFocus = Place(new QWidget(this), "PlacesFocus", PaintBox2.Bounds.x(), PaintBox2.Bounds.y(),
                      PaintBox2.Bounds.width(), PaintBox2.Bounds.height());
  PlacesFocus->setAttribute(Qt::WA_TransparentForMouseEvents);
  PlacesFocus->setFocusPolicy(Qt::NoFocus);

  StaticText3 = Place(new QLabel(QStringLiteral("naam"), this), "StaticText3", 96, 400, 73, 33);
  StaticText3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  StaticText3->setFont(MakeFont(kNameFieldFont));

  for (QWidget* label : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(StaticText2),
                         static_cast<QWidget*>(StaticText3)}) {
    label->setFocusPolicy(Qt::NoFocus);
  }
  setTabOrder(BitBtn1, BitBtn3);
  setTabOrder(BitBtn3, BitBtn4);
  setTabOrder(BitBtn4, BitBtn5);
  setTabOrder(BitBtn5, Edit1);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

void TForm4::famebtnClick() {
  PlaceOnScreen(*this, mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen());
  show();
  raise();
  activateWindow();
  // The main window is disabled only after this window is up; ShowMainWindow enables it again when
  // this window hides.
  if (mainWindow_) EnableControl(mainWindow_, false);
}

void TForm4::FormCreate() {
  game_.SetFameMark(FameCode::Barred);
  SetColour(this, QPalette::Window, kForm4Colour);
  hof_.PrepareHof(CurrentDirectory());
}

void TForm4::FormShow() {
  // Each show starts on the page of the game's current strategy. Paging is blocked while a name is
  // pending, so that is also the page the new name goes to.
  SetPageShown(game_.Strategy());
  if (hof_.HofLoadPending) hof_.LoadHof();
  if (game_.FameMark() == FameCode::Earned) {
    Edit1->setReadOnly(false);
    Edit1->clear();
    BitBtn1->setEnabled(true);
    Edit1->setFocus();
  } else {
    BitBtn4->setFocus();
    LockNameField();
  }
}

void TForm4::BitBtn1Click() {
  const QString name = Edit1->text();
  // An empty name adds nothing and puts the focus back in the field; the mark stays Earned.
  if (name.isEmpty()) {
    Edit1->setFocus();
    return;
  }
  const int page = PageShown();
  const int place = hof_.InsertEntry(page, Latin1FromUtf16(name.toStdU16String()));
  // The entry is copied here because SaveHof may replace the table with what another game saved. A
  // place that is not positive looks up no row and keeps an empty entry.
  const HofEntry added = place > 0 ? hof_.HofTable.At(page, place) : HofEntry();
  DrawRowBands();
  DrawEntries();
  SpeakNameAdded(*this, name, place);
  LockNameField();
  // The mark is Barred before the save, so an Enter handled while the save holds the thread finds
  // it not Earned and adds nothing.
  game_.SetFameMark(FameCode::Barred);
  // The winner sees the row, the barred field and the crossed-out G before the save
  // holds the thread, which on slow storage takes a while.
  PaintNow();
  if (hof_.SaveHof()) {  // another game saved winners meanwhile: show the table as saved
    DrawRowBands();
    DrawEntries();
    // Example: the name went in at place 3, but the saved file put another winner ahead of it.
    // PlaceOf now finds it at 4, and place 4 is spoken. If it fell off the page, saved is 0.
    const int saved = place > 0 ? PlaceOf(hof_.HofTable, page, added) : 0;
    if (saved != place) SpeakNameAdded(*this, name, saved);  // the place it has now
  }
}

void TForm4::PaintNow() {
  repaint();
  if (mainWindow_) mainWindow_->repaint();
}

bool TForm4::FormKeyPress(QChar key) {
  // Keys other than Enter, and Enter when no name may be added, are left unconsumed.
  if (key != kEnter || game_.FameMark() != FameCode::Earned) return false;
  BitBtn1Click();
  return true;
}

void TForm4::BitBtn3Click() {
  // Down arrow: one page back, never below page 0 and never while a name is pending.
  if (game_.FameMark() != FameCode::Earned && PageShown() > 0) ChangePage(-1);
}

void TForm4::BitBtn4Click() {
  if (game_.FameMark() != FameCode::Earned && PageShown() < kHofPages - 1) ChangePage(+1);
}

void TForm4::BitBtn5Click() {
  hide();
  ShowMainWindow();
}

void TForm4::ShowMainWindow() {
  if (!mainWindow_) return;
  mainWindow_->show();
  EnableControl(mainWindow_, true);
}

void TForm4::PaintBox1Paint() {
  Surface& box = PaintBox1.Canvas;
  box.Fill(kForm4Colour);  // what the window shows under the box
  DrawTitle(box);
  form_.Draw(PaintBox1.Bounds.x(), PaintBox1.Bounds.y(), box);
}

void TForm4::PaintBox2Paint() {
  PaintBox2.Canvas.Fill(kForm4Colour);
  DrawTableFrame(PaintBox2.Canvas);
  // The headings go straight onto form_, outside PaintBox2. The bands and entries reach form_
  // through ShowPaintBox2.
  DrawTableHeadings(form_);
  DrawRowBands();
  DrawEntries();
}

void TForm4::LockNameField() {
  Edit1->setText(kBarredText);
  Edit1->setReadOnly(true);
  EnableControl(BitBtn1, false);
}

void TForm4::DrawRowBands() {
  koldrix::DrawRowBands(PaintBox2.Canvas);
  ShowPaintBox2();
}

void TForm4::DrawEntries() {
  koldrix::DrawEntries(PaintBox2.Canvas, hof_.HofTable, PageShown());
  ShowPaintBox2();
  HofPageShown(*this);
}

void TForm4::ChangePage(int step) {
  // SetPageShown does not clamp. The arrow handlers keep the page in 0..kHofPages-1, and
  // DrawEntries draws nothing for a page outside that range.
  SetPageShown(PageShown() + step);
  DrawRowBands();
  DrawEntries();
  SpeakHofPage(*this);
}

void TForm4::SetPageShown(int page) {
  // The page number lives in StaticText1's Tag, which PageShown reads back, and is also the
  // label's visible text.
  StaticText1->Tag = page;
  StaticText1->setText(QString::number(page));
}

void TForm4::ShowPaintBox2() {
  form_.Draw(PaintBox2.Bounds.x(), PaintBox2.Bounds.y(), PaintBox2.Canvas);
  // Inside paintEvent the whole client area is being drawn anyway, and requesting an update there
  // would schedule yet another paint after this one.
  if (!painting_) update(PaintBox2.Bounds);
}

void TForm4::paintEvent(QPaintEvent* event) {
  // Inside a hold the table may be half loaded: show what was drawn, draw anew afterwards.
  if (PresentDuringHold(this, *event, form_.Image())) return;
  painting_ = true;
  // form_ is rebuilt whole on each paint (background, title box, table box) and then copied to the
  // screen with a single drawImage.
  form_.Fill(kForm4Colour);
  PaintBox1Paint();
  PaintBox2Paint();
  painting_ = false;
  QPainter painter(this);
  painter.drawImage(0, 0, form_.Image());
}

void TForm4::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only shows made by the program run FormShow. A spontaneous show from the window system does
  // not reset the page or the name field.
  if (!event->spontaneous()) FormShow();
}

void TForm4::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) ShowMainWindow();  // the close box hides like "sluiten"
}

void TForm4::ShowMessage(std::string_view text) {
  // exec keeps this modal box open until OK is pressed, so the call returns only after dismissal,
  // as HofMessageSink requires. The text is read as UTF-8.
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok, this);
  box.exec();
}

}  // namespace koldrix

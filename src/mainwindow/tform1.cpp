#include "mainwindow/tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "mainwindow/board_geometry.h"
#include "mainwindow/cell_pictures.h"
#include "mainwindow/progress_bar_surface.h"
#include "mainwindow/window_background.h"
#include "mainwindow/window_icon.h"
#include "platform/fonts.h"
#include "platform/hold_gate.h"
#include "platform/window_placement.h"
#include "widgets/focus_ring.h"
#include "widgets/key_preview.h"
#include "widgets/picture_icon.h"
#include "widgets/widget_colours.h"

namespace koldrix {

namespace {

constexpr FontSpec kWindowFont{"Arial", 15, true};
constexpr Rgb kMessageColour = RGB(192, 146, 0);

}  // namespace

TForm1::TForm1(TickClock* clock, SoundService* sounds)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      clock_(clock != nullptr ? *clock : systemClock_),
      sounds_(sounds != nullptr ? *sounds : DesktopSounds()),
      background_(MakeWindowBackgroundSurface()),
      boardSurface_(MakeBoardSurface()),
      progressSurface_(MakeProgressBarSurface()),
      spelCanvas_(boardSurface_),
      progressCanvas_(progressSurface_),
      boardDrawing_(spelCanvas_, cellPictures_, clock_),
      progressBar_(progressCanvas_, clock_),
      game_(*this, clock_, Timer1, Timer2),
      cells_(game_) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("KOLDRIX 4.0N"));
  setFixedSize(kWindowWidth, kWindowHeight);
  setFont(MakeFont(kWindowFont));
  setWindowIcon(QIcon(PictureAsPixmap(DrawWindowIcon())));
  CreateControls();
  ConnectControls();
  MakeAccessible();
  CentreOnScreen();
  FormCreate();
}

TForm1::~TForm1() {
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  FormDestroy();
}

void TForm1::ConnectControls() {
  spel->OnPaint = [this] { spelPaint(); };
  spel->OnMouseMove = [this](int x, int y) { spelMouseMove(x, y); };
  spel->OnClick = [this] { spelClick(); };
  progressbar->OnPaint = [this] { progressbarPaint(); };
  progressCanvas_.SetPresent([this] { progressbar->Present(); });

  AnalyseBtn->OnMouseUp = [this] { AnalyseBtnMouseUp(); };
  connect(startBtn, &QPushButton::clicked, this, [this] { startBtnClick(); });
  connect(TerugBtn, &QPushButton::clicked, this, [this] { TerugBtnClick(); });
  connect(famebtn, &QPushButton::clicked, this, [this] { famebtnClick(); });
  connect(InfoBtn, &QPushButton::clicked, this, [this] { InfoBtnClick(); });
  for (ArrowButton* arrow : {UpBtn, DownBtn, StratUp, StratDown}) {
    arrow->OnMouseDown = [this](int tag) { UpDownProc(tag); };
    arrow->OnMouseUp = [this](int) { ResetTimer2(); };
    arrow->OnKeyPress = [this](int tag) { UpDownKeyPress(tag); };
  }
  Timer1.SetOnTick([this] { Timer1Timer(); });
  Timer2.SetOnTick([this] { Timer2Timer(); });

  // Key preview: the window sees every character typed in it first.
  new KeyPreview(
      this, [this](char32_t key) { return FormKeyPress(key); }, [this](const QKeyEvent& key) { return CommandKey(key); });
  ShowKeyboardFocus(this);
}

void TForm1::CentreOnScreen() { PlaceOnScreen(*this, screen()); }

// --- Creation and destruction ---

void TForm1::FormCreate() {
  SetColour(this, QPalette::Window, kBoardFace);
  game_.SetFameMark(FameCode::Open);
  SetColour(msg, QPalette::WindowText, kMessageColour);
  // The engine's tables were built with game_, before anything here reads them.
  cellPictures_ = MakeCellPictures();
  game_.ClearBoard();
  CreateAnalysisLabels();
  game_.AdvanceGame(Game::StepEvent::Startup);
}

void TForm1::CreateAnalysisLabels() {
  for (int i = 1; i <= Game::kColumns; ++i) {
    AnalysisLabels[i] = new TInfo(this);
    AnalysisLabels[i]->move(CellLeft(i) + 10, AnalysisLabels[i]->y());
  }
}

void TForm1::FormDestroy() {
  cellPictures_ = CellPictures();
  for (TInfo*& label : AnalysisLabels) {
    if (label == nullptr) continue;
    label->hide();
    delete label;
    label = nullptr;
  }
}

// --- Painting ---

// Inside a hold the noise is not drawn anew (that would draw the generator's numbers
// out of turn): the window shows the background as it stands, and paints properly
// once the hold is over.
void TForm1::paintEvent(QPaintEvent* event) {
  if (PresentDuringHold(this, *event, background_.Image())) return;
  FormPaint();
}

void TForm1::FormPaint() {
  PaintWindowBackground(background_, noise_);
  QPainter painter(this);
  painter.drawImage(0, 0, background_.Image());
}

void TForm1::spelPaint() { game_.spelPaint(); }

void TForm1::progressbarPaint() { progressBar_.Redraw(); }

// --- Input ---

namespace {

// Why a player's handler bars the hall of fame, when it does.
constexpr std::string_view kAnalysisUsed = "analyse gebruikt";
constexpr std::string_view kMovesTakenBack = "zet teruggenomen";

}  // namespace

// The analysis button takes no focus, as in the design; Alt+A, which types nothing
// and means nothing else in the game, switches it from the keyboard.
bool TForm1::CommandKey(const QKeyEvent& key) {
  const bool shifted = (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0;
  if (key.key() != Qt::Key_A || shifted) return false;
  if (!key.isAutoRepeat()) AnalyseBtn->click();
  return true;
}

bool TForm1::FormKeyPress(char32_t key) {
  return Because(kAnalysisUsed, [this, key] { return game_.FormKeyPress(key); });
}

void TForm1::spelMouseMove(int x, int y) { game_.spelMouseMove(CellAtPoint(x, y)); }
void TForm1::spelClick() {
  Because(kAnalysisUsed, [this] { game_.spelClick(); });
}
void TForm1::startBtnClick() { game_.startBtnClick(); }
// What was gathered for speech while a pause was armed goes out once the game rests.
// A take-back asked for before the player's turn opened is done here.
void TForm1::Timer1Timer() {
  Because(game_.HeldTakeBack != 0 ? kMovesTakenBack : std::string_view(), [this] { game_.Timer1Timer(); });
  if (speech_.Pending()) SpeakSoon();
}
void TForm1::Timer2Timer() {
  Stepping([this] { game_.Timer2Timer(); });
}
void TForm1::TerugBtnClick() {
  Because(kMovesTakenBack, [this] { game_.TerugBtnClick(); });
}
void TForm1::UpDownProc(int tag) {
  Stepping([this, tag] { game_.UpDownProc(tag); });
}
void TForm1::ResetTimer2() { game_.ResetTimer2(); }
void TForm1::UpDownKeyPress(int tag) {
  Stepping([this, tag] { game_.UpDownKeyPress(tag); });
}

void TForm1::AnalyseBtnMouseUp() {
  const bool down = AnalyseBtn->isChecked();
  const bool shown = AnalysisLabels[1] != nullptr && !AnalysisLabels[1]->isHidden();
  for (TInfo* label : AnalysisLabels) {
    if (label != nullptr) label->setVisible(down);
  }
  if (down != shown) {
    speech_.AnalysisShown(down);
    // Switched on, what the labels show is told with it.
    if (down) speech_.ReadoutShown(ReadoutLine());
    readoutChanged_ = false;
    SpeakSoon();
  }
}

void TForm1::famebtnClick() { emit HallOfFameAsked(); }

void TForm1::InfoBtnClick() { emit HelpAsked(); }

// Closing the main window ends the program, whatever other window is open.
void TForm1::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  QCoreApplication::quit();
}

}  // namespace koldrix

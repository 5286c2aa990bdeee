#pragma once
// The main window: the board, the search progress bar, the message line, the move
// number, level and strategy with their arrows, the first-mover box, the buttons for
// start/new, take-back, hall of fame, help and analysis, and the nine analysis
// labels. It shows what the game asks through GameWindow; its event handlers only
// pass the events on to the Game. It knows no other window: the clicks that open the
// hall of fame and the help go out as signals, which the program connects.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <string_view>

#include "game/game.h"
#include "game/game_window.h"
#include "mainwindow/arrow_button.h"
#include "mainwindow/board_drawing.h"
#include "mainwindow/bulb_button.h"
#include "mainwindow/cell_pictures.h"
#include "mainwindow/fame_picture.h"
#include "mainwindow/game_speech.h"
#include "mainwindow/progress_bar_drawing.h"
#include "mainwindow/surface_paint_box.h"
#include "mainwindow/tinfo.h"
#include "platform/beep.h"
#include "platform/noise_random.h"
#include "platform/qt_timer.h"
#include "platform/surface.h"
#include "platform/surface_line_canvas.h"
#include "platform/tick_clock.h"

namespace koldrix {

class TForm1 final : public QWidget, public GameWindow {
  Q_OBJECT

 public:
  // The clock times the reveal of a disc, the progress bar's steps and the
  // heuristic's tie-break, and keeps the windows alive while they hold the thread;
  // without one the system's tick count is used. The beep goes to `sounds`, without
  // one to the desktop's sound service.
  explicit TForm1(TickClock* clock = nullptr, SoundService* sounds = nullptr);
  ~TForm1() override;

  // --- Creation and destruction ---
  void FormCreate();
  void FormDestroy();
  void CreateAnalysisLabels();

  // --- Event handlers ---
  void FormPaint();
  bool FormKeyPress(char32_t key);  // true when the key was swallowed
  void spelPaint();
  void spelMouseMove(int x, int y);
  void spelClick();
  void progressbarPaint();
  void startBtnClick();
  void Timer1Timer();
  void Timer2Timer();
  void TerugBtnClick();
  void UpDownProc(int tag);
  void ResetTimer2();
  void UpDownKeyPress(int tag);
  void AnalyseBtnMouseUp();
  void famebtnClick();
  void InfoBtnClick();

  Game& game() { return game_; }

  // The place in the hall of fame that the player's win takes, for a screen reader
  // to tell with the win. The program, which knows the hall of fame, gives it; 0 or
  // none: not told.
  std::function<int()> EarnedPlace;

  // What the paint boxes and the window background show.
  const Surface& BoardSurface() const { return boardSurface_; }
  const Surface& ProgressBarSurface() const { return progressSurface_; }
  const Surface& BackgroundSurface() const { return background_; }

  // --- GameWindow ---
  void SetText(GameControl control, std::string_view text) override;
  void SetHint(GameControl control, std::string_view text) override;
  void SetEnabled(GameControl control, bool enabled) override;
  void SelectBeginkeuzeItem(int item) override;
  int BeginkeuzeItem() const override;
  bool AnalyseBtnDown() const override;
  void DrawBoard() override;
  void DrawCell(int column, int row, CellPicture picture) override;
  void RevealCell(int column, int row, CellPicture picture) override;
  void DrawFameButton(FameCode mark) override;
  void Beep() override;
  void SetAnalysisText(int column, std::string_view text) override;
  void SetAnalysisVerdict(int column, AnalysisVerdict verdict) override;
  void ResetProgress() override;
  void StepProgress(uint8_t steps) override;

  // How many steps the progress bar shows.
  uint8_t ProgressSteps() const { return progressBar_.Steps(); }

 signals:
  void HallOfFameAsked();  // famebtn was clicked
  void HelpAsked();        // InfoBtn was clicked

 private:
  // The board as the drawing reads it: the game record.
  class RecordCells final : public BoardCells {
   public:
    explicit RecordCells(const Game& game) : game_(game) {}
    CellState CellAt(int column, int row) const override { return game_.CellAt(column, row); }

   private:
    const Game& game_;
  };

  SystemTickClock systemClock_;
  TickClock& clock_;
  SoundService& sounds_;
  Surface background_;
  Surface boardSurface_;
  Surface progressSurface_;
  SurfaceLineCanvas spelCanvas_;
  SurfaceLineCanvas progressCanvas_;
  CellPictures cellPictures_;
  BoardDrawing boardDrawing_;
  ProgressBarDrawing progressBar_;
  NoiseRandom noise_;

 public:
  QtTimer Timer1;
  QtTimer Timer2;

  SurfacePaintBox* spel = nullptr;
  SurfacePaintBox* progressbar = nullptr;
  BulbButton* AnalyseBtn = nullptr;
  QLabel* level = nullptr;
  QPushButton* startBtn = nullptr;
  QLabel* msg = nullptr;
  ArrowButton* UpBtn = nullptr;
  ArrowButton* DownBtn = nullptr;
  QLabel* StaticText4 = nullptr;
  ArrowButton* StratUp = nullptr;
  ArrowButton* StratDown = nullptr;
  QPushButton* TerugBtn = nullptr;
  QLabel* ZetDisplay = nullptr;
  QPushButton* famebtn = nullptr;
  QPushButton* InfoBtn = nullptr;
  QComboBox* beginkeuze = nullptr;
  // Entry i stands above board column i (1..9); entry 0 is unused.
  std::array<TInfo*, 10> AnalysisLabels{};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectControls();
  void CentreOnScreen();
  QWidget* Control(GameControl control) const;
  // Keys held with Alt: Alt+A switches the analysis, as a click on its button does.
  bool CommandKey(const QKeyEvent& key);

  // --- For screen readers (tform1_accessible.cpp) ---
  void MakeAccessible();
  CellPicture Shown(int column, int row) const;
  // What DrawBoard, DrawCell and RevealCell have put in a cell: speech and the cells'
  // names follow it.
  void CellShown(int column, int row, CellPicture picture);
  void BoardShown();
  void TellCellChanged(int column, int row);
  void NameSettings();
  void SettingStepped(GameControl control);
  void FameShown(FameCode mark);
  // The analysis labels' texts as one line for speech.
  std::string ReadoutLine() const;
  // The gathered speech goes out once the game rests or the message line has changed.
  void SpeakSoon();
  void SpeakIfDue();
  // Runs a handler of the player stepping a setting: the displays' changes are spoken.
  template <typename Handler>
  void Stepping(Handler handler);
  // Runs a handler of the player that may bar the hall-of-fame mark for `reason`.
  template <typename Handler>
  auto Because(std::string_view reason, Handler handler);

  Game game_;
  RecordCells cells_;
  std::array<std::array<CellPicture, kBoardRows + 1>, kBoardColumns + 1> shown_{};
  FameCode fameShown_ = FameCode::Open;
  GameSpeech speech_;
  bool speakPosted_ = false;
  bool stepping_ = false;
  bool levelStepped_ = false;  // the last setting stepped was the level, not the strategy
  std::string_view fameReason_;
  bool readoutChanged_ = false;  // the labels' texts changed since the readout was told
};

template <typename Handler>
void TForm1::Stepping(Handler handler) {
  stepping_ = true;
  handler();
  stepping_ = false;
}

template <typename Handler>
auto TForm1::Because(std::string_view reason, Handler handler) {
  const std::string_view before = fameReason_;
  fameReason_ = reason;
  struct Restore {
    TForm1& form;
    std::string_view reason;
    ~Restore() { form.fameReason_ = reason; }
  } restore{*this, before};
  return handler();
}

}  // namespace koldrix

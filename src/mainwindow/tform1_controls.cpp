// The main window's controls at their design places, with their captions, fonts,
// colours, hints and focus order.
#include <QApplication>
#include <QLineEdit>
#include <type_traits>

#include "mainwindow/progress_bar_surface.h"
#include "mainwindow/takeback_picture.h"
#include "mainwindow/tform1.h"
#include "platform/fonts.h"
#include "widgets/palette.h"
#include "widgets/picture_icon.h"
#include "widgets/place.h"
#include "widgets/plain_list.h"
#include "widgets/static_text.h"
#include "widgets/widget_colours.h"

namespace koldrix {

namespace {

constexpr FontSpec kComicSmall{"Comic Sans MS", 17, false};
constexpr FontSpec kComicMiddle{"Comic Sans MS", 20, false};
constexpr FontSpec kComicLarge{"Comic Sans MS", 33, false};
constexpr FontSpec kZetDisplayFont{"MS Sans Serif", 20, false};
constexpr FontSpec kBeginkeuzeFont{"MS Sans Serif", 17, true};
// Height of each drop-down row, given to every item of beginkeuze as its size hint.
constexpr int kBeginkeuzeItemHeight = 20;

// A static text keeps its colour; a button or box shows the style's grey when disabled.
template <typename Control>
Control* WithFont(Control* control, const FontSpec& font, Rgb colour, QPalette::ColorRole role) {
  control->setFont(MakeFont(font));
  // The branch is chosen at compile time from the control's static type, so a QLabel subclass such
  // as TInfo also takes the label path.
  if constexpr (std::is_base_of_v<QLabel, Control>) {
    SetColour(control, role, colour);
  } else {
    SetColourWhileEnabled(control, role, colour);
  }
  return control;
}

// A static text of the main window: fixed size, plain text.
QLabel* StaticText(QWidget* parent, const char* name, int left, int top, int width, int height, const char* caption,
                   Qt::Alignment alignment) {
  auto* text = Place(new QLabel(QString::fromLatin1(caption), parent), name, left, top, width, height);
  // Plain text, so a caption or a text the game sets later is shown as it is and never read as
  // rich text.
  text->setTextFormat(Qt::PlainText);
  ShowAsStaticText(text, alignment);
  return text;
}

}  // namespace

void TForm1::CreateControls() {
  // The board box paints boardSurface_ and is made first, so controls made after it, such as the
  // analysis labels, stand above it.
  spel = Place(new SurfacePaintBox(this, boardSurface_), "spel", 8, 3, kBoardWidth, kBoardHeight);
  WithFont(spel, kComicSmall, palette::kGreen, QPalette::WindowText);  // no text is drawn with it
  spel->SetUnderlay(&background_);

  progressbar = Place(new SurfacePaintBox(this, progressSurface_), "progressbar", 24, 368, kProgressBarWidth,
                      kProgressBarHeight);

  AnalyseBtn = Place(new BulbButton(this), "AnalyseBtn", 464, 64, 113, 41);
  AnalyseBtn->setText(QStringLiteral("analyse"));
  WithFont(AnalyseBtn, kComicSmall, palette::kBlue, QPalette::ButtonText);
  AnalyseBtn->setToolTip(QStringLiteral("vanaf niveau 2"));

  // Shows the level, starting at 2; SettingStepped reads this text together with its tooltip.
  level = StaticText(this, "level", 464, 320, 65, 41, "2", Qt::AlignHCenter);
  WithFont(level, kComicLarge, palette::kRed, QPalette::WindowText);
  level->setToolTip(QStringLiteral("aantal zetten,dat computer vooruitdenkt"));

  startBtn = Place(new QPushButton(QStringLiteral("start"), this), "startBtn", 504, 384, 73, 41);
  WithFont(startBtn, kComicMiddle, palette::kBlue, QPalette::ButtonText);
  // Starts disabled, as do the four arrows below; the game turns them on through SetEnabled.
  startBtn->setEnabled(false);

  // Empty until the game's first SetText for msg, which also hands the text to speech_.
  msg = StaticText(this, "msg", 12, 392, 293, 30, "", Qt::AlignLeft);
  WithFont(msg, kComicSmall, palette::kGreen, QPalette::WindowText);

  // The third argument differs for each arrow: 3 and 4 for the level pair, 1 and 2 for the
  // strategy pair.
  UpBtn = Place(new ArrowButton(this, ArrowDirection::Up, 3), "UpBtn", 536, 320, 41, 17);
  // Kept in Hint rather than as a tooltip; NameSettings appends it to the arrow's accessible
  // description after the level's value.
  UpBtn->Hint = QStringLiteral("gebruik spatiebalk of muis om level te verhogen");
  DownBtn = Place(new ArrowButton(this, ArrowDirection::Down, 4), "DownBtn", 536, 344, 41, 17);
  DownBtn->Hint = QStringLiteral("gebruik spatiebalk of muis om level te verlagen");

  // Shows the strategy number, starting at 0; NameSettings builds its accessible name from this
  // text and its tooltip.
  StaticText4 = StaticText(this, "StaticText4", 464, 240, 65, 42, "0", Qt::AlignHCenter);
  WithFont(StaticText4, kComicLarge, palette::kRed, QPalette::WindowText);

  StratUp = Place(new ArrowButton(this, ArrowDirection::Up, 1), "StratUp", 536, 240, 41, 17);
  StratDown = Place(new ArrowButton(this, ArrowDirection::Down, 2), "StratDown", 536, 264, 41, 17);
  for (ArrowButton* arrow : {UpBtn, DownBtn, StratUp, StratDown}) arrow->setEnabled(false);

  TerugBtn = Place(new QPushButton(this), "TerugBtn", 464, 384, 33, 41);
  TerugBtn->setIcon(PictureIcon(DrawTakeBackPicture()));
  TerugBtn->setIconSize(QSize(kTakeBackPictureSize, kTakeBackPictureSize));
  TerugBtn->setToolTip(QStringLiteral("zet terug"));

  ZetDisplay = StaticText(this, "ZetDisplay", 368, 392, 41, 29, "0", Qt::AlignHCenter);
  WithFont(ZetDisplay, kZetDisplayFont, palette::kMaroon, QPalette::WindowText);

  // Only the icon size is fixed here; DrawFameButton later sets a picture drawn for the current
  // FameCode.
  famebtn = Place(new QPushButton(this), "famebtn", 416, 384, 40, 40);
  famebtn->setIconSize(QSize(kFamePictureSize, kFamePictureSize));
  famebtn->setToolTip(QStringLiteral("ere-galerij"));

  InfoBtn = Place(new QPushButton(QStringLiteral("info"), this), "InfoBtn", 504, 8, 75, 33);
  WithFont(InfoBtn, kComicSmall, palette::kBlue, QPalette::ButtonText);

  beginkeuze = Place(new QComboBox(this), "beginkeuze", 464, 160, 113, 28);
  beginkeuze->setEditable(true);  // a drop-down with an edit field
  // NoInsert keeps typed text from adding items, so the list always holds just its two entries.
  beginkeuze->setInsertPolicy(QComboBox::NoInsert);
  beginkeuze->addItems({QStringLiteral("speler"), QStringLiteral("computer")});
  for (int item = 0; item < beginkeuze->count(); ++item) {
    // Width 0 in the hint leaves the width to the box; only the row height is set.
    beginkeuze->setItemData(item, QSize(0, kBeginkeuzeItemHeight), Qt::SizeHintRole);
  }
  // No item at start: with index -1, BeginkeuzeItem answers -1 until an item is selected.
  beginkeuze->setCurrentIndex(-1);
  MakePlainList(beginkeuze);  // the edit field takes no typing
  WithFont(beginkeuze, kBeginkeuzeFont, palette::kMaroon, QPalette::Text);
  // ButtonText gets the same maroon as Text, both only while the box is enabled.
  SetColourWhileEnabled(beginkeuze, QPalette::ButtonText, palette::kMaroon);

  // Focus order; the static texts in the design's list take no focus.
  setTabOrder(StratUp, StratDown);
  // Each call puts the second widget right after the first, so Tab runs StratUp, StratDown, UpBtn,
  // DownBtn, startBtn, TerugBtn, famebtn, InfoBtn, beginkeuze.
  setTabOrder(StratDown, UpBtn);
  setTabOrder(UpBtn, DownBtn);
  setTabOrder(DownBtn, startBtn);
  setTabOrder(startBtn, TerugBtn);
  setTabOrder(TerugBtn, famebtn);
  setTabOrder(famebtn, InfoBtn);
  setTabOrder(InfoBtn, beginkeuze);
}

}  // namespace koldrix

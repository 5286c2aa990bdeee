// The main window as designed: size, controls in place, their fonts, colours, hints,
// focus order and states once the welcome text shows; the analysis labels; what
// the window paints under and around its paint boxes.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace koldrix::testing {
namespace {

// One control's designed rectangle in window coordinates, with the object name it is found by.
struct Placed {
  const char* name;
  int left, top, width, height;
};

// Each control listed must be found by name and be a direct child of the window, so one moved into
// a container fails even with the right rectangle.
const Placed kLayout[] = {
    {"spel", 8, 3, 440, 360},        {"progressbar", 24, 368, 410, 11}, {"AnalyseBtn", 464, 64, 113, 41},
    {"level", 464, 320, 65, 41},     {"startBtn", 504, 384, 73, 41},    {"msg", 12, 392, 293, 30},
    {"UpBtn", 536, 320, 41, 17},     {"DownBtn", 536, 344, 41, 17},     {"StaticText4", 464, 240, 65, 42},
    {"StratUp", 536, 240, 41, 17},   {"StratDown", 536, 264, 41, 17},   {"TerugBtn", 464, 384, 33, 41},
    {"ZetDisplay", 368, 392, 41, 29}, {"famebtn", 416, 384, 40, 40},    {"InfoBtn", 504, 8, 75, 33},
    {"beginkeuze", 464, 160, 113, 28},
};

// A control's expected lettering: family, size in pixels rather than points, weight, and the
// colour its palette gives for the role that draws its text, which differs by kind: ButtonText for
// buttons, WindowText for labels, Text for the combo box.
struct Lettered {
  const char* name;
  const char* family;
  int pixelSize;
  bool bold;
  QPalette::ColorRole role;
  Rgb colour;
};

// Arial and MS Sans Serif stand in as Liberation Sans, Comic Sans MS as Comic Neue.
const Lettered kFonts[] = {
    {"AnalyseBtn", "Comic Neue", 17, false, QPalette::ButtonText, RGB(0, 0, 255)},
    {"level", "Comic Neue", 33, false, QPalette::WindowText, RGB(255, 0, 0)},
    {"startBtn", "Comic Neue", 20, false, QPalette::ButtonText, RGB(0, 0, 255)},
    {"msg", "Comic Neue", 17, false, QPalette::WindowText, RGB(192, 146, 0)},
    {"StaticText4", "Comic Neue", 33, false, QPalette::WindowText, RGB(255, 0, 0)},
    {"ZetDisplay", "Liberation Sans", 20, false, QPalette::WindowText, RGB(128, 0, 0)},
    {"InfoBtn", "Comic Neue", 17, false, QPalette::ButtonText, RGB(0, 0, 255)},
    {"beginkeuze", "Liberation Sans", 17, true, QPalette::Text, RGB(128, 0, 0)},
};

using Form1LayoutTest = Form1Test;

// Equal minimum and maximum sizes are what fix the window; size alone would also pass for a
// resizable one. The icon only has to yield a 32 by 32 pixmap.
TEST_F(Form1LayoutTest, WindowIsFixedAt585By428WithItsCaptionIconAndNoMaximise) {
  EXPECT_EQ(form->windowTitle().toStdString(), "KOLDRIX 4.0N");
  EXPECT_EQ(form->size(), QSize(585, 428));
  EXPECT_EQ(form->minimumSize(), QSize(585, 428));
  EXPECT_EQ(form->maximumSize(), QSize(585, 428));
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_EQ(form->windowIcon().pixmap(32).size(), QSize(32, 32));
  EXPECT_EQ(form->font().family().toStdString(), "Liberation Sans");
  EXPECT_EQ(form->font().pixelSize(), 15);
  EXPECT_TRUE(form->font().bold());
  EXPECT_EQ(ToRgb(form->palette().color(QPalette::Window).rgb()), RGB(235, 233, 211));
}

// findChild searches all descendants, so the parent check is what pins each control directly on
// the window, whose coordinates its geometry is in.
TEST_F(Form1LayoutTest, EveryControlStandsAtItsPlaceAndSize) {
  for (const Placed& control : kLayout) {
    const auto* widget = form->findChild<QWidget*>(QString::fromLatin1(control.name));
    ASSERT_NE(widget, nullptr) << control.name;
    EXPECT_EQ(widget->parentWidget(), form.get()) << control.name;
    EXPECT_EQ(widget->geometry(), QRect(control.left, control.top, control.width, control.height)) << control.name;
  }
}

// Each control in kFonts is checked for family, pixel size, weight and its designed text colour.
TEST_F(Form1LayoutTest, FontsAndColours) {
  for (const Lettered& control : kFonts) {
    const auto* widget = form->findChild<QWidget*>(QString::fromLatin1(control.name));
    ASSERT_NE(widget, nullptr) << control.name;
    EXPECT_EQ(widget->font().family().toStdString(), control.family) << control.name;
    EXPECT_EQ(widget->font().pixelSize(), control.pixelSize) << control.name;
    EXPECT_EQ(widget->font().bold(), control.bold) << control.name;
    // The design colour while enabled; a disabled button or box greys out.
    const QColor designed = widget->palette().color(QPalette::Active, control.role);
    EXPECT_EQ(ToRgb(designed.rgb()), control.colour) << control.name;
  }
  // Controls without a font of their own take the window's.
  for (QWidget* widget : {static_cast<QWidget*>(form->UpBtn), static_cast<QWidget*>(form->TerugBtn),
                          static_cast<QWidget*>(form->famebtn)}) {
    // Whole QFont objects are compared, so a control given any font of its own fails even if
    // family and size happen to match.
    EXPECT_EQ(widget->font(), form->font()) << widget->objectName().toStdString();
  }
}

// Everything up to the setup is read before any setup has run, while the welcome message shows;
// ToSetup then rewrites the level hint and enables start and all four arrows.
TEST_F(Form1LayoutTest, CaptionsHintsAndStatesWhileTheWelcomeShows) {
  EXPECT_EQ(form->msg->text().toStdString(), "... welkom bij KOLDRIX ...");
  EXPECT_EQ(form->AnalyseBtn->text().toStdString(), "analyse");
  EXPECT_EQ(form->AnalyseBtn->toolTip().toStdString(), "vanaf niveau 2");
  EXPECT_TRUE(form->AnalyseBtn->isCheckable());
  EXPECT_FALSE(form->AnalyseBtn->isChecked());
  EXPECT_EQ(form->startBtn->text().toStdString(), "start");
  EXPECT_FALSE(form->startBtn->isEnabled());
  EXPECT_EQ(form->InfoBtn->text().toStdString(), "info");
  EXPECT_EQ(form->TerugBtn->toolTip().toStdString(), "zet terug");
  EXPECT_TRUE(form->TerugBtn->isEnabled());
  EXPECT_EQ(form->famebtn->toolTip().toStdString(), "ere-galerij");
  EXPECT_EQ(form->level->text().toStdString(), "2");
  // The welcome replaces the designed hint; the level itself is set by the first setup.
  EXPECT_TRUE(form->level->toolTip().startsWith(QStringLiteral("computer zoekt "))) << form->level->toolTip().toStdString();
  EXPECT_EQ(form->StaticText4->text().toStdString(), "0");
  EXPECT_EQ(form->StaticText4->toolTip().toStdString(), "random");
  EXPECT_EQ(form->ZetDisplay->text().toStdString(), "0");

  // The level arrows keep their hints without showing them.
  EXPECT_EQ(form->UpBtn->Hint.toStdString(), "gebruik spatiebalk of muis om level te verhogen");
  EXPECT_EQ(form->DownBtn->Hint.toStdString(), "gebruik spatiebalk of muis om level te verlagen");
  EXPECT_TRUE(form->UpBtn->toolTip().isEmpty());
  // Tags 1 to 4 tell the four arrows apart; each starts disabled.
  const std::pair<ArrowButton*, int> tags[] = {
      {form->StratUp, 1}, {form->StratDown, 2}, {form->UpBtn, 3}, {form->DownBtn, 4}};
  for (const auto& [arrow, tag] : tags) {
    EXPECT_EQ(arrow->Tag, tag);
    EXPECT_FALSE(arrow->isEnabled());
  }

  ASSERT_EQ(form->beginkeuze->count(), 2);
  EXPECT_EQ(form->beginkeuze->itemText(0).toStdString(), "speler");
  EXPECT_EQ(form->beginkeuze->itemText(1).toStdString(), "computer");
  EXPECT_TRUE(form->beginkeuze->isEditable());
  EXPECT_TRUE(form->beginkeuze->isEnabled());
  EXPECT_EQ(form->beginkeuze->currentIndex(), 0);
  EXPECT_EQ(form->BeginkeuzeItem(), 0);
  // BeginkeuzeItem follows the edit text rather than the selected index: a text naming no item
  // gives -1.
  form->beginkeuze->setEditText(QStringLiteral("iemand"));  // names no item: none selected
  EXPECT_EQ(form->BeginkeuzeItem(), -1);

  // Timer1 runs from the window's creation with an interval of 1000, while Timer2 starts disabled.
  EXPECT_FALSE(form->Timer2.Enabled());
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_EQ(form->Timer1.Interval(), 1000u);

  ToSetup();
  EXPECT_EQ(form->level->toolTip().toStdString(), "computer zoekt 5 zetten vooruit");
  EXPECT_TRUE(form->startBtn->isEnabled());
  for (const auto& [arrow, tag] : tags) EXPECT_TRUE(arrow->isEnabled()) << tag;
}

// Pixels of the control, as the screen shows it, that are clearly coloured rather
// than grey: its caption, text or arrow in the design colour.
int ColouredPixels(QWidget* control) {
  // grab renders the control as it paints now, so the count follows its current enabled state and
  // palette.
  const QImage shown = control->grab().toImage();
  int count = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb pixel = shown.pixel(x, y);
      // A pixel counts when its highest and lowest channel differ by more than 60: pure blue (0,
      // 0, 255) differs by 255 and counts, while any grey, black or white has equal channels and
      // never does.
      const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
      const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
      count += high - low > 60;
    }
  }
  return count;
}

// A disabled control must show no coloured pixel at all; an enabled one more than 20.
TEST_F(Form1LayoutTest, DisabledControlsLoseTheirDesignColourAndRegainIt) {
  // Welcome: "start" is disabled; setup: enabled; a started game: the first-mover box disabled.
  EXPECT_EQ(ColouredPixels(form->startBtn), 0);
  ToSetup();
  EXPECT_GT(ColouredPixels(form->startBtn), 20);
  EXPECT_GT(ColouredPixels(form->beginkeuze), 20);
  StartGame(1);  // the computer's first move, then the player's turn
  EXPECT_EQ(ColouredPixels(form->beginkeuze), 0);
  EXPECT_GT(ColouredPixels(form->startBtn), 20);
  // The texts keep their colours whatever the window's state.
  form->setEnabled(false);
  EXPECT_GT(ColouredPixels(form->msg), 20);
  EXPECT_GT(ColouredPixels(form->ZetDisplay), 20);
}

TEST_F(Form1LayoutTest, StaticTextsAreSunkenOnTheLight3DColourAndAligned) {
  // The expected fill is read from the application palette at run time, so the test follows
  // whichever style is in use.
  const QColor light = QApplication::palette().color(QPalette::Midlight);
  for (QLabel* text : {form->msg, form->level, form->StaticText4, form->ZetDisplay}) {
    EXPECT_EQ(text->frameShadow(), QFrame::Sunken) << text->objectName().toStdString();
    EXPECT_TRUE(text->autoFillBackground());
    EXPECT_EQ(text->palette().color(QPalette::Window), light);
    EXPECT_EQ(text->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_TRUE(form->msg->alignment().testFlag(Qt::AlignLeft));
  for (QLabel* text : {form->level, form->StaticText4, form->ZetDisplay}) {
    EXPECT_TRUE(text->alignment().testFlag(Qt::AlignHCenter)) << text->objectName().toStdString();
  }
}

// Walks the focus chain from StratUp, keeping only the expected controls in the order met and
// skipping any other widget; 100 steps bound the walk should the chain never reach all nine, and
// the exact order must match, so two controls swapped fail.
TEST_F(Form1LayoutTest, FocusMovesInTheDesignedOrder) {
  const std::vector<QWidget*> expected = {form->StratUp, form->StratDown, form->UpBtn,  form->DownBtn,   form->startBtn,
                                          form->TerugBtn, form->famebtn,  form->InfoBtn, form->beginkeuze};
  std::vector<QWidget*> seen;
  QWidget* widget = form->StratUp;
  for (int i = 0; i < 100 && seen.size() < expected.size(); ++i) {
    if (std::find(expected.begin(), expected.end(), widget) != expected.end()) seen.push_back(widget);
    widget = widget->nextInFocusChain();
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(form->AnalyseBtn->focusPolicy(), Qt::NoFocus);
}

// AnalysisLabels is indexed by column from 1 to 9 with slot 0 null; label i stands at x = 40 * i +
// 10, so label 1 at 50 and label 9 at 370, each 36 by 20 at y 13.
TEST_F(Form1LayoutTest, NineHiddenAnalysisLabelsOverTheFramesTopBand) {
  EXPECT_EQ(form->AnalysisLabels[0], nullptr);
  for (int i = 1; i <= 9; ++i) {
    TInfo* label = form->AnalysisLabels[i];
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), form.get());
    EXPECT_EQ(label->geometry(), QRect(40 * i + 10, 13, 36, 20)) << i;
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(ToRgb(label->palette().color(QPalette::Window).rgb()), RGB(224, 224, 224));
    EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_EQ(label->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(label->font(), form->font());
    // Shown, it stands above the board.
    label->show();
    // The board's rectangle covers this point too, so finding the label here shows it is stacked
    // above the board.
    EXPECT_EQ(form->childAt(40 * i + 27, 22), label) << i;
  }
}

// The window is repainted and grabbed whole; the points sit left of the progress bar, under the
// board, and on the board's edges, its width of 440 and height of 360 putting the right edge at
// kSpelLeft + 439 and the bottom at kSpelTop + 359.
TEST_F(Form1LayoutTest, TheWindowShowsNoiseAroundTheBoardAndUnderItsOuterRing) {
  form->repaint();
  const QImage screen = Screen();
  ASSERT_EQ(screen.size(), QSize(585, 428));
  // Left of the progress bar, under the board; and the board's outermost ring.
  for (const QPoint at : {QPoint(3, 370), QPoint(20, 375), QPoint(kSpelLeft, kSpelTop), QPoint(200, kSpelTop),
                          QPoint(kSpelLeft + 439, 200), QPoint(300, kSpelTop + 359)}) {
    const Rgb pixel = ToRgb(screen.pixel(at));
    // The same grey range as the background's noise: equal channels from 160 to 179.
    EXPECT_TRUE(pixel.r == pixel.g && pixel.g == pixel.b && pixel.r >= 160 && pixel.r <= 179)
        << at.x() << "," << at.y() << ": " << int(pixel.r) << " " << int(pixel.g) << " " << int(pixel.b);
  }
  // Ring 1 of the frame lies just inside.
  EXPECT_EQ(ToRgb(screen.pixel(kSpelLeft + 200, kSpelTop + 1)), RGB(248, 248, 0));
  // The same pixels as the background surface drew, outside the controls.
  EXPECT_EQ(ToRgb(screen.pixel(3, 370)), form->BackgroundSurface().Pixel(3, 370));
}

// QPointer turns null when its object is deleted, so it tells a label freed by FormDestroy from
// one left alive; the slot itself must also be cleared.
TEST_F(Form1LayoutTest, DestroyingTheWindowFreesTheLabels) {
  QPointer<TInfo> label = form->AnalysisLabels[5];
  form->FormDestroy();
  EXPECT_TRUE(label.isNull());
  EXPECT_EQ(form->AnalysisLabels[5], nullptr);
  form->SetAnalysisText(5, "W2");  // the game may still write: nothing happens
}

}  // namespace
}  // namespace koldrix::testing

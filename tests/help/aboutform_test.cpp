/*
 * Tests the help window Taboutform against a plain main window: its fixed design, that the first
 * InfoBtnClick fills the text box with the unscrambled help text and disables the main window,
 * that later showings leave the text alone, and that closing, losing activation or destruction
 * enable the main window again. ExpectedMemoText rebuilds the clear text from HelpStoredLines and
 * UnscrambleLine outside the window, so the text box is compared with an independent result. After
 * showing, closing or activating, each test runs processEvents so that queued show and activation
 * events have taken effect before anything is checked.
 */
#include "help/aboutform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include "help/help_design_data.h"
#include "help/help_scheme.h"

namespace koldrix {
namespace {

// The clear text as the text box shows it: every stored line unscrambled and
// followed by a line break.
QString ExpectedMemoText() {
  QString text;
  // Every line, an empty one included, gets its own line break, so the expected text ends in a
  // break and an empty stored line shows up as two breaks in a row.
  for (const std::string_view stored : HelpStoredLines()) {
    const std::string clear = UnscrambleLine(stored);
    // fromLatin1 takes each byte as one character, so a clear line is turned into a QString with
    // no UTF-8 decoding.
    text += QString::fromLatin1(clear.data(), static_cast<qsizetype>(clear.size()));
    text += QLatin1Char('\n');
  }
  return text;
}

class AboutformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The main window is shown and enabled before any test starts, so the tests that check
    // disabling and enabling start from a known state.
    form1.resize(585, 428);
    form1.show();
    QApplication::processEvents();
  }

  void ShowHelp() {
    aboutform.InfoBtnClick();
    QApplication::processEvents();
  }

  QWidget form1;
  // Declared after form1, so it is built after the window it is given and destroyed before it.
  Taboutform aboutform{&form1};
};

TEST_F(AboutformTest, WindowAndControlsHaveTheirDesignedPlaces) {
  EXPECT_EQ(aboutform.windowTitle(), QStringLiteral("help / info"));
  EXPECT_EQ(aboutform.size(), QSize(503, 435));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(aboutform.minimumSize(), aboutform.maximumSize());
  EXPECT_FALSE(aboutform.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(aboutform.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(aboutform.palette().color(QPalette::Window), QColor(243, 221, 172));

  EXPECT_EQ(aboutform.Memo1->geometry(), QRect(8, 8, 481, 417));
  EXPECT_TRUE(aboutform.Memo1->isReadOnly());
  EXPECT_EQ(aboutform.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(aboutform.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(aboutform.Memo1->font().pixelSize(), 17);
  EXPECT_EQ(aboutform.Memo1->palette().color(QPalette::Text), QColor(0, 128, 0));
  // Before the first showing the text box is still empty: the unscrambling waits for InfoBtnClick.
  EXPECT_TRUE(aboutform.Memo1->toPlainText().isEmpty());

  EXPECT_EQ(aboutform.ListBox1->geometry(), QRect(16, 16, 81, 41));
  EXPECT_TRUE(aboutform.ListBox1->isHidden());
  // The hidden list already holds one item per stored line before anything is shown.
  EXPECT_EQ(aboutform.ListBox1->count(), static_cast<int>(HelpStoredLines().size()));
}

TEST_F(AboutformTest, FirstShowingFillsTheMemoWithTheClearText) {
  ShowHelp();

  EXPECT_TRUE(aboutform.isVisible());
  EXPECT_FALSE(form1.isEnabled());
  EXPECT_EQ(aboutform.Unscrambling().HelpPending, 0);
  const QString expected = ExpectedMemoText();
  EXPECT_EQ(aboutform.Memo1->toPlainText(), expected);
  // Without an empty line in the text, the equality above could not show that empty lines survive.
  EXPECT_TRUE(expected.contains(QStringLiteral("\n\n"))) << "empty lines are part of the text";
  // After the first showing, item 0 of the list holds the first clear line.
  EXPECT_EQ(aboutform.ListBox1->item(0)->text() + QLatin1Char('\n'),
            expected.left(expected.indexOf(QLatin1Char('\n')) + 1));
}

TEST_F(AboutformTest, ShowingAgainDoesNotUnscrambleASecondTime) {
  ShowHelp();
  aboutform.close();
  QApplication::processEvents();
  const QString firstItem = aboutform.ListBox1->item(0)->text();
  // A marker text: a second unscrambling would replace it and could change item 0 of the list.
  aboutform.Memo1->setPlainText(QStringLiteral("left as it is"));

  ShowHelp();

  EXPECT_EQ(aboutform.Memo1->toPlainText(), QStringLiteral("left as it is"));
  EXPECT_EQ(aboutform.ListBox1->item(0)->text(), firstItem);
}

TEST_F(AboutformTest, ClosingHidesAndGivesTheMainWindowBack) {
  ShowHelp();
  aboutform.close();
  QApplication::processEvents();

  EXPECT_FALSE(aboutform.isVisible());
  EXPECT_TRUE(form1.isEnabled());
  EXPECT_TRUE(form1.isVisible());
}

TEST_F(AboutformTest, LosingActivationHidesAndEnablesTheMainWindow) {
  ShowHelp();
  // Losing activation can only be tested if the window had it.
  ASSERT_TRUE(aboutform.isActiveWindow());
  QWidget otherProgram;
  otherProgram.show();
  otherProgram.activateWindow();
  QApplication::processEvents();

  EXPECT_FALSE(aboutform.isVisible());
  EXPECT_TRUE(form1.isEnabled());
}

TEST(Aboutform, DestructionGivesTheMainWindowBack) {
  QWidget form1;
  form1.show();
  auto* help = new Taboutform(&form1);
  help->InfoBtnClick();
  QApplication::processEvents();
  ASSERT_FALSE(form1.isEnabled());
  delete help;
  EXPECT_TRUE(form1.isEnabled());
}

// The main window is deleted while the help window is still shown; closing afterwards must still
// hide the help window.
TEST(Aboutform, OutlivingTheMainWindowIsHarmless) {
  auto* form1 = new QWidget;
  Taboutform help(form1);
  help.InfoBtnClick();
  QApplication::processEvents();
  delete form1;
  help.close();
  EXPECT_FALSE(help.isVisible());
}

TEST_F(AboutformTest, ThePopupMenuOfTheTextBoxDoesNotCloseTheWindow) {
  ShowHelp();
  // The caller owns the menu this makes, so the test closes and deletes it itself.
  QMenu* menu = aboutform.Memo1->createStandardContextMenu();
  // The popup takes activation away from the window, yet unlike another program's window it must
  // not hide the help.
  menu->popup(aboutform.Memo1->mapToGlobal(QPoint(20, 20)));
  QApplication::processEvents();
  EXPECT_TRUE(aboutform.isVisible());
  EXPECT_FALSE(form1.isEnabled());
  menu->close();
  delete menu;
}

TEST_F(AboutformTest, EveryLineFitsWithoutHorizontalScrolling) {
  ShowHelp();
  const QFontMetrics metrics(aboutform.Memo1->font());
  const qreal margin = aboutform.Memo1->document()->documentMargin();
  // The room for a line is the viewport width minus the document margin on both sides; a wider
  // line would need the horizontal scroll bar, which is always off.
  const int room = aboutform.Memo1->viewport()->width() - static_cast<int>(2 * margin);
  // The split also gives an empty string after the last break, which has zero width.
  for (const QString& line : ExpectedMemoText().split(QLatin1Char('\n'))) {
    EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
  }
}

}  // namespace
}  // namespace koldrix

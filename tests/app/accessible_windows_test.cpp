// The hall of fame and the help window as a screen reader finds them: the painted
// table of ten places with its page and a spoken page change, labelled controls, and
// a help window whose text box alone holds the text.
#include <QAccessible>
#include <QListWidget>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "halloffame/date_text.h"
#include "windows_fixture.h"

namespace koldrix::testing {
namespace {

// Looks up the accessibility interface Qt offers for `object`; the result can be null, which the
// helpers below allow for.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

std::string Name(QAccessibleInterface* accessible) {
  // A null interface reads as "(none)", so a missing child fails the comparison with a readable
  // value instead of crashing.
  return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "(none)";
}

// The first child of `parent` in the given role.
QAccessibleInterface* ChildInRole(QAccessibleInterface* parent, QAccessible::Role role) {
  // Only direct children are searched, and the first one in the role wins; nullptr when none has
  // it.
  for (int i = 0; i < parent->childCount(); ++i) {
    if (parent->child(i)->role() == role) return parent->child(i);
  }
  return nullptr;
}

std::string LabelOf(QObject* control) {
  // The loop returns at its first pair, so this is the name of the first control that labels
  // `control`, or "" when nothing labels it.
  for (const auto& [other, relation] : Accessible(control)->relations(QAccessible::Label)) return Name(other);
  return "";
}

class AccessibleWindowsTest : public ThreeWindowsTest {
 protected:
  // Place `rank` of the page shown, column by column.
  std::vector<std::string> Place(int rank) {
    // Ranks count from 1 and rows from 0: Place(1) reads row 0, Place(10) row 9.
    QAccessibleTableInterface* table = ChildInRole(Accessible(form4.get()), QAccessible::Table)->tableInterface();
    std::vector<std::string> cells;
    for (int column = 0; column < table->columnCount(); ++column)
      cells.push_back(Name(table->cellAt(rank - 1, column)));
    return cells;
  }

  std::string Newest(QWidget* window) {
    QAccessibleInterface* bar = ChildInRole(Accessible(window), QAccessible::StatusBar);
    // The status bar's first child holds the newest message; "" when the window has no status bar
    // or it is empty.
    return bar != nullptr && bar->childCount() > 0 ? Name(bar->child(0)) : "";
  }
};

TEST_F(AccessibleWindowsTest, TheHallOfFameIsATableOfTenPlacesThatFollowsThePageShown) {
  ToSetup();
  form->famebtnClick();  // the first opening loads (here: makes) the file
  // The entry edited is place 1 of page 1, so page 0 still shows an empty first place until the
  // page changes.
  HofEntry& first = form4->Hof().HofTable.At(1, 1);
  first.Name.Assign("Jan\xe9");  // Latin-1, as stored
  first.Level = 5;
  first.Moves = 17;
  // The expected date text comes from ShortDateText itself, so the test follows that function's
  // format.
  first.Date = 45000.0;

  QAccessibleInterface* table = ChildInRole(Accessible(form4.get()), QAccessible::Table);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(Name(table), "winnaars KOLDRIX");
  // Ten rows, one per place, whether the places are filled or not.
  EXPECT_EQ(table->tableInterface()->rowCount(), 10);
  const std::vector<std::string> columns{"plaats", "naam", "level", "zetten", "datum"};
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(table->tableInterface()->columnDescription(column).toStdString(), columns[static_cast<size_t>(column)]);
  }
  // An empty place shows its rank and "leeg", with the other three cells blank.
  EXPECT_EQ(Place(1), (std::vector<std::string>{"1", "leeg", "", "", ""}));  // page 0

  Click(form4->BitBtn4);
  EXPECT_EQ(form4->PageShown(), 1);
  EXPECT_EQ(table->text(QAccessible::Description).toStdString(), "strategie 1");
  // The name stored in Latin-1 reaches the reader as UTF-8: byte E9 becomes C3 A9.
  EXPECT_EQ(Place(1), (std::vector<std::string>{"1", "Jan\xc3\xa9", "5", "17", ShortDateText(45000.0).toStdString()}));
  EXPECT_EQ(Place(10), (std::vector<std::string>{"10", "leeg", "", "", ""}));
  // Turning the page sends a message naming the page and how many names it holds: one on page 1,
  // none on page 0.
  EXPECT_EQ(Newest(form4.get()), "strategie 1: 1 naam");
  Click(form4->BitBtn3);
  EXPECT_EQ(Newest(form4.get()), "strategie 0: geen namen");
}

TEST_F(AccessibleWindowsTest, TheHallOfFamesControlsAreNamedAndLabelled) {
  ToSetup();
  form->famebtnClick();
  // Each control with the accessible name it must carry; StaticText1 is named by the number it
  // shows.
  const std::vector<std::pair<QWidget*, std::string>> names{{form4->BitBtn3, "strategie lager"},
                                                            {form4->BitBtn4, "strategie hoger"},
                                                            {form4->BitBtn5, "sluiten"},
                                                            {form4->BitBtn1, "add name"},
                                                            {form4->Edit1, "naam"},
                                                            {form4->StaticText1, "0"}};
  for (const auto& [control, name] : names)
    EXPECT_EQ(Name(Accessible(control)), name) << control->objectName().toStdString();
  EXPECT_EQ(LabelOf(form4->StaticText1), "strategie");
  EXPECT_EQ(LabelOf(form4->Edit1), "naam");
}

TEST_F(AccessibleWindowsTest, TheHelpWindowLeavesItsStoreOfLinesOutAndReadsByCaretWhileAReaderListens) {
  ToSetup();
  form->InfoBtnClick();
  QAccessibleInterface* help = Accessible(aboutform.get());
  bool memo = false;
  for (int i = 0; i < help->childCount(); ++i) {
    // The list box must not be among the window's children, so a reader never meets it, while the
    // memo must be one of them.
    EXPECT_NE(help->child(i)->object(), aboutform->ListBox1);
    memo = memo || help->child(i)->object() == aboutform->Memo1;
  }
  EXPECT_TRUE(memo);
  EXPECT_EQ(Name(Accessible(aboutform->Memo1)), "help / info");

  // With a reader listening, the memo takes keyboard selection so a caret can move through its
  // lines, yet stays read-only; switched off, keyboard selection goes again.
  aboutform->ReadLineByLine(true);
  EXPECT_TRUE(aboutform->Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(aboutform->Memo1->isReadOnly());
  aboutform->ReadLineByLine(false);
  EXPECT_FALSE(aboutform->Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

}  // namespace
}  // namespace koldrix::testing

/*
 * Exposes the painted hall-of-fame table to Qt's accessibility layer, and speaks page changes and
 * added names. MakeHofAccessible installs a maker that builds a PlacesTable as the interface of
 * the form's PlacesFocus widget. That table creates and registers fifty HofCell interfaces, ten
 * ranks by five columns, and each reads its text live from the page shown through CellText. The
 * table keeps the text each cell last reported in told_, so HofPageShown, which finds the table
 * through TableOf, announces only the cells whose text has changed. Without a PlacesTable behind
 * PlacesFocus, HofPageShown does nothing.
 */
#include "halloffame/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>

#include "halloffame/date_text.h"
#include "halloffame/latin1_text.h"
#include "halloffame/tform4.h"
#include "halloffame/window_look.h"
#include "widgets/accessible_makers.h"
#include "widgets/accessible_parts.h"
#include "widgets/accessible_window.h"
#include "widgets/table_cursor.h"

namespace koldrix {

namespace {

constexpr int kColumns = 5;  // rank, name, level, moves, date
const std::array<QString, kColumns> kColumnNames{QStringLiteral("plaats"), QStringLiteral("naam"),
                                                 QStringLiteral("level"), QStringLiteral("zetten"),
                                                 QStringLiteral("datum")};
// Where each column's text begins in the table's box, as the entries are drawn.
constexpr std::array<int, kColumns + 1> kColumnLeft{30, 60, 300, 350, 390, kTableBoxWidth - 25};

// What place `rank` of the page shown holds, column by column; an empty place
// reads "leeg" as its name.
QString CellText(const TForm4& form, int rank, int column) {
  const HofEntry& entry = const_cast<TForm4&>(form).Hof().HofTable.At(form.PageShown(), rank);
  // Column 0 is the rank itself and shows even for an empty place. Column 4 is the date, which is
  // empty when the stored value is no plausible day.
  if (column == 0) return QString::number(rank);
  if (entry.Empty()) return column == 1 ? QStringLiteral("leeg") : QString();
  switch (column) {
    case 1:
      return QString::fromStdU16String(Utf16FromLatin1(entry.Name.View()));
    case 2:
      return QString::number(entry.Level);
    case 3:
      return QString::number(entry.Moves);
    default:
      return ShortDateText(entry.Date);
  }
}

class PlacesTable;

class HofCell final : public AccessibleCell {
 public:
  HofCell(PlacesTable* table, int rank, int column);

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;

 private:
  PlacesTable* table_;
  int rank_, column_;
};

// The painted table, one row a place of the page shown, on the widget over it that
// takes the focus while a screen reader listens.
class PlacesTable final : public QAccessibleWidget, public ReadOnlyTable {
 public:
  // Each cell's first text goes into told_ at once, so the first CellsChanged reports only what
  // changed after the table was built.
  explicit PlacesTable(TForm4& form) : QAccessibleWidget(form.PlacesFocus, QAccessible::Table), form_(form) {
    for (int rank = 1; rank <= kHofRanks; ++rank) {
      for (int column = 0; column < kColumns; ++column) {
        // The slot is (rank − 1) × 5 + column, the same index that child, indexOfChild and cellAt
        // use; rank 3, column 1 is slot 11.
        HofCell*& cell = cells_[static_cast<size_t>((rank - 1) * kColumns + column)];
        cell = new HofCell(this, rank, column);
        QAccessible::registerAccessibleInterface(cell);
        told_[static_cast<size_t>((rank - 1) * kColumns + column)] = CellText(form, rank, column);
      }
    }
  }
  ~PlacesTable() override {
    // Removes the cell interfaces that the constructor registered.
    for (HofCell* cell : cells_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
  }

  TForm4& Form() const { return form_; }

  // Tells of the cells whose text is not what a reader was last told.
  void CellsChanged() {
    for (size_t i = 0; i < cells_.size(); ++i) {
      const QString now = cells_[i]->text(QAccessible::Name);
      if (now == told_[i]) continue;
      told_[i] = now;
      QAccessibleEvent event(cells_[i], QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
    }
  }

  // Points are not mapped to cells.
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(index)] : nullptr;
  }
  int childCount() const override { return static_cast<int>(cells_.size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i] == child) return static_cast<int>(i);
    }
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QStringLiteral("winnaars KOLDRIX");
    // Gives the page number as PageShown returns it, so page 0 reads as "strategie 0".
    if (t == QAccessible::Description) return QStringLiteral("strategie %1").arg(form_.PageShown());
    return {};
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Rows are zero-based here, matching the rank − 1 that each cell was given.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kHofRanks || column < 0 || column >= kColumns) return nullptr;
    return cells_[static_cast<size_t>(row * kColumns + column)];
  }
  QString columnDescription(int column) const override {
    return column >= 0 && column < kColumns ? kColumnNames[static_cast<size_t>(column)] : QString();
  }
  QString rowDescription(int row) const override { return QStringLiteral("plaats %1").arg(row + 1); }
  int columnCount() const override { return kColumns; }
  int rowCount() const override { return kHofRanks; }

 private:
  TForm4& form_;
  std::array<HofCell*, kHofRanks * kColumns> cells_{};
  std::array<QString, kHofRanks * kColumns> told_;
};

// The cell reports row rank − 1 to the table interface, but keeps rank for CellText and for its
// box.
HofCell::HofCell(PlacesTable* table, int rank, int column)
    : AccessibleCell(table, rank - 1, column), table_(table), rank_(rank), column_(column) {}

QString HofCell::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? CellText(table_->Form(), rank_, column_) : QString();
}
// The band of the place, from where the column's text begins to where the next one's does.
QRect HofCell::rect() const {
  // Rank 1's band starts 25 below the box top, and each later place sits 25 lower and is 24 high.
  // Rank 3's name cell lies at kTableBoxLeft + 60, kTableBoxTop + 75, and is 240 wide. The date's
  // band ends 25 short of the box's right edge.
  const QPoint topLeft(kTableBoxLeft + kColumnLeft[static_cast<size_t>(column_)], kTableBoxTop + 25 * rank_);
  const int width = kColumnLeft[static_cast<size_t>(column_) + 1] - kColumnLeft[static_cast<size_t>(column_)];
  // Accessibility rectangles are in screen coordinates, hence mapToGlobal.
  return QRect(table_->Form().mapToGlobal(topLeft), QSize(width, 24));
}

PlacesTable* TableOf(TForm4& form) {
  // Returns null when the interface of PlacesFocus is not a PlacesTable.
  return dynamic_cast<PlacesTable*>(QAccessible::queryAccessibleInterface(form.PlacesFocus));
}

}  // namespace

void MakeHofAccessible(TForm4& form) {
  MakeWindowAccessible(&form, QAccessible::Dialog);
  MakeAccessibleWith(form.PlacesFocus, [&form](QObject*) -> QAccessibleInterface* { return new PlacesTable(form); });
  // A screen reader's user walks the places from the first one's rank.
  new TableCursor(form.PlacesFocus, kHofRanks, kColumns, 0, 0);
  form.BitBtn3->setAccessibleName(QStringLiteral("strategie lager"));
  form.BitBtn4->setAccessibleName(QStringLiteral("strategie hoger"));
  form.StaticText2->setBuddy(form.StaticText1);
  form.StaticText3->setBuddy(form.Edit1);
  form.Edit1->setAccessibleName(QStringLiteral("naam"));
}

void HofPageShown(TForm4& form) {
  if (PlacesTable* table = TableOf(form)) table->CellsChanged();
}

// "strategie 4: 3 namen"
void SpeakHofPage(TForm4& form) {
  int names = 0;
  for (int rank = 1; rank <= kHofRanks; ++rank) names += form.Hof().HofTable.At(form.PageShown(), rank).Empty() ? 0 : 1;
  // Zero names gives "geen namen", one gives "1 naam", and more give "%1 namen".
  const QString count = names == 0   ? QStringLiteral("geen namen")
                        : names == 1 ? QStringLiteral("1 naam")
                                     : QStringLiteral("%1 namen").arg(names);
  Speak(&form, QStringLiteral("strategie %1: %2").arg(form.PageShown()).arg(count));
}

void SpeakNameAdded(TForm4& form, const QString& name, int place) {
  const QString added = QStringLiteral("naam toegevoegd: ") + name;
  // A place of 0 or below leaves out the place part.
  Speak(&form, place > 0 ? added + QStringLiteral(", plaats %1").arg(place) : added);
}

}  // namespace koldrix

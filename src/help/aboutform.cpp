/*
 * Builds the help window and connects it to the help logic. At construction the hidden list is
 * filled with the stored help lines. On every activation, an AboutformPort over that list and the
 * read-only text box is handed to unscrambling_.FormActivate. InfoBtnClick shows the window and
 * disables the main window. BitBtn1Click, reached from hiding, losing activation and destruction,
 * enables the main window again. A screen-reader watch switches the text box between mouse-only
 * selection and a keyboard caret.
 */
#include "help/aboutform.h"

#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>

#include "help/help_design_data.h"
#include "platform/fonts.h"
#include "platform/window_placement.h"
#include "widgets/accessible_window.h"
#include "widgets/control_focus.h"
#include "widgets/focus_ring.h"
#include "widgets/palette.h"
#include "widgets/place.h"
#include "widgets/widget_colours.h"

namespace koldrix {

namespace {

constexpr Rgb kAboutformColour = RGB(243, 221, 172);
constexpr FontSpec kWindowFont{"MS Sans Serif", 13, false};
constexpr FontSpec kMemoFont{"Comic Sans MS", 17, false};

// The hidden list and the text box as the help logic sees them. Their characters
// are 8-bit, so Latin-1 both ways.
class AboutformPort final : public HelpWindowPort {
 public:
  AboutformPort(QListWidget& list, QPlainTextEdit& memo) : list_(list), memo_(memo) {}

  int LineCount() const override { return list_.count(); }
  std::string LineAt(int index) const override {
    // index must lie in 0..LineCount()-1, because item() returns no item outside that range. The
    // list's text is only ever set from Latin-1, so toLatin1 gives back the same bytes.
    return list_.item(index)->text().toLatin1().toStdString();
  }
  void ReplaceLine(int index, std::string_view text) override {
    list_.item(index)->setText(Latin1(text));
  }
  void SetMemoText(std::string_view text) override {
    // The text box keeps paragraphs, not line ends: CR LF becomes one break.
    memo_.setPlainText(Latin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }

 private:
  static QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  }

  QListWidget& list_;
  QPlainTextEdit& memo_;
};

}  // namespace

Taboutform::Taboutform(QWidget* form1)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Memo1(new QPlainTextEdit(this)),
      ListBox1(new QListWidget(this)),
      form1_(form1) {
  setObjectName(QStringLiteral("aboutform"));
  setWindowTitle(QStringLiteral("help / info"));
  setFixedSize(kAboutformWidth, kAboutformHeight);
  setFont(MakeSmoothFont(kWindowFont));
  PlaceControls();
  // The list is filled at construction, so it holds every stored line before the first activation
  // hands it to the help logic.
  LoadDesignData();
  // The hidden list only stores the text; the text box shows it.
  MakeWindowAccessible(this, QAccessible::Window, {ListBox1});
  Memo1->setAccessibleName(windowTitle());
  // readers_ calls ReadLineByLine with true or false as screen readers start and stop listening.
  readers_ = std::make_unique<ScreenReaderWatch>([this](bool listening) { ReadLineByLine(listening); });
  ShowKeyboardFocus(this);
  FormCreate();
}

// Destroying the window while it is shown would otherwise leave the main window disabled.
Taboutform::~Taboutform() { BitBtn1Click(); }

void Taboutform::PlaceControls() {
  Place(Memo1, "Memo1", 8, 8, 481, 417);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(MakeSmoothFont(kMemoFont));
  SetColour(Memo1, QPalette::Text, palette::kGreen);

  Place(ListBox1, "ListBox1", 16, 16, 81, 41);
  ListBox1->hide();

  setTabOrder(Memo1, ListBox1);
}

// A screen reader reads the text box line by line where its caret stands, which the
// arrow keys then move; without one, they scroll the text as they always have.
void Taboutform::ReadLineByLine(bool on) {
  Memo1->setTextInteractionFlags(on ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                    : Qt::TextSelectableByMouse);
}

void Taboutform::LoadDesignData() {
  for (const std::string_view stored : HelpStoredLines()) {
    auto* item = new QListWidgetItem(
        QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size())), ListBox1);
    item->setSizeHint(QSize(0, 16));
  }
}

void Taboutform::FormCreate() {
  SetColour(this, QPalette::Window, kAboutformColour);
  setAutoFillBackground(true);
}

void Taboutform::InfoBtnClick() {
  CentreOnScreen();
  show();
  raise();
  activateWindow();
  if (form1_) EnableControl(form1_, false);
}

void Taboutform::FormActivate() {
  // The port holds only references to the two controls and lives for this call alone.
  AboutformPort port(*ListBox1, *Memo1);
  unscrambling_.FormActivate(port);
}

void Taboutform::BitBtn1Click() {
  hide();
  if (form1_) {
    EnableControl(form1_, true);
    form1_->show();
    form1_->raise();
  }
}

void Taboutform::CentreOnScreen() { PlaceOnScreen(*this, form1_ ? form1_->screen() : screen()); }

bool Taboutform::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  // Losing activation while visible closes the help window just as the button does. The event
  // still goes on to QWidget::event.
  if (event->type() == QEvent::WindowDeactivate && isVisible()) BitBtn1Click();
  return QWidget::event(event);
}

void Taboutform::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The hide() inside BitBtn1Click meets a window that is already hidden, so closing by the close
  // box just enables and raises the main window.
  BitBtn1Click();
}

}  // namespace koldrix

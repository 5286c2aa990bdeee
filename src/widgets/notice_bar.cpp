#include "widgets/notice_bar.h"

#include <QAccessible>

#include "widgets/accessible_parts.h"

namespace koldrix {

class NoticeBar::Notice final : public AccessibleLeaf {
 public:
  explicit Notice(NoticeBar* bar) : AccessibleLeaf(bar) {}

  QString Text;

  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Text : QString(); }
  QRect rect() const override { return parent()->rect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
};

// The cache of accessible interfaces owns what is registered with it: the bar and its
// notifications are made and dropped through it.
NoticeBar::NoticeBar(QAccessibleInterface* window) : window_(window) {
  for (Notice*& notice : notices_) {
    notice = new Notice(this);
    QAccessible::registerAccessibleInterface(notice);
  }
}

NoticeBar::~NoticeBar() {
  for (Notice* notice : notices_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notice));
}

QRect NoticeBar::rect() const {
  const QRect window = window_->rect();
  return QRect(window.left(), window.bottom() - 1, window.width(), 2);
}

// The older notifications stay readable by a reader that holds them, out of the tree.
QAccessibleInterface* NoticeBar::child(int index) const {
  return index == 0 ? notices_[static_cast<size_t>((next_ + kNotices - 1) % kNotices)] : nullptr;
}

int NoticeBar::indexOfChild(const QAccessibleInterface* child) const { return child == this->child(0) ? 0 : -1; }

void NoticeBar::Speak(const QString& text) {
  Notice* notice = notices_[static_cast<size_t>(next_)];
  next_ = (next_ + 1) % kNotices;
  notice->Text = text;
  // A reader keeps names it has read: tell it this one changed before the showing.
  QAccessibleEvent name(notice, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace koldrix

#pragma once
// Texts for a screen reader to speak at once, such as the computer's move. Qt 6.4
// has no call for that, and a screen reader speaks none of the label changes of a
// window that it does not have the focus. Orca does speak a notification when it
// is shown, and leaves out the word "notification" when it stands in a status bar.
// So each window holds a status bar of its own, with no place on the screen, whose
// one child is the newest notification. The notifications take the texts in turn:
// each keeps its text until it is used again, sixteen texts later, so that a reader
// that asks late still hears what was meant. The bar and its newest notification
// stand on the window's lowest pixel rows, taking nothing from the window's look: a
// reader's command that reads the status bar, and its flat review, find the newest
// text there.
#include <QAccessibleInterface>
#include <QString>
#include <array>

namespace koldrix {

class NoticeBar final : public QAccessibleInterface {
 public:
  // `window`: the interface of the window, this bar's parent; it outlives the bar.
  explicit NoticeBar(QAccessibleInterface* window);
  ~NoticeBar() override;
  NoticeBar(const NoticeBar&) = delete;
  NoticeBar& operator=(const NoticeBar&) = delete;

  static constexpr int kNotices = 16;

  // Shows the next notification with `text`.
  void Speak(const QString& text);

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return window_; }
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override { return {}; }

 private:
  class Notice;

  QAccessibleInterface* window_;
  std::array<Notice*, kNotices> notices_{};
  int next_ = 0;
};

}  // namespace koldrix

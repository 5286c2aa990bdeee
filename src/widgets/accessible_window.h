#pragma once
// A window as a screen reader sees it: a frame (or dialog) with its controls, less
// those that only store data, plus children that are no widgets (a painted table),
// and a notice bar through which the window speaks (notice_bar.h).
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "widgets/notice_bar.h"

namespace koldrix {

class AccessibleWindow final : public QAccessibleWidget {
 public:
  AccessibleWindow(QWidget* window, QAccessible::Role role, QList<QWidget*> leftOut = {});
  ~AccessibleWindow() override;

  // Takes a child that is no widget, registered with Qt's cache (which deletes it).
  void AddChild(QAccessibleInterface* child);
  NoticeBar& Notices() { return *notices_; }

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  std::vector<QAccessibleInterface*> Children() const;

  QList<QPointer<QWidget>> leftOut_;
  std::vector<QAccessibleInterface*> extras_;
  NoticeBar* notices_;
};

// Gives `window` this presentation; `addChildren` adds its children that are no widgets.
void MakeWindowAccessible(QWidget* window, QAccessible::Role role, QList<QWidget*> leftOut = {},
                          std::function<void(AccessibleWindow&)> addChildren = {});

// Speaks `text` through the notice bar of `window` (made by MakeWindowAccessible);
// an empty text or another window says nothing.
void Speak(QWidget* window, const QString& text);

}  // namespace koldrix

/*
 * Builds a window's accessible tree from the controls Qt finds, less the left-out widgets,
 * followed by extra children registered with Qt's cache. The notice bar is always the first extra.
 * Children() rebuilds the list on every call, so childCount, child and indexOfChild always agree
 * with one another. MakeWindowAccessible installs a maker that builds this interface; Speak finds
 * that interface and speaks through its bar.
 */
#include "widgets/accessible_window.h"

#include <QAccessible>
#include <algorithm>

#include "widgets/accessible_makers.h"

namespace koldrix {

AccessibleWindow::AccessibleWindow(QWidget* window, QAccessible::Role role, QList<QWidget*> leftOut)
    : QAccessibleWidget(window, role), notices_(new NoticeBar(this)) {
  // QPointer: a left-out widget that is deleted later turns null instead of dangling.
  for (QWidget* widget : leftOut) leftOut_.append(widget);
  AddChild(notices_);
}

AccessibleWindow::~AccessibleWindow() {
  // Removing the extras by unique id takes them out of Qt's cache, which deletes them.
  for (QAccessibleInterface* extra : extras_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(extra));
}

void AccessibleWindow::AddChild(QAccessibleInterface* child) {
  // Registering gives the child an id and leaves its deletion to the cache.
  QAccessible::registerAccessibleInterface(child);
  extras_.push_back(child);
}

// The controls as Qt lists them, less the left-out ones, then the added children.
std::vector<QAccessibleInterface*> AccessibleWindow::Children() const {
  std::vector<QAccessibleInterface*> children;
  const int controls = QAccessibleWidget::childCount();
  for (int i = 0; i < controls; ++i) {
    QAccessibleInterface* control = QAccessibleWidget::child(i);
    if (control == nullptr) continue;
    const bool left = std::any_of(leftOut_.begin(), leftOut_.end(),
                                  [control](const QPointer<QWidget>& w) { return w == control->object(); });
    if (!left) children.push_back(control);
  }
  children.insert(children.end(), extras_.begin(), extras_.end());
  return children;
}

// Each call builds the whole list again; nothing is cached between calls.
int AccessibleWindow::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* AccessibleWindow::child(int index) const {
  const std::vector<QAccessibleInterface*> children = Children();
  // An index out of range gives nullptr rather than failing.
  return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<size_t>(index)] : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<QAccessibleInterface*> children = Children();
  const auto found = std::find(children.begin(), children.end(), child);
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void MakeWindowAccessible(QWidget* window, QAccessible::Role role, QList<QWidget*> leftOut,
                          std::function<void(AccessibleWindow&)> addChildren) {
  MakeAccessibleWith(window, [role, leftOut, addChildren](QObject* object) -> QAccessibleInterface* {
    // Each time Qt asks, a new interface is built, and `addChildren` adds its extra children to
    // it.
    auto* made = new AccessibleWindow(static_cast<QWidget*>(object), role, leftOut);
    if (addChildren) addChildren(*made);
    return made;
  });
}

void Speak(QWidget* window, const QString& text) {
  if (window == nullptr || text.isEmpty()) return;
  // May build the interface through the maker; an interface of any other class speaks nothing.
  if (auto* accessible = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(window))) {
    accessible->Notices().Speak(text);
  }
}

}  // namespace koldrix

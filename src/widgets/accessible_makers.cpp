#include "widgets/accessible_makers.h"

#include <QAccessible>
#include <QHash>

namespace koldrix {

namespace {

// The objects with a maker, each until it is destroyed.
QHash<QObject*, AccessibleMaker>& Makers() {
  static QHash<QObject*, AccessibleMaker> makers;
  return makers;
}

QAccessibleInterface* MakeFromRegistry(const QString&, QObject* object) {
  const auto found = Makers().constFind(object);
  return found == Makers().constEnd() ? nullptr : found.value()(object);
}

}  // namespace

void MakeAccessibleWith(QObject* object, AccessibleMaker maker) {
  QAccessible::installFactory(MakeFromRegistry);  // Qt keeps each factory once
  // A widget's construction may already have made an interface for it (its events ask
  // for one): drop it, so that the next question reaches the maker.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  if (!Makers().contains(object)) {
    QObject::connect(object, &QObject::destroyed, [object] { Makers().remove(object); });
  }
  Makers().insert(object, std::move(maker));
}

}  // namespace koldrix

#include "widgets/accessible_makers.h"

#include <QAccessible>
#include <QByteArray>
#include <QHash>

namespace koldrix {

namespace {

struct Maker {
  QByteArray className;  // the object's class when the maker was given
  AccessibleMaker make;
};

// The objects with a maker, each until it is destroyed.
QHash<QObject*, Maker>& Makers() {
  static QHash<QObject*, Maker> makers;
  return makers;
}

// An object whose own class is already gone (its base's destructor runs, and may
// still send events) gets Qt's interface: the maker would read what is gone.
QAccessibleInterface* MakeFromRegistry(const QString&, QObject* object) {
  const auto found = Makers().constFind(object);
  if (found == Makers().constEnd() || !object->inherits(found->className.constData())) return nullptr;
  return found->make(object);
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
  Makers().insert(object, Maker{object->metaObject()->className(), std::move(maker)});
}

}  // namespace koldrix

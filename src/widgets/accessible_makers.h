#pragma once
// Gives one object an accessible presentation of the window's own making, in place of
// the one Qt would make for its class: the board as a table of cells, a window with
// children that are no widgets. Qt asks its factories when a screen reader (or the
// toolkit itself) first needs the object's interface; an interface Qt had already
// made for it is dropped, so the next question gets the new one.
#include <QObject>
#include <functional>

class QAccessibleInterface;

namespace koldrix {

using AccessibleMaker = std::function<QAccessibleInterface*(QObject* object)>;

void MakeAccessibleWith(QObject* object, AccessibleMaker maker);

}  // namespace koldrix

/*
 * Sends screen readers an AT-SPI "visible" state change for a widget, over the accessibility bus
 * connection that Qt's bridge opened under the name "a11y". TellVisibility does nothing unless
 * accessibility is active, that connection is up and the widget has an accessible interface. It
 * then builds the object's path from the interface's unique id, as the bridge names its objects,
 * and sends a StateChanged signal whose last two arguments are BusObject structures marshalled by
 * the operators above.
 */
#include "widgets/reader_visibility.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace koldrix {
namespace {

// An object on the accessibility bus: the bus name of its program and its path.
struct BusObject {
  QString service;
  QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& out, const BusObject& object) {
  out.beginStructure();
  out << object.service << object.path;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, BusObject& object) {
  in.beginStructure();
  in >> object.service >> object.path;
  in.endStructure();
  return in;
}

}  // namespace
}  // namespace koldrix

Q_DECLARE_METATYPE(koldrix::BusObject)

namespace koldrix {

namespace {

// Names as Qt's bridge uses them: its connection, the paths of its objects.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

}  // namespace

void TellVisibility(QWidget* widget, bool visible) {
  if (!QAccessible::isActive()) return;
  QDBusConnection bus(kBridgeConnection);
  if (!bus.isConnected()) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (accessible == nullptr) return;
  // Registers BusObject's D-Bus marshalling on the first call that gets this far; the static keeps
  // later calls from repeating it.
  [[maybe_unused]] static const QMetaType registered = qDBusRegisterMetaType<BusObject>();

  const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
  QDBusMessage change =
      QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
  // Arguments in order: the state's name, 1 when shown or 0 when hidden, a second number 0, the
  // changed object wrapped in a variant, and the program's root object.
  change << QStringLiteral("visible") << (visible ? 1 : 0) << 0
         << QVariant::fromValue(QDBusVariant(QVariant::fromValue(BusObject{bus.baseService(), QDBusObjectPath(path)})))
         << QVariant::fromValue(BusObject{bus.baseService(), QDBusObjectPath(kRootPath)});
  bus.send(change);
}

}  // namespace koldrix

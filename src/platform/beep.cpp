#include "platform/beep.h"

#include <QApplication>

namespace koldrix {

void Beep() { QApplication::beep(); }

}  // namespace koldrix

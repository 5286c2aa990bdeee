#pragma once
// Button pictures as icons. A picture drawn on a background colour that the button
// is to show as its own face gets that colour made transparent.
#include <QIcon>
#include <QPixmap>

#include "platform/surface.h"

namespace koldrix {

QPixmap PictureAsPixmap(const Surface& picture);
QIcon IconWithoutBackground(const Surface& picture, Rgb background);

}  // namespace koldrix

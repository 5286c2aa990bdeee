#pragma once
// Button pictures as icons. An icon shows its picture pixel for pixel: on a screen
// scaled by a whole factor k each pixel becomes a k x k block, never smoothed. A
// picture drawn on a background colour that the button is to show as its own face
// gets that colour made transparent.
#include <QIcon>
#include <QPixmap>

#include "platform/surface.h"

namespace koldrix {

QPixmap PictureAsPixmap(const Surface& picture);
QIcon PictureIcon(const Surface& picture);
QIcon IconWithoutBackground(const Surface& picture, Rgb background);

}  // namespace koldrix

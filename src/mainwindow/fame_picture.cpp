#include "mainwindow/fame_picture.h"

#include "platform/surface_line_canvas.h"
#include "platform/system_colours.h"

namespace koldrix {

namespace {

constexpr Rgb kRed = RGB(255, 0, 0);
constexpr Rgb kBlue = RGB(0, 0, 255);
// The toolkit's default face, 18 points, regular.
constexpr FontSpec kLetterFont{"MS Sans Serif", PixelsForPoints(18), false};

}  // namespace

Surface DrawFamePicture(uint8_t mark, Rgb face) {
  Surface picture(kFamePictureSize, kFamePictureSize, face);
  picture.TextOut(5, 0, "G", kLetterFont, kBlue);
  SurfaceLineCanvas canvas(picture);
  canvas.SetPenWidth(2);
  if (mark == 0) {
    canvas.SetPenColour(kRed);
    canvas.MoveTo(4, 4);
    canvas.LineTo(32, 32);
    canvas.MoveTo(4, 32);
    canvas.LineTo(32, 4);
  } else if (mark == 2) {
    canvas.SetPenColour(kBlue);
    canvas.MoveTo(2, 2);
    canvas.LineTo(32, 2);
    canvas.LineTo(32, 32);
    canvas.LineTo(2, 32);
    canvas.LineTo(2, 2);
  }
  return picture;
}

Surface DrawFamePicture(uint8_t mark) { return DrawFamePicture(mark, ButtonFaceColour()); }

}  // namespace koldrix

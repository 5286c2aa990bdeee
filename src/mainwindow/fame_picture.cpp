/*
 * Paints the hall-of-fame button picture on a 34 x 34 surface: a blue G near the top left, then,
 * by the mark, a red cross or a blue frame drawn over it with a 2-pixel pen.
 */
#include "mainwindow/fame_picture.h"

#include "platform/surface_line_canvas.h"
#include "platform/system_colours.h"
#include "widgets/palette.h"

namespace koldrix {

namespace {

// The toolkit's default face, 18 points, regular.
constexpr FontSpec kLetterFont{"MS Sans Serif", PixelsForPoints(18), false};

}  // namespace

Surface DrawFamePicture(FameCode mark, Rgb face) {
  Surface picture(kFamePictureSize, kFamePictureSize, face);
  picture.TextOut(5, 0, "G", kLetterFont, palette::kBlue);
  SurfaceLineCanvas canvas(picture);
  canvas.SetPenWidth(2);
  if (mark == FameCode::Barred) {
    canvas.SetPenColour(palette::kRed);
    canvas.MoveTo(4, 4);
    // The cross's two strokes run corner to corner of the square from (4, 4) to (32, 32).
    canvas.LineTo(32, 32);
    canvas.MoveTo(4, 32);
    canvas.LineTo(32, 4);
  } else if (mark == FameCode::Earned) {
    canvas.SetPenColour(palette::kBlue);
    canvas.MoveTo(2, 2);
    canvas.LineTo(32, 2);
    canvas.LineTo(32, 32);
    canvas.LineTo(2, 32);
    // The frame is one closed path back to its start at (2, 2).
    canvas.LineTo(2, 2);
  }
  return picture;
}

// The background is the system's button face colour.
Surface DrawFamePicture(FameCode mark) { return DrawFamePicture(mark, ButtonFaceColour()); }

}  // namespace koldrix

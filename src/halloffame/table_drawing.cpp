/*
 * Draws the hall-of-fame pictures into surfaces. The title is written in black and then recoloured
 * row by row, and the frame is a stack of nested outlines. The table is one band per rank in
 * alternating blues, with the non-empty entries of one page written over their bands. DrawRowBands
 * and DrawEntries share the 25-pixel band spacing, so each text lands inside its own band.
 */
#include "halloffame/table_drawing.h"

#include <QString>
#include <cstdlib>

#include "halloffame/date_text.h"
#include "halloffame/latin1_text.h"
#include "halloffame/window_look.h"
#include "platform/surface_line_canvas.h"
#include "widgets/palette.h"

namespace koldrix {

void DrawTitle(Surface& box) {
  box.TextOut(0, 0, "winnaars KOLDRIX", kTitleFont, palette::kBlack, kForm4Colour);
  const uint32_t black = OpaquePixel(palette::kBlack);
  for (int y = 0; y < box.Height(); ++y) {
    // d is the distance from three rows above the middle. In a 65-row box the middle is 32, so row
    // 29 gets pure yellow (d 0) and row 0 gets green 255-145=110.
    const int d = std::abs(box.Height() / 2 - y - 3);
    const uint32_t shade = OpaquePixel(RGB(255, 255 - 5 * d, 0));
    uint32_t* row = box.Row(y);
    for (int x = 0; x < box.Width(); ++x) {
      // Only pixels that are exactly black change; the background keeps its colour.
      if (row[x] == black) row[x] = shade;
    }
  }
}

void DrawTableFrame(Surface& box) {
  const int w = box.Width();
  const int h = box.Height();
  SurfaceLineCanvas canvas(box);
  for (int i = 0; i <= 24; ++i) {
    // Green rises by 5 per ring, from 120 on the outer ring to 240 on the 25th.
    canvas.SetPenColour(RGB(0, 120 + 5 * i, 255));
    canvas.MoveTo(i, i);
    canvas.LineTo(w - i, i);
    canvas.LineTo(w - i, h - i);
    canvas.LineTo(i, h - i);
    canvas.LineTo(i, i);
  }
}

void DrawTableHeadings(Surface& form) {
  constexpr Rgb kHeadingColour = RGB(255, 212, 0);
  form.TextOut(60, 65, "naam", kForm4Font, kHeadingColour, kForm4Colour);
  form.TextOut(290, 65, "level", kForm4Font, kHeadingColour, kForm4Colour);
  form.TextOut(350, 65, "zetten", kForm4Font, kHeadingColour, kForm4Colour);
  form.TextOut(420, 65, "datum", kForm4Font, kHeadingColour, kForm4Colour);
}

Rgb RowColour(int rank) { return rank % 2 == 1 ? RGB(0, 0, 170) : RGB(0, 0, 150); }

Rgb RankTextColour(int rank) {
  switch (rank) {
    case 1: return RGB(255, 255, 166);
    case 2: return RGB(217, 217, 217);
    case 3: return RGB(255, 205, 0);
    default: return RGB(252, 173, 228);
  }
}

void DrawRowBands(Surface& box) {
  const int right = box.Width() - 25;
  // Band n covers rows 25n to 25n+23, leaving a 1-pixel gap before the next band, and columns 25
  // to Width()-25. A 518-wide box gives 469 columns.
  for (int n = 1; n <= kHofRanks; ++n) box.FillRect(25, 25 * n, right - 25 + 1, 24, RowColour(n));
}

void DrawEntries(Surface& box, const HofTable& table, int page) {
  if (page < 0 || page >= kHofPages) return;
  for (int n = 1; n <= kHofRanks; ++n) {
    const HofEntry& entry = table.At(page, n);
    // An empty entry leaves its band bare, and later ranks are still drawn.
    if (entry.Empty()) continue;
    const int y = 25 * n + 4;
    const Rgb colour = RankTextColour(n);
    const Rgb band = RowColour(n);
    box.TextOut(30, y, QString::number(n), kForm4Font, colour, band);
    box.TextOut(60, y, QString::fromStdU16String(Utf16FromLatin1(entry.Name.View())), kForm4Font, colour, band);
    box.TextOut(300, y, QString::number(entry.Level), kForm4Font, colour, band);
    box.TextOut(350, y, QString::number(entry.Moves), kForm4Font, colour, band);
    box.TextOut(390, y, ShortDateText(entry.Date), kForm4Font, colour, band);
  }
}

}  // namespace koldrix

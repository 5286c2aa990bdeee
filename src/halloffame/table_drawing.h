#pragma once
// The pictures of the hall-of-fame window: the recoloured title, the table's frame,
// its headings, row bands and entries. Each draws into a surface; the window shows them.
#include "halloffame/entry.h"
#include "platform/surface.h"

namespace koldrix {

// "winnaars KOLDRIX" in black on the window's colour, then every black pixel turned
// yellow to orange by its row: pure yellow three rows above the middle.
void DrawTitle(Surface& box);

// 25 nested outlines, blue outside to cyan inside, each line without its end point.
void DrawTableFrame(Surface& box);

// The column headings, on the window's own surface.
void DrawTableHeadings(Surface& form);

Rgb RowColour(int rank);       // rank 1..10
Rgb RankTextColour(int rank);  // rank 1..10

void DrawRowBands(Surface& box);

// The non-empty entries of `page`, each in the band of its rank.
void DrawEntries(Surface& box, const HofTable& table, int page);

}  // namespace koldrix

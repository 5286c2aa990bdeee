#pragma once
// A drop-down list that keeps its look of a box with an edit field (the design's
// "eerste zet") but takes no typed text: its items are chosen with the arrow keys or
// from the opened list. A screen reader reads it as a plain combo box whose value is
// its chosen item, not as an editable one, hears an item chosen with the arrow keys,
// and its action opens the list.
class QComboBox;

namespace koldrix {

void MakePlainList(QComboBox* box);

}  // namespace koldrix

#pragma once
// The hall-of-fame window for screen readers: the painted table as a table of its
// ten places (rank, name, level, moves, date) under its painted title, names for the
// page arrows, the page number and the name field read with their captions, and the
// page change and an added name spoken.
#include <QString>

namespace koldrix {

class TForm4;

void MakeHofAccessible(TForm4& form);

// The entries have been drawn: a reader hears of the cells that now read otherwise.
void HofPageShown(TForm4& form);

// Speaks what the window now shows after a page change or an added name.
void SpeakHofPage(TForm4& form);
// "naam toegevoegd: Anna, plaats 3" (place 0: not known).
void SpeakNameAdded(TForm4& form, const QString& name, int place);

}  // namespace koldrix

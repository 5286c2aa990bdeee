#pragma once
// The game's words as a screen reader speaks them: the board's cells, the analysis
// labels and the message line. Plain C++, UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "game/game_codes.h"

namespace koldrix {

// "rood", "blauw" or "leeg"; a disc of the winning line adds ", vier op een rij",
// the column marker reads "markering".
std::string SpokenCellContent(CellPicture shown);

// "kolom 3, rij 1".
std::string SpokenPlace(int column, int row);

// "kolom 3, rij 1: rood".
std::string SpokenCell(int column, int row, CellPicture shown);

// An analysis label's text with its column and meaning: "W3" gives "kolom 4: winst
// in 3 zetten", "V2" "kolom 6: verlies in 2", " ==" "kolom 1: geen uitslag", and a
// blank label "kolom 2: leeg".
std::string SpokenAnalysis(int column, std::string_view shown);

// The analysis labels' texts (column 1 first) as one short line, grouped by verdict:
// "analyse: winst in 2 in kolom 4; verlies in 1 in kolom 1, 2, 3; rest geen uitslag".
// Blank labels are left out; when all are blank the line is empty.
std::string SpokenReadout(const std::vector<std::string>& shown);

// A text of the message line without the dots that frame it: " ... computer wint ... "
// gives "computer wint", "kies level/strategie .. en start" "kies level/strategie en start".
std::string SpokenMessage(std::string_view shown);

}  // namespace koldrix

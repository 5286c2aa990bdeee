// What a screen reader hears: the words for cells, analysis labels and the message
// line, and how the news of a game gathers into one utterance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/game_speech.h"
#include "mainwindow/spoken_texts.h"

namespace koldrix {
namespace {

// Pic names a picture by the cell state it shows, so the tables below read as states; being
// constexpr, it lets the constants that follow be fixed at compile time.
constexpr CellPicture Pic(CellState state) { return PictureOf(state); }
constexpr CellPicture kEmpty = Pic(CellState::Empty);
constexpr CellPicture kRed = Pic(CellState::Computer);
constexpr CellPicture kBlue = Pic(CellState::Player);

// Every case speaks column 3, row 1, so only the part after the colon changes: the colour,
// followed by the in-line clause for the two InLine states.
TEST(SpokenWords, CellsTellColumnRowAndWhatTheyShow) {
  const std::vector<std::pair<CellPicture, std::string>> cases{
      {kEmpty, "kolom 3, rij 1: leeg"},
      {kRed, "kolom 3, rij 1: rood"},
      {kBlue, "kolom 3, rij 1: blauw"},
      {Pic(CellState::ComputerInLine), "kolom 3, rij 1: rood, vier op een rij"},
      {Pic(CellState::PlayerInLine), "kolom 3, rij 1: blauw, vier op een rij"},
      {CellPicture::Marker, "kolom 3, rij 1: markering"},
  };
  for (const auto& [picture, spoken] : cases) EXPECT_EQ(SpokenCell(3, 1, picture), spoken);
}

// "W1" takes the singular "zet" while "W3" and "W10" take "zetten", so a two-digit count must be
// read whole; losses keep the bare "in N" with no word for moves.
TEST(SpokenWords, AnalysisLabelsTellTheirColumnAndMeaning) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"W3", "kolom 4: winst in 3 zetten"},
      {"W1", "kolom 4: winst in 1 zet"},
      {"W10", "kolom 4: winst in 10 zetten"},
      {"V2", "kolom 4: verlies in 2"},
      {"V10", "kolom 4: verlies in 10"},
      {" ==", "kolom 4: geen uitslag"},
      {"  ", "kolom 4: leeg"},
      {"", "kolom 4: leeg"},
  };
  // Streaming the label between quotes keeps " ==", "  " and "" apart in a failure message, where
  // they would otherwise look alike.
  for (const auto& [shown, spoken] : cases) EXPECT_EQ(SpokenAnalysis(4, shown), spoken) << '"' << shown << '"';
}

// The nine labels as one line, grouped by verdict, the fewest moves first.
TEST(SpokenWords, TheReadoutIsOneLineGroupedByVerdict) {
  struct Case {
    std::vector<std::string> labels;  // column 1 first
    std::string spoken;
  };
  // Wins come before losses, and each verdict runs by move count: 2, then 5, then 10 in the second
  // case, which is numeric rather than text order. Columns within a group are listed in ascending
  // order. "rest" sums up the no-result columns only when every other label has a verdict. A blank
  // label drops out altogether, and nine blank labels give an empty line.
  const std::vector<Case> cases{
      {{"V1", "V1", "V1", "W2", " ==", " ==", " ==", " ==", " =="},
       "analyse: winst in 2 in kolom 4; verlies in 1 in kolom 1, 2, 3; rest geen uitslag"},
      {{"V3", "W5", "V1", "W2", "W5", "V3", "V1", "W10", "V10"},
       "analyse: winst in 2 in kolom 4; winst in 5 in kolom 2, 5; winst in 10 in kolom 8; verlies in 1 in kolom 3, 7; "
       "verlies in 3 in kolom 1, 6; verlies in 10 in kolom 9"},
      {{" ==", " ==", " ==", " ==", " ==", " ==", " ==", " ==", " =="}, "analyse: geen uitslag"},
      // A column the search left without a value stays blank: "rest" would take it in.
      {{" ==", "  ", "W1", " ==", " ==", " ==", " ==", " ==", " =="},
       "analyse: winst in 1 in kolom 3; geen uitslag in kolom 1, 4, 5, 6, 7, 8, 9"},
      {{"  ", "  ", " ==", "  ", "  ", "  ", "  ", "  ", "  "}, "analyse: geen uitslag in kolom 3"},
      {{"  ", "  ", "  ", "  ", "  ", "  ", "  ", "  ", "  "}, ""},
      {{"", "", "", "", "", "", "", "", ""}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpokenReadout(c.labels), c.spoken) << c.spoken;
}

// The runs of dots are dropped with the spaces around them and the ends are trimmed. A "!" after
// the closing dots joins the last word directly, as in "je hebt gewonnen!".
TEST(SpokenWords, MessagesLoseTheDotsThatFrameThem) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"... welkom bij KOLDRIX ...", "welkom bij KOLDRIX"},
      {"kies level/strategie .. en start", "kies level/strategie en start"},
      {"... doe een zet ... ", "doe een zet"},
      {" computer zoekt ..", "computer zoekt"},
      {" ... je hebt gewonnen ... !", "je hebt gewonnen!"},
      {" ... computer wint ... ", "computer wint"},
      {" ... einde spel ... ", "einde spel"},
      {"", ""},
  };
  for (const auto& [shown, spoken] : cases) EXPECT_EQ(SpokenMessage(shown), spoken) << '"' << shown << '"';
}

// Pending tells that something is gathered, and Due that it should be spoken now. Only
// MessageShown makes a turn due. Take joins the parts with ". " and clears both flags.
TEST(GameSpeech, ATurnGathersUntilTheMessageLineMakesItDue) {
  GameSpeech speech;
  // The change from marker to blue counts as the player's disc; the speaker word comes from the
  // new colour.
  speech.CellChanged(5, 1, CellPicture::Marker, kBlue);  // the player's click covers the marker
  EXPECT_TRUE(speech.Pending());
  EXPECT_FALSE(speech.Due());
  speech.MessageShown(" computer zoekt ..");
  EXPECT_TRUE(speech.Due());
  EXPECT_EQ(speech.Take(), "speler: kolom 5, rij 1. computer zoekt");
  EXPECT_FALSE(speech.Pending());
  EXPECT_FALSE(speech.Due());

  speech.CellChanged(4, 1, kEmpty, kRed);
  speech.MessageShown("... doe een zet ... ");
  EXPECT_EQ(speech.Take(), "computer: kolom 4, rij 1. doe een zet");
}

// Changes to or from the marker, and a change to the same picture, gather nothing, so Pending
// stays false.
TEST(GameSpeech, TheMarkerAndRedrawsOfTheSamePictureSayNothing) {
  GameSpeech speech;
  speech.CellChanged(4, 2, kEmpty, CellPicture::Marker);
  speech.CellChanged(4, 2, CellPicture::Marker, kEmpty);
  speech.CellChanged(3, 1, kRed, kRed);
  EXPECT_FALSE(speech.Pending());
}

// The new disc first falls from empty; then each disc of the line turns ComputerInLine, and these
// recolourings fold into one clause. A line spanning several columns is told by its lowest and
// highest column, whatever order its cells arrived in. A line in one column is told by its row
// range.
TEST(GameSpeech, AWinTellsTheMoveTheLineTheMarkAndTheResult) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> line;  // column, row, the new disc first
    std::string spokenLine;
  };
  const std::vector<Case> cases{
      {"horizontal", {{4, 1}, {2, 1}, {3, 1}, {5, 1}}, "vier op een rij: kolom 2 tot 5"},
      {"vertical", {{6, 4}, {6, 1}, {6, 2}, {6, 3}}, "vier op een rij: kolom 6, rij 1 tot 4"},
      {"falling, five long", {{3, 5}, {1, 7}, {2, 6}, {4, 4}, {5, 3}}, "vier op een rij: kolom 1 tot 5"},
  };
  for (const Case& c : cases) {
    GameSpeech speech;
    speech.CellChanged(c.line[0].first, c.line[0].second, kEmpty, kRed);
    for (const auto& [column, row] : c.line) speech.CellChanged(column, row, kRed, Pic(CellState::ComputerInLine));
    // A bar with no reason adds nothing, because the result message already says it.
    speech.FameMarkChanged(FameCode::Open, FameCode::Barred);  // the result says it
    speech.MessageShown(" ... computer wint ... ");
    EXPECT_EQ(speech.Take(), "computer: kolom " + std::to_string(c.line[0].first) + ", rij " +
                                 std::to_string(c.line[0].second) + ". " + c.spokenLine + ". computer wint")
        << c.what;
  }
}

// Cells turning empty gather into one "zet terug" clause, joined by "en" in the order they
// arrived. The InLine-to-plain redraw adds nothing.
TEST(GameSpeech, ATakeBackTellsTheCellsItEmptiesAndNotTheUnmarking) {
  GameSpeech speech;
  speech.CellChanged(2, 1, Pic(CellState::PlayerInLine), kBlue);  // the line unmarked
  speech.CellChanged(5, 2, kRed, kEmpty);
  speech.CellChanged(4, 1, kBlue, kEmpty);
  speech.FameMarkChanged(FameCode::Earned, FameCode::Barred, "zet teruggenomen");
  speech.MessageShown("... doe een zet ... ");
  EXPECT_EQ(speech.Take(),
            "zet terug: kolom 5, rij 2 en kolom 4, rij 1. geen ere-galerij: zet teruggenomen. doe een zet");
}

// An earned mark tells its place; a barred one its reason, once, and nothing where
// the news itself says it (the computer's win, an added name).
TEST(GameSpeech, FameMarksTellThePlaceEarnedOrTheReasonBarred) {
  struct Case {
    FameCode before, after;
    std::string reason;
    int place;
    std::string spoken;
  };
  // Earned gives its place, and place 0 drops the number. Barred speaks its reason only when it
  // comes from Open or Earned with a non-empty reason. Barred to Barred, an empty reason and a
  // return to Open all stay silent.
  const std::vector<Case> cases{
      {FameCode::Open, FameCode::Earned, "", 3, "ere-galerij: plaats 3 verdiend"},
      {FameCode::Open, FameCode::Earned, "", 0, "ere-galerij: plaats verdiend"},
      {FameCode::Open, FameCode::Barred, "analyse gebruikt", 0, "geen ere-galerij: analyse gebruikt"},
      {FameCode::Earned, FameCode::Barred, "level gewijzigd", 0, "geen ere-galerij: level gewijzigd"},
      {FameCode::Barred, FameCode::Barred, "analyse gebruikt", 0, ""},
      {FameCode::Open, FameCode::Barred, "", 0, ""},
      {FameCode::Earned, FameCode::Barred, "", 0, ""},
      {FameCode::Barred, FameCode::Open, "", 0, ""},
  };
  for (const Case& c : cases) {
    GameSpeech speech;
    speech.FameMarkChanged(c.before, c.after, c.reason, c.place);
    EXPECT_EQ(speech.Take(), c.spoken) << c.spoken;
  }
}

TEST(GameSpeech, TheReadoutComesAfterTheTurn) {
  GameSpeech speech;
  speech.CellChanged(4, 1, kEmpty, kRed);
  speech.MessageShown("... doe een zet ... ");
  speech.ReadoutShown("analyse: winst in 1 in kolom 4; rest geen uitslag");
  // An empty readout afterwards neither clears nor replaces the one already gathered.
  speech.ReadoutShown("");
  EXPECT_EQ(speech.Take(), "computer: kolom 4, rij 1. doe een zet. analyse: winst in 1 in kolom 4; rest geen uitslag");
}

// An arrow held down steps every 300 ms: only the value it stands at is news.
TEST(GameSpeech, ASettingSteppedAgainReplacesWhatWasNotYetSpoken) {
  GameSpeech speech;
  speech.SettingStepped(GameSpeech::Setting::Level, "level 3: computer zoekt 7 zetten vooruit");
  speech.SettingStepped(GameSpeech::Setting::Strategy, "strategie 1, expansief");
  // Stepping the same setting again removes its unspoken text and adds the new value at the end,
  // so level follows strategy. Settings never make the speech due.
  speech.SettingStepped(GameSpeech::Setting::Level, "level 4: computer zoekt 9 zetten vooruit");
  EXPECT_FALSE(speech.Due());
  EXPECT_EQ(speech.Take(), "strategie 1, expansief. level 4: computer zoekt 9 zetten vooruit");
}

}  // namespace
}  // namespace koldrix

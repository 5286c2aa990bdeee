// What a screen reader hears: the words for cells, analysis labels and the message
// line, and how the news of a game gathers into one utterance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/game_speech.h"
#include "mainwindow/spoken_texts.h"

namespace koldrix {
namespace {

constexpr CellPicture Pic(CellState state) { return PictureOf(state); }
constexpr CellPicture kEmpty = Pic(CellState::Empty);
constexpr CellPicture kRed = Pic(CellState::Computer);
constexpr CellPicture kBlue = Pic(CellState::Player);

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
  for (const auto& [shown, spoken] : cases) EXPECT_EQ(SpokenAnalysis(4, shown), spoken) << '"' << shown << '"';
}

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

TEST(GameSpeech, ATurnGathersUntilTheMessageLineMakesItDue) {
  GameSpeech speech;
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

TEST(GameSpeech, TheMarkerAndRedrawsOfTheSamePictureSayNothing) {
  GameSpeech speech;
  speech.CellChanged(4, 2, kEmpty, CellPicture::Marker);
  speech.CellChanged(4, 2, CellPicture::Marker, kEmpty);
  speech.CellChanged(3, 1, kRed, kRed);
  EXPECT_FALSE(speech.Pending());
}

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
    speech.FameMarkChanged(FameCode::Open, FameCode::Barred);
    speech.MessageShown(" ... computer wint ... ");
    EXPECT_EQ(speech.Take(), "computer: kolom " + std::to_string(c.line[0].first) + ", rij " +
                                 std::to_string(c.line[0].second) + ". " + c.spokenLine +
                                 ". ere-galerij: geen toegang. computer wint")
        << c.what;
  }
}

TEST(GameSpeech, ATakeBackTellsTheCellsItEmptiesAndNotTheUnmarking) {
  GameSpeech speech;
  speech.CellChanged(2, 1, Pic(CellState::PlayerInLine), kBlue);  // the line unmarked
  speech.CellChanged(5, 2, kRed, kEmpty);
  speech.CellChanged(4, 1, kBlue, kEmpty);
  speech.FameMarkChanged(FameCode::Earned, FameCode::Barred);
  speech.MessageShown("... doe een zet ... ");
  EXPECT_EQ(speech.Take(), "zet terug: kolom 5, rij 2 en kolom 4, rij 1. ere-galerij: geen toegang. doe een zet");
}

TEST(GameSpeech, FameMarksSpeakOnlyWhenEarnedOrBarred) {
  const std::vector<std::tuple<FameCode, FameCode, std::string>> cases{
      {FameCode::Open, FameCode::Earned, "ere-galerij: plaats verdiend"},
      {FameCode::Earned, FameCode::Barred, "ere-galerij: geen toegang"},
      {FameCode::Open, FameCode::Barred, "ere-galerij: geen toegang"},
      {FameCode::Barred, FameCode::Open, ""},
      {FameCode::Barred, FameCode::Barred, ""},
  };
  for (const auto& [before, after, spoken] : cases) {
    GameSpeech speech;
    speech.FameMarkChanged(before, after);
    EXPECT_EQ(speech.Take(), spoken);
  }
}

// An arrow held down steps every 300 ms: only the value it stands at is news.
TEST(GameSpeech, ASettingSteppedAgainReplacesWhatWasNotYetSpoken) {
  GameSpeech speech;
  speech.SettingStepped(GameSpeech::Setting::Level, "level 3: computer zoekt 7 zetten vooruit");
  speech.SettingStepped(GameSpeech::Setting::Strategy, "strategie 1, expansief");
  speech.SettingStepped(GameSpeech::Setting::Level, "level 4: computer zoekt 9 zetten vooruit");
  EXPECT_FALSE(speech.Due());
  EXPECT_EQ(speech.Take(), "strategie 1, expansief. level 4: computer zoekt 9 zetten vooruit");
}

}  // namespace
}  // namespace koldrix

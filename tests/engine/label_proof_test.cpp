// The labels the readout shows are proved: every W and V that a search leaves on
// screen is exact by the plain search of plain_forced_four.h, a refuted one is gone,
// and the codes of the analysis record read as the labels say.
#include "engine/label_proof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/analysis_label.h"
#include "engine/engine.h"
#include "engine/search_values.h"
#include "plain_forced_four.h"
#include "random_play.h"

namespace koldrix {
namespace {

TEST(LabelProof, CodesReadAsTheLabelsSay) {
  struct Case {
    uint8_t code;
    EngineCode side;
    int moves;
    const char* label;
  };
  const Case cases[] = {
      {200, EngineCode::Player, 1, "W1"},    {1, EngineCode::Player, 2, "W2"},     {9, EngineCode::Player, 10, "W10"},
      {20, EngineCode::Computer, 1, "V1"},   {11, EngineCode::Computer, 10, "V10"}, {15, EngineCode::Computer, 6, "V6"},
      {10, EngineCode::Empty, 0, " =="},
  };
  for (const Case& c : cases) {
    const LabelClaim claim = ClaimOfCode(c.code);
    EXPECT_EQ(claim.side, c.side) << c.label;
    EXPECT_EQ(claim.moves, c.moves) << c.label;
    EXPECT_EQ(CodeOfClaim(claim), c.code) << c.label;
    EXPECT_EQ(AnalysisLabelFor(c.code).Text(), c.label);
  }
  EXPECT_EQ(ClaimOfCode(0).side, EngineCode::Empty);
}

struct Analysed {
  Position position;
  SearchReport report;
};

Analysed Analyse(const std::string& moves, int level, int strategy) {
  Analysed a;
  EXPECT_EQ(Position::FromMoves(moves, a.position), "") << moves;
  FixedTickClock clock(0);
  auto engine = std::make_unique<Engine>(clock);
  a.report = engine->Search(a.position, {static_cast<uint8_t>(level), static_cast<uint8_t>(strategy), true});
  return a;
}

// The position after the computer's move and the player's reply, computer to move.
test::PlainBoard AfterReply(const Analysed& a, int reply) {
  Position after = a.position;
  after.Drop(a.report.Column, EngineCode::Computer);
  after.Drop(reply, EngineCode::Player);
  return test::PlainBoard(after);
}

// What the plain search says of a shown label: the player's count counts the reply.
// Returns an empty text when the label is exact, else what is wrong.
std::string CheckExact(const Analysed& a, int reply, const LabelClaim& claim) {
  if (claim.side == EngineCode::Player && claim.moves == 1) {
    Position moved = a.position;
    moved.Drop(a.report.Column, EngineCode::Computer);
    return moved.FourInRowAt(EngineCode::Player, reply, moved.Height(reply) + 1) != LineDirection::None
               ? ""
               : "the reply does not complete four";
  }
  test::PlainBoard board = AfterReply(a, reply);
  const int attacker = claim.side == EngineCode::Computer ? 1 : 2;
  const int moves = claim.side == EngineCode::Computer ? claim.moves : claim.moves - 1;
  if (!board.Forces(1, attacker, moves)) return "not forced within its count";
  if (moves > 1 && board.Forces(1, attacker, moves - 1)) return "forced in fewer moves";
  return "";
}

// Positions where the search's own label is wrong, and what the readout shows instead.
// The plain search confirms the shown label as far as `plain` own moves.
TEST(LabelProof, WrongSearchLabelsAreMended) {
  struct Case {
    const char* moves;
    int level, strategy, reply;
    const char* searched;
    const char* shown;
    int plain;
  };
  const Case cases[] = {
      {"9318373542", 4, 1, 6, "V4", " ==", 4},                             // a loss that is not forced at all
      {"927329625834", 5, 1, 1, "V4", " ==", 5},                           // the same at level 5
      {"4338745375871691199572", 5, 2, 8, "W4", "W3", 3},                  // a win sooner than the search says
      {"89776693292665986983545661955515", 5, 3, 2, "V3", "V4", 4},        // a loss later than the search says
      {"66193461479941241276178491979719468874", 5, 1, 2, " ==", "V4", 4},  // a loss the search did not show
      {"684664227479992285442122", 6, 4, 8, " ==", "W6", 4},               // a win the search did not show
  };
  for (const Case& c : cases) {
    const Analysed a = Analyse(c.moves, c.level, c.strategy);
    const std::string where = std::string(c.moves) + " level " + std::to_string(c.level) + " reply " + std::to_string(c.reply);
    const auto reply = static_cast<size_t>(c.reply);
    EXPECT_EQ(AnalysisLabelFor(a.report.Replies[reply]).Text(), c.searched) << where;
    ASSERT_EQ(AnalysisLabelFor(a.report.Shown[reply]).Text(), c.shown) << where;

    test::PlainBoard board = AfterReply(a, c.reply);
    const LabelClaim claim = ClaimOfCode(a.report.Shown[reply]);
    if (claim.side == EngineCode::Empty) {
      EXPECT_FALSE(board.Forces(1, 1, c.plain)) << where;
      EXPECT_FALSE(board.Forces(1, 2, c.plain - 1)) << where;
    } else if (claim.moves <= c.plain) {
      EXPECT_EQ(CheckExact(a, c.reply, claim), "") << where;
    } else {
      const int attacker = claim.side == EngineCode::Computer ? 1 : 2;
      EXPECT_FALSE(board.Forces(1, attacker, c.plain)) << where;  // not sooner, as far as it looks
    }
  }
}

// The two positions where the search's readout was first found wrong: with every
// strategy that makes the wrong claim, the computer's move and so the proved labels are
// the same, and the plain search confirms every one of them, " ==" as far as the
// look-ahead.
TEST(LabelProof, TheFirstFoundPositionsShowOnlyConfirmedLabels) {
  struct Case {
    const char* moves;
    int level;
    const char* shown;
  };
  const Case cases[] = {
      {"9318373542", 4, "V4| ==| ==| ==| ==| ==|V4| ==|V4"},
      {"927329625834", 5, " ==|V2|V2| ==| ==|V2|V2|V2|V2"},
  };
  for (const Case& c : cases) {
    Analysed a;
    for (int strategy = 1; strategy <= 7; ++strategy) {
      a = Analyse(c.moves, c.level, strategy);
      std::string labels;
      for (int reply = 1; reply <= 9; ++reply) {
        labels += std::string(reply > 1 ? "|" : "") + std::string(AnalysisLabelFor(a.report.Shown[reply]).Text());
      }
      ASSERT_EQ(labels, c.shown) << c.moves << " strategy " << strategy;
    }
    for (int reply = 1; reply <= 9; ++reply) {
      const std::string where = std::string(c.moves) + " reply " + std::to_string(reply);
      const LabelClaim claim = ClaimOfCode(a.report.Shown[static_cast<size_t>(reply)]);
      if (claim.side != EngineCode::Empty) {
        EXPECT_EQ(CheckExact(a, reply, claim), "") << where;
        continue;
      }
      test::PlainBoard board = AfterReply(a, reply);
      EXPECT_FALSE(board.Forces(1, 1, c.level)) << where << ": the computer forces four";
      EXPECT_FALSE(board.Forces(1, 2, c.level - 1)) << where << ": the player forces four";
    }
  }
}

// Quiet middle-game positions, and fuller boards at the deep levels so that the run
// stays short; KOLDRIX_PROOF_POSITIONS positions in all.
TEST(LabelProof, EveryShownLabelUpToFiveMovesIsExactAtLevelsFourToEight) {
  const int positions = test::EnvOr("KOLDRIX_PROOF_POSITIONS", KOLDRIX_PROOF_CLAIMS_DEFAULT / 100);
  std::mt19937 rng(static_cast<uint32_t>(test::EnvOr("KOLDRIX_PROOF_SEED", 4)));
  int checked = 0, changed = 0, equal_checked = 0;
  for (int i = 0; i < positions; ++i) {
    const int level = 4 + i % 5;
    const int discs = level >= 7 ? 30 + static_cast<int>(rng() % 16) : 10 + static_cast<int>(rng() % 30);
    const std::string moves = test::QuietMoves(rng, discs);
    const Analysed a = Analyse(moves, level, static_cast<int>(rng() % 8));
    for (int c = 1; c <= 9; ++c) {
      const uint8_t code = a.report.Shown[static_cast<size_t>(c)];
      const AnalysisLabel shown = AnalysisLabelFor(code);
      changed += shown.Text() != AnalysisLabelFor(a.report.Replies[static_cast<size_t>(c)]).Text();
      const std::string where = "koldrix-analyse --level " + std::to_string(level) + " --analysis " + moves + ": reply " +
                                std::to_string(c) + " shows '" + std::string(shown.Text()) + "'";
      const LabelClaim claim = ClaimOfCode(code);
      if (code == kNoResult && a.report.Unsettled == 0) {
        // A proved " ==": neither side within the look-ahead; the plain search looks
        // three moves deep.
        test::PlainBoard board = AfterReply(a, c);
        const int depth = std::min(level, 3);
        EXPECT_FALSE(board.Forces(1, 1, depth)) << where << ", yet the computer forces four";
        EXPECT_FALSE(board.Forces(1, 2, depth - 1)) << where << ", yet the player forces four";
        ++equal_checked;
      }
      if (claim.side == EngineCode::Empty || claim.moves > 5) continue;
      ASSERT_EQ(CheckExact(a, c, claim), "") << where;
      ++checked;
    }
  }
  EXPECT_GT(checked, positions * 2);  // most positions show labels of a few moves
  EXPECT_GT(equal_checked, positions);
  RecordProperty("labels_checked", checked);
  RecordProperty("equal_checked", equal_checked);
  RecordProperty("labels_changed", changed);
}

}  // namespace
}  // namespace koldrix

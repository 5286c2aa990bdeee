// The forced-four prover against the plain search of tests/engine/plain_forced_four.h
// on random positions, on boards drawn to show each of its rules, under a node budget,
// and its winning cells against the search's tables.
#include "engine/forced_four.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/engine_tables.h"
#include "grid_position.h"
#include "plain_forced_four.h"
#include "random_play.h"

namespace koldrix {
namespace {

// A position of random play that stops before anyone completes four, with its moves.
Position RandomPosition(std::mt19937& rng, int length, std::string& moves) {
  moves = test::RandomMoves(rng, length);
  Position position;
  Position::FromMoves(moves, position);
  return position;
}

constexpr EngineCode Side(int code) { return code == 1 ? EngineCode::Computer : EngineCode::Player; }

// KOLDRIX_PROOF_CLAIMS claims (10,000 by default, fewer in the sanitizer build) of up
// to KOLDRIX_PROOF_MOVES own moves (4 by default; the stress script asks for more). One prover answers them all,
// so bounds it proved for earlier positions are in its table throughout.
TEST(ForcedFour, AgreesWithThePlainSearchOnRandomClaims) {
  const uint32_t seed = static_cast<uint32_t>(test::EnvOr("KOLDRIX_PROOF_SEED", 21));
  const int claims = test::EnvOr("KOLDRIX_PROOF_CLAIMS", KOLDRIX_PROOF_CLAIMS_DEFAULT);
  const int most = test::EnvOr("KOLDRIX_PROOF_MOVES", 4);
  std::mt19937 rng(seed);
  ForcedFour prover;
  std::array<std::array<int, 2>, ForcedFour::kMaxMoves + 1> answers{};  // [moves][no, yes]
  for (int i = 0; i < claims; ++i) {
    std::string moves;
    const Position position = RandomPosition(rng, static_cast<int>(8 + rng() % 48), moves);
    const int to_move = static_cast<int>(rng() % 2) + 1;
    const int attacker = static_cast<int>(rng() % 2) + 1;
    const int k = static_cast<int>(rng() % static_cast<unsigned>(most)) + 1;
    if (i % 500 == 0) prover.Forget();
    const bool plain = test::PlainBoard(position).Forces(to_move, attacker, k);
    const Proof proof = prover.Within(position, Side(to_move), Side(attacker), k);
    ASSERT_EQ(proof, plain ? Proof::Yes : Proof::No)
        << "claim " << i << " (seed " << seed << "): moves " << moves << ", to move " << to_move << ", attacker "
        << attacker << ", within " << k;
    ++answers[static_cast<size_t>(k)][plain];
  }
  int yes = 0;
  for (const auto& counts : answers) yes += counts[1];
  RecordProperty("claims", claims);
  RecordProperty("claims_true", yes);
  // The claims were not all of one kind: every length was both true and false.
  for (int k = 1; k <= most && claims >= 1000; ++k) {
    EXPECT_GT(answers[static_cast<size_t>(k)][0], claims / most / 20) << k;
    EXPECT_GT(answers[static_cast<size_t>(k)][1], claims / most / 20) << k;
  }
}

TEST(ForcedFour, FewestMovesOnRandomPositionsAsThePlainSearchCounts) {
  std::mt19937 rng(2121);
  ForcedFour prover;
  for (int i = 0; i < test::EnvOr("KOLDRIX_PROOF_CLAIMS", KOLDRIX_PROOF_CLAIMS_DEFAULT) / 20; ++i) {
    std::string moves;
    const Position position = RandomPosition(rng, static_cast<int>(16 + rng() % 40), moves);
    for (int attacker : {1, 2}) {
      ASSERT_EQ(prover.Fewest(position, EngineCode::Computer, Side(attacker), 3),
                test::PlainBoard(position).Fewest(1, attacker, 3))
          << moves << " attacker " << attacker;
    }
  }
}

// Boards drawn to show one rule each; the computer ('O') is to move unless said.
TEST(ForcedFour, EachRuleOnADrawnBoard) {
  struct Case {
    const char* what;
    std::array<std::string, 7> rows;
    int to_move, attacker, fewest;  // fewest own moves within 3, 0 for none
  };
  const Case cases[] = {
      {"completes four at once", {".........", ".........", ".........", ".........", ".........", ".........", "OOO.XX.X."}, 1, 1, 1},
      {"an open three on the bottom row: two cells to fill", {".........", ".........", ".........", ".........", ".........", ".........", "..OOO..XX"}, 2, 1, 1},
      {"the defender must block, and its block stands", {".........", ".........", ".........", ".........", ".........", "........X", "..XOOO.XX"}, 2, 1, 0},
      {"two threats of the defender: the attacker cannot stop both", {".........", ".........", ".........", ".........", ".........", ".........", ".XXX.XXX."}, 1, 1, 0},
      {"the defender wins first when the attacker is one move short", {".........", ".........", ".........", ".........", ".........", ".........", ".XXX.OO.."}, 1, 1, 0},
      {"a threat right above the one to block", {".........", ".........", ".........", ".........", ".........", "XOOO.....", "XOOO....."}, 2, 1, 1},
      {"a full board ends without four", {"OXOXOXOXO", "OXOXOXOXO", "XOXOXOXOX", "XOXOXOXOX", "OXOXOXOXO", "OXOXOXOXO", "XOXOXOXOX"}, 1, 1, 0},
  };
  ForcedFour prover;
  for (const Case& c : cases) {
    const Position position = test::GridPosition(c.rows);
    EXPECT_EQ(test::PlainBoard(position).Fewest(c.to_move, c.attacker, 3), c.fewest) << c.what << " (the board itself)";
    EXPECT_EQ(prover.Fewest(position, Side(c.to_move), Side(c.attacker), 3), c.fewest) << c.what;
  }
}

// Every move the defender has lies right under a winning cell of the attacker.
TEST(ForcedFour, ADefenderWithOnlyLosingMovesHasLost) {
  // Columns 1..8 full, column 9 up to row 5: the computer's one move goes to row 6,
  // right under the player's three in row 7.
  const Position position = test::GridPosition(
      {"OXOXOXXX.", "OXOXOXOX.", "XOXOXOXOX", "XOXOXOXOX", "OXOXOXOXO", "OXOXOXOXO", "XOXOXOXOX"});
  ASSERT_EQ(position.FourInRow(), EngineCode::Empty);
  EXPECT_EQ(test::PlainBoard(position).Fewest(1, 2, 3), 1);
  ForcedFour prover;
  EXPECT_EQ(prover.Fewest(position, EngineCode::Computer, EngineCode::Player, 3), 1);
}

TEST(ForcedFour, AnExhaustedBudgetAnswersUnknownAndKeepsTheThreadAlive) {
  struct CountingClock final : TickClock {
    uint32_t TickCount() override { return 0; }
    void KeepAlive() override { ++calls; }
    uint64_t calls = 0;
  } clock;
  ForcedFour prover(&clock);
  const Position empty;  // nothing is forced within a few moves of an empty board
  prover.SetBudget(1000);
  EXPECT_EQ(prover.Within(empty, EngineCode::Computer, EngineCode::Computer, 6), Proof::Unknown);
  EXPECT_EQ(prover.Within(empty, EngineCode::Computer, EngineCode::Player, 1), Proof::Unknown);  // spent for all
  EXPECT_EQ(prover.Fewest(empty, EngineCode::Computer, EngineCode::Computer, 3), -1);
  EXPECT_LE(prover.Nodes(), 1000u);

  prover.ClearBudget();
  EXPECT_EQ(prover.Within(empty, EngineCode::Computer, EngineCode::Computer, 1), Proof::No);
  // Refuting a longer attack visits every move of the attacker: long enough for the
  // keep-alive to come several times.
  EXPECT_EQ(prover.Within(empty, EngineCode::Computer, EngineCode::Computer, 9), Proof::No);
  EXPECT_GT(prover.Nodes(), 10 * ForcedFour::kNodesPerKeepAlive);
  EXPECT_EQ(clock.calls, prover.Nodes() / ForcedFour::kNodesPerKeepAlive);
}

TEST(ForcedFour, WinningCellsByShiftsMatchTheSearchsTables) {
  EngineTables engine_tables;
  engine_tables.Build();
  BitboardTables tables;
  tables.Build(engine_tables);
  std::mt19937_64 rng(63);
  for (int i = 0; i < 20000; ++i) {
    const Bits discs = rng() & rng() & kAllCells;  // about one cell in four
    ASSERT_EQ(WinningCellsByShifts(discs), tables.WinningCells(discs)) << std::hex << discs;
  }
}

}  // namespace
}  // namespace koldrix

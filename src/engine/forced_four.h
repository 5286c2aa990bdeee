#pragma once
// Can a side force four in a row within k of its own moves, whatever the other side
// plays? An exact AND-OR search over bitboards, independent of the look-ahead search:
// it has no horizon and no value scale, only this one question, so the analysis
// readout can check what it shows.
//
// The rules it searches by, each exact:
// - a side that can complete four with the move it is about to make does so;
// - a side facing a playable winning cell of the other side must fill it (two such
//   cells cannot both be filled: the other side wins);
// - a move whose cell lies right under a winning cell of the other side lets that
//   side win on top of it at once, so it is never the way to force four or to stop it;
// - a defender facing two playable winning cells of the attacker, or one with another
//   right above it, has lost;
// - a full board ends the game without four.
// Proved bounds are kept in a small table keyed by the discs of both sides and by who
// is to move: for each position the fewest own moves the attacker is known to need at
// least, and known to suffice.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/bitboard.h"
#include "engine/position.h"
#include "platform/tick_clock.h"

namespace koldrix {

// An answer; Unknown only when the node budget ran out before the answer was found.
enum class Proof : uint8_t { No, Yes, Unknown };

class ForcedFour {
 public:
  // The most own moves a question may ask for: more than the 32 moves a side can
  // make on this board.
  static constexpr int kMaxMoves = 40;

  // How many nodes pass between two calls of the clock's KeepAlive: a power of two,
  // about a millisecond (a node here costs about a dozen of the search's).
  static constexpr uint64_t kNodesPerKeepAlive = uint64_t{1} << 12;

  // The clock's KeepAlive is called every kNodesPerKeepAlive nodes while a question is
  // searched; null for none. The table is made here, once.
  explicit ForcedFour(TickClock* clock = nullptr);

  // With `to_move` to move in `position` (its own side to move is not read): can
  // `attacker` complete four within `moves` own moves (1..kMaxMoves), before the other
  // side completes four and before the board is full, whatever the other side plays?
  Proof Within(const Position& position, EngineCode to_move, EngineCode attacker, int moves);

  // The fewest own moves, 1..limit, within which `attacker` forces four; 0 when it
  // cannot within `limit`, -1 when the budget ran out first.
  int Fewest(const Position& position, EngineCode to_move, EngineCode attacker, int limit);

  // From now on, questions may visit `nodes` more nodes in all; after that they answer
  // Unknown until the next call. Without a call there is no limit.
  void SetBudget(uint64_t nodes);
  void ClearBudget();
  // Nodes visited since the engine began; a node is one position examined.
  uint64_t Nodes() const { return nodes_; }
  // Forgets every proved bound, so that later answers and their cost depend only on
  // the questions asked after it.
  void Forget();

 private:
  // Per position and side to move: the attacker needs at least `low` own moves and at
  // most `high` (kUnknownHigh: not known); `best` the column that proved or refuted
  // it last. Discs are the attacker's and the defender's, so the colours do not matter.
  struct Entry {
    Bits attacker = 0, defender = 0;
    uint32_t stamp = 0;
    uint8_t attacker_to_move = 0;
    uint8_t low = 0, high = 0;
    uint8_t best = 0;
  };
  static constexpr int kTableBits = 14;
  static constexpr uint8_t kUnknownHigh = 255;

  // The attacker's discs `a`, the defender's `d`, their winning cells, the cells a
  // disc would land on; the attacker to move with `n` own moves left, or the defender
  // to move with the attacker's `k` own moves to follow.
  bool Attack(Bits a, Bits d, Bits wins_a, Bits wins_d, Bits playable, int n);
  bool Defend(Bits a, Bits d, Bits wins_a, Bits wins_d, Bits playable, int k);
  bool Visit();  // counts a node; false once the budget is spent
  Entry& Slot(Bits a, Bits d, bool attacker_to_move);
  // Whether the slot holds this node, from this proof.
  bool Holds(const Entry& slot, Bits a, Bits d, bool attacker_to_move) const;
  // What the slot's bounds settle for this node and `moves`: Yes or No, else Unknown
  // with `best` set to the column that was best the last time.
  Proof Known(const Entry& slot, Bits a, Bits d, bool attacker_to_move, int moves, int& best) const;
  void Store(Entry& slot, Bits a, Bits d, bool attacker_to_move, int moves, bool proved, int best);
  Proof Ask(const Position& position, EngineCode to_move, EngineCode attacker, int moves);

  TickClock* clock_;
  std::vector<Entry> table_;
  uint32_t stamp_ = 1;
  uint64_t nodes_ = 0;
  uint64_t budget_end_ = UINT64_MAX;
  bool spent_ = false;  // the budget ran out during the current question
};

// All cells where one more disc of `discs` would complete four, whether empty or not:
// the same set as BitboardTables::WinningCells, by shifts instead of tables.
Bits WinningCellsByShifts(Bits discs);

}  // namespace koldrix

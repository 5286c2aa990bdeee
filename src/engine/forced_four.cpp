// The forced-four prover: two mutually recursive searches, Attack (the attacker to
// move: some move must work) and Defend (the defender to move: every move must fail),
// counting the attacker's own moves down.
#include "engine/forced_four.h"

#include <bit>
#include <cstdint>

namespace koldrix {
namespace {

constexpr Bits kTopRow = RowCells(7);

// One step in a direction for every cell of a set; steps off the board are dropped.
// Cell (c, r) is bit (c-1)*7 + (r-1), so right is +7, up +1, up right +8, down right +6.
constexpr Bits Up(Bits x) { return (x & ~kTopRow) << 1; }
constexpr Bits Down(Bits x) { return (x & ~kBottomRow) >> 1; }
constexpr Bits Right(Bits x) { return (x << 7) & kAllCells; }
constexpr Bits Left(Bits x) { return x >> 7; }
constexpr Bits UpRight(Bits x) { return ((x & ~kTopRow) << 8) & kAllCells; }
constexpr Bits DownLeft(Bits x) { return (x & ~kBottomRow) >> 8; }
constexpr Bits DownRight(Bits x) { return ((x & ~kBottomRow) << 6) & kAllCells; }
constexpr Bits UpLeft(Bits x) { return (x & ~kTopRow) >> 6; }

// The cells x along one line where one more disc completes four: three discs behind
// x, three ahead, or two and one, one and two. `ahead` steps forward, `back` backward.
template <Bits (*ahead)(Bits), Bits (*back)(Bits)>
Bits WinsAlong(Bits discs) {
  const Bits b1 = ahead(discs);         // x-1 holds a disc
  const Bits b2 = ahead(b1 & discs);    // x-1 and x-2
  const Bits b3 = ahead(b2 & discs);    // x-1, x-2 and x-3
  const Bits f1 = back(discs);          // x+1
  const Bits f2 = back(f1 & discs);     // x+1 and x+2
  const Bits f3 = back(f2 & discs);     // x+1, x+2 and x+3
  return b3 | f3 | (b2 & f1) | (b1 & f2);
}

// Columns by closeness to the middle, for the order of trial: 1 and 9 score 0, 5 scores 4.
constexpr std::array<int, 10> kCentre{0, 0, 1, 2, 3, 4, 3, 2, 1, 0};

int ColumnOfCell(Bits cell) { return std::countr_zero(cell) / 7 + 1; }

// Bits set, without the library call that a build for any x86-64 makes of std::popcount.
constexpr int CountCells(Bits x) {
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// What the position decides at once with the defender to move, before the attacker
// moves again.
enum class Verdict : uint8_t {
  Escaped,  // the defender completes four now, or the board is full
  Lost,     // every move of the defender lets the attacker complete four next
  Open,     // the defender has `safe` moves after which the attacker cannot win at once
};

Verdict Judge(Bits wins_a, Bits wins_d, Bits playable, Bits& safe) {
  if ((wins_d & playable) != 0) return Verdict::Escaped;
  Bits moves = wins_a & playable;
  if (moves != 0) {
    if ((moves & (moves - 1)) != 0) return Verdict::Lost;  // two cells to fill at once
    if ((Up(moves) & wins_a) != 0) return Verdict::Lost;   // filling it opens the next
  } else {
    moves = playable;
  }
  if (moves == 0) return Verdict::Escaped;  // a full board: no four
  safe = moves & ~Down(wins_a);
  return safe == 0 ? Verdict::Lost : Verdict::Open;  // no safe move: the attacker wins on top
}

// Up to nine moves with their scores and the mover's winning cells after each, tried
// best first.
struct MoveList {
  std::array<Bits, 9> cells{};
  std::array<Bits, 9> wins{};
  std::array<int, 9> scores{};
  int size = 0;

  void Add(Bits cell, Bits wins_after, int score) {
    int i = size++;
    for (; i > 0 && scores[i - 1] < score; --i) {
      cells[i] = cells[i - 1];
      wins[i] = wins[i - 1];
      scores[i] = scores[i - 1];
    }
    cells[i] = cell;
    wins[i] = wins_after;
    scores[i] = score;
  }
};

// The side to move's candidate moves, scored by the empty winning cells a disc there
// gives it (playable ones most), then by closeness to the middle; the column the table
// remembers comes first.
MoveList Order(Bits own, Bits other, Bits playable, Bits moves, int best) {
  MoveList list;
  const Bits all = own | other;
  while (moves != 0) {
    const Bits cell = moves & (0 - moves);
    moves ^= cell;
    const int column = ColumnOfCell(cell);
    const Bits wins = WinningCellsByShifts(own | cell);
    const Bits empty_wins = wins & ~(all | cell);
    const Bits open = empty_wins & (playable ^ cell ^ Up(cell));
    int score = (CountCells(open) << 8) + (CountCells(empty_wins) << 3) + kCentre[static_cast<size_t>(column)];
    if (column == best) score = 1 << 20;
    list.Add(cell, wins, score);
  }
  return list;
}

}  // namespace

Bits WinningCellsByShifts(Bits discs) {
  Bits wins = WinsAlong<Right, Left>(discs) | WinsAlong<UpRight, DownLeft>(discs) | WinsAlong<DownRight, UpLeft>(discs);
  // Vertical: three of its own right below.
  return wins | Up(Up(Up(discs) & discs) & discs);
}

ForcedFour::ForcedFour(TickClock* clock) : clock_(clock), table_(size_t{1} << kTableBits) {}

void ForcedFour::SetBudget(uint64_t nodes) { budget_end_ = nodes > UINT64_MAX - nodes_ ? UINT64_MAX : nodes_ + nodes; }
void ForcedFour::ClearBudget() { budget_end_ = UINT64_MAX; }

void ForcedFour::Forget() {
  if (++stamp_ == 0) {  // after four billion questions, start the stamps over
    table_.assign(table_.size(), Entry{});
    stamp_ = 1;
  }
}

bool ForcedFour::Visit() {
  ++nodes_;
  if ((nodes_ & (kNodesPerKeepAlive - 1)) == 0 && clock_ != nullptr) clock_->KeepAlive();
  if (nodes_ >= budget_end_) spent_ = true;
  return !spent_;
}

ForcedFour::Entry& ForcedFour::Slot(Bits a, Bits d, bool attacker_to_move) {
  uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (d + (attacker_to_move ? 0x632BE59BD9B4E019ull : 0));
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return table_[h & (table_.size() - 1)];
}

bool ForcedFour::Holds(const Entry& slot, Bits a, Bits d, bool attacker_to_move) const {
  return slot.stamp == stamp_ && slot.attacker == a && slot.defender == d &&
         slot.attacker_to_move == static_cast<uint8_t>(attacker_to_move);
}

Proof ForcedFour::Known(const Entry& slot, Bits a, Bits d, bool attacker_to_move, int moves, int& best) const {
  if (!Holds(slot, a, d, attacker_to_move)) return Proof::Unknown;
  if (slot.high <= moves) return Proof::Yes;
  if (slot.low > moves) return Proof::No;
  best = slot.best;
  return Proof::Unknown;
}

void ForcedFour::Store(Entry& slot, Bits a, Bits d, bool attacker_to_move, int moves, bool proved, int best) {
  if (!Holds(slot, a, d, attacker_to_move)) {
    slot = Entry{a, d, stamp_, static_cast<uint8_t>(attacker_to_move), 1, kUnknownHigh, 0};
  }
  const auto k = static_cast<uint8_t>(moves);
  if (proved && k < slot.high) slot.high = k;
  if (!proved && k + 1 > slot.low) slot.low = static_cast<uint8_t>(k + 1);
  if (best != 0) slot.best = static_cast<uint8_t>(best);
}

bool ForcedFour::Attack(Bits a, Bits d, Bits wins_a, Bits wins_d, Bits playable, int n) {
  if (!Visit()) return false;
  if ((wins_a & playable) != 0) return true;
  if (n == 1) return false;
  Bits moves = wins_d & playable;
  if (moves != 0) {
    if ((moves & (moves - 1)) != 0) return false;  // two cells to fill at once
  } else {
    moves = playable;
  }
  moves &= ~Down(wins_d);  // the defender would win on top
  if (n == 2) {
    // The last move but one: it must leave the defender lost at once.
    for (Bits rest = moves; rest != 0; rest &= rest - 1) {
      const Bits cell = rest & (0 - rest);
      Bits safe = 0;
      if (Judge(WinningCellsByShifts(a | cell), wins_d, playable ^ cell ^ Up(cell), safe) == Verdict::Lost) return true;
    }
    return false;
  }
  if (moves == 0) return false;

  Entry& slot = Slot(a, d, true);
  int best = 0;
  if (const Proof known = Known(slot, a, d, true, n, best); known != Proof::Unknown) return known == Proof::Yes;
  const MoveList list = Order(a, d, playable, moves, best);
  for (int i = 0; i < list.size; ++i) {
    const Bits cell = list.cells[static_cast<size_t>(i)];
    const bool forced = Defend(a | cell, d, list.wins[static_cast<size_t>(i)], wins_d, playable ^ cell ^ Up(cell), n - 1);
    if (spent_) return false;
    if (forced) {
      Store(slot, a, d, true, n, true, ColumnOfCell(cell));
      return true;
    }
  }
  Store(slot, a, d, true, n, false, 0);
  return false;
}

bool ForcedFour::Defend(Bits a, Bits d, Bits wins_a, Bits wins_d, Bits playable, int k) {
  if (!Visit()) return false;
  Bits safe = 0;
  switch (Judge(wins_a, wins_d, playable, safe)) {
    case Verdict::Escaped: return false;
    case Verdict::Lost: return true;
    case Verdict::Open: break;
  }
  // A safe move leaves the attacker no playable winning cell: it needs a second move.
  if (k == 1) return false;

  Entry& slot = Slot(a, d, false);
  int best = 0;
  if (const Proof known = Known(slot, a, d, false, k, best); known != Proof::Unknown) return known == Proof::Yes;
  const MoveList list = Order(d, a, playable, safe, best);
  for (int i = 0; i < list.size; ++i) {
    const Bits cell = list.cells[static_cast<size_t>(i)];
    const bool forced = Attack(a, d | cell, wins_a, list.wins[static_cast<size_t>(i)], playable ^ cell ^ Up(cell), k);
    if (spent_) return false;
    if (!forced) {
      Store(slot, a, d, false, k, false, ColumnOfCell(cell));
      return false;
    }
  }
  Store(slot, a, d, false, k, true, 0);
  return true;
}

Proof ForcedFour::Ask(const Position& position, EngineCode to_move, EngineCode attacker, int moves) {
  if (moves < 1) return Proof::No;
  if (moves > kMaxMoves) moves = kMaxMoves;
  Bits a = 0, d = 0, playable = 0;
  for (int c = 1; c <= Position::kColumns; ++c) {
    for (int r = 1; r <= position.Height(c); ++r) {
      const EngineCode code = position.At(c, r);
      if (code == attacker) a |= CellBit(c, r);
      else if (code != EngineCode::Empty) d |= CellBit(c, r);
    }
    if (!position.IsFull(c)) playable |= CellBit(c, position.Height(c) + 1);
  }
  spent_ = nodes_ >= budget_end_;
  if (spent_) return Proof::Unknown;
  const Bits wins_a = WinningCellsByShifts(a), wins_d = WinningCellsByShifts(d);
  const bool proved = to_move == attacker ? Attack(a, d, wins_a, wins_d, playable, moves)
                                          : Defend(a, d, wins_a, wins_d, playable, moves);
  if (spent_) return Proof::Unknown;
  return proved ? Proof::Yes : Proof::No;
}

Proof ForcedFour::Within(const Position& position, EngineCode to_move, EngineCode attacker, int moves) {
  return Ask(position, to_move, attacker, moves);
}

int ForcedFour::Fewest(const Position& position, EngineCode to_move, EngineCode attacker, int limit) {
  // Deepening one move at a time: each step starts from the bounds the last one left.
  for (int k = 1; k <= limit; ++k) {
    const Proof proof = Ask(position, to_move, attacker, k);
    if (proof == Proof::Unknown) return -1;
    if (proof == Proof::Yes) return k;
  }
  return 0;
}

}  // namespace koldrix

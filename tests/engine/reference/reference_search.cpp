#include "reference_search.h"

#include <algorithm>

namespace koldrix::reference {

namespace {

// Bound and value meaning "wins with the move about to be made".
constexpr uint8_t kWinNow = 20;
constexpr uint8_t kNoResult = 10;
constexpr uint8_t kImmediateReplyWin = 200;

// The search can run past its nominal depth (narrow windows are not cut at
// the horizon), but never deeper than the empty cells plus one.
constexpr int kMaxPly = 72;
constexpr int kRememberedPlies = 21;  // memory rows 0..20
constexpr int kTripleIds = 253;

constexpr uint16_t Bit(int column) { return static_cast<uint16_t>(1u << column); }

class Searcher {
 public:
  Searcher(Board& board, const Tables& tables, const SearchSettings& settings)
      : board_(board), tables_(tables), settings_(settings) {}

  SearchReport Run() {
    depth_ = settings_.level * 2 + 1;
    if (depth_ + settings_.moveCount > 64) depth_ = 64 - settings_.moveCount;
    progress_ = 0;
    ForgetTranspositions();
    rememberUpTo_ = depth_ >= 6 ? depth_ - 3 : 0;
    alpha_[0] = 1;
    beta_[0] = kWinNow;

    report_.heuristic = RateColumns(board_, tables_, settings_.strategy, settings_.ticks);
    for (int i = 0; i < report_.heuristic.ratedColumns; ++i) ProgressStep();
    firstColumn_ = report_.heuristic.column;
    chosen_ = firstColumn_;
    threats_.fill(0);
    threats_[1] = threats_[2] = kAllColumns;

    if (settings_.moveCount <= 3) {
      beta_[1] = 0;  // no search: the heuristic's column stands
    } else {
      Visit(1);
    }
    return Finish();
  }

 private:
  // Column tried first at ply p: one to the right per ply, 9 wrapping to 1.
  int FirstColumnAt(int p) const { return (firstColumn_ - 1 + p - 1) % 9 + 1; }

  static uint8_t SideAt(int p) { return p % 2 == 1 ? kComputer : kPlayer; }

  bool CanWinIn(uint8_t side, int column) const {
    return !board_.IsFull(column) && board_.CompletesLine(side, column, board_.height[column] + 1) != kNoLine;
  }

  void ForgetTranspositions() {
    stamp_.fill(1);
    key_.fill(0);
    for (auto& row : memory_) row.fill(Remembered{});
  }

  void ProgressStep() { progress_ = static_cast<uint8_t>(progress_ + 1); }

  // Immediate win of the side to move: on top of the opponent's last disc,
  // then in the columns still marked in this ply's mask. The mask keeps only
  // the columns not yet cleared, for later visits of the same ply.
  bool WinsOnEntry(int p) {
    const uint8_t side = SideAt(p);
    const int last = p > 1 ? move_[p - 1] : 0;
    if (last != 0 && CanWinIn(side, last)) {
      found_ = last;
      return true;
    }
    uint16_t mask = threats_[p];
    if (mask == 0) return false;
    for (int n = 1; n <= 9; ++n) {
      if ((mask & Bit(n)) == 0 || n == last) continue;
      if (CanWinIn(side, n)) {
        threats_[p] = mask;
        found_ = n;
        return true;
      }
      mask = static_cast<uint16_t>(mask & ~Bit(n));
    }
    threats_[p] = mask;
    return false;
  }

  bool UsesMemory(int p) const { return p <= rememberUpTo_; }
  bool Unremembered(int p) const { return p == 3 && settings_.analysis; }

  // Next open column after `column` in this node's order, 0 when the order is through.
  int FollowingColumn(int p, int column) const {
    do {
      if (column == 0) {
        column = FirstColumnAt(p);
      } else {
        column = column % 9 + 1;
        if (column == FirstColumnAt(p)) return 0;
      }
    } while (board_.IsFull(column));
    return column;
  }

  // Picks the next move of the node at ply p and records it in move_[p];
  // moves whose remembered value cannot raise the lower bound are passed over.
  int PickMove(int p) {
    int column = move_[p];
    while ((column = FollowingColumn(p, column)) != 0) {
      move_[p] = column;
      if (!UsesMemory(p)) return column;
      key_[p] = static_cast<uint16_t>(((key_[p - 1] << 4) | column) & 0xFFF);
      if (p > 3 || (p == 3 && !settings_.analysis)) {
        const uint8_t id = tables_.tripleIds[key_[p]];
        if (id != 0 && memory_[p][id].stamp == stamp_[p] && alpha_[p] >= memory_[p][id].value) continue;
      }
      ++stamp_[p + 3];
      return column;
    }
    return 0;
  }

  // The node at ply p has ended with result beta_[p]. Returns true when the
  // whole search must stop (the forced block with the readout off).
  bool Leave(int p) {
    if (p == 2 && beta_[2] == kWinNow) {
      replies_[move_[1]][found_] = kImmediateReplyWin;
      if (found_ != move_[1]) {
        chosen_ = found_;
        if (!settings_.analysis) return true;
      }
    }
    if (p == 3) {
      ProgressStep();
      if (settings_.analysis) replies_[move_[1]][move_[2]] = beta_[3];
    }
    return false;
  }

  // One node; returns true when the whole search must stop.
  bool Visit(int p) {
    ++nodes_;
    deepest_ = std::max(deepest_, p);
    move_[p] = 0;
    beta_[p] = (p == 3 && settings_.analysis) ? kWinNow : tables_.boundToChild[alpha_[p - 1]];
    if (WinsOnEntry(p)) return Leave(p);

    alpha_[p] = tables_.boundToChild[beta_[p - 1]];
    if (beta_[p] == kWinNow) {
      // Past the entry tests no immediate win is left; at the horizon nothing counts.
      beta_[p] = p >= depth_ - 1 ? kNoResult : kWinNow - 1;
      if (beta_[p] <= alpha_[p]) return Leave(p);
    }

    for (;;) {
      const int column = PickMove(p);
      if (column == 0) {
        beta_[p] = alpha_[p];
        move_[p] = 0;
        return Leave(p);
      }
      board_.Drop(column, SideAt(p));
      threats_[p + 2] = tables_.nearColumns[column];

      if (Visit(p + 1)) return true;

      board_.Lift(column);
      const uint8_t value = tables_.valueToParent[beta_[p + 1]];
      if (!Unremembered(p) && p >= 3 && UsesMemory(p)) {
        const uint8_t id = tables_.tripleIds[key_[p]];
        if (id != 0) memory_[p][id] = Remembered{stamp_[p], value};
      }
      if (value > alpha_[p]) {
        if (p == 1) chosen_ = move_[1];
        alpha_[p] = value;
        if (Unremembered(p)) continue;  // ply 3 under analysis: exact values, no cutoff
      }
      if (alpha_[p] >= beta_[p]) return Leave(p);
    }
  }

  SearchReport Finish() {
    if (beta_[1] == kWinNow) chosen_ = found_;
    report_.progressSteps = progress_;
    do ProgressStep();
    while (progress_ != 100);

    report_.column = chosen_;
    for (int r = 1; r <= 9; ++r)
      for (int c = 1; c <= 9; ++c) report_.replyValues[r][c] = replies_[r][c];
    report_.nodes = nodes_;
    report_.depth = depth_;
    report_.deepestPly = deepest_;
    report_.progressAtEnd = progress_;
    return report_;
  }

  struct Remembered {
    uint32_t stamp = 0;
    uint8_t value = 0;
  };

  Board& board_;
  const Tables& tables_;
  const SearchSettings settings_;

  int depth_ = 0;
  int rememberUpTo_ = 0;
  int firstColumn_ = 1;
  int chosen_ = 0;
  int found_ = 0;
  uint8_t progress_ = 0;
  long long nodes_ = 0;
  int deepest_ = 0;

  std::array<int, kMaxPly + 4> move_{};
  std::array<uint8_t, kMaxPly + 4> alpha_{};
  std::array<uint8_t, kMaxPly + 4> beta_{};
  std::array<uint16_t, kMaxPly + 4> threats_{};
  std::array<uint16_t, kMaxPly + 4> key_{};
  std::array<uint32_t, kMaxPly + 4> stamp_{};
  std::array<std::array<Remembered, kTripleIds>, kRememberedPlies> memory_{};
  std::array<std::array<uint8_t, 10>, 10> replies_{};
  SearchReport report_;
};

}  // namespace

SearchReport SearchMove(Board& board, const Tables& tables, const SearchSettings& settings) {
  Searcher searcher(board, tables, settings);
  return searcher.Run();
}

}  // namespace koldrix::reference

// Proving the readout's labels: the claims first, each to the end, then, within the
// budget, what the refuted claims and the " ==" hide.
#include "engine/label_proof.h"

#include <algorithm>

#include "engine/search_values.h"

namespace koldrix {

// The values are the computer's, to move after the reply: it loses at the player's
// k-th move (the player's (k+1)-th counting the reply), or wins with its own k-th.
LabelClaim ClaimOfCode(uint8_t code) {
  if (code == kImmediateReplyWin) return {EngineCode::Player, 1};
  if (code >= kLoseNow && code < kNoResult) return {EngineCode::Player, code + 1};
  if (code > kNoResult && code <= kWinNow) return {EngineCode::Computer, kWinNow + 1 - code};
  return {};
}

uint8_t CodeOfClaim(LabelClaim claim) {
  if (claim.side == EngineCode::Player) {
    return static_cast<uint8_t>(claim.moves == 1 ? kImmediateReplyWin : claim.moves - 1);
  }
  if (claim.side == EngineCode::Computer) return static_cast<uint8_t>(kWinNow + 1 - claim.moves);
  return kNoResult;
}

LabelProofLimits ReadoutLimits(int level, uint64_t search_nodes) {
  constexpr uint64_t kFloor = uint64_t{1} << 16;
  return {level, std::max(kFloor, search_nodes >> 10)};
}

int LabelProof::Fewest(const Position& after, EngineCode side, int from, int to) {
  // The player's first move is the reply itself, so its count starts at 2 here.
  const int offset = side == EngineCode::Player ? 1 : 0;
  // Most answers are no: ask for the whole reach first, and count only a yes.
  if (to > std::max(from, 1 + offset)) {
    switch (prover_.Within(after, EngineCode::Computer, side, to - offset)) {
      case Proof::Yes: break;
      case Proof::No: return 0;
      case Proof::Unknown: return -1;
    }
  }
  for (int k = std::max(from, 1 + offset); k <= to; ++k) {
    switch (prover_.Within(after, EngineCode::Computer, side, k - offset)) {
      case Proof::Yes: return k;
      case Proof::No: break;
      case Proof::Unknown: return -1;
    }
  }
  return 0;
}

std::array<uint8_t, 10> LabelProof::Prove(const Position& board, int chosen, const std::array<uint8_t, 10>& codes,
                                          const LabelProofLimits& limits) {
  cost_ = {};
  prover_.Forget();
  prover_.ClearBudget();
  Position moved = board;
  moved.Drop(chosen, EngineCode::Computer);

  // The claims, each proved or refuted to the end; what stays open is searched further.
  std::array<uint8_t, 10> shown{};
  std::array<LabelClaim, 10> open{};  // the side of a refuted claim and its count, or no side for " =="
  std::array<bool, 10> further{};
  uint64_t start = prover_.Nodes();
  for (int c = 1; c <= 9; ++c) {
    const uint8_t code = codes[static_cast<size_t>(c)];
    const LabelClaim claim = ClaimOfCode(code);
    if ((claim.side == EngineCode::Empty && code != kNoResult) || moved.IsFull(c)) continue;  // no label here
    if (moved.FourInRowAt(EngineCode::Player, c, moved.Height(c) + 1) != LineDirection::None) {
      shown[static_cast<size_t>(c)] = CodeOfClaim({EngineCode::Player, 1});
      continue;
    }
    Position after = moved;
    after.Drop(c, EngineCode::Player);
    if (claim.side != EngineCode::Empty) {
      const int fewest = Fewest(after, claim.side, 1, claim.moves);
      if (fewest > 0) {
        shown[static_cast<size_t>(c)] = CodeOfClaim({claim.side, fewest});
        continue;
      }
    }
    shown[static_cast<size_t>(c)] = CodeOfClaim({});
    open[static_cast<size_t>(c)] = claim;
    further[static_cast<size_t>(c)] = true;
  }
  cost_.claims = prover_.Nodes() - start;

  if (limits.reach > 0) {
    start = prover_.Nodes();
    prover_.SetBudget(limits.budget);
    for (int c = 1; c <= 9; ++c) {
      if (!further[static_cast<size_t>(c)]) continue;
      Position after = moved;
      after.Drop(c, EngineCode::Player);
      const LabelClaim refuted = open[static_cast<size_t>(c)];
      // The side of a refuted claim needs more than its count; the other side, any count.
      const EngineCode first = refuted.side == EngineCode::Empty ? EngineCode::Computer : refuted.side;
      const EngineCode second = Opponent(first);
      int found = Fewest(after, first, refuted.side == first ? refuted.moves + 1 : 1, limits.reach);
      EngineCode side = first;
      if (found == 0) {
        found = Fewest(after, second, 1, limits.reach);
        side = second;
      }
      if (found > 0) shown[static_cast<size_t>(c)] = CodeOfClaim({side, found});
      if (found < 0) ++cost_.unsettled;
    }
    prover_.ClearBudget();
    cost_.further = prover_.Nodes() - start;
  }
  return shown;
}

}  // namespace koldrix

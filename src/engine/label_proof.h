#pragma once
// The analysis readout shows only what is proved. The search's value of a reply is a
// claim about the position after the computer's move and that reply, with the
// computer to move again:
//
//   W1        the reply itself completes four for the player;
//   Wk, k>1   the player completes four with its k-th own move counting the reply:
//             from there it forces four within k-1 own moves, the computer moving first;
//   Vk        the computer, to move, forces four within k own moves;
//   " =="     neither within the look-ahead.
//
// Each W and V claim is put to the forced-four prover: a true one shows the fewest
// moves that suffice (the claim's own or fewer). A refuted claim and a " ==" are then
// searched further, for either side, as far as a node budget allows: what is found
// there is shown with its exact count; what is not, shows " ==".
#include <array>
#include <cstdint>

#include "engine/forced_four.h"
#include "engine/position.h"
#include "platform/tick_clock.h"

namespace koldrix {

// A label as a reply value of the search (engine/search_values.h: 0 none, 1..9 W2..W10, 10 " ==",
// 11..20 V10..V1, 200 W1), read as who forces four and in how many own moves.
struct LabelClaim {
  EngineCode side = EngineCode::Empty;  // Empty: no side (" ==" or no label)
  int moves = 0;
};
LabelClaim ClaimOfCode(uint8_t code);
// The code of a proved count: the player's 1..10 counting the reply, the computer's 1..10.
uint8_t CodeOfClaim(LabelClaim claim);

struct LabelProofLimits {
  // How far a refuted claim or a " ==" is searched, in own moves as the labels count
  // them (at most 10, the longest label); 0 searches no further.
  int reach = 0;
  // Nodes that searching further may take for one computer move, over all nine replies.
  uint64_t budget = 0;
};

// What the readout allows for one computer move: refuted claims and " ==" searched as
// far as the look-ahead (`level` own moves; a label beyond it would say more than the
// computer sees), within a node budget of 1/1024 of the search's nodes, but never
// under 2^16 nodes. A prover node costs about a dozen search nodes, so above the
// floor the budget is at most some 1.2 % of the search's time, small beside the 400 ms
// that the progress bar gives every computer move; most moves need a small part of
// it. Nodes, not time, so that the labels do not depend on the machine.
LabelProofLimits ReadoutLimits(int level, uint64_t search_nodes);

// What one proof cost, in prover nodes.
struct LabelProofCost {
  uint64_t claims = 0;   // proving or refuting the W and V claims
  uint64_t further = 0;  // searching refuted claims and " ==" further
  int unsettled = 0;     // labels shown as " ==" because the budget ran out
};

class LabelProof {
 public:
  explicit LabelProof(TickClock* clock = nullptr) : prover_(clock) {}

  // `board`: the position before the computer's move `chosen` (a column with room).
  // `codes`: the search's codes of the player's replies, columns 1..9. Returns the codes
  // that may be shown; a column without a code stays without one.
  std::array<uint8_t, 10> Prove(const Position& board, int chosen, const std::array<uint8_t, 10>& codes,
                                const LabelProofLimits& limits);
  const LabelProofCost& Cost() const { return cost_; }

 private:
  uint8_t ProveReply(const Position& after, int reply, uint8_t code, const LabelProofLimits& limits);
  // The fewest own moves (as labels count them) from `from` to `to` within which `side`
  // forces four after the reply; 0 none, -1 the budget ran out.
  int Fewest(const Position& after, EngineCode side, int from, int to);

  ForcedFour prover_;
  LabelProofCost cost_;
};

}  // namespace koldrix

#pragma once
// The search's values, 0..20, seen from the side to move: 21 - k wins with its k-th
// own move (20 down to 11), 10 no result within the horizon, k loses at the
// opponent's k-th move (1..9). 0 serves only as a bound.
#include <cstdint>

namespace koldrix {

inline constexpr uint8_t kLowestBound = 0;
inline constexpr uint8_t kLoseNow = 1;     // the opponent completes four with its next move
inline constexpr uint8_t kNoResult = 10;   // nothing forced: a draw, or beyond the horizon
inline constexpr uint8_t kOpenBound = 19;  // an open bound in a node that cannot win at once
inline constexpr uint8_t kWinNow = 20;     // completes four with the move about to be made; an open bound

// In the lowest plies an open bound becomes kOpenBound; in the last two before the
// horizon it becomes this: a position there counts as no result.
inline constexpr uint8_t kHorizonBound = kNoResult;

// The value of a player's reply in the analysis: it completes four at once.
inline constexpr uint8_t kImmediateReplyWin = 200;

}  // namespace koldrix

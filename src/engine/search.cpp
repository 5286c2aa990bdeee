// The look-ahead search: a depth-first alpha-beta search in negamax form over the
// 0..20 value scale, fail-hard, run as one loop over explicit per-ply state.
//
// The loop has four steps (Enter, Next move, Back up, Finish), written as labels;
// each step ends by naming the step that follows. Ply p's side to move is the
// computer (1) at odd plies and the player (2) at even plies. PlyBeta[p] holds the
// node's result when it ends.
//
// The search puts its trial discs into bitboards (engine/bitboard.h) instead of
// EngineBoard and EngineHeights, which keep the position it started from: each
// side's discs, the playable cells (the next free cell of every open column), and
// per ply the winning cells of the side to move, so the immediate-win tests of a
// node and the full-column test are a few mask operations.
#include <bit>

#include "engine/bitboard.h"
#include "engine/engine.h"

namespace koldrix {
namespace {

constexpr uint16_t Bit(int column) { return static_cast<uint16_t>(1u << column); }

}  // namespace

void Engine::SetSearchDepth() { SearchDepth = static_cast<uint8_t>(game_.Level() * 2 + 1); }

void Engine::ClearTranspositions() {
  for (int p = 0; p < kThreatPlies; ++p) {
    PlyStamp[p] = 1;
    PlyKey[p] = 0;
    Transpositions[p].fill(TranspositionEntry{});
  }
}

uint8_t Engine::SearchMove(uint8_t entering) {
  const bool analysis = AnalysisOn();
  const int move_count = game_.MoveCount();
  bool skip_search = false;

  if (entering != 0) {
    Nodes = 0;
    if (SearchDepth + move_count > 64) SearchDepth = static_cast<uint8_t>(64 - move_count);
    Ply = 0;
    SearchProgress(0);
    ClearTranspositions();
    TranspositionDepth = SearchDepth >= 6 ? static_cast<uint8_t>(SearchDepth - 3) : 0;
    CopyBoardToEngine();
    PlyAlpha[0] = 1;
    PlyBeta[0] = 20;
    const uint8_t h = PickHeuristicColumn();
    PlyFirst[1] = h;
    ChosenColumn = h;
    for (auto& row : ReplyValues) row.fill(0);
    // Each ply starts one column to the right of the ply before it.
    for (int p = 1; p <= 19; ++p) PlyFirst[p + 1] = static_cast<uint8_t>(PlyFirst[p] % 9 + 1);
    PlyThreats.fill(0);
    PlyThreats[1] = kAllColumns;
    PlyThreats[2] = kAllColumns;
    if (move_count <= 3) {
      // One of the first three moves of the game: the heuristic's column, unsearched.
      PlyBeta[1] = 0;
      skip_search = true;
    }
  }

  Bits discs[2] = {0, 0};  // index 0 computer, 1 player
  Bits playable = 0;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) {
      const uint8_t code = Cell(c, r);
      if (code != 0) discs[code - 1] |= CellBit(c, r);
    }
    if (EngineHeights[c] < 7) playable |= CellBit(c, EngineHeights[c] + 1);
  }
  if (entering != 0) {
    PlyWins[1] = Bitboards.WinningCells(discs[0]);
    PlyWins[2] = Bitboards.WinningCells(discs[1]);
    PlyWinsPending.fill(0);
  }
  // Copies in locals, which the compiler may keep in registers across the byte stores.
  const int horizon = SearchDepth - 1;
  const int transposition_depth = TranspositionDepth;
  uint64_t nodes = Nodes;
  int p = Ply;  // the current ply; Ply is written back at the end
  if (skip_search) goto finish;

enter : {
  ++nodes;
  if ((nodes & (kKeepAliveNodes - 1)) == 0) [[unlikely]] clock_.KeepAlive();
  ++p;
  PlyMove[p] = 0;
  PlyBeta[p] = (p == 3 && analysis) ? 20 : Tables.BoundToChild[PlyAlpha[p - 1]];
  const uint8_t last = PlyMove[p - 1];  // 0 at ply 1: no column is excluded there
  if (const int pending = PlyWinsPending[p]; pending != 0) {
    PlyWins[p] = PlyWins[p - 2] | Bitboards.WinningCellsThrough(pending - 1, discs[1 - (p & 1)]);
    PlyWinsPending[p] = 0;
  }
  const Bits wins = PlyWins[p] & playable;  // where the side to move completes four now

  // A win on top of the opponent's last disc.
  if (wins & Bitboards.ColumnCells[last]) {  // ColumnCells[0] is empty
    FoundColumn = last;
    goto back_up;
  }
  // The columns still to be scanned at this ply, lowest first; the mask is stored back
  // without the columns scanned in vain (the last move's column keeps its bit).
  if (const uint16_t mask = PlyThreats[p]; mask != 0) {
    if (const Bits hits = wins & Bitboards.CellsOfColumns(mask & ~Bit(last)); hits != 0) {
      const int n = Bitboards.CellColumnOf[std::countr_zero(hits)];
      PlyThreats[p] = static_cast<uint16_t>(mask & (~(Bit(n) - 1) | Bit(last)));
      FoundColumn = static_cast<uint8_t>(n);
      goto back_up;
    }
    PlyThreats[p] = static_cast<uint16_t>(mask & Bit(last));
  }

  PlyAlpha[p] = Tables.BoundToChild[PlyBeta[p - 1]];

  // Horizon rule: an open bound becomes 19, or 10 in the last two plies.
  if (PlyBeta[p] == 20) {
    PlyBeta[p] = p >= horizon ? 10 : 19;
    if (PlyBeta[p] <= PlyAlpha[p]) goto back_up;
  }
}

next_move : {
  uint8_t c = PlyMove[p];
  Bits landing = 0;
  for (;;) {
    // The next column after c, wrapping; back at the first, every column has been tried.
    if (c == 0) {
      c = PlyFirst[p];
    } else {
      c = c == 9 ? 1 : static_cast<uint8_t>(c + 1);
      if (c == PlyFirst[p]) {
        PlyBeta[p] = PlyAlpha[p];
        PlyMove[p] = 0;
        goto back_up;
      }
    }
    landing = playable & Bitboards.ColumnCells[c];  // where a disc would land
    if (landing == 0) continue;  // full columns are passed over
    PlyMove[p] = c;
    if (p <= transposition_depth) {
      PlyKey[p] = static_cast<uint16_t>(((PlyKey[p - 1] << 4) | c) & 0xFFF);
      if (p > 3 || (p == 3 && !analysis)) {
        const uint8_t id = Tables.TripleIds[PlyKey[p]];
        const TranspositionEntry& seen = Transpositions[p][id];
        if (id != 0 && seen.Stamp == PlyStamp[p] && PlyAlpha[p] >= seen.Value) {
          continue;  // the same three moves in the other order were not better
        }
      }
      PlyStamp[p + 3] += 1;
    }
    break;
  }
  const int side = 1 - (p & 1);  // 0 computer, 1 player
  PlyCell[p] = landing;
  discs[side] |= landing;
  playable ^= landing | ((landing & kTopRow) ? 0 : landing << 1);
  PlyWinsPending[p + 2] = static_cast<uint8_t>(std::countr_zero(landing) + 1);
  PlyThreats[p + 2] = Tables.NearColumns[c];
  goto enter;
}

back_up : {
  if (p == 1) goto finish;
  if (p == 2 && PlyBeta[2] == 20) {
    // The player can complete four at once.
    ReplyValues[PlyMove[1]][FoundColumn] = 200;
    if (FoundColumn != PlyMove[1]) {
      ChosenColumn = FoundColumn;  // forced block
      if (!analysis) goto finish;
    }
  }
  if (p == 3) {
    SearchProgress(1);
    if (analysis) ReplyValues[PlyMove[1]][PlyMove[2]] = PlyBeta[3];
  }

  const int q = --p;
  const Bits cell = PlyCell[q];
  discs[1 - (q & 1)] &= ~cell;
  playable ^= cell | ((cell & kTopRow) ? 0 : cell << 1);

  const uint8_t val = Tables.ValueToParent[PlyBeta[q + 1]];
  if (q >= 3 && q <= transposition_depth && !(q == 3 && analysis)) {
    if (const uint8_t id = Tables.TripleIds[PlyKey[q]]; id != 0) Transpositions[q][id] = TranspositionEntry{PlyStamp[q], val};
  }
  if (val > PlyAlpha[q]) {
    if (q == 1) ChosenColumn = PlyMove[1];
    PlyAlpha[q] = val;
    if (q == 3 && analysis) goto next_move;  // ply 3 is searched without cutoffs while analysing
  }
  if (PlyAlpha[q] >= PlyBeta[q]) goto back_up;
  goto next_move;
}

finish : {
  Ply = static_cast<uint8_t>(p);
  Nodes = nodes;
  if (PlyBeta[1] == 20) ChosenColumn = FoundColumn;  // the computer wins at once
  const uint8_t result = ChosenColumn;
  while (SearchProgress(1) < 100) {
  }
  RecordAnalysis();
  ShowAnalysis();
  return result;
}
}

}  // namespace koldrix

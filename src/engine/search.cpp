// The look-ahead search: a depth-first alpha-beta search in negamax form over the
// 0..20 value scale, fail-hard, run as one loop over explicit per-ply state.
//
// The loop has four steps (Enter, Next move, Back up, Finish), written as labels;
// each step ends by naming the step that follows. Ply p's side to move is the
// computer at odd plies and the player at even plies.
//
// The search puts its trial discs into bitboards (engine/bitboard.h), not into the
// board copy, which keeps the position it started from: the discs of the side to
// move, all discs, the playable cells (the next free cell of every open column), and
// per ply the winning cells of the side to move, so the immediate-win tests of a node
// and the full-column test are a few mask operations. They live in locals, which the
// compiler keeps in registers, and a move is taken back by undoing it on them. So do
// the current node's Alpha and Beta, and a node's result on its way to the parent.
#include <algorithm>
#include <array>
#include <cassert>

#include "engine/bitboard.h"
#include "engine/engine.h"
#include "engine/search_values.h"

namespace koldrix {
namespace {

// Ply 3's Beta on entering while analysing, whatever the parent's Alpha: an open window.
constexpr auto kOpenWindow = [] {
  std::array<uint8_t, kWinNow + 1> bounds{};
  bounds.fill(kWinNow);
  return bounds;
}();

// The first three moves of a game are the heuristic's, unsearched.
constexpr int kLastUnsearchedMove = 3;

// The index of the lowest cell of a set that is not empty.
inline int LowestCell(Bits cells) { return __builtin_ctzll(cells); }

}  // namespace

Engine::Engine(TickClock& clock) : clock_(clock) {
  tables_.Build();
  bitboards_.Build(tables_);
}

void Engine::ClearTranspositions() {
  for (int p = 0; p < kMaxPly; ++p) {
    plies_[p].Stamp = 1;
    plies_[p].Key = 0;
    Transpositions[p].fill(TranspositionEntry{});
  }
}

SearchReport Engine::Search(const Position& position, const SearchSettings& settings, ProgressSink* progress) {
  const bool analysis = settings.analysis;
  const int empty_cells = Position::kColumns * Position::kRows - position.MoveCount();
  const int move_number = position.MoveCount() + 1;  // the move being chosen

  Nodes = 0;
  SearchDepth = static_cast<uint8_t>(std::min<int>(SearchDepthFor(settings.level), empty_cells));
  progress_ = ProgressSteps(progress);
  progress_.Reset();
  ClearTranspositions();
  // The memory of move values serves from ply 3 to three plies short of the horizon,
  // where there is enough below a node to make it pay.
  TranspositionDepth = SearchDepth >= 6 ? static_cast<uint8_t>(SearchDepth - 3) : 0;
  board_ = position;
  plies_[0].Alpha = kLoseNow;
  plies_[0].Beta = kWinNow;
  const uint8_t h = PickHeuristicColumn(settings.strategy);
  plies_[1].First = h;
  ChosenColumn = h;
  for (auto& row : ReplyValues) row.fill(0);
  // Each ply starts one column to the right of the ply before it.
  for (int p = 1; p + 1 < kMaxPly; ++p) plies_[p + 1].First = static_cast<uint8_t>(plies_[p].First % 9 + 1);
  for (PlyState& ply : plies_) ply.Threats = 0;
  plies_[1].Threats = bitboards_.CellsOfColumns(kAllColumns);  // every column is scanned at plies 1 and 2
  plies_[2].Threats = bitboards_.CellsOfColumns(kAllColumns);

  if (move_number <= kLastUnsearchedMove) {
    plies_[1].Beta = kLowestBound;
  } else {
    PrepareSearch(analysis);
    RunSearch(analysis);
  }
  if (plies_[1].Beta == kWinNow) ChosenColumn = FoundColumn;  // the computer wins at once

  // Finish: the bar filled, the report made.
  while (progress_.Steps() < kProgressSteps) progress_.Step();
  progress_ = ProgressSteps();  // the sink is the caller's only for the call
  SearchReport report;
  report.Column = ChosenColumn;
  report.Heuristic = ColumnScore;
  if (analysis) report.Replies = ReplyValues[ChosenColumn];
  report.Nodes = Nodes;
  report.Depth = SearchDepth;
  return report;
}

// What stays fixed for the whole search, per ply.
void Engine::PrepareSearch(bool analysis) {
  const int horizon = SearchDepth - 1;
  for (int p = 0; p < kMaxPly; ++p) {
    PlyState& ply = plies_[p];
    ply.Move = 0;  // ply 0's stays 0: no column is excluded at ply 1
    ply.Index = static_cast<uint8_t>(p);
    ply.Shallow = p >= 1 && p <= 3;
    ply.Analysed = p == 3 && analysis;
    ply.EntryBeta = ply.Analysed ? kOpenWindow.data() : tables_.BoundToChild.data();
    // Horizon rule: an open bound becomes kOpenBound, or kHorizonBound in the last two plies.
    ply.OpenBound = p >= horizon ? kHorizonBound : kOpenBound;
    ply.Keyed = p <= TranspositionDepth;
    // Ply 3 keeps no memory while analysing: its replies are searched in full.
    ply.Remembers = p >= 3 && p <= TranspositionDepth && !ply.Analysed;
    for (int i = 0; i < 9 && p >= 1; ++i) {
      ply.Order[i] = static_cast<uint8_t>((ply.First + i - 1) % 9 + 1);
      ply.OrderCells[i] = bitboards_.ColumnCells[ply.Order[i]];
    }
  }
}

// Back up's own rules for a node of plies 1 to 3 that has ended with `result`.
// Returns true when the search is finished.
bool Engine::EndShallowNode(int p, uint8_t result, bool analysis) {
  plies_[p].Beta = result;  // Finish reads ply 1's
  if (p == 1) return true;
  if (p == 2 && result == kWinNow) {
    // The player can complete four at once.
    ReplyValues[plies_[1].Move][FoundColumn] = kImmediateReplyWin;
    if (FoundColumn != plies_[1].Move) {
      ChosenColumn = FoundColumn;  // forced block
      if (!analysis) return true;
    }
  }
  if (p == 3) {
    progress_.Step();
    if (analysis) ReplyValues[plies_[1].Move][plies_[2].Move] = result;
  }
  return false;
}

// The loop from the first Enter up to Finish.
//
// A move is put on the bitboards only once the node it leads to has passed Enter's
// tests: most nodes end there, and for them nothing is made, taken back or reloaded.
// Until then `node` is still the node that made the move, and its Alpha and Beta are
// still in registers.
void Engine::RunSearch(bool analysis) {
  // The discs of the current node's side to move, all discs, and the cells a disc
  // would land on.
  Bits own = 0, all = 0, playable = 0;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) {
      if (board_.At(c, r) != EngineCode::Empty) all |= CellBit(c, r);
      if (board_.At(c, r) == EngineCode::Player) own |= CellBit(c, r);
    }
    if (!board_.IsFull(c)) playable |= CellBit(c, board_.Height(c) + 1);
  }
  // Ply 0 is the player's, as every even ply; ply 1 is entered by a move of no disc,
  // which swaps the sides as every move does.
  plies_[1].Wins = bitboards_.WinningCells(all ^ own);
  plies_[2].Wins = bitboards_.WinningCells(own);

  const EngineTables& tables = tables_;
  const BitboardTables& bitboards = bitboards_;
  uint64_t nodes = 0;
  PlyState* node = &plies_[0];  // the current node: the last whose move is made
  // The current node's Alpha and Beta. They are also stored in the node whenever they
  // change and it has children, which leave them in these registers.
  uint8_t alpha = node->Alpha;
  uint8_t beta = node->Beta;
  // The move being entered: its column and where its disc lands (none for ply 1).
  uint8_t column = 0;
  Bits landing = 0;
  uint8_t result = 0;  // the value of a node that has just ended, for its parent

enter : {
  ++nodes;
  if ((nodes & (kKeepAliveNodes - 1)) == 0) [[unlikely]] clock_.KeepAlive();
  PlyState* const entered = node + 1;
  assert(entered->Index + 3 < kMaxPly);
  uint8_t entered_beta = entered->EntryBeta[alpha];
  const Bits above = CellAbove(landing);
  const Bits after = playable ^ landing ^ above;  // the playable cells once the move is made

  // A win on top of the opponent's last disc, else in one of the columns still to be
  // scanned at this ply (the lowest first; the last move's column has no other
  // playable cell). The scan's cells are stored back without the columns scanned in
  // vain, but the last move's column stays.
  const Bits on_top = entered->Wins & above;
  const Bits scanned = entered->Wins & after & entered->Threats;
  if ((on_top | scanned) != 0) {
    if (on_top != 0) {
      FoundColumn = column;
    } else {
      const int n = bitboards.CellColumnOf[LowestCell(scanned)];
      entered->Threats &= bitboards.ColumnsFrom[n] | bitboards.ColumnCells[column];
      FoundColumn = static_cast<uint8_t>(n);
    }
    result = entered_beta;
    goto back_up_entered;
  }
  entered->Threats &= bitboards.ColumnCells[column];

  // Horizon rule: an open bound becomes kOpenBound, or kHorizonBound in the last two plies.
  const uint8_t entered_alpha = tables.BoundToChild[beta];
  if (entered_beta == kWinNow) {
    entered_beta = entered->OpenBound;
    if (entered_beta <= entered_alpha) {
      result = entered_beta;
      goto back_up_entered;
    }
  }

  // The node has moves to try: make the move that leads to it.
  own ^= all;  // the other side's discs: they are to move now
  all |= landing;
  playable = after;
  node = entered;
  alpha = entered_alpha;
  beta = entered_beta;
  node->Alpha = alpha;
  node->Beta = beta;

  // The side that just moved is to move again at the next ply: its winning cells
  // there gain those on the lines through its new disc.
  if (landing != 0) node[1].Wins = node[-1].Wins | bitboards.WinningCellsThrough(LowestCell(landing), all ^ own);
  node->Tried = 0;
}

next_move : {
  for (;;) {
    if (node->Tried == 9) {  // every column has been tried
      beta = alpha;
      node->Move = 0;
      goto back_up;
    }
    column = node->Order[node->Tried];
    landing = playable & node->OrderCells[node->Tried++];  // where a disc would land
    if (landing == 0) continue;  // full columns are passed over
    node->Move = column;
    if (node->Keyed) {
      node->Key = static_cast<uint16_t>(((node[-1].Key << 4) | column) & 0xFFF);
      if (node->Remembers) {
        node->Id = tables.TripleIds[node->Key];
        const TranspositionEntry& seen = Transpositions[node->Index][node->Id];
        if (node->Id != 0 && seen.Stamp == node->Stamp && alpha >= seen.Value) {
          continue;  // the same three moves in the other order were not better
        }
      }
      node[3].Stamp += 1;
    }
    break;
  }
  node->Cell = landing;
  node[2].Threats = bitboards.NearCells[column];
  goto enter;
}

back_up : {  // the current node has ended with the result in beta: take its move back
  if (node->Shallow && EndShallowNode(node->Index, beta, analysis)) goto finish;
  result = beta;
  --node;
  alpha = node->Alpha;
  beta = node->Beta;
  {
    const Bits cell = node->Cell;
    all ^= cell;
    own ^= all;
    playable ^= cell | CellAbove(cell);
  }
  goto value_of_move;

back_up_entered:  // the node just entered has ended at once: its move was never made
  if (node[1].Shallow && EndShallowNode(node[1].Index, result, analysis)) {
    ++node;
    goto finish;
  }

value_of_move:  // the current node's move has the value `result` from its child
  const uint8_t val = tables.ValueToParent[result];
  if (node->Remembers && node->Id != 0) Transpositions[node->Index][node->Id] = TranspositionEntry{node->Stamp, val};
  if (val > alpha) {
    if (node->Index == 1) ChosenColumn = node->Move;
    alpha = val;
    node->Alpha = val;
    if (node->Analysed) goto next_move;  // ply 3 is searched without cutoffs while analysing
  }
  if (alpha >= beta) goto back_up;
  goto next_move;
}

finish:
  Nodes = nodes;
}

}  // namespace koldrix

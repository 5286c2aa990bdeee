// The look-ahead search: a depth-first alpha-beta search in negamax form over the
// 0..20 value scale, fail-hard, run as one loop over explicit per-ply state.
//
// The loop has four steps (Enter, Next move, Back up, Finish), written as labels;
// each step ends by naming the step that follows. Ply p's side to move is the
// computer at odd plies and the player at even plies.
//
// The search puts its trial discs into bitboards (engine/bitboard.h), not into the
// board copy, which keeps the position it started from: per ply the discs of the side
// to move, all discs and the winning cells of the side to move, and the playable cells
// (the next free cell of every open column), so the immediate-win tests of a node and
// the choice of its next column are a few mask operations.
#include <algorithm>
#include <array>
#include <cassert>

#include "engine/bitboard.h"
#include "engine/engine.h"
#include "engine/search_build.h"
#include "engine/search_values.h"

namespace koldrix {
namespace {

// The first three moves of a game are the heuristic's, unsearched.
constexpr int kLastUnsearchedMove = 3;

// The index of the lowest cell of a set that is not empty.
inline int LowestCell(Bits cells) { return __builtin_ctzll(cells); }

}  // namespace

Engine::Engine(TickClock& clock) : clock_(clock), proof_(&clock) {
  tables_.Build();
  bitboards_.Build(tables_);
  constexpr uint16_t kSpareSlot = 253;
  for (size_t key = 0; key < MemorySlots.size(); ++key) {
    const uint8_t id = tables_.TripleIds[key];
    MemorySlots[key] = static_cast<uint16_t>(id | (id != 0 ? id : kSpareSlot) << 8);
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
  for (MemoryRow& row : Transpositions) row.fill(0);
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
  if (analysis) {
    report.Replies = ReplyValues[ChosenColumn];
    // The readout shows only what is proved; the prover keeps the clock's keep-alive going.
    report.Shown = proof_.Prove(position, ChosenColumn, report.Replies, ReadoutLimits(settings.level, Nodes));
    report.Unsettled = static_cast<uint8_t>(proof_.Cost().unsettled);
  }
  report.Nodes = Nodes;
  report.Depth = SearchDepth;
  return report;
}

// What stays fixed for the whole search, per ply.
void Engine::PrepareSearch(bool analysis) {
  const int horizon = SearchDepth - 1;
  for (int p = 0; p < kMaxPly; ++p) {
    PlyState& ply = plies_[p];
    ply.Move = 0;
    ply.Stamp = 0;  // set by the node two plies up before this ply looks anything up
    ply.Index = static_cast<uint8_t>(p);
    ply.Shallow = p >= 1 && p <= 3;
    ply.Analysed = p == 3 && analysis;
    ply.FromFirst = p >= 1 ? bitboards_.ColumnsFrom[ply.First] : 0;
    // Ply 3 keeps no memory while analysing: its replies are searched in full. The
    // memory serves from ply 3 to TranspositionDepth.
    const bool remembers = p >= 3 && p <= TranspositionDepth && !ply.Analysed;
    ply.Remembering = remembers;
    // No memory here, not ply 1 or an analysed ply 3, and children without the rules
    // of plies 1 to 3.
    ply.Plain = !remembers && p >= 3 && !ply.Analysed;
    ply.Memory = Transpositions[p].data();
    // Horizon rule: an open bound becomes kOpenBound, or kHorizonBound in the last two plies.
    const uint8_t open_bound = p >= horizon ? kHorizonBound : kOpenBound;
    for (int alpha = 0; alpha <= kWinNow; ++alpha) {
      ply.EntryBeta[alpha] = ply.Analysed ? kWinNow : tables_.BoundToChild[alpha];
      ply.OpenedBeta[alpha] = ply.EntryBeta[alpha] == kWinNow ? open_bound : ply.EntryBeta[alpha];
      // The rule ends a node only where it opened the bound: 255 is above every bound.
      ply.HorizonCut[alpha] = ply.EntryBeta[alpha] == kWinNow ? open_bound : 255;
      // What the parent makes of a node that ends at once by a win, or by the rule.
      ply.WinValue[alpha] = tables_.ValueToParent[ply.EntryBeta[alpha]];
      ply.CutValue[alpha] = tables_.ValueToParent[ply.OpenedBeta[alpha]];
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
// tests: most nodes end there, and for them nothing is made. A node made gets its own
// copy of the discs, so backing up takes nothing back. The current node's bounds, its
// playable cells, those not tried yet and its children's Threats live in locals, which
// the compiler keeps in registers; they go to the plies only while a child's own
// children are searched. Until a move is made `node` is still the node that made it.
// Inlined whole into each build of it below.
__attribute__((always_inline)) inline void Engine::SearchLoop(bool analysis) {
  // Ply 0 is the player's, as every even ply; ply 1 is entered by a move of no disc,
  // which swaps the sides as every move does.
  PlyState* node = &plies_[0];  // the current node: the last whose move is made
  node->Own = node->All = 0;
  Bits playable = 0;  // the current node's playable cells
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) {
      if (board_.At(c, r) != EngineCode::Empty) node->All |= CellBit(c, r);
      if (board_.At(c, r) == EngineCode::Player) node->Own |= CellBit(c, r);
    }
    if (!board_.IsFull(c)) playable |= CellBit(c, board_.Height(c) + 1);
  }
  plies_[1].Wins = bitboards_.WinningCells(node->All ^ node->Own);
  plies_[2].Wins = bitboards_.WinningCells(node->Own);

  const EngineTables& tables = tables_;
  const BitboardTables& bitboards = bitboards_;
  uint64_t nodes = 0;
  uint8_t alpha = node->Alpha;  // the current node's bounds
  uint8_t beta = node->Beta;
  Bits untried = 0;    // the current node's playable cells in the columns not tried yet
  Bits threats = plies_[1].Threats;  // the Threats of the current node's children
  uint8_t column = 0;  // the column of the move being entered (none for ply 1)
  Bits landing = 0;    // where its disc lands
  Bits above = 0;      // the cell above that, none in row 7
  uint8_t result = 0;  // the value of a node that has just ended
  uint8_t value = 0;   // that value turned into the value of the move that led to it

enter : {
  ++nodes;
  if ((nodes & (kKeepAliveNodes - 1)) == 0) [[unlikely]] clock_.KeepAlive();
  PlyState* const entered = node + 1;
  assert(entered->Index + 3 < kMaxPly);
  const Bits after = playable ^ landing ^ above;  // the playable cells once the move is made

  // A win on top of the opponent's last disc, else in one of the columns still to be
  // scanned at this ply (the lowest first; the last move's column has no other
  // playable cell). The scan's cells are stored back without the columns scanned in
  // vain, but the last move's column stays.
  const Bits on_top = entered->Wins & above;
  const Bits scanned = entered->Wins & after & threats;
  if ((on_top | scanned) != 0) {
    if (on_top != 0) {
      FoundColumn = column;
    } else {
      const int n = bitboards.CellColumnOf[LowestCell(scanned)];
      threats &= bitboards.ColumnsFrom[n] | bitboards.ColumnCells[column];
      FoundColumn = static_cast<uint8_t>(n);
    }
    result = entered->EntryBeta[alpha];
    value = entered->WinValue[alpha];
    goto ended_at_once;
  }
  threats &= bitboards.ColumnCells[column];

  // Horizon rule: an open bound on entering becomes kOpenBound, or kHorizonBound in
  // the last two plies, and a node whose lower bound reaches it ends at once.
  const uint8_t entered_alpha = tables.BoundToChild[beta];
  const uint8_t entered_beta = entered->OpenedBeta[alpha];
  if (entered->HorizonCut[alpha] <= entered_alpha) {
    result = entered_beta;
    value = entered->CutValue[alpha];
    goto ended_at_once;
  }

  // The node has moves to try: make the move that leads to it. The other side's
  // discs are to move now.
  node->Alpha = alpha;
  node->Beta = beta;
  node->Playable = playable;
  node->Untried = untried;
  entered->Threats = threats;
  entered->All = node->All | landing;
  entered->Own = node->All ^ node->Own;
  if (landing != 0) {
    // The side that just moved is to move again at the next ply: its winning cells
    // there gain those on the lines through its new disc, and its chances to complete
    // four lie in the columns near it.
    entered[1].Wins = node->Wins | bitboards.WinningCellsThrough(LowestCell(landing), node->Own | landing);
    threats = bitboards.NearCells[column];
  } else {
    threats = entered[1].Threats;
  }
  entered[2].Stamp = nodes << 8;
  node = entered;
  alpha = entered_alpha;
  beta = entered_beta;
  playable = after;
  untried = after;
}

next_move : {
  for (;;) {
    // The columns in the order of trial: from First to 9, then from 1; full ones
    // have no playable cell and are passed over.
    if (untried == 0) {  // every column has been tried
      beta = alpha;
      goto back_up;
    }
    const Bits from_first = untried & node->FromFirst;
    const Bits next = from_first != 0 ? from_first : untried;
    landing = next & (0 - next);  // where a disc lands in the next column
    untried ^= landing;
    const int cell = LowestCell(landing);
    above = bitboards.CellAboveOf[cell];
    column = bitboards.CellColumnOf[cell];
    node->Move = column;
    if (node->Remembering) {
      // The path's last three columns, oldest in the high digit.
      const unsigned key = (node[-2].Move << 8) | (node[-1].Move << 4) | column;
      const uint16_t slots = MemorySlots[key];
      // The same three moves in the other order were not better: the move is passed over.
      if (node->Memory[slots & 0xFF] - node->Stamp <= alpha) continue;
      node->Slot = static_cast<uint8_t>(slots >> 8);
    }
    break;
  }
  goto enter;
}

back_up : {  // the current node has ended with the result in beta
  if (node->Shallow && EndShallowNode(node->Index, beta, analysis)) goto finish;
  value = tables.ValueToParent[beta];
  --node;
  alpha = node->Alpha;
  beta = node->Beta;
  playable = node->Playable;
  untried = node->Untried;
  threats = node[1].Threats;
  goto value_of_move;

ended_at_once:  // the node just entered has ended at once: its move was never made
  if (node->Plain) {  // the common case, to which none of the rules below apply
    if (value > alpha) alpha = value;
    if (alpha >= beta) goto back_up;
    goto next_move;
  }
  if (node[1].Shallow && EndShallowNode(node[1].Index, result, analysis)) {
    ++node;
    goto finish;
  }

value_of_move:  // the current node's move has the `value` its child's result gives
  if (node->Remembering) node->Memory[node->Slot] = node->Stamp | value;
  if (value > alpha) {
    if (node->Index == 1) ChosenColumn = node->Move;
    alpha = value;
    if (node->Analysed) goto next_move;  // ply 3 is searched without cutoffs while analysing
  }
  if (alpha >= beta) goto back_up;
  goto next_move;
}

finish:
  Nodes = nodes;
}

void Engine::RunSearchPortable(bool analysis) { SearchLoop(analysis); }

#if defined(KOLDRIX_FAST_SEARCH_TARGET)
__attribute__((target(KOLDRIX_FAST_SEARCH_TARGET))) void Engine::RunSearchFast(bool analysis) { SearchLoop(analysis); }
#endif

void Engine::RunSearch(bool analysis) {
#if defined(KOLDRIX_FAST_SEARCH_TARGET)
  if (ActiveSearchBuild() == SearchBuild::Fast) {
    RunSearchFast(analysis);
    return;
  }
#endif
  RunSearchPortable(analysis);
}

}  // namespace koldrix

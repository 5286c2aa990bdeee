#pragma once
// The computer's side of the game: the heuristic's rating of the nine columns and the
// look-ahead search. A search takes a position and the settings as values and gives
// a SearchReport; while it holds the thread it tells a ProgressSink of its steps and
// keeps the window system served through the clock's keep-alive. One Engine holds
// the constant tables and the search's working memory for any number of searches.
//
// Column masks are 16-bit with bit n for column n (all columns: 0x3FE). The search's
// values are those of engine/search_values.h.
#include <array>
#include <cstdint>

#include "engine/bitboard.h"
#include "engine/engine_tables.h"
#include "engine/position.h"
#include "engine/progress_sink.h"
#include "engine/search_report.h"
#include "engine/search_settings.h"
#include "platform/tick_clock.h"

namespace koldrix {

// The heuristic's column and its scores, columns 1..9 (0 for a full column).
struct HeuristicChoice {
  uint8_t Column = 0;
  std::array<uint16_t, 10> Scores{};
};

class Engine {
 public:
  // Plies 0..kMaxPly-1. The search enters plies up to its depth (at most 17) and
  // writes state up to three plies beyond the node it is in.
  static constexpr int kMaxPly = 24;

  // The clock gives the heuristic's tie-break and the keep-alive.
  explicit Engine(TickClock& clock);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The computer's move in `position`, which has an open column and no four in a
  // row; the computer is the side to move, whatever the position says. Every search
  // starts afresh: nothing is kept from one to the next. Without a sink the progress
  // is not told.
  SearchReport Search(const Position& position, const SearchSettings& settings, ProgressSink* progress = nullptr);

  // The heuristic alone, as a search starts with it: one progress step per open column.
  HeuristicChoice RateColumns(const Position& position, uint8_t strategy, ProgressSink* progress = nullptr);

 private:
  // The search's state at one ply of the current path. Alpha and Beta are what the
  // node keeps while its moves are searched; the node's result travels to its parent
  // in a register.
  struct PlyState {
    Bits Wins = 0;       // where the side to move here completes four with one disc
    Bits Cell = 0;       // where this ply's move landed
    Bits Threats = 0;    // the cells of the columns tested for an immediate win on entering
    uint32_t Stamp = 0;  // generation of this ply's remembered move values
    uint16_t Key = 0;    // the path's last three columns, oldest in the high digit
    uint8_t Move = 0;    // column played here; 0 while none is
    uint8_t Alpha = 0;   // best value found so far here (lower bound)
    uint8_t Beta = 0;    // cutoff bound
    uint8_t First = 0;   // the column tried first
    uint8_t Tried = 0;   // how many columns of Order have been tried
    uint8_t Id = 0;      // TripleIds of Key, while Remembers
    // Fixed for one search:
    const uint8_t* EntryBeta = nullptr;  // Beta on entering, by the parent's Alpha
    uint8_t Index = 0;                   // the ply's number
    uint8_t OpenBound = 0;               // what an open bound becomes: kOpenBound, or kHorizonBound
    bool Shallow = false;                // plies 1 to 3, which have rules of their own
    bool Analysed = false;               // ply 3 while analysing: an open window and no cutoffs
    bool Keyed = false;                  // Key is kept (the ply is within TranspositionDepth)
    bool Remembers = false;              // move values are remembered and looked up here
    std::array<uint8_t, 9> Order{};      // the columns in the order of trial, from First
    std::array<Bits, 9> OrderCells{};    // the cells of those columns
  };

  // A row of remembered move values per ply, one entry per TripleIds id (padded to a
  // power of two).
  struct TranspositionEntry {
    uint32_t Stamp = 0;
    uint8_t Value = 0;
  };
  using TranspositionRow = std::array<TranspositionEntry, 256>;

  // The steps of one search, counted for its sink.
  class ProgressSteps {
   public:
    explicit ProgressSteps(ProgressSink* sink = nullptr) : sink_(sink) {}
    void Reset() {
      steps_ = 0;
      if (sink_ != nullptr) sink_->ResetProgress();
    }
    void Step() {
      ++steps_;
      if (sink_ != nullptr) sink_->StepProgress(steps_);
    }
    uint8_t Steps() const { return steps_; }

   private:
    ProgressSink* sink_;
    uint8_t steps_ = 0;
  };

  uint8_t PickHeuristicColumn(uint8_t strategy);
  void ClearTranspositions();
  void PrepareSearch(bool analysis);
  void RunSearch(bool analysis);
  bool EndShallowNode(int p, uint8_t result, bool analysis);

  TickClock& clock_;
  EngineTables tables_;
  BitboardTables bitboards_;

  // --- One search's working memory ---
  Position board_;  // the position searched; the heuristic's trial discs come and go
  ProgressSteps progress_;
  std::array<uint16_t, 10> ColumnScore{};  // the heuristic's scores, columns 1..9
  uint8_t SearchDepth = 0;
  uint8_t TranspositionDepth = 0;
  uint8_t ChosenColumn = 0;
  uint8_t FoundColumn = 0;  // the column of the immediate win just detected
  uint64_t Nodes = 0;       // how often the search entered a node
  std::array<PlyState, kMaxPly> plies_{};
  std::array<TranspositionRow, kMaxPly> Transpositions{};
  std::array<std::array<uint8_t, 10>, 10> ReplyValues{};  // [r][c], r and c 1..9
};

}  // namespace koldrix

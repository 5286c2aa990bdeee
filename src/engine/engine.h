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
#include "engine/label_proof.h"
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
  // Rows of remembered move values: one per ply, one entry per TripleIds id (padded to
  // a power of two).
  static constexpr int kMemorySlots = 256;
  using MemoryRow = std::array<uint64_t, kMemorySlots>;

  // The search's state at one ply of the current path. Alpha, Beta, Playable and
  // Untried hold what the node's locals held when it made a move, for when its child
  // has ended; the node's result travels to its parent in a register.
  struct PlyState {
    Bits Wins = 0;      // where the side to move here completes four with one disc
    Bits Own = 0;       // the discs of the side to move here
    Bits All = 0;       // all discs
    Bits Playable = 0;  // the next free cell of every open column
    // The cells of the columns tested for an immediate win on entering a node here,
    // as they stood when this ply's node was made: for its later siblings.
    Bits Threats = 0;
    Bits Untried = 0;   // the playable cells of the columns not tried yet here
    // The remembered values of this ply's moves hold the making of the node two plies
    // up as (node count << 8) | value, so a value counts only while the moves before
    // the last three are the same.
    uint64_t Stamp = 0;
    uint8_t Move = 0;                // column played here
    uint8_t Alpha = 0;               // best value found so far here (lower bound)
    uint8_t Beta = 0;                // cutoff bound
    uint8_t Slot = 0;                // where in Memory the value of the move being searched goes
    // Fixed for one search:
    uint8_t Index = 0;       // the ply's number
    uint8_t First = 0;       // the column tried first
    bool Shallow = false;    // plies 1 to 3, which have rules of their own
    bool Analysed = false;   // ply 3 while analysing: an open window and no cutoffs
    bool Remembering = false;  // move values are remembered and looked up here
    bool Plain = false;        // a child that ends at once needs none of the special rules
    Bits FromFirst = 0;      // the cells of the columns First..9, tried before those left of First
    uint64_t* Memory = nullptr;  // this ply's row of remembered values
    // By the parent's Alpha: Beta on entering, what it is after the horizon rule, the
    // lower bound from which that rule ends the node at once, and the value for the
    // parent of a node that ends at once with a win or by that rule.
    std::array<uint8_t, 21> EntryBeta{};
    std::array<uint8_t, 21> OpenedBeta{};
    std::array<uint8_t, 21> HorizonCut{};
    std::array<uint8_t, 21> WinValue{};
    std::array<uint8_t, 21> CutValue{};
  };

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
  void PrepareSearch(bool analysis);
  // The loop of a search, in the build that this process runs (engine/search_build.h).
  void RunSearch(bool analysis);
  void RunSearchPortable(bool analysis);
  void RunSearchFast(bool analysis);
  void SearchLoop(bool analysis);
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
  std::array<MemoryRow, kMaxPly> Transpositions{};
  // By a path's last three columns: the slot of their TripleIds id in a row (0, never
  // written, for three columns with a repeat) in the low byte, and in the high byte
  // the slot their value is written to (a spare one for a repeat).
  std::array<uint16_t, 0x1000> MemorySlots{};
  std::array<std::array<uint8_t, 10>, 10> ReplyValues{};  // [r][c], r and c 1..9

  LabelProof proof_;  // the readout's proof, after the search; its table is made once
};

}  // namespace koldrix

#pragma once
// The computer's side of the game: its copy of the board and constant tables, the
// four-in-a-row test, the heuristic, the look-ahead search, the progress bar and
// the analysis readout. One Engine lives for the whole run.
//
// Column masks are 16-bit with bit n for column n (all columns: 0x3FE).
// SearchValue 0..20 for the side to move: 21-k wins with its k-th own move,
// 10 no result, k loses at the opponent's k-th move.
#include <array>
#include <cstdint>

#include "engine/bitboard.h"
#include "engine/engine_ports.h"
#include "engine/engine_tables.h"
#include "engine/label_proof.h"
#include "engine/position.h"
#include "engine/search_report.h"
#include "platform/line_canvas.h"
#include "platform/tick_clock.h"

namespace koldrix {

enum class ProgressMode : uint8_t { Reset = 0, Step = 1, Redraw = 2 };

class Engine {
 public:
  // Plies 0..kMaxPly-1. The search enters plies up to SearchDepth (at most 17) and
  // writes state up to three plies beyond the node it is in.
  static constexpr int kMaxPly = 24;
  static constexpr int kAnalysisRecords = 32;

  Engine(const GameRecordView& game, TickClock& clock);

  // Where the progress bar is drawn and the analysis texts go; either may be null
  // (a tool without a window), in which case that output is skipped.
  void AttachDisplay(LineCanvas* progressbar, AnalysisLabelSink* labels);

  // Board copy and tables.
  void BuildEngineTables();
  void CopyBoardToEngine();
  LineDirection FourInRowAt(EngineCode code, uint8_t column, uint8_t row) const;
  const Position& EngineBoard() const { return board_; }

  // Heuristic: rates the nine columns for the computer by the current Strategy.
  uint8_t PickHeuristicColumn();

  // Look-ahead search. Every call searches afresh and runs to the end, so
  // `entering` only keeps the game's form of the call.
  void SetSearchDepth();
  uint8_t SearchMove(uint8_t entering);

  // For tools and tests: the depth from the level, a search, and what it found.
  const SearchReport& Analyse();
  // What the last search found.
  const SearchReport& Report() const { return report_; }

  // Progress bar and analysis readout. RecordAnalysis keeps what the readout may show:
  // the search's values of the player's replies, each W and V proved first.
  uint8_t SearchProgress(ProgressMode mode);
  void RecordAnalysis();
  void ShowAnalysis();

  // The record number of the current computer move (0: none).
  int AnalysisRecordNumber() const;

  // --- Kept between calls; the game and its window read them. ---
  uint8_t SearchDepth = 0;
  uint8_t ProgressPosition = 0;
  std::array<std::array<uint8_t, 10>, kAnalysisRecords + 1> AnalysisRecords{};  // [n][c], n 1..32, c 1..9, as shown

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
    uint8_t OpenBound = 0;               // what an open bound becomes: 19, or 10 near the horizon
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

  bool AnalysisOn() const { return game_.AnalysisDown(); }
  void ClearTranspositions();
  void PrepareSearch(bool analysis);
  void RunSearch(bool analysis);
  bool EndShallowNode(int p, uint8_t result, bool analysis);
  void FillReport(uint8_t column);
  void DrawProgressFrame();

  const GameRecordView& game_;
  TickClock& clock_;
  LineCanvas* progressbar_ = nullptr;
  AnalysisLabelSink* labels_ = nullptr;

  EngineTables tables_;
  BitboardTables bitboards_;
  Position board_;

  std::array<uint16_t, 10> ColumnScore{};  // the last heuristic scores, columns 1..9
  uint8_t TranspositionDepth = 0;
  uint8_t ChosenColumn = 0;
  uint8_t FoundColumn = 0;  // the column of the immediate win just detected
  uint64_t Nodes = 0;       // how often the last search entered a node
  std::array<PlyState, kMaxPly> plies_{};
  std::array<TranspositionRow, kMaxPly> Transpositions{};
  std::array<std::array<uint8_t, 10>, 10> ReplyValues{};  // [r][c], r and c 1..9
  std::array<uint8_t, 10> SearchedRecord{};  // the current move's record as the search found it, before the proof
  LabelProof proof_;

  SearchReport report_;
};

}  // namespace koldrix

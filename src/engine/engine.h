#pragma once
// The computer's side of the game: its bordered copy of the board and constant
// tables, the four-in-a-row test, the heuristic, the look-ahead search, the
// progress bar and the analysis readout. One Engine lives for the whole run.
//
// EngineBoard: 11 columns (0..10) of 9 rows (0..8); cell (c, r) is element c*9 + r.
// Columns 0 and 10 and rows 0 and 8 are a border that always holds 0, so a scan
// along a line stops by itself at the edge:
//
//     row 8  . . . . . . . . . . .     element = column * 9 + row
//     row 7  . x x x x x x x x x .     one step right  = +9
//      ...   . x x x x x x x x x .     one step up     = +1
//     row 1  . x x x x x x x x x .     up right = +10, up left = -8
//     row 0  . . . . . . . . . . .
//          col 0 1 2 3 4 5 6 7 8 9 10
//
// Column masks are 16-bit with bit n for column n (all columns: 0x3FE).
#include <array>
#include <cstdint>

#include "engine/bitboard.h"
#include "engine/engine_ports.h"
#include "engine/engine_tables.h"
#include "platform/line_canvas.h"
#include "platform/tick_clock.h"

namespace koldrix {

// EngineCode of a cell: 0 empty, 1 computer, 2 player.
// LineDirection: 0 none, 1 horizontal, 2 rising, 3 vertical, 4 falling.
// SearchValue 0..20 for the side to move: 21-k wins with its k-th own move,
// 10 no result, k loses at the opponent's k-th move.

class Engine {
 public:
  static constexpr int kPlies = 24;        // per-ply state, plies 0..23
  static constexpr int kThreatPlies = 21;  // plies 0..20
  static constexpr int kTripleCount = 253;  // TripleIds ids 0..252
  static constexpr int kAnalysisRecords = 32;

  struct TranspositionEntry {
    uint32_t Stamp = 0;
    uint8_t Value = 0;
  };

  Engine(const GameRecordView& game, TickClock& clock);

  // Where the progress bar is drawn and the analysis texts go; either may be null
  // (a tool without a window), in which case that output is skipped.
  void AttachDisplay(LineCanvas* progressbar, AnalysisLabelSink* labels);

  // Board copy and tables.
  void BuildEngineTables();
  void CopyBoardToEngine();
  uint8_t FourInRowAt(uint8_t code, uint8_t column, uint8_t row) const;

  // Heuristic: rates the nine columns for the computer by the current Strategy.
  uint8_t PickHeuristicColumn();

  // Look-ahead search.
  void SetSearchDepth();
  void ClearTranspositions();
  uint8_t SearchMove(uint8_t entering);

  // Progress bar (mode 0 reset, 1 step, 2 redraw) and analysis readout.
  uint8_t SearchProgress(uint8_t mode);
  void RecordAnalysis();
  void ShowAnalysis();

  // The record number of the current computer move (0: none).
  int AnalysisRecordNumber() const;

  // --- State, under the names the rest of the program and the tests use. ---
  EngineTables Tables;
  BitboardTables Bitboards;

  std::array<uint8_t, 99> EngineBoard{};
  std::array<uint8_t, 11> EngineHeights{};

  std::array<uint16_t, 10> ColumnScore{};  // last heuristic scores, columns 1..9

  uint8_t SearchDepth = 0;
  uint8_t TranspositionDepth = 0;
  uint8_t Ply = 0;
  std::array<uint8_t, kPlies> PlyMove{};
  std::array<uint8_t, kPlies> PlyAlpha{};
  std::array<uint8_t, kPlies> PlyBeta{};
  std::array<uint8_t, kPlies> PlyFirst{};
  std::array<uint16_t, kThreatPlies> PlyThreats{};
  std::array<uint16_t, kThreatPlies> PlyKey{};
  std::array<uint32_t, kThreatPlies> PlyStamp{};
  std::array<std::array<TranspositionEntry, kTripleCount>, kThreatPlies> Transpositions{};
  // Winning cells of the side to move at ply p. They are brought up to date lazily:
  // PlyWinsPending[p] names (cell index + 1) the side's disc of ply p - 2 whose
  // lines are not yet added, 0 when PlyWins[p] is current.
  std::array<Bits, kPlies + 2> PlyWins{};
  std::array<Bits, kPlies> PlyCell{};  // the cell of the move of ply p
  std::array<uint8_t, kPlies + 2> PlyWinsPending{};
  uint8_t ChosenColumn = 0;
  uint8_t FoundColumn = 0;  // the column of the immediate win just detected
  std::array<std::array<uint8_t, 10>, 10> ReplyValues{};  // [r][c], r and c 1..9

  uint8_t ProgressPosition = 0;
  std::array<std::array<uint8_t, 10>, kAnalysisRecords + 1> AnalysisRecords{};  // [n][c], n 1..32

  uint64_t Nodes = 0;       // how often the last search entered a node

 private:
  uint8_t& Cell(int column, int row) { return EngineBoard[column * 9 + row]; }
  bool AnalysisOn() const { return game_.AnalysisDown(); }
  void DrawProgressFrame();

  const GameRecordView& game_;
  TickClock& clock_;
  LineCanvas* progressbar_ = nullptr;
  AnalysisLabelSink* labels_ = nullptr;
};

}  // namespace koldrix

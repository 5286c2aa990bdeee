// The look-ahead search: a depth-first alpha-beta search in negamax form over the
// 0..20 value scale, fail-hard, run as one loop over explicit per-ply state.
//
// The loop has four steps (Enter, Next move, Back up, Finish); each names the step
// that follows. Ply p's side to move is the computer (1) at odd plies and the player
// (2) at even plies. PlyBeta[p] holds the node's result when it ends.
#include "engine/engine.h"

namespace koldrix {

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
  enum class Step { Enter, NextMove, BackUp, Finish };
  Step step = Step::Enter;

  if (entering != 0) {
    Nodes = 0;
    DeepestPly = 0;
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
      step = Step::Finish;
    }
  }

  for (;;) {
    switch (step) {
      case Step::Enter: {
        ++Nodes;
        const int p = ++Ply;
        if (p > DeepestPly) DeepestPly = static_cast<uint8_t>(p);
        PlyMove[p] = 0;
        PlyBeta[p] = (p == 3 && analysis) ? 20 : Tables.BoundToChild[PlyAlpha[p - 1]];
        const uint8_t side = static_cast<uint8_t>(2 - (p % 2));
        step = Step::NextMove;

        // A win on top of the opponent's last disc.
        const uint8_t last = p > 1 ? PlyMove[p - 1] : 0;
        if (p > 1 && EngineHeights[last] < 7 && FourInRowAt(side, last, static_cast<uint8_t>(EngineHeights[last] + 1)) != 0) {
          FoundColumn = last;
          step = Step::BackUp;
          break;
        }

        // The columns still to be scanned for an immediate win at this ply.
        if (PlyThreats[p] != 0) {
          uint16_t mask = PlyThreats[p];
          for (uint8_t n = 1; n <= 9; ++n) {
            if ((mask & (1u << n)) == 0 || n == last) continue;
            if (EngineHeights[n] < 7 && FourInRowAt(side, n, static_cast<uint8_t>(EngineHeights[n] + 1)) != 0) {
              PlyThreats[p] = mask;
              FoundColumn = n;
              step = Step::BackUp;
              break;
            }
            mask = static_cast<uint16_t>(mask & ~(1u << n));
          }
          if (step == Step::BackUp) break;
          PlyThreats[p] = mask;
        }

        PlyAlpha[p] = Tables.BoundToChild[PlyBeta[p - 1]];

        // Horizon rule: an open bound becomes 19, or 10 in the last two plies.
        if (PlyBeta[p] == 20) {
          PlyBeta[p] = p >= SearchDepth - 1 ? 10 : 19;
          if (PlyBeta[p] <= PlyAlpha[p]) step = Step::BackUp;
        }
        break;
      }

      case Step::NextMove: {
        const int p = Ply;
        uint8_t c = PlyMove[p];
        bool exhausted = false;
        for (;;) {
          // Next column after c, wrapping; full columns are passed over.
          for (;;) {
            if (c == 0) {
              c = PlyFirst[p];
            } else {
              c = static_cast<uint8_t>(c % 9 + 1);
              if (c == PlyFirst[p]) {
                exhausted = true;
                break;
              }
            }
            if (EngineHeights[c] < 7) break;
          }
          if (exhausted) break;
          PlyMove[p] = c;
          if (p <= TranspositionDepth) {
            PlyKey[p] = static_cast<uint16_t>(((PlyKey[p - 1] << 4) | c) & 0xFFF);
            if (p > 3 || (p == 3 && !analysis)) {
              const uint8_t id = Tables.TripleIds[PlyKey[p]];
              if (id != 0 && Transpositions[p][id].Stamp == PlyStamp[p] && PlyAlpha[p] >= Transpositions[p][id].Value) {
                continue;  // the same three moves in the other order were not better
              }
            }
            PlyStamp[p + 3] += 1;
          }
          break;
        }
        if (exhausted) {
          PlyBeta[p] = PlyAlpha[p];
          PlyMove[p] = 0;
          step = Step::BackUp;
          break;
        }
        EngineHeights[c] += 1;
        Cell(c, EngineHeights[c]) = static_cast<uint8_t>(2 - (p % 2));
        PlyThreats[p + 2] = Tables.NearColumns[c];
        step = Step::Enter;
        break;
      }

      case Step::BackUp: {
        const int p = Ply;
        if (p == 1) {
          step = Step::Finish;
          break;
        }
        if (p == 2 && PlyBeta[2] == 20) {
          // The player can complete four at once.
          ReplyValues[PlyMove[1]][FoundColumn] = 200;
          if (FoundColumn != PlyMove[1]) {
            ChosenColumn = FoundColumn;  // forced block
            if (!analysis) {
              step = Step::Finish;
              break;
            }
          }
        }
        if (p == 3) {
          SearchProgress(1);
          if (analysis) ReplyValues[PlyMove[1]][PlyMove[2]] = PlyBeta[3];
        }

        const int q = --Ply;
        const uint8_t c = PlyMove[q];
        Cell(c, EngineHeights[c]) = 0;
        EngineHeights[c] -= 1;

        const uint8_t val = Tables.ValueToParent[PlyBeta[q + 1]];
        if (!(q == 3 && analysis) && q >= 3 && q <= TranspositionDepth) {
          const uint8_t id = Tables.TripleIds[PlyKey[q]];
          if (id != 0) Transpositions[q][id] = TranspositionEntry{PlyStamp[q], val};
        }
        if (val > PlyAlpha[q]) {
          if (q == 1) ChosenColumn = PlyMove[1];
          PlyAlpha[q] = val;
          if (q == 3 && analysis) {
            step = Step::NextMove;  // ply 3 is searched without cutoffs while analysing
            break;
          }
        }
        step = PlyAlpha[q] >= PlyBeta[q] ? Step::BackUp : Step::NextMove;
        break;
      }

      case Step::Finish: {
        if (PlyBeta[1] == 20) ChosenColumn = FoundColumn;  // the computer wins at once
        const uint8_t result = ChosenColumn;
        while (SearchProgress(1) < 100) {
        }
        RecordAnalysis();
        ShowAnalysis();
        return result;
      }
    }
  }
}

}  // namespace koldrix

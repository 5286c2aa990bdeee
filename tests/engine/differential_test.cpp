// The engine against an independent second implementation of the same rules, over
// random positions, levels, strategies, analysis modes and tick counts: the same
// column, scores, replies, label texts of the search's values, node count and depth.
// (The labels the game shows are those values proved; the proof has tests of its own.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "analyse_cli.h"
#include "engine/position.h"
#include "random_play.h"
#include "reference_engine.h"

namespace koldrix {
namespace {

std::string ReferenceOutput(const reference::Result& r) {
  std::ostringstream out;
  out << "column " << r.column << "\nheuristic";
  for (int v : r.heuristic) out << ' ' << v;
  out << "\nreplies";
  for (int v : r.replies) out << ' ' << v;
  out << "\nsearch-labels ";
  for (size_t c = 0; c < r.labels.size(); ++c) out << (c ? "|" : "") << r.labels[c];
  out << "\nnodes " << r.nodes << "\ndepth " << r.depth << '\n';
  return out.str();
}

std::string Analyse(const std::string& moves, int level, int strategy, bool analysis, uint32_t ticks) {
  std::vector<std::string> args{"--level", std::to_string(level), "--strategy", std::to_string(strategy), "--ticks",
                                std::to_string(ticks)};
  if (analysis) args.push_back("--analysis");
  args.push_back("--search-labels");
  args.push_back(moves);
  std::ostringstream out, err;
  EXPECT_EQ(RunAnalyse(args, out, err), 0) << err.str();
  // Without the proved labels, which the second implementation does not make.
  std::string text = out.str();
  const size_t labels = text.find("\nlabels ");
  if (labels != std::string::npos) text.erase(labels + 1, text.find('\n', labels + 1) - labels);
  return text;
}

// The memory of move values starts at depth 6 and leaves out ply 3 while analysing; a
// threshold or a ply off by one changes the nodes searched. Levels give odd depths:
// the search reaches depth 6 only with six empty cells left (the last position, at
// level 3: 78 nodes).
TEST(Differential, MemoryOfMoveValuesAroundItsFirstDepth) {
  for (const char* moves :
       {"1234", "4455", "123456789", "34435665", "243638168882492931697528646327775848937947741612933115555"}) {
    for (int level : {2, 3, 4}) {
      for (bool analysis : {false, true}) {
        EXPECT_EQ(Analyse(moves, level, 3, analysis, 0), ReferenceOutput(reference::Analyse(moves, level, 3, analysis, 0)))
            << moves << " level " << level << (analysis ? " analysis" : "");
      }
    }
  }
}

TEST(Differential, EngineMatchesTheSecondImplementation) {
  const uint32_t seed = static_cast<uint32_t>(test::EnvOr("KOLDRIX_DIFF_SEED", 2026));
  const int positions = test::EnvOr("KOLDRIX_DIFF_POSITIONS", 3000);
  std::mt19937 rng(seed);
  for (int i = 0; i < positions; ++i) {
    // Deep levels only on fuller boards, so the run stays short.
    const int length = static_cast<int>(rng() % 62);
    const int level = static_cast<int>(length >= 36 ? rng() % 8 + 1 : rng() % 5 + 1);
    const int strategy = static_cast<int>(rng() % 8);
    const bool analysis = rng() % 2 == 0;
    const uint32_t ticks = static_cast<uint32_t>(rng());
    const std::string moves = test::RandomMoves(rng, length);

    const std::string expected = ReferenceOutput(reference::Analyse(moves, level, strategy, analysis, ticks));
    ASSERT_EQ(Analyse(moves, level, strategy, analysis, ticks), expected) << "seed " << seed << " position " << i << ": koldrix-analyse --level " << level
                                   << " --strategy " << strategy << " --ticks " << ticks << (analysis ? " --analysis " : " ")
                                   << moves;
  }
}

}  // namespace
}  // namespace koldrix

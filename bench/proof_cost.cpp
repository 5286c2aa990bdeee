// What proving the readout's labels costs beside the search, per level: random quiet
// middle-game positions are searched with the analysis on, then the labels of the
// chosen move are proved once more, four ways: the claims alone; also searching
// refuted claims and " ==" as far as the look-ahead, and as far as ten moves (both
// without a budget); and as the readout does it, within its budget. Prints per level
// the search's time (which includes the readout's own proof) and, per way, the
// median, p99 and worst proof time, the worst proof's nodes and its share of the
// total search time.
//
//   proof-cost [POSITIONS_PER_LEVEL] [FIRST_LEVEL] [LAST_LEVEL] [SEED]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <ctime>
#include <vector>

#include "engine/engine.h"
#include "engine/label_proof.h"

namespace {

using koldrix::EngineCode;
// The thread's own CPU time: on a shared machine, time spent waiting for a core is
// left out.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
};

double MillisecondsSince(double start) { return Clock::now() - start; }

// Random play of about `discs` moves (a move that would end the game or overfill a
// column is left out) that leaves neither side able to complete four at once.
std::string QuietMoves(std::mt19937& rng, int discs) {
  for (;;) {
    std::string moves;
    koldrix::Position position;
    for (int i = 0; i < discs; ++i) {
      moves += static_cast<char>('1' + rng() % 9);
      if (!koldrix::Position::FromMoves(moves, position).empty()) moves.pop_back();
    }
    if (moves.empty() || !koldrix::Position::FromMoves(moves, position).empty()) continue;
    bool quiet = true;
    for (int c = 1; c <= 9; ++c) {
      for (EngineCode code : {EngineCode::Computer, EngineCode::Player}) {
        quiet = quiet && (position.IsFull(c) ||
                          position.FourInRowAt(code, c, position.Height(c) + 1) == koldrix::LineDirection::None);
      }
    }
    if (quiet) return moves;
  }
}

struct Way {
  const char* name;
  int reach;  // 0: the claims alone; -1: as far as the look-ahead
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size()));
  return values[std::min(rank, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  const int per_level = argc > 1 ? std::atoi(argv[1]) : 100;
  const int first = argc > 2 ? std::atoi(argv[2]) : 4;
  const int last = argc > 3 ? std::atoi(argv[3]) : 8;
  std::mt19937 rng(argc > 4 ? static_cast<uint32_t>(std::atoi(argv[4])) : 21u);
  const Way ways[] = {{"claims", 0}, {"look-ahead", -1}, {"ten", 10}, {"budgeted", -2}};
  constexpr int kWays = 4;

  for (int level = first; level <= last; ++level) {
    const koldrix::SearchSettings settings{static_cast<uint8_t>(level), 0, true};
    koldrix::FixedTickClock clock(0);
    auto engine = std::make_unique<koldrix::Engine>(clock);
    koldrix::LabelProof proof;
    double search_total = 0;
    std::vector<std::vector<double>> times(kWays);
    std::vector<uint64_t> worst_nodes(kWays);
    std::vector<double> totals(kWays), worst(kWays);
    std::vector<int> changed(kWays), unsettled(kWays);
    int labels = 0, equal = 0;
    std::vector<uint64_t> node_totals(kWays);
    uint64_t search_nodes = 0;
    for (int i = 0; i < per_level; ++i) {
      const std::string moves = QuietMoves(rng, 10 + static_cast<int>(rng() % 25));
      koldrix::Position position;
      koldrix::Position::FromMoves(moves, position);
      const auto start = Clock::now();
      const koldrix::SearchReport report = engine->Search(position, settings);
      search_total += MillisecondsSince(start);
      search_nodes += report.Nodes;
      for (int c = 1; c <= 9; ++c) labels += report.Replies[static_cast<size_t>(c)] != 0, equal += report.Replies[static_cast<size_t>(c)] == 10;
      for (int w = 0; w < kWays; ++w) {
        const int reach = ways[w].reach < 0 ? level : ways[w].reach;
        const koldrix::LabelProofLimits limits =
            ways[w].reach == -2 ? koldrix::ReadoutLimits(level, report.Nodes) : koldrix::LabelProofLimits{reach, UINT64_MAX};
        const auto proof_start = Clock::now();
        const auto shown = proof.Prove(position, report.Column, report.Replies, limits);
        unsettled[static_cast<size_t>(w)] += proof.Cost().unsettled;
        const double ms = MillisecondsSince(proof_start);
        times[static_cast<size_t>(w)].push_back(ms);
        totals[static_cast<size_t>(w)] += ms;
        const uint64_t nodes = proof.Cost().claims + proof.Cost().further;
        node_totals[static_cast<size_t>(w)] += nodes;
        if (ms > worst[static_cast<size_t>(w)]) {
          worst[static_cast<size_t>(w)] = ms;
          worst_nodes[static_cast<size_t>(w)] = nodes;
        }
        for (int c = 1; c <= 9; ++c) changed[static_cast<size_t>(w)] += shown[static_cast<size_t>(c)] != report.Replies[static_cast<size_t>(c)];
      }
    }
    std::printf("level %d: %d positions, %d labels (%d \" ==\"), search %.1f ms in all (%.1f per move), %llu nodes\n", level,
                per_level, labels, equal, search_total, search_total / per_level, static_cast<unsigned long long>(search_nodes));
    for (int w = 0; w < kWays; ++w) {
      const auto& t = times[static_cast<size_t>(w)];
      std::printf("  %-10s median %8.3f ms  p99 %8.3f ms  worst %8.3f ms (%llu nodes)  total %6.2f%% of search  labels changed %d, unsettled %d, nodes %llu\n",
                  ways[w].name, Percentile(t, 50), Percentile(t, 99), worst[static_cast<size_t>(w)],
                  static_cast<unsigned long long>(worst_nodes[static_cast<size_t>(w)]),
                  100.0 * totals[static_cast<size_t>(w)] / search_total, changed[static_cast<size_t>(w)],
                  unsettled[static_cast<size_t>(w)], static_cast<unsigned long long>(node_totals[static_cast<size_t>(w)]));
    }
    std::fflush(stdout);
  }
  return 0;
}

/*
 * Runs the engine over a built-in list of positions and prints each one's node count and time.
 * Totals and percentiles follow, and, when analysis was on, the cost of the label proofs. RunBench
 * searches every position with one engine and a clock at zero, timing wall-clock and processor
 * time apart. PrintBench only reads the lines that RunBench returns.
 */
#include "bench_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <ostream>
#include <sstream>

#include "engine/engine.h"
#include "engine/label_proof.h"
#include "engine/search_build.h"

namespace koldrix {

extern const char* const kBenchPositionsText;  // generated from bench/positions.txt

// Parsed on first use only: blank lines and lines starting with '#' are skipped, and each
// remaining line is one move list.
const std::vector<std::string>& BenchPositions() {
  static const std::vector<std::string> positions = [] {
    std::vector<std::string> list;
    std::istringstream in(kBenchPositionsText);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line[0] != '#') list.push_back(line);
    }
    return list;
  }();
  return positions;
}

namespace {

// The processor time of this (single-threaded) program: a share measured in it does not
// depend on how busy the machine is.
double CpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

std::vector<BenchLine> RunBench(int level, bool analysis) {
  std::vector<BenchLine> lines;
  const SearchSettings settings{static_cast<uint8_t>(level), 0, analysis};
  FixedTickClock clock(0);
  auto engine = std::make_unique<Engine>(clock);
  LabelProof proof;
  for (const std::string& moves : BenchPositions()) {
    Position position;
    Position::FromMoves(moves, position);
    const auto start = std::chrono::steady_clock::now();
    // Wall time feeds the printed per-position times, the rate and the percentiles; processor time
    // feeds only the proof share.
    const double cpu_start = CpuMilliseconds();
    const SearchReport report = engine->Search(position, settings);
    const double cpu = CpuMilliseconds() - cpu_start;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    lines.push_back({moves, report.Nodes, elapsed.count(), cpu});
    if (analysis) {
      // The proof inside the search once more, alone: the same questions, the same nodes.
      const double proof_start = CpuMilliseconds();
      // Runs with the same level and the search's own node count as limits, so its processor time
      // can be set against the whole search's.
      proof.Prove(position, report.Column, report.Replies, ReadoutLimits(level, report.Nodes));
      lines.back().proof_cpu_milliseconds = CpuMilliseconds() - proof_start;
    }
  }
  return lines;
}

void PrintBench(const std::vector<BenchLine>& lines, std::ostream& out) {
  uint64_t nodes = 0;
  double total_ms = 0;
  std::vector<double> times;
  for (const BenchLine& line : lines) {
    out << line.moves << ' ' << line.nodes << ' ' << std::fixed;
    out.precision(1);
    out << line.milliseconds << '\n';
    nodes += line.nodes;
    total_ms += line.milliseconds;
    times.push_back(line.milliseconds);
  }
  std::sort(times.begin(), times.end());
  // Nearest rank: the smallest time that at least p percent of the positions do not exceed.
  auto percentile = [&](double p) {
    if (times.empty()) return 0.0;
    // With 10 times, p = 90 gives rank ceil(9.0) = 9, the ninth smallest, and p = 99 gives rank
    // 10, the largest. The clamp keeps a rank of 0 from indexing before the start.
    const size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(times.size())));
    return times[std::clamp<size_t>(rank, 1, times.size()) - 1];
  };
  out.precision(1);
  out << "nodes searched: " << nodes << '\n';
  out.precision(0);
  // Nodes per wall-clock second over all positions, or 0 when no time was measured.
  out << "nodes per second: " << (total_ms > 0 ? static_cast<double>(nodes) * 1000.0 / total_ms : 0.0) << '\n';
  out.precision(1);
  out << "median: " << percentile(50) << " ms\n";
  out << "p90: " << percentile(90) << " ms\n";
  out << "p99: " << percentile(99) << " ms\n";
  out << "max: " << (times.empty() ? 0.0 : times.back()) << " ms\n";
  out << "search build: " << SearchBuildName(ActiveSearchBuild()) << '\n';
  double proof_ms = 0, worst_proof_ms = 0, cpu_ms = 0;
  for (const BenchLine& line : lines) {
    // Negative proof times add nothing to the sum, but every line's processor time counts toward
    // the share.
    proof_ms += std::max(line.proof_cpu_milliseconds, 0.0);
    worst_proof_ms = std::max(worst_proof_ms, line.proof_cpu_milliseconds);
    cpu_ms += line.cpu_milliseconds;
  }
  // The proof line appears only when the first line's proof time is not negative.
  if (!lines.empty() && lines.front().proof_cpu_milliseconds >= 0) {
    out.precision(2);
    out << "label proofs: " << proof_ms << " ms, " << (cpu_ms > 0 ? 100.0 * proof_ms / cpu_ms : 0.0)
        << " % of the processor time; worst " << worst_proof_ms << " ms\n";
  }
}

}  // namespace koldrix

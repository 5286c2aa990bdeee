#pragma once
// The engine's bench: a fixed set of positions searched one after the other. Its total
// node count at a level is the engine's signature: any change of the search's
// behaviour changes it.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace koldrix {

struct BenchLine {
  std::string moves;
  uint64_t nodes = 0;
  double milliseconds = 0;             // the search, with the proof of its labels
  double cpu_milliseconds = 0;         // the same in processor time
  double proof_cpu_milliseconds = -1;  // that proof alone, done once more, in processor time; -1 without analysis
};

// The positions of bench/positions.txt, built into the program.
const std::vector<std::string>& BenchPositions();

// Searches every bench position (strategy 0, tick count 0) at `level`.
std::vector<BenchLine> RunBench(int level, bool analysis);

// Prints a line per position and the totals: nodes, nodes per second, median, p90, p99
// and maximum time; with the analysis, what the label proofs took of the processor time.
void PrintBench(const std::vector<BenchLine>& lines, std::ostream& out);

}  // namespace koldrix

// The engine's node signature: the bench set at level 8, analysis off and on, must
// cost exactly the recorded number of nodes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "bench_run.h"

namespace koldrix {
namespace {

std::map<std::string, uint64_t> RecordedSignature() {
  std::map<std::string, uint64_t> values;
  std::ifstream in(KOLDRIX_SIGNATURE_FILE);
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(':');
    if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    values[line.substr(0, colon)] = std::stoull(line.substr(colon + 1));
  }
  return values;
}

uint64_t TotalNodes(int level, bool analysis) {
  uint64_t nodes = 0;
  for (const BenchLine& line : RunBench(level, analysis)) nodes += line.nodes;
  return nodes;
}

TEST(Signature, BenchSetCostsTheRecordedNodes) {
  const auto recorded = RecordedSignature();
  ASSERT_EQ(recorded.size(), 2u) << "cannot read " << KOLDRIX_SIGNATURE_FILE;
  ASSERT_GE(BenchPositions().size(), 60u);
  EXPECT_EQ(TotalNodes(8, false), recorded.at("level 8 analysis off"));
  EXPECT_EQ(TotalNodes(8, true), recorded.at("level 8 analysis on"));
}

}  // namespace
}  // namespace koldrix

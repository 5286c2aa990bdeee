// The engine's node signature: the bench set at level 8, analysis off and on, must
// cost exactly the recorded number of nodes, in the build of the search loop that
// this machine picks and, run again with KOLDRIX_PORTABLE_SEARCH=1, in the build for
// any processor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "bench_run.h"
#include "engine/search_build.h"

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
  const char* portable = std::getenv("KOLDRIX_PORTABLE_SEARCH");
  if (portable != nullptr && std::strcmp(portable, "1") == 0) {
    ASSERT_EQ(ActiveSearchBuild(), SearchBuild::Portable) << "the switch must reach the engine";
  }
  std::cout << "search build: " << SearchBuildName(ActiveSearchBuild()) << '\n';
  const auto recorded = RecordedSignature();
  ASSERT_EQ(recorded.size(), 2u) << "cannot read " << KOLDRIX_SIGNATURE_FILE;
  ASSERT_GE(BenchPositions().size(), 60u);
  EXPECT_EQ(TotalNodes(8, false), recorded.at("level 8 analysis off"));
  EXPECT_EQ(TotalNodes(8, true), recorded.at("level 8 analysis on"));
}

}  // namespace
}  // namespace koldrix

// Real processes saving into one hall of fame through the real code: two games at
// once, and a game killed at random moments mid-save. KOLDRIX_HOF_KILLS raises the
// number of kills (tools/hof-kill-stress.sh).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "halloffame/check.h"
#include "halloffame/placing.h"
#include "fakes.h"
#include "process_winners.h"
#include "programs.h"
#include "samples.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultKills = 50;

pid_t StartHelper(const std::vector<std::string>& arguments, int stdoutFd = -1) {
  std::vector<std::string> argv{KOLDRIX_HOF_SAVE_HELPER};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return StartProgram(argv, stdoutFd);
}

// The file as a table, or nothing when it is not a whole valid hall of fame.
std::optional<HofTable> WholeTable(const fs::path& path) {
  const std::vector<uint8_t> bytes = ReadBytes(path);
  if (bytes.size() != kHofFileSize) return std::nullopt;
  HofTable table;
  DecodeHofTable(std::span<const uint8_t, kHofFileSize>(bytes.data(), kHofFileSize), table);
  if (!VerifyHof(table)) return std::nullopt;
  return table;
}

// The file that a first load makes: 80 empty entries.
HofTable CreateEmptyHallOfFame(const fs::path& directory) {
  FakeHofGame game;
  FixedHofCalendar calendar(kProcessDay);
  RecordingHofMessages messages;
  SystemTickClock clock;
  HallOfFame hof(game, calendar, messages, clock);
  hof.PrepareHof(directory);
  hof.LoadHof();
  return hof.HofTable;
}

std::vector<std::string> Temporaries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    if (entry.path().filename() != "dropwell.hof") names.push_back(entry.path().filename());
  }
  return names;
}

TEST(HofProcessesTest, TwoGamesKeepEveryWinnerThatThePlacingRuleKeeps) {
  TempDirectory dir;
  TempDirectory logDir;
  const fs::path file = dir.Path() / "dropwell.hof";
  const fs::path log = logDir.Path() / "lock-order.log";
  HofTable expected = CreateEmptyHallOfFame(dir.Path());
  constexpr int kWinners = 200;

  const pid_t first = StartHelper({"race", dir.Path(), "A", "11", std::to_string(kWinners), log});
  const pid_t second = StartHelper({"race", dir.Path(), "B", "29", std::to_string(kWinners), log});
  ASSERT_EQ(ExitStatus(first), 0);
  ASSERT_EQ(ExitStatus(second), 0);

  // Replay the saves in the order in which they took the lock.
  std::ifstream lines(log);
  std::string tag;
  int index = 0, page = 0, level = 0, moves = 0;
  std::set<std::string> placed;
  std::string order;
  while (lines >> tag >> index >> page >> level >> moves) {
    const std::string name = tag + std::to_string(index);
    EXPECT_TRUE(placed.insert(name).second) << name << " saved twice";
    PlaceHofEntry(expected, page, MakeEntry(name, level, moves, kProcessDay));
    if (order.size() < 400) order += tag;
  }
  ASSERT_EQ(placed.size(), 2u * kWinners) << "every save took the lock once";
  EXPECT_NE(order.find("AB"), std::string::npos);
  EXPECT_NE(order.find("BA"), std::string::npos) << "the two games took turns";
  EXPECT_EQ(ReadBytes(file), FileBytes(expected));
  EXPECT_TRUE(Temporaries(dir.Path()).empty());
}

struct KillFigures {
  int kills = 0;
  int unchanged = 0;        // killed before its first save came through
  int advanced = 0;         // at least one save came through
  int saves = 0;            // saves that came through in all
  int leftoverRounds = 0;   // a named temporary was left by the kill
  size_t mostLeftovers = 0;
};

TEST(HofProcessesTest, KilledMidSaveAlwaysLeavesAWholeTable) {
  int kills = kDefaultKills;
  if (const char* wanted = std::getenv("KOLDRIX_HOF_KILLS")) kills = std::max(kills, std::atoi(wanted));
  TempDirectory dir;
  const fs::path file = dir.Path() / "dropwell.hof";
  HofTable model = CreateEmptyHallOfFame(dir.Path());
  std::mt19937 random(20240607);
  KillFigures figures;
  int next = 0;

  for (int round = 0; round < kills; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = StartHelper({"loop", dir.Path(), std::to_string(next), "0"}, ready[1]);
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 8000)(random)));
    kill(child, SIGKILL);
    ASSERT_EQ(ExitStatus(child), 128 + SIGKILL) << "round " << round;
    ASSERT_TRUE(started) << "round " << round;
    ++figures.kills;

    const std::optional<HofTable> table = WholeTable(file);
    ASSERT_TRUE(table.has_value()) << "round " << round << ": not a whole hall of fame";
    // The newest winner always stands on its page: it tells how many saves came through.
    int newest = next - 1;
    for (const HofEntry& entry : table->Entries) {
      const std::string name(entry.Name.View());
      if (name.size() > 1 && name[0] == 'W') newest = std::max(newest, std::stoi(name.substr(1)));
    }
    for (int i = next; i <= newest; ++i) {
      const ProcessWinner winner = LoopWinner(i);
      PlaceHofEntry(model, winner.page, MakeEntry(winner.name, winner.level, winner.moves, kProcessDay));
    }
    ASSERT_EQ(FileBytes(*table), FileBytes(model)) << "round " << round << ": the old or the new table";
    figures.saves += newest + 1 - next;
    (newest >= next ? figures.advanced : figures.unchanged) += 1;
    next = newest + 1;
    const size_t leftovers = Temporaries(dir.Path()).size();
    figures.leftoverRounds += leftovers > 0;
    figures.mostLeftovers = std::max(figures.mostLeftovers, leftovers);
  }

  // A clean run afterwards: its saves go through and clear what the kills left.
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t clean = StartHelper({"loop", dir.Path(), std::to_string(next), "3"}, quiet);
  close(quiet);
  ASSERT_EQ(ExitStatus(clean), 0);
  for (int i = next; i < next + 3; ++i) {
    const ProcessWinner winner = LoopWinner(i);
    PlaceHofEntry(model, winner.page, MakeEntry(winner.name, winner.level, winner.moves, kProcessDay));
  }
  EXPECT_EQ(ReadBytes(file), FileBytes(model));
  EXPECT_TRUE(Temporaries(dir.Path()).empty());

  std::ostringstream summary;
  summary << "kills " << figures.kills << ", before any save " << figures.unchanged << ", after saves "
          << figures.advanced << ", saves through " << figures.saves << ", rounds leaving a temporary "
          << figures.leftoverRounds << " (at most " << figures.mostLeftovers << "), invalid files 0";
  std::cout << summary.str() << std::endl;
  RecordProperty("figures", summary.str());
}

}  // namespace
}  // namespace koldrix::testing

// Two games with the same hall of fame open at once, in one process: each save reads
// the file again under its lock and adds its winner to what the other game saved.
// The clock's keep-alive, which the save calls while it holds the thread, is where
// these tests let "the other game" act.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "halloffame/placing.h"
#include "file_fixture.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

// A clock that moves `step` milliseconds at every reading and runs `action` at
// every keep-alive, with the number of keep-alives so far.
class HookedClock final : public TickClock {
 public:
  uint32_t TickCount() override { return now_ += step; }
  void KeepAlive() override {
    ++keepAlives;
    if (action) action(keepAlives);
  }
  uint32_t step = 1;
  int keepAlives = 0;
  std::function<void(int)> action;

 private:
  uint32_t now_ = 0;
};

// Another game's hold on the file: an exclusive lock through its own open file.
class OtherGamesLock {
 public:
  explicit OtherGamesLock(const fs::path& path) : fd_(open(path.c_str(), O_RDWR | O_CLOEXEC)) { flock(fd_, LOCK_EX); }
  ~OtherGamesLock() { Release(); }
  OtherGamesLock(const OtherGamesLock&) = delete;
  OtherGamesLock& operator=(const OtherGamesLock&) = delete;
  void Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Puts a whole table at the path as another game's save would: a new file renamed over it.
void SaveAsAnotherGame(const fs::path& path, const HofTable& table) {
  const fs::path fresh = path.string() + ".other";
  WriteBytes(fresh, FileBytes(table));
  fs::rename(fresh, path);
}

class HofTwoGamesTest : public HofFileFixture {
 protected:
  void SetUp() override {
    HofFileFixture::SetUp();
    clock = &hooked;
  }

  HookedClock hooked;
};

TEST_F(HofTwoGamesTest, SaveWaitsForAnotherGamesSaveAndKeepsTheWindowAlive) {
  WriteBytes(file, FileBytes(SampleTable()));
  Load();
  OtherGamesLock other(file);
  hooked.action = [&](int count) {
    if (count == 20) other.Release();
  };
  AddWinner(1, "Bas", 3, 21);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_GE(hooked.keepAlives, 20) << "the wait ends only when the lock comes";
  EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable));
  EXPECT_EQ(hof->HofTable.At(1, 1).Name.View(), "Bas");
}

struct PatienceCase {
  const char* what;
  uint32_t msPerReading;
};

void PrintTo(const PatienceCase& c, std::ostream* out) { *out << c.what; }

class HofLockPatienceTest : public HofTwoGamesTest, public ::testing::WithParamInterface<PatienceCase> {};

TEST_P(HofLockPatienceTest, SaveGivesUpOnALockThatNeverComesAndTheNextSaveTriesAgain) {
  const std::vector<uint8_t> sample = FileBytes(SampleTable());
  WriteBytes(file, sample);
  Load();
  hof->SaveHold.LockPatienceMs = 100;
  hooked.step = GetParam().msPerReading;
  OtherGamesLock other(file);
  AddWinner(1, "Cor", 3, 21);
  EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kHofWriteFailure)});
  EXPECT_EQ(hof->HofTable.At(1, 1).Name.View(), "Cor") << "the winner stays shown";
  EXPECT_EQ(ReadBytes(file), sample) << "the other game's file is untouched";
  AddWinner(1, "Dewi", 3, 20);
  EXPECT_EQ(messages.shown.size(), 2u) << "the second failure says so too";
  EXPECT_EQ(ReadBytes(file), sample);

  other.Release();
  AddWinner(1, "Evi", 3, 19);
  EXPECT_EQ(messages.shown.size(), 2u) << "the lock came: no message";
  EXPECT_EQ(ReadBytes(file), FileBytes(hof->HofTable));
  for (const auto& [rank, name] : {std::pair{1, "Evi"}, std::pair{2, "Dewi"}, std::pair{3, "Cor"}}) {
    EXPECT_EQ(hof->HofTable.At(1, rank).Name.View(), name) << "no winner of the run is lost";
  }
}

INSTANTIATE_TEST_SUITE_P(Clocks, HofLockPatienceTest,
                         ::testing::Values(PatienceCase{"ClockMoves", 7}, PatienceCase{"ClockStandsStill", 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(HofTwoGamesTest, FileReplacedWhileWaitingIsLockedAgainAndAddedTo) {
  WriteBytes(file, FileBytes(SampleTable()));
  Load();
  HofTable others = SampleTable();
  PlaceHofEntry(others, 1, MakeEntry("Dirk", 6, 14, kToday));
  auto other = std::make_unique<OtherGamesLock>(file);
  hooked.action = [&](int count) {
    if (count != 5) return;
    SaveAsAnotherGame(file, others);
    other.reset();  // the old file's lock goes, but that file is no longer the hall of fame
  };
  game.level = 6;
  game.moveCount = 14;
  hof->InsertEntry(1, "Els");
  EXPECT_TRUE(hof->SaveHof()) << "the table shown has changed";
  EXPECT_TRUE(messages.shown.empty());
  PlaceHofEntry(others, 1, MakeEntry("Els", 6, 14, kToday));
  EXPECT_EQ(ReadBytes(file), FileBytes(others));
  EXPECT_EQ(FileBytes(hof->HofTable), FileBytes(others));
}

// A writer that ignores the lock puts its table at the path while this save holds
// the lock on the file it has just read: the winner goes into that writer's table.
TEST_F(HofTwoGamesTest, FileReplacedUnderTheLockByAWriterThatIgnoresItIsAddedTo) {
  WriteBytes(file, FileBytes(SampleTable()));
  FaultingSaveProbe steps;
  probe = &steps;
  Load();
  HofTable others = SampleTable();
  PlaceHofEntry(others, 2, MakeEntry("Ilja", 4, 22, kToday));
  steps.ActBefore(SaveStep::Reread, [&] { SaveAsAnotherGame(file, others); });
  game.level = 7;
  game.moveCount = 15;
  hof->InsertEntry(0, "Joke");
  EXPECT_TRUE(hof->SaveHof()) << "the table shown has changed";
  EXPECT_TRUE(messages.shown.empty());
  PlaceHofEntry(others, 0, MakeEntry("Joke", 7, 15, kToday));
  EXPECT_EQ(ReadBytes(file), FileBytes(others)) << "both winners are in the file";
  EXPECT_EQ(FileBytes(hof->HofTable), FileBytes(others));
  EXPECT_EQ(Listing(), std::vector<std::string>{"dropwell.hof"});
}

// One save of a winner by game A or game B.
struct Save {
  char game;
  int page;
  const char* name;
  int level;
  int moves;
};

struct TwoGamesCase {
  const char* what;
  std::vector<Save> saves;
};

void PrintTo(const TwoGamesCase& c, std::ostream* out) { *out << c.what; }

class HofTwoGamesSaveTest : public HofTwoGamesTest, public ::testing::WithParamInterface<TwoGamesCase> {};

TEST_P(HofTwoGamesSaveTest, NoWinnerIsLostButByThePlacingRule) {
  WriteBytes(file, FileBytes(SampleTable()));  // page 0: (8, 17) (5, 20) (5, 31); page 7 full
  HallOfFame a(game, calendar, messages, hooked);
  HallOfFame b(game, calendar, messages, hooked);
  for (HallOfFame* g : {&a, &b}) {
    g->PrepareHof(dir.Path());
    g->LoadHof();
  }
  HofTable expected = SampleTable();
  char lastSaver = 0;
  for (const Save& save : GetParam().saves) {
    HallOfFame& saver = save.game == 'A' ? a : b;
    game.level = static_cast<uint8_t>(save.level);
    game.moveCount = static_cast<uint8_t>(save.moves);
    saver.InsertEntry(save.page, save.name);
    const bool changed = saver.SaveHof();
    EXPECT_EQ(changed, lastSaver != 0 && lastSaver != save.game) << save.name << ": the other game had saved";
    PlaceHofEntry(expected, save.page, MakeEntry(save.name, save.level, save.moves, kToday));
    EXPECT_EQ(ReadBytes(file), FileBytes(expected)) << "after " << save.name;
    EXPECT_EQ(FileBytes(saver.HofTable), FileBytes(expected)) << "the saver shows the table as saved";
    lastSaver = save.game;
  }
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, HofTwoGamesSaveTest,
    ::testing::Values(
        TwoGamesCase{"SamePageEqualWinners", {{'A', 0, "Ans", 6, 11}, {'B', 0, "Bob", 6, 11}}},
        TwoGamesCase{"SamePageBelowAndAbove", {{'A', 0, "Ans", 5, 25}, {'B', 0, "Bob", 8, 9}}},
        TwoGamesCase{"OtherPages", {{'A', 1, "Ans", 2, 40}, {'B', 2, "Bob", 4, 30}}},
        TwoGamesCase{"PushedOutOfAFullPage", {{'A', 7, "Ans", 1, 60}, {'B', 7, "Bob", 8, 5}}},
        TwoGamesCase{"Alternating",
                     {{'A', 3, "A1", 3, 30}, {'B', 3, "B1", 4, 30}, {'A', 3, "A2", 2, 30}, {'B', 0, "B2", 5, 20}}},
        TwoGamesCase{"OneGameTwiceThenTheOther", {{'A', 4, "A1", 3, 30}, {'A', 4, "A2", 3, 29}, {'B', 4, "B1", 3, 30}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(HofTwoGamesTest, DamagedFileUnderTheLockGetsThisGamesTable) {
  WriteBytes(file, FileBytes(SampleTable()));
  Load();
  std::vector<uint8_t> damaged = FileBytes(SampleTable());
  damaged[OffsetOf(2, kHofLevelOffset)] = 7;  // entry 2's level without its check value
  WriteBytes(file, damaged);
  game.level = 2;
  game.moveCount = 33;
  hof->InsertEntry(3, "Fleur");
  EXPECT_FALSE(hof->SaveHof());
  EXPECT_TRUE(messages.shown.empty());
  HofTable expected = SampleTable();
  PlaceHofEntry(expected, 3, MakeEntry("Fleur", 2, 33, kToday));
  EXPECT_EQ(ReadBytes(file), FileBytes(expected));
}

TEST_F(HofTwoGamesTest, ResetAtTheLoadTakesATableSavedMeanwhile) {
  std::vector<uint8_t> shortFile = FileBytes(SampleTable());
  shortFile.resize(kHofFileSize - 1);
  WriteBytes(file, shortFile);
  HofTable others = SampleTable();
  PlaceHofEntry(others, 5, MakeEntry("Guus", 4, 18, kToday));
  hooked.action = [&](int count) {
    if (count == 1) SaveAsAnotherGame(file, others);  // between the load's read and its reset
  };
  Load();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(FileBytes(hof->HofTable), FileBytes(others));
  EXPECT_EQ(ReadBytes(file), FileBytes(others));
}

}  // namespace
}  // namespace koldrix::testing

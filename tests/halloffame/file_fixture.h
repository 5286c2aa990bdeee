#pragma once
// A hall of fame on a real file in a fresh directory, loaded as at the first display
// of the window. Shared by the tests of the file and of its save route.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "fakes.h"
#include "samples.h"

namespace koldrix::testing {

class HofFileFixture : public ::testing::Test {
 protected:
  static constexpr int32_t kToday = 45200;

  void SetUp() override {
    ASSERT_FALSE(dir.Path().empty());
    file = dir.Path() / "dropwell.hof";
  }

  // A fresh module object, as at program start, loading as at the first display.
  HallOfFame& Load() {
    messages.shown.clear();
    hof = std::make_unique<HallOfFame>(game, calendar, messages, *clock);
    hof->SaveHold.Probe = probe;
    hof->PrepareHof(dir.Path());
    EXPECT_TRUE(hof->HofLoadPending);
    EXPECT_FALSE(hof->HofSavable);
    hof->LoadHof();
    EXPECT_FALSE(hof->HofLoadPending);
    return *hof;
  }

  // A winner of the game as it stands, placed and saved.
  void AddWinner(int page, const std::string& name, int level, int moves) {
    game.level = static_cast<uint8_t>(level);
    game.moveCount = static_cast<uint8_t>(moves);
    hof->InsertEntry(page, name);
    hof->SaveHof();
  }

  // Everything in the directory, by name, sorted.
  std::vector<std::string> Listing() const { return ListDirectory(dir.Path()); }

  static ino_t Inode(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }

  TempDirectory dir;
  std::filesystem::path file;
  FakeHofGame game;
  FixedHofCalendar calendar{kToday};
  RecordingHofMessages messages;
  SystemTickClock systemClock;
  TickClock* clock = &systemClock;
  SaveProbe* probe = nullptr;
  std::unique_ptr<HallOfFame> hof;
};

}  // namespace koldrix::testing

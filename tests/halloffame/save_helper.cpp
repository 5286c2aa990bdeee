// A game that only saves winners into a hall of fame, through the real load and save,
// for the tests that run several of them at once or kill them mid-save.
//
//   koldrix_hof_save_helper race DIRECTORY TAG SEED COUNT LOG
//     places COUNT random winners named TAG0, TAG1, ... at random moments; while each
//     save holds the file's lock it appends "TAG INDEX PAGE LEVEL MOVES" to LOG, so
//     LOG lists the saves in the order in which they took the lock.
//   koldrix_hof_save_helper loop DIRECTORY FIRST COUNT
//     after the load writes one byte to standard output, then saves LoopWinner(FIRST),
//     LoopWinner(FIRST + 1), ... (COUNT of them, or until killed when COUNT is 0).
//   koldrix_hof_save_helper play DIRECTORY NAME...
//     a player's run: loads, writes "page 0: " and the names that page shows, then
//     for each NAME writes "save NAME" and saves it on page 0 (level 5, 20 moves).
//     Every message shown is written as "message: TEXT" when it comes.
//
// Exit status 0 when every load and save went without a message (play: always 0).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>

#include "halloffame/hall_of_fame.h"
#include "process_winners.h"

namespace koldrix::testing {
namespace {

class HelperGame final : public HofGamePort {
 public:
  uint8_t MoveCount() const override { return moves; }
  uint8_t Level() const override { return level; }
  uint8_t Strategy() const override { return 0; }
  FameCode FameMark() const override { return FameCode::Earned; }
  void SetFameMark(FameCode) override {}
  uint8_t moves = 0;
  uint8_t level = 1;
};

class CountingMessages final : public HofMessageSink {
 public:
  void ShowMessage(std::string_view text) override {
    ++count;
    fprintf(out, "message: %.*s\n", static_cast<int>(text.size()), text.data());
    fflush(out);
  }
  int count = 0;
  FILE* out = stderr;
};

// Appends the save's line to the log once the save holds the lock.
class LockOrderLog final : public SaveProbe {
 public:
  explicit LockOrderLog(const char* path) : fd_(open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
  ~LockOrderLog() override { close(fd_); }
  int Before(SaveStep step) override {
    if (step == SaveStep::Locked && write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      return EIO;
    }
    return 0;
  }
  std::string line;

 private:
  int fd_;
};

struct Helper {
  HelperGame game;
  FixedHofCalendar calendar{kProcessDay};
  CountingMessages messages;
  SystemTickClock clock;
  HallOfFame hof{game, calendar, messages, clock};

  explicit Helper(const char* directory, FILE* messageOut = stderr) {
    messages.out = messageOut;
    hof.PrepareHof(directory);
    hof.LoadHof();
  }

  void Save(int page, const std::string& name, int level, int moves) {
    game.level = static_cast<uint8_t>(level);
    game.moves = static_cast<uint8_t>(moves);
    hof.InsertEntry(page, name);
    hof.SaveHof();
  }
};

void PauseMicroseconds(long us) {
  timespec pause{us / 1000000, (us % 1000000) * 1000};
  nanosleep(&pause, nullptr);
}

int Race(const char* directory, const std::string& tag, unsigned seed, int count, const char* logPath) {
  Helper helper(directory);
  LockOrderLog log(logPath);
  helper.hof.SaveHold.Probe = &log;
  std::mt19937 random(seed);
  for (int i = 0; i < count && helper.messages.count == 0; ++i) {
    if (random() % 4 != 0) PauseMicroseconds(static_cast<long>(random() % 3000));
    const int page = static_cast<int>(random() % 2);
    const int level = 1 + static_cast<int>(random() % 8);
    const int moves = 7 + static_cast<int>(random() % 57);
    log.line = tag + " " + std::to_string(i) + " " + std::to_string(page) + " " + std::to_string(level) + " " +
               std::to_string(moves) + "\n";
    helper.Save(page, tag + std::to_string(i), level, moves);
  }
  return helper.messages.count == 0 ? 0 : 1;
}

int Loop(const char* directory, int first, int count) {
  Helper helper(directory);
  const char ready = 'r';
  if (write(STDOUT_FILENO, &ready, 1) != 1) return 2;
  for (int i = first; count == 0 || i < first + count; ++i) {
    const ProcessWinner winner = LoopWinner(i);
    helper.Save(winner.page, winner.name, winner.level, winner.moves);
    if (helper.messages.count != 0) return 1;
  }
  return 0;
}

int Play(const char* directory, char** names, int count) {
  Helper helper(directory, stdout);
  printf("page 0:");
  for (int rank = 1; rank <= kHofRanks; ++rank) {
    const HofEntry& entry = helper.hof.HofTable.At(0, rank);
    if (!entry.Empty()) printf(" %.*s", static_cast<int>(entry.Name.View().size()), entry.Name.View().data());
  }
  printf("\n");
  for (int i = 0; i < count; ++i) {
    printf("save %s\n", names[i]);
    fflush(stdout);
    helper.Save(0, names[i], 5, 20);
  }
  return 0;
}

}  // namespace
}  // namespace koldrix::testing

int main(int argc, char** argv) {
  using namespace koldrix::testing;
  if (argc == 7 && strcmp(argv[1], "race") == 0) {
    return Race(argv[2], argv[3], static_cast<unsigned>(atoi(argv[4])), atoi(argv[5]), argv[6]);
  }
  if (argc == 5 && strcmp(argv[1], "loop") == 0) return Loop(argv[2], atoi(argv[3]), atoi(argv[4]));
  if (argc >= 3 && strcmp(argv[1], "play") == 0) return Play(argv[2], argv + 3, argc - 3);
  fprintf(stderr, "usage: %s race DIRECTORY TAG SEED COUNT LOG | loop DIRECTORY FIRST COUNT | play DIRECTORY NAME...\n",
          argv[0]);
  return 2;
}

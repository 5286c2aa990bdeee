#pragma once
// The hall-of-fame module: the table of winners, the file that keeps it between runs,
// and the operations on both. One object lives for the whole run; the window drives
// it, and it reaches the game, the date and the user only through ports.h; the file
// is read and saved through safefile/safe_file.h.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "halloffame/entry.h"
#include "halloffame/ports.h"
#include "halloffame/record.h"
#include "platform/tick_clock.h"
#include "safefile/safe_file.h"

namespace koldrix {

inline constexpr std::string_view kHofFileName = "dropwell.hof";

// A save by a live game holds the lock for a few disk flushes. Far longer means a
// game that hangs or a stranger holding the lock: the save then fails and says so.
inline constexpr uint32_t kHofLockPatienceMs = 10000;

class HallOfFame final : private ContentComposer {
 public:
  // The file access holds the thread: it calls `clock`'s keep-alive between its steps
  // and while it waits for another game's save to finish.
  HallOfFame(HofGamePort& game, const HofCalendar& calendar, HofMessageSink& messages, TickClock& clock);

  // At the window's creation: the file is `directory`/dropwell.hof (the directory
  // current at that moment); the first display of the window loads it.
  void PrepareHof(const std::filesystem::path& directory);

  // Loads and verifies the table; a missing or unacceptable file is replaced by one
  // of 80 empty entries. A file that cannot be read is left as it is, and saves are
  // off for the run.
  void LoadHof();
  // Writes the whole table, while saves are on; every failure, and every save while
  // they are off, shows the write message. A failure does not turn saves off.
  // Another game may have saved winners since this one read the file: the save then
  // places this run's new winners into the file's table instead, and returns true,
  // as the table shown has changed.
  bool SaveHof();
  void ClearHof();
  bool VerifyHof() const;
  // Places a winner with the game's Level and MoveCount and today's date. Does not save.
  // The name is Latin-1 (latin1_text.h) and is cut to 20 characters. Returns the
  // place it took (1..10), or 0 for a page out of range.
  int InsertEntry(int page, std::string_view latin1Name);
  // The place that a winner with the game's Level and MoveCount would take on `page`
  // now, in the table shown or, before the first load, in the file's table (read
  // without a word, lock or change; one that cannot be read or is not acceptable
  // counts as empty). Nothing is placed.
  int PlaceForWinner(int page) const;

  // The parsing half of LoadHof, shared with tests that feed it from memory: a file of
  // `fileSize` bytes whose first bytes are `head` (at least 2,880 of them when the
  // size is acceptable). Fills the table and tells whether it may be kept.
  bool AcceptHofImage(uint64_t fileSize, std::span<const uint8_t> head);

  koldrix::HofTable HofTable;
  std::filesystem::path HofPath;
  bool HofLoadPending = false;
  // Whether the file may be written: from the load on, unless the load could not read
  // it. Failed saves leave it as it is.
  bool HofSavable = false;
  // How long a save waits for the lock, and a probe for tests; the clock is the one given.
  koldrix::SaveHold SaveHold;

 private:
  struct NewWinner {
    int Page = 0;
    HofEntry Entry;
  };

  std::span<const uint8_t> Compose(const FileRead& now, std::span<const uint8_t> head) override;
  void RememberTableOnFile();
  // A winner with the game's Level and MoveCount and today's date.
  HofEntry WinnerEntry(std::string_view latin1Name) const;

  HofGamePort& game_;
  const HofCalendar& calendar_;
  HofMessageSink& messages_;
  // The table as this run last read it from the file or wrote it there, and the
  // winners placed since, in their order: what a save needs to add them to a table
  // that another game has saved meanwhile.
  koldrix::HofTable onFile_;
  std::array<NewWinner, kHofEntryCount> newWinners_{};
  int newWinnerCount_ = 0;
  koldrix::HofTable composed_;
  std::array<uint8_t, kHofFileSize> composedBytes_{};
  bool composedFromFile_ = false;
};

// The process's current directory, or an empty path (the file name then stands
// alone and is taken relative to whatever is current) if it cannot be had.
std::filesystem::path CurrentDirectory();

}  // namespace koldrix

#pragma once
// The hall-of-fame module: the table of winners, the file that keeps it between runs,
// and the operations on both. One object lives for the whole run; the window drives
// it, and it reaches the game, the date and the user only through hof_ports.h.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "halloffame/hof_entry.h"
#include "halloffame/hof_ports.h"

namespace koldrix {

inline constexpr std::string_view kHofFileName = "dropwell.hof";

class HallOfFame {
 public:
  HallOfFame(HofGamePort& game, const HofCalendar& calendar, HofMessageSink& messages);

  // At the window's creation: the file is `directory`/dropwell.hof (the directory
  // current at that moment); the first display of the window loads it.
  void PrepareHof(const std::filesystem::path& directory);

  // Loads and verifies the table; a missing or unacceptable file is replaced by one
  // of 80 empty entries.
  void LoadHof();
  // Writes the whole table, while saves are on; a failure turns them off for the run.
  void SaveHof();
  void ClearHof();
  bool VerifyHof() const;
  // Places a winner with the game's Level and MoveCount and today's date. Does not save.
  // The name is Latin-1 (latin1_text.h) and is cut to 20 characters.
  void InsertEntry(int page, std::string_view latin1Name);

  // The parsing half of LoadHof, shared with tests that feed it from memory: a file of
  // `fileSize` bytes whose first bytes are `head` (at least 2,880 of them when the
  // size is acceptable). Fills the table and tells whether it may be kept.
  bool AcceptHofImage(uint64_t fileSize, std::span<const uint8_t> head);

  koldrix::HofTable HofTable;
  std::filesystem::path HofPath;
  bool HofLoadPending = false;
  bool HofSavable = false;

 private:
  HofGamePort& game_;
  const HofCalendar& calendar_;
  HofMessageSink& messages_;
};

// The process's current directory, or an empty path (the file name then stands
// alone and is taken relative to whatever is current) if it cannot be had.
std::filesystem::path CurrentDirectory();

}  // namespace koldrix

#include "halloffame/hall_of_fame.h"

#include <array>

#include "halloffame/check.h"
#include "halloffame/placing.h"
#include "halloffame/record.h"

namespace koldrix {

namespace {

bool SameTable(const HofTable& a, const HofTable& b) {
  std::array<uint8_t, kHofFileSize> aBytes{};
  std::array<uint8_t, kHofFileSize> bBytes{};
  EncodeHofTable(a, aBytes);
  EncodeHofTable(b, bBytes);
  return aBytes == bBytes;
}

// The table of a file of `fileSize` bytes that begins with `head`, its nameless places
// below its winners: true when it may be kept. `table` is filled whenever the size is
// acceptable.
bool ReadTable(uint64_t fileSize, std::span<const uint8_t> head, HofTable& table) {
  if (!HofFileSizeAcceptable(fileSize) || head.size() < kHofFileSize) return false;
  DecodeHofTable(head.first<kHofFileSize>(), table);
  SettleHofTable(table);
  return VerifyHof(table);
}

}  // namespace

HallOfFame::HallOfFame(HofGamePort& game, const HofCalendar& calendar, HofMessageSink& messages, TickClock& clock)
    : SaveHold{clock, kHofLockPatienceMs}, game_(game), calendar_(calendar), messages_(messages) {}

void HallOfFame::PrepareHof(const std::filesystem::path& directory) {
  HofPath = directory / kHofFileName;
  HofLoadPending = true;
  HofSavable = false;
}

bool HallOfFame::AcceptHofImage(uint64_t fileSize, std::span<const uint8_t> head) {
  return ReadTable(fileSize, head, HofTable);
}

void HallOfFame::LoadHof() {
  HofLoadPending = false;
  HofSavable = false;
  std::array<uint8_t, kHofFileSize> head{};
  const FileRead read = ReadFileStart(HofPath, head);
  if (read.Result == FileRead::Failed) {
    // What could not be read is never written over: the table starts empty, and
    // every save of the run says that it cannot write.
    messages_.ShowMessage(kHofReadFailure);
    ClearHof();
    RememberTableOnFile();
    return;
  }
  if (read.Result == FileRead::Read) HofSavable = AcceptHofImage(read.Size, head);
  if (!HofSavable) {
    ClearHof();
    RememberTableOnFile();
    HofSavable = true;
    SaveHof();  // under the lock, a table that another game has saved meanwhile is taken instead
    return;
  }
  RememberTableOnFile();
}

bool HallOfFame::SaveHof() {
  // A failed save does not end saving: the next one tries again, with every winner
  // placed since the last save that came through.
  std::array<uint8_t, kHofFileSize> head{};
  if (!HofSavable || !Saved(SaveFile(HofPath, head, *this, SaveHold))) {
    messages_.ShowMessage(kHofWriteFailure);
    return false;
  }
  HofTable = composed_;
  RememberTableOnFile();
  return composedFromFile_;
}

std::span<const uint8_t> HallOfFame::Compose(const FileRead& now, std::span<const uint8_t> head) {
  composed_ = HofTable;
  composedFromFile_ = false;
  koldrix::HofTable file;
  if (now.Result == FileRead::Read && ReadTable(now.Size, head, file) && !SameTable(file, onFile_)) {
    // Another game has saved since: its table, with this run's new winners placed
    // into it by the same rule, in the order in which they were added.
    composed_ = file;
    for (int i = 0; i < newWinnerCount_; ++i) PlaceHofEntry(composed_, newWinners_[i].Page, newWinners_[i].Entry);
    composedFromFile_ = true;
  }
  EncodeHofTable(composed_, composedBytes_);
  return composedBytes_;
}

void HallOfFame::RememberTableOnFile() {
  onFile_ = HofTable;
  newWinnerCount_ = 0;
}

void HallOfFame::ClearHof() {
  const double today = calendar_.Today();
  for (HofEntry& entry : HofTable.Entries) {
    entry.Name.Length = 0;  // the character bytes stay as they were
    entry.Level = 0;
    entry.Moves = 0;
    entry.Date = today;
    entry.CheckValue = 0;
  }
}

bool HallOfFame::VerifyHof() const { return koldrix::VerifyHof(HofTable); }

HofEntry HallOfFame::WinnerEntry(std::string_view latin1Name) const {
  HofEntry entry;
  entry.Name.Assign(latin1Name);
  entry.Level = game_.Level();
  entry.Moves = game_.MoveCount();
  entry.Date = calendar_.Today();
  return entry;
}

int HallOfFame::InsertEntry(int page, std::string_view latin1Name) {
  const HofEntry entry = WinnerEntry(latin1Name);
  const int place = PlaceHofEntry(HofTable, page, entry);
  if (place == 0) return 0;
  // Kept for a save that finds another game's table; of more than a whole table of
  // winners between two saves that come through, the later ones are not kept here.
  if (newWinnerCount_ < kHofEntryCount) newWinners_[static_cast<size_t>(newWinnerCount_++)] = {page, entry};
  return place;
}

int HallOfFame::PlaceForWinner(int page) const {
  koldrix::HofTable table = HofTable;
  if (HofLoadPending) {
    std::array<uint8_t, kHofFileSize> head{};
    const FileRead read = ReadFileStart(HofPath, head);
    if (read.Result != FileRead::Read || !ReadTable(read.Size, head, table)) table = koldrix::HofTable();
  }
  return PlaceHofEntry(table, page, WinnerEntry("?"));  // a name, so that the entry is a winner
}

std::filesystem::path CurrentDirectory() {
  std::error_code error;
  std::filesystem::path directory = std::filesystem::current_path(error);
  return error ? std::filesystem::path() : directory;
}

}  // namespace koldrix

#include "halloffame/hall_of_fame.h"

#include <array>

#include "halloffame/hof_check.h"
#include "halloffame/hof_file.h"
#include "halloffame/hof_placing.h"
#include "halloffame/hof_record.h"

namespace koldrix {

HallOfFame::HallOfFame(HofGamePort& game, const HofCalendar& calendar, HofMessageSink& messages)
    : game_(game), calendar_(calendar), messages_(messages) {}

void HallOfFame::PrepareHof(const std::filesystem::path& directory) {
  HofPath = directory / kHofFileName;
  HofLoadPending = true;
  HofSavable = false;
}

bool HallOfFame::AcceptHofImage(uint64_t fileSize, std::span<const uint8_t> head) {
  if (!HofFileSizeAcceptable(fileSize) || head.size() < kHofFileSize) return false;
  DecodeHofTable(head.first<kHofFileSize>(), HofTable);
  return VerifyHof();
}

void HallOfFame::LoadHof() {
  HofLoadPending = false;
  HofSavable = false;
  std::array<uint8_t, kHofFileSize> head{};
  const HofFileRead read = ReadHofFile(HofPath, head);
  if (read.Result == HofFileRead::Failed) messages_.ShowMessage(kHofReadFailure);
  if (read.Result == HofFileRead::Read) HofSavable = AcceptHofImage(read.Size, head);
  if (!HofSavable) {
    ClearHof();
    HofSavable = true;
    SaveHof();
  }
}

void HallOfFame::SaveHof() {
  if (!HofSavable) return;
  std::array<uint8_t, kHofFileSize> bytes{};
  EncodeHofTable(HofTable, bytes);
  if (!WriteHofFile(HofPath, bytes)) {
    HofSavable = false;
    messages_.ShowMessage(kHofWriteFailure);
  }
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

void HallOfFame::InsertEntry(int page, std::string_view latin1Name) {
  HofEntry entry;
  entry.Name.Assign(latin1Name);
  entry.Level = game_.Level();
  entry.Moves = game_.MoveCount();
  entry.Date = calendar_.Today();
  PlaceHofEntry(HofTable, page, entry);
}

std::filesystem::path CurrentDirectory() {
  std::error_code error;
  std::filesystem::path directory = std::filesystem::current_path(error);
  return error ? std::filesystem::path() : directory;
}

}  // namespace koldrix

#pragma once
// Stand-ins for the game, the user and the file system that the hall-of-fame tests share.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "game_code_printers.h"
#include "halloffame/hof_ports.h"
#include "halloffame/hof_save_hold.h"

namespace koldrix::testing {

class FakeHofGame final : public HofGamePort {
 public:
  uint8_t MoveCount() const override { return moveCount; }
  uint8_t Level() const override { return level; }
  uint8_t Strategy() const override { return strategy; }
  FameCode FameMark() const override { return fameMark; }
  // Every mark is also appended to markHistory, so a test can check the whole sequence of changes
  // and not only the last one.
  void SetFameMark(FameCode mark) override {
    fameMark = mark;
    markHistory.push_back(mark);
  }

  uint8_t moveCount = 0;
  uint8_t level = 2;
  uint8_t strategy = 0;
  FameCode fameMark = FameCode::Barred;
  std::vector<FameCode> markHistory;
};

class RecordingHofMessages final : public HofMessageSink {
 public:
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

// Makes chosen steps of a save fail with chosen errors, and notes every step it is asked about.
class FaultingSaveProbe final : public HofSaveProbe {
 public:
  struct Fault {
    HofSaveStep step;
    int error;
  };
  void Fail(HofSaveStep step, int error) { faults.push_back({step, error}); }
  // Logs the step first, so Saw reports it even when it fails. The first fault listed for that
  // step decides the error, and 0 means the step may go ahead.
  int Before(HofSaveStep step) override {
    seen.push_back(step);
    for (const Fault& fault : faults) {
      if (fault.step == step) return fault.error;
    }
    return 0;
  }
  bool Saw(HofSaveStep step) const {
    for (HofSaveStep s : seen) {
      if (s == step) return true;
    }
    return false;
  }
  std::vector<Fault> faults;
  std::vector<HofSaveStep> seen;
};

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "koldrix-hof-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, which the file fixture's
    // SetUp asserts against.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDirectory() {
    std::error_code ignored;
    // The error_code form of remove_all keeps the destructor from throwing when removal fails.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Everything in the folder, by name, sorted.
inline std::vector<std::string> ListDirectory(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // Only names are kept, converted to strings. Sorting makes the listing comparable with a fixed
  // vector.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  // A missing or unreadable path gives an empty vector, because the failed stream yields no bytes.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // trunc makes the file exactly the given bytes, even when it held more before.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace koldrix::testing

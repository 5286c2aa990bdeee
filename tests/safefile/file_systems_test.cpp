// Saves on real file systems unlike the usual one: a vfat image through FUSE, which
// has no unnamed temporaries, no owners or modes and refuses any change of size; a full
// file system; a file system mounted read-only.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "programs.h"
#include "safe_file_fixture.h"
#include "vfat_mount.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

class VfatTest : public SafeFileFixture {
 protected:
  void SetUp() override {
    SafeFileFixture::SetUp();
    vfat = std::make_unique<VfatMount>(dir.Path());
    if (!vfat->Reason().empty()) GTEST_SKIP() << vfat->Reason();
    file = vfat->Path() / "scores.dat";
  }
  void TearDown() override { vfat.reset(); }

  std::unique_ptr<VfatMount> vfat;
};

// Each start, then a second save of the file the first one left, which has the right
// size: vfat refuses to set a size, even the one the file has.
class VfatStartTest : public VfatTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(VfatStartTest, EverySaveIsWrittenInPlace) {
  if (GetParam() > 0) WriteBytes(file, Pattern(GetParam(), 80));
  for (int save = 0; save < 2; ++save) {
    EXPECT_EQ(Save(), SaveResult::WrittenInPlace) << "no rename keeps what it replaces here";
    EXPECT_EQ(ReadBytes(file), writer.bytes);
  }
  EXPECT_EQ(ListDirectory(vfat->Path()), std::vector<std::string>{"scores.dat"}) << "no temporary left";
  std::vector<uint8_t> start(kContentSize);
  EXPECT_EQ(ReadFileStart(file, start).Result, FileRead::Read);
  EXPECT_EQ(start, writer.bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, VfatStartTest, ::testing::Values(0, kContentSize - 1, kContentSize, 2 * kContentSize),
                         [](const auto& caseInfo) {
                           const size_t size = caseInfo.param;
                           return std::string(size == 0                  ? "Missing"
                                              : size < kContentSize      ? "Shorter"
                                              : size == kContentSize     ? "SameSize"
                                                                         : "Longer");
                         });

class FullFileSystemTest : public SafeFileFixture {};

TEST_F(FullFileSystemTest, ShorterFileIsWrittenInPlaceAndAMissingOneIsNotLeftEmpty) {
  const fs::path other = dir.Path() / "other.dat";
  const int result = InFullFileSystem(dir.Path(), [&] { WriteBytes(file, Pattern(kContentSize - 100, 80)); }, [&] {
    if (Save() != SaveResult::WrittenInPlace || ReadBytes(file) != writer.bytes) return 11;
    if (Save({}, other) != SaveResult::NotWritten) return 12;
    if (Listing() != std::vector<std::string>{"filler", "scores.dat"}) return 13;
    return 0;
  });
  if (result == kMountRefused) GTEST_SKIP() << "mounting a file system is not permitted here";
  EXPECT_EQ(result, 0) << "10: not full, 11: the shorter file, 12: the missing one, 13: what was left";
}

class ReadOnlyMountTest : public SafeFileFixture {};

TEST_F(ReadOnlyMountTest, FileIsReadButNotOpenedForWriting) {
  const std::vector<uint8_t> old = Pattern(kContentSize, 80);
  const int result = InPrivateMount(dir.Path(), "size=64k,mode=0755", [&] {
    WriteBytes(file, old);
    if (mount(nullptr, dir.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return kMountRefused;
    std::vector<uint8_t> start(kContentSize);
    const FileRead read = ReadFileStart(file, start);
    if (read.Result != FileRead::Read || read.Size != kContentSize || start != old) return 11;
    if (Save() != SaveResult::NotOpened) return 12;
    return ReadBytes(file) == old ? 0 : 13;
  });
  if (result == kMountRefused) GTEST_SKIP() << "mounting a file system is not permitted here";
  EXPECT_EQ(result, 0) << "11: not read, 12: not refused at the open, 13: the file changed";
}

}  // namespace
}  // namespace koldrix::testing

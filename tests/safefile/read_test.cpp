// Reading a file's start: what is at the path, as Missing, Read or Failed, and only a
// plain file is ever opened, for reading only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "safe_file_fixture.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

// Each case builds its own setup through `make`, a plain function pointer, so the lambdas given
// for it must capture nothing; a case such as "Shorter" writes 499 bytes and expects Read with
// size 499.
struct ReadCase {
  const char* what;
  // Puts something at `file` (or elsewhere in `folder`) and returns the path to read.
  fs::path (*make)(const fs::path& folder, const fs::path& file);
  FileRead::Outcome outcome;
  // Compared only when the outcome is Read; the Missing and Failed cases carry 0, which is never
  // checked.
  int64_t size;  // the size told, when Read
};

// Lets the test framework show a case by its `what` text rather than its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

class ReadFileStartTest : public SafeFileFixture, public ::testing::WithParamInterface<ReadCase> {};

// Returns the same path it filled, so makers can write a file and hand its path back in one call,
// or build a path below it.
fs::path WithBytes(const fs::path& file, size_t size) {
  WriteBytes(file, Pattern(size, 3));
  return file;
}

TEST_P(ReadFileStartTest, TellsWhatIsThereAndReadsOnlyAPlainFile) {
  const ReadCase& c = GetParam();
  const fs::path path = c.make(dir.Path(), file);
  // Filled with 0xEE so a buffer that the read never touched can be told apart from one it filled.
  std::vector<uint8_t> start(kContentSize, 0xEE);
  const FileRead read = ReadFileStart(path, start);
  EXPECT_EQ(read.Result, c.outcome);
  // For Missing and Failed nothing more is checked: neither size nor buffer.
  if (c.outcome != FileRead::Read) return;
  EXPECT_EQ(read.Size, static_cast<uint64_t>(c.size));
  const std::vector<uint8_t> bytes = ReadBytes(path);
  // A file of at least kContentSize bytes must have its first kContentSize bytes in the buffer;
  // the one-megabyte file is compared on that prefix only.
  if (bytes.size() >= kContentSize) {
    EXPECT_EQ(start, std::vector<uint8_t>(bytes.begin(), bytes.begin() + kContentSize)) << "the first bytes";
  } else {
    EXPECT_EQ(start, std::vector<uint8_t>(kContentSize, 0xEE)) << "too short: nothing is read into the start";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadFileStartTest,
    ::testing::Values(
        ReadCase{"Missing", [](const fs::path&, const fs::path& f) { return f; }, FileRead::Missing, 0},
        ReadCase{"DanglingLink",
                 [](const fs::path&, const fs::path& f) {
                   // The link text is taken against the link's own folder, where nothing is at
                   // not/there.dat, so the result is Missing rather than Failed.
                   fs::create_symlink("not/there.dat", f);
                   return f;
                 },
                 FileRead::Missing, 0},
        ReadCase{"PathThroughAFile",
                 [](const fs::path& d, const fs::path&) { return WithBytes(d / "plain", 10) / "scores.dat"; },
                 FileRead::Missing, 0},
        ReadCase{"Empty", [](const fs::path&, const fs::path& f) { return WithBytes(f, 0); }, FileRead::Read, 0},
        ReadCase{"Shorter", [](const fs::path&, const fs::path& f) { return WithBytes(f, 499); }, FileRead::Read, 499},
        ReadCase{"Exact", [](const fs::path&, const fs::path& f) { return WithBytes(f, 500); }, FileRead::Read, 500},
        ReadCase{"OneMegabyte", [](const fs::path&, const fs::path& f) { return WithBytes(f, 1 << 20); }, FileRead::Read,
                 1 << 20},
        ReadCase{"ReadOnly",
                 [](const fs::path&, const fs::path& f) {
                   WithBytes(f, 500);
                   // Removing every write permission still leaves the file readable, since the
                   // read opens it for reading only.
                   chmod(f.c_str(), 0444);
                   return f;
                 },
                 FileRead::Read, 500},
        ReadCase{"LinkToAFile",
                 [](const fs::path& d, const fs::path& f) {
                   WithBytes(d / "real.dat", 600);
                   // The relative text resolves beside the link to real.dat, so the size told is
                   // the target's 600, not the link's.
                   fs::create_symlink("real.dat", f);
                   return f;
                 },
                 FileRead::Read, 600},
        ReadCase{"Directory",
                 [](const fs::path&, const fs::path& f) {
                   fs::create_directory(f);
                   return f;
                 },
                 FileRead::Failed, 0},
        ReadCase{"Fifo",  // opening it could wait for a writer for ever
                 [](const fs::path&, const fs::path& f) {
                   mkfifo(f.c_str(), 0666);
                   return f;
                 },
                 FileRead::Failed, 0},
        ReadCase{"LinkToDevZero",  // endless bytes
                 [](const fs::path&, const fs::path& f) {
                   // A character device, not a plain file, so it is refused rather than read.
                   fs::create_symlink("/dev/zero", f);
                   return f;
                 },
                 FileRead::Failed, 0},
        ReadCase{"LinkToItself",
                 [](const fs::path&, const fs::path& f) {
                   // The link names itself, so following it never ends; this is Failed, unlike a
                   // dangling link's Missing.
                   fs::create_symlink(f.filename(), f);
                   return f;
                 },
                 FileRead::Failed, 0},
        ReadCase{"LinksInALoop",
                 [](const fs::path& d, const fs::path& f) {
                   fs::create_symlink("b", f);
                   fs::create_symlink(f.filename(), d / "b");
                   return f;
                 },
                 FileRead::Failed, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

}  // namespace
}  // namespace koldrix::testing

// The save's route on real files: temporary and rename where that works, the same
// bytes in place where it does not, and a file left as it was whenever a save fails;
// what the file held handed to the writer under the lock; no temporary left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "programs.h"
#include "safe_file_fixture.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;
using Step = SaveStep;
using Fault = FaultingSaveProbe::Fault;

enum class Start { Shorter, SameSize, Missing };

struct RouteCase {
  const char* what;
  Start start;
  std::vector<Fault> faults;
  SaveResult first;  // the first save's route
  SaveResult then;   // a second save's, of the file the first one left
};

void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.what; }

class SaveRouteTest : public SafeFileFixture, public ::testing::WithParamInterface<RouteCase> {};
class SafeFileTest : public SafeFileFixture {};

TEST_P(SaveRouteTest, EverySaveReachesTheFileByTheRouteThatWorks) {
  const RouteCase& c = GetParam();
  if (c.start == Start::Shorter) WriteBytes(file, Pattern(kContentSize - 1, 90));
  if (c.start == Start::SameSize) WriteBytes(file, Pattern(kContentSize, 90));
  faults.faults = c.faults;

  for (const SaveResult expected : {c.first, c.then}) {
    const ino_t before = Inode(file);
    EXPECT_EQ(Save(), expected);
    EXPECT_EQ(ReadBytes(file), writer.bytes) << "exactly the new contents";
    if (before != 0) {
      EXPECT_EQ(Inode(file) == before, expected == SaveResult::WrittenInPlace);
    }
  }
  EXPECT_FALSE(c.start == Start::SameSize && faults.Saw(Step::Truncate)) << "a file of the right size is not cut";
  EXPECT_EQ(Listing(), std::vector<std::string>{"scores.dat"}) << "no temporary left";
}

constexpr SaveResult kReplaced = SaveResult::Replaced;
constexpr SaveResult kInPlace = SaveResult::WrittenInPlace;
constexpr SaveResult kCreated = SaveResult::Created;

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveRouteTest,
    ::testing::Values(
        RouteCase{"NoFault", Start::Shorter, {}, kReplaced, kReplaced},
        RouteCase{"NoSpaceForTheTemporary", Start::Shorter, {{Step::CreateTemporary, ENOSPC}}, kInPlace, kInPlace},
        RouteCase{"QuotaForTheTemporary", Start::Shorter, {{Step::CreateTemporary, EDQUOT}}, kInPlace, kInPlace},
        RouteCase{"NoSpaceWhileWriting", Start::Shorter, {{Step::WriteTemporary, ENOSPC}}, kInPlace, kInPlace},
        RouteCase{"QuotaWhileWriting", Start::Shorter, {{Step::WriteTemporary, EDQUOT}}, kInPlace, kInPlace},
        RouteCase{"FlushFails", Start::Shorter, {{Step::SyncTemporary, EIO}}, kInPlace, kInPlace},
        RouteCase{"OwnerCannotBeKept", Start::Shorter, {{Step::KeepIdentity, EPERM}}, kInPlace, kInPlace},
        // File systems without owners and modes (vfat): no mode for the temporary, and
        // no size may be changed; a file of the right size needs no change of size.
        RouteCase{"NoModesNoSizeChanges",
                  Start::SameSize,
                  {{Step::KeepIdentity, ENOSYS}, {Step::Truncate, EPERM}},
                  kInPlace,
                  kInPlace},
        RouteCase{"ModeRefused", Start::SameSize, {{Step::KeepIdentity, EPERM}}, kInPlace, kInPlace},
        RouteCase{"NoRoomForTheName", Start::Shorter, {{Step::LinkTemporary, ENOSPC}}, kInPlace, kInPlace},
        RouteCase{"StickyFolderRefusesRename", Start::Shorter, {{Step::Rename, EPERM}}, kInPlace, kInPlace},
        RouteCase{"BindMountedFile", Start::Shorter, {{Step::Rename, EBUSY}}, kInPlace, kInPlace},
        RouteCase{"OtherDevice", Start::Shorter, {{Step::Rename, EXDEV}}, kInPlace, kInPlace},
        RouteCase{"NoUnnamedTemporaries", Start::Shorter, {{Step::CreateTemporary, EOPNOTSUPP}}, kReplaced, kReplaced},
        RouteCase{"NoUnnamedTemporariesNoSpace",
                  Start::Shorter,
                  {{Step::CreateTemporary, EOPNOTSUPP}, {Step::CreateNamedTemporary, ENOSPC}},
                  kInPlace,
                  kInPlace},
        RouteCase{"NamedTemporaryRenameRefused",
                  Start::Shorter,
                  {{Step::CreateTemporary, EOPNOTSUPP}, {Step::Rename, EPERM}},
                  kInPlace,
                  kInPlace},
        // A lock where the file system has none: the save goes on without it.
        RouteCase{"NoLocksHere", Start::Shorter, {{Step::Lock, ENOLCK}}, kReplaced, kReplaced},
        // A name that another file already has is never taken over: the next one is tried.
        RouteCase{"TemporaryNameTaken", Start::Shorter, {{Step::LinkTemporary, EEXIST, 15}}, kReplaced, kReplaced},
        RouteCase{"TemporaryNamesAllTaken", Start::Shorter, {{Step::LinkTemporary, EEXIST}}, kInPlace, kInPlace},
        RouteCase{"NamedTemporaryNameTaken",
                  Start::Shorter,
                  {{Step::CreateTemporary, EOPNOTSUPP}, {Step::CreateNamedTemporary, EEXIST, 15}},
                  kReplaced,
                  kReplaced},
        RouteCase{"NamedTemporaryNamesAllTaken",
                  Start::Shorter,
                  {{Step::CreateTemporary, EOPNOTSUPP}, {Step::CreateNamedTemporary, EEXIST}},
                  kInPlace,
                  kInPlace},
        RouteCase{"MissingFile", Start::Missing, {}, kCreated, kReplaced},
        RouteCase{"MissingFileNoSpace", Start::Missing, {{Step::CreateTemporary, ENOSPC}}, kInPlace, kInPlace},
        RouteCase{"MissingFileNoUnnamedTemporaries",
                  Start::Missing,
                  {{Step::CreateTemporary, EOPNOTSUPP}},
                  kCreated,
                  kReplaced}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A save that fails leaves the file as it was and no temporary; a file that only the
// failed save made is gone again.
struct FailureCase {
  const char* what;
  Start start;
  size_t startSize;  // of the file there, when there is one
  std::vector<Fault> faults;
  SaveResult result;
  // The process's limit on the size of the files it writes, in bytes, when it has one:
  // its writes past the limit fail for real (the signal that would end it ignored).
  std::optional<rlim_t> fileSizeLimit = std::nullopt;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class SaveFailureTest : public SafeFileFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, LeavesTheFileAsItWas) {
  const FailureCase& c = GetParam();
  const std::vector<uint8_t> old = Pattern(c.startSize, 40);
  if (c.start != Start::Missing) WriteBytes(file, old);
  faults.faults = c.faults;
  if (c.fileSizeLimit) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit limit{*c.fileSizeLimit, *c.fileSizeLimit};
      signal(SIGXFSZ, SIG_IGN);
      _exit(setrlimit(RLIMIT_FSIZE, &limit) == 0 ? static_cast<int>(Save()) : 100);
    }
    EXPECT_EQ(ExitStatus(child), static_cast<int>(c.result)) << "the save's result in the limited process";
  } else {
    EXPECT_EQ(Save(), c.result);
  }
  if (c.start == Start::Missing) {
    EXPECT_TRUE(Listing().empty()) << "no file, not even an empty one";
  } else {
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(Listing(), std::vector<std::string>{"scores.dat"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFailureTest,
    ::testing::Values(
        FailureCase{"InPlaceWriteFails",
                    Start::SameSize,
                    kContentSize,
                    {{Step::CreateTemporary, ENOSPC}, {Step::WriteInPlace, ENOSPC}},
                    SaveResult::NotWritten},
        FailureCase{"CreateFails",
                    Start::Missing,
                    0,
                    {{Step::CreateTemporary, ENOSPC}, {Step::WriteInPlace, ENOSPC}},
                    SaveResult::NotWritten},
        FailureCase{"FileUnreadableUnderTheLock", Start::SameSize, kContentSize, {{Step::Reread, EIO}}, SaveResult::NotReadable},
        // Writes that the limit cuts short: the temporaries fail, and then the file that
        // the save made; it goes again.
        FailureCase{"FileSizeLimitOnCreate", Start::Missing, 0, {}, SaveResult::NotWritten, 1000},
        // No byte may be written at all: the file keeps every byte it had.
        FailureCase{"NoFileSizeAllowed", Start::SameSize, kContentSize, {}, SaveResult::NotWritten, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// Another writer at work during the save: one that ignores the lock (or any writer,
// where there are no locks) and puts its own file at the path, one that makes the
// missing file first, one that fills the file that the save has just made. No save
// reports as saved what nobody can read any more, and none overwrites what it has
// not seen.
enum class Rival { RenamesOver, Creates, Fills };

struct RivalCase {
  const char* what;
  Start start;
  std::vector<Fault> faults;
  Step when;  // the other writer acts just before this step
  Rival rival;
  uint32_t patienceMs;
  SaveResult result;
  int asked;         // how often the save asked for the new contents
  bool oursStand;    // the file holds the new contents, else the other writer's
};

void PrintTo(const RivalCase& c, std::ostream* out) { *out << c.what; }

class SaveBesideAnotherWriterTest : public SafeFileFixture, public ::testing::WithParamInterface<RivalCase> {};

TEST_P(SaveBesideAnotherWriterTest, SavedMeansTheFileAtThePathHoldsIt) {
  const RivalCase& c = GetParam();
  if (c.start == Start::Shorter) WriteBytes(file, Pattern(kContentSize - 1, 90));
  const std::vector<uint8_t> theirs = Pattern(kContentSize, 200);
  faults.faults = c.faults;
  faults.ActBefore(c.when, [&] {
    if (c.rival == Rival::RenamesOver) {
      WriteBytes(dir.Path() / "incoming", theirs);
      fs::rename(dir.Path() / "incoming", file);
    } else {
      WriteBytes(file, theirs);  // into the file there, or a new one
    }
  });
  hold.LockPatienceMs = c.patienceMs;

  EXPECT_EQ(Save(), c.result);
  EXPECT_EQ(writer.asked, c.asked);
  EXPECT_EQ(ReadBytes(file), c.oursStand ? writer.bytes : theirs);
  if (c.asked > 1) {
    EXPECT_EQ(writer.seenHead, theirs) << "asked again, it was told what the other writer left";
  }
  EXPECT_EQ(Listing(), std::vector<std::string>{"scores.dat"}) << "no temporary, nothing beside the file";
}

INSTANTIATE_TEST_SUITE_P(
    Writers, SaveBesideAnotherWriterTest,
    ::testing::Values(
        RivalCase{"RenamesOverUnderTheLock", Start::Shorter, {}, Step::Reread, Rival::RenamesOver, 10000,
                  kReplaced, 2, true},
        RivalCase{"RenamesOverWhereThereAreNoLocks", Start::Shorter, {{Step::Lock, ENOLCK}}, Step::Reread,
                  Rival::RenamesOver, 10000, kReplaced, 2, true},
        RivalCase{"RenamesOverWhileTheBytesGoInPlace", Start::Shorter, {{Step::CreateTemporary, ENOSPC}},
                  Step::WriteInPlace, Rival::RenamesOver, 10000, kInPlace, 2, true},
        // No time left to start again: a failed save, and the other writer's file stays.
        RivalCase{"RenamesOverWithThePatienceSpent", Start::Shorter, {}, Step::Reread, Rival::RenamesOver, 0,
                  SaveResult::NotWritten, 1, false},
        RivalCase{"CreatesTheMissingFileFirst", Start::Missing, {}, Step::LinkTemporary, Rival::Creates, 10000,
                  kReplaced, 2, true},
        RivalCase{"CreatesTheMissingFileFirstNoUnnamedTemporaries", Start::Missing,
                  {{Step::CreateTemporary, EOPNOTSUPP}}, Step::Rename, Rival::Creates, 10000, kReplaced, 2, true},
        // The save made the file after its temporary failed; another writer filled it
        // before the lock. When this save fails too, that file is not removed.
        RivalCase{"FillsTheFileThisSaveMade", Start::Missing,
                  {{Step::CreateTemporary, ENOSPC}, {Step::WriteInPlace, ENOSPC}}, Step::Lock, Rival::Fills, 10000,
                  SaveResult::NotWritten, 2, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(SafeFileTest, LongerFileThatCannotBeCutIsAFailedSave) {
  WriteBytes(file, Pattern(3 * kContentSize, 40));
  faults.Fail(Step::CreateTemporary, ENOSPC);
  faults.Fail(Step::Truncate, EPERM);
  EXPECT_EQ(Save(), SaveResult::NotWritten) << "the file would keep bytes past the new contents";
  faults.faults.clear();
  EXPECT_EQ(Save(), SaveResult::Replaced);
  EXPECT_EQ(ReadBytes(file), writer.bytes);
}

TEST_F(SafeFileTest, WriterSeesWhatTheFileHoldsAtTheSave) {
  EXPECT_EQ(Save(), SaveResult::Created);
  EXPECT_EQ(writer.seen.Result, FileRead::Missing);
  const std::vector<uint8_t> first = writer.bytes;
  std::vector<uint8_t> longer = first;
  longer.resize(kContentSize + 20, 0x11);
  WriteBytes(file, longer);  // someone else wrote meanwhile
  EXPECT_EQ(Save(), SaveResult::Replaced);
  EXPECT_EQ(writer.seen.Result, FileRead::Read);
  EXPECT_EQ(writer.seen.Size, kContentSize + 20);
  EXPECT_EQ(writer.seenHead, first) << "the file's first bytes, read under the lock";
}

// Another program's hold on the file: an exclusive lock through its own open file. A
// signal that cuts a try to take the lock short changes nothing: the save goes on
// waiting, and never writes without the lock.
TEST_F(SafeFileTest, LockHeldPastThePatienceIsAFailedSave) {
  for (const int interrupted : {0, 3}) {
    WriteBytes(file, Pattern(kContentSize, 40));
    const int other = open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    hold.LockPatienceMs = 50;
    writer.asked = 0;
    faults.faults = {{Step::Lock, EINTR, interrupted}};
    if (interrupted == 0) faults.faults.clear();
    EXPECT_EQ(Save(), SaveResult::LockTimedOut) << interrupted;
    EXPECT_EQ(writer.asked, 0) << "nothing was decided without the lock";
    EXPECT_EQ(ReadBytes(file), Pattern(kContentSize, 40));
    close(other);
    EXPECT_EQ(Save(), SaveResult::Replaced);
  }
}

TEST_F(SafeFileTest, DirectoryOrPipeAtThePathIsLeftAlone) {
  fs::create_directory(file);
  EXPECT_EQ(Save(), SaveResult::NotOpened);
  EXPECT_TRUE(fs::is_directory(file));
  fs::remove(file);
  mkfifo(file.c_str(), 0666);
  EXPECT_EQ(Save(), SaveResult::NotOpened) << "a pipe is opened without waiting, and left alone";
  EXPECT_TRUE(fs::is_fifo(file));
  EXPECT_EQ(writer.asked, 0);
}

TEST_F(SafeFileTest, OnlyTemporariesThatNobodyHoldsAreRemoved) {
  WriteBytes(file, Pattern(kContentSize, 40));
  struct Leftover {
    const char* name;
    bool removed;
  };
  const Leftover leftovers[] = {
      {".scores.dat.AbCd1234.tmp", true},   // a writer that died mid-save
      {".scores.dat.LiveWr1t.tmp", false},  // a writer that is writing it now
      {".scores.dat.Dir12345.tmp", false},  // a folder, not a temporary
      {".scores.dat.Link1234.tmp", false},  // a link, not a temporary
      {"scores.dat.1234.tmp", false},       // not named as ours
      {".scores.dat.short.tmp", false},
      {".other.dat.AbCd1234.tmp", false},   // another file's
  };
  for (const Leftover& leftover : leftovers) {
    const fs::path path = dir.Path() / leftover.name;
    if (std::string(leftover.name).find("Dir") != std::string::npos) {
      fs::create_directory(path);
    } else if (std::string(leftover.name).find("Link") != std::string::npos) {
      fs::create_symlink("scores.dat", path);
    } else {
      WriteBytes(path, {1, 2, 3});
    }
  }
  const int writing = open((dir.Path() / ".scores.dat.LiveWr1t.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(writing, LOCK_EX), 0);

  EXPECT_EQ(Save(), SaveResult::Replaced);
  close(writing);
  for (const Leftover& leftover : leftovers) {
    EXPECT_EQ(!fs::exists(fs::symlink_status(dir.Path() / leftover.name)), leftover.removed) << leftover.name;
  }
  EXPECT_EQ(ReadBytes(file), writer.bytes);
}

}  // namespace
}  // namespace koldrix::testing

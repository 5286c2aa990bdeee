#pragma once
// A vfat image mounted through FUSE, for the tests of files on a file system that knows
// no owners or modes and refuses to change a file's size.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "programs.h"

namespace koldrix::testing {

// The first of `candidates` that runs, or "" when none does.
inline std::string FirstThatRuns(const std::vector<std::vector<std::string>>& candidates) {
  for (const auto& argv : candidates) {
    if (RunProgram(argv) != 127) return argv[0];
  }
  return "";
}

// A small vfat image in `folder`, mounted through FUSE at folder/stick for as long as
// this lives. Reason() tells why it could not be had.
class VfatMount {
 public:
  explicit VfatMount(const std::filesystem::path& folder) : stick_(folder / "stick") {
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
      reason_ = "/dev/fuse cannot be used here";
      return;
    }
    const std::string mkfs =
        FirstThatRuns({{"mkfs.vfat", "--help"}, {"/usr/sbin/mkfs.vfat", "--help"}, {"/sbin/mkfs.vfat", "--help"}});
    if (mkfs.empty() || RunProgram({"fusefat", "-h"}) == 127) {
      reason_ = "mkfs.vfat (dosfstools) or fusefat is not installed";
      return;
    }
    const std::filesystem::path image = folder / "vfat.img";
    std::filesystem::create_directory(stick_);
    if (RunProgram({mkfs, "-C", image.string(), "1024"}) != 0 ||
        RunProgram({"fusefat", "-o", "rw+", image.string(), stick_.string()}) != 0 || !MountedOver(stick_)) {
      reason_ = "fusefat could not mount a vfat image here";
      return;
    }
    mounted_ = true;
  }
  ~VfatMount() {
    if (!mounted_) return;
    for (const char* unmount : {"fusermount", "fusermount3"}) {
      if (RunProgram({unmount, "-u", stick_.string()}) == 0) return;
    }
    umount2(stick_.c_str(), MNT_DETACH);
  }
  VfatMount(const VfatMount&) = delete;
  VfatMount& operator=(const VfatMount&) = delete;

  const std::string& Reason() const { return reason_; }
  const std::filesystem::path& Path() const { return stick_; }

 private:
  static bool MountedOver(const std::filesystem::path& mountPoint) {
    struct stat inside {};
    struct stat outside {};
    return stat(mountPoint.c_str(), &inside) == 0 && stat(mountPoint.parent_path().c_str(), &outside) == 0 &&
           inside.st_dev != outside.st_dev;
  }

  std::filesystem::path stick_;
  std::string reason_;
  bool mounted_ = false;
};

}  // namespace koldrix::testing

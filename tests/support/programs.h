#pragma once
// Other programs and processes that the tests run: helper programs, the tools that
// make, mount and unmount file systems or play another user, and children with a
// file system of their own.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace koldrix::testing {

// Starts `argv` (argv[0] a path, or a name looked up on PATH) with its standard output
// on `stdoutFd` where one is given, its standard error on /dev/null where `quiet`.
inline pid_t StartProgram(const std::vector<std::string>& argv, int stdoutFd = -1, bool quiet = false) {
  const pid_t child = fork();
  if (child != 0) return child;
  if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
  if (quiet) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    if (stdoutFd < 0) dup2(null, STDOUT_FILENO);
  }
  std::vector<std::string> copies = argv;
  std::vector<char*> pointers;
  for (std::string& argument : copies) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  execvp(pointers[0], pointers.data());
  _exit(127);
}

// Waits for the child: its exit status, or 128 + the signal that ended it; -1 when
// there is no such child.
inline int ExitStatus(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `argv` to its end, its standard error on /dev/null; fills `output` with what
// it wrote to standard output. Its exit status, 127 when it could not be started.
inline int RunProgram(const std::vector<std::string>& argv, std::string* output = nullptr) {
  int pipeEnds[2] = {-1, -1};
  if (output != nullptr && pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  const pid_t child = StartProgram(argv, pipeEnds[1], true);
  if (output != nullptr) {
    close(pipeEnds[1]);
    output->clear();
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output->append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
  }
  return child < 0 ? -1 : ExitStatus(child);
}

inline constexpr int kMountRefused = 77;

// Runs `body` in a child process with a mount namespace of its own, in which a small
// memory file system (mount options `options`) lies over `folder`, seen by nobody
// else. Body's result is the child's exit status; kMountRefused where such a mount is
// not permitted.
inline int InPrivateMount(const std::filesystem::path& folder, const char* options, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("koldrix-test", folder.c_str(), "tmpfs", 0, options) != 0) {
      _exit(kMountRefused);
    }
    _exit(body());
  }
  return ExitStatus(child);
}

// Lays a small memory file system (mount options `options`) over `folder` in this
// test process, which enters a mount namespace of its own for it: nobody else sees
// the mount, and it goes with the process at the latest. False where such a mount is
// not permitted. Unmount it (umount2 with MNT_DETACH) before the folder is removed.
inline bool MountPrivately(const std::filesystem::path& folder, const char* options) {
  static const bool alone = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return alone && mount("koldrix-test", folder.c_str(), "tmpfs", 0, options) == 0;
}

// A full file system: a child process in which a tiny memory file system lies over
// `folder` (see InPrivateMount). The child runs `prepare`, fills the file system up to
// its last byte with the file "filler", then runs `body`, whose result is its exit
// status; kNotFull when the file system would still take a byte.
inline constexpr int kNotFull = 10;

inline int InFullFileSystem(const std::filesystem::path& folder, const std::function<void()>& prepare,
                            const std::function<int()>& body) {
  return InPrivateMount(folder, "size=64k,mode=0755", [&] {
    prepare();
    const int filler = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    while (write(filler, block.data(), 1) > 0) {
    }
    close(filler);
    const int probe = open((folder / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (write(probe, block.data(), 1) > 0 || errno != ENOSPC) return kNotFull;
    close(probe);
    unlink((folder / "probe").c_str());
    return body();
  });
}

}  // namespace koldrix::testing

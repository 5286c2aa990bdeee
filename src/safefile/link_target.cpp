#include "safefile/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <string_view>

namespace koldrix {

namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;

}  // namespace

std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  std::array<char, PATH_MAX> text{};
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(at.c_str(), &info) != 0) {
      if (errno == ENOENT) return at;  // a link's target that is not there yet
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return at;
    const ssize_t length = readlink(at.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<size_t>(length) >= text.size()) return std::nullopt;
    const std::filesystem::path link(std::string_view(text.data(), static_cast<size_t>(length)));
    at = link.is_absolute() ? link : at.parent_path() / link;
  }
  errno = ELOOP;
  return std::nullopt;
}

}  // namespace koldrix

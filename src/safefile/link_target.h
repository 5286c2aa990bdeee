#pragma once
// Where a path leads once symbolic links are followed: each link's text is taken
// against the link's own folder, and the file at the end need not exist yet, so a
// save can write or create the file itself and leave every link as it is.
#include <filesystem>
#include <optional>

namespace koldrix {

// The path of the file itself, or nothing when the links go round in a loop or
// cannot be read. A path without links comes back as it is.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path);

}  // namespace koldrix

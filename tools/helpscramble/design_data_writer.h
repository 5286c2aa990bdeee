#pragma once
// Writes the stored help lines as the C++ source that defines HelpStoredLines().
#include <string>
#include <vector>

namespace koldrix {

std::string DesignDataSource(const std::vector<std::string>& storedLines);

}  // namespace koldrix

// Text of one analysis label for a recorded reply value.
#pragma once

#include <string>

namespace koldrix::reference {

// "" where the label is left as it was (0 and values outside the scale).
std::string ReadoutText(int value);

}  // namespace koldrix::reference

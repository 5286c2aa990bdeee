#include "reference_readout.h"

namespace koldrix::reference {

std::string ReadoutText(int value) {
  if (value >= 1 && value <= 9) return "W" + std::to_string(value + 1);   // the player wins
  if (value == 10) return " ==";
  if (value >= 11 && value <= 20) return "V" + std::to_string(21 - value);  // the player loses
  if (value == 200) return "W1";  // the player completes four at once
  return "";
}

}  // namespace koldrix::reference

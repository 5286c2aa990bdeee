#pragma once
// The help window's own state: the stored help text is turned into clear text once
// per run, at the window's first activation.
#include <cstdint>

#include "help/help_window_port.h"

namespace koldrix {

class HelpUnscrambling {
 public:
  // 1 until the stored text has been unscrambled; never goes back to 1.
  uint8_t HelpPending = 1;

  // Replaces every stored line by its clear text and gives the text box all lines,
  // each followed by CR LF. Does nothing after the first call.
  void FormActivate(HelpWindowPort& window);
};

}  // namespace koldrix

/*
 * Works only once per object. The first FormActivate rewrites each stored line through
 * UnscrambleLine, then reads the lines back and joins them, each followed by CR LF, into the text
 * box.
 */
#include "help/help_unscrambling.h"

#include <string>

#include "help/help_scheme.h"

namespace koldrix {

void HelpUnscrambling::FormActivate(HelpWindowPort& window) {
  if (HelpPending == 0) return;
  HelpPending = 0;

  std::string memo;
  const int count = window.LineCount();
  for (int i = 0; i < count; ++i) {
    const std::string clear = UnscrambleLine(window.LineAt(i));
    window.ReplaceLine(i, clear);
  }
  for (int i = 0; i < count; ++i) {
    memo += window.LineAt(i);
    memo += "\r\n";
  }
  window.SetMemoText(memo);
}

}  // namespace koldrix

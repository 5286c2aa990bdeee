#pragma once
// Program start: the main window first (its creation shows the welcome text), then
// the help window and the hall-of-fame window, both hidden; then the message loop
// until the main window is closed.
#include <functional>

class QWidget;

namespace koldrix {

// `on_shown`, when given, is called with the main window once it has been shown (the
// startup bench uses it to watch for the first paint).
int RunGame(char* program_name, const std::function<void(QWidget&)>& on_shown = {});

}  // namespace koldrix

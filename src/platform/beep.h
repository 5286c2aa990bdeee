#pragma once
// The system's default beep.

namespace koldrix {

void Beep();

}  // namespace koldrix

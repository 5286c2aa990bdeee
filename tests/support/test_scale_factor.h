#pragma once
// The whole scale factor at which a Qt test program runs its windows: each program
// links the one-line file that gives it (scale_factor_1.cpp or scale_factor_2.cpp).

namespace koldrix::test {

extern const int kTestScaleFactor;

}  // namespace koldrix::test

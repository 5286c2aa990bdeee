/*
 * Defines kTestScaleFactor as 2 for the test programs that link this file.
 */
#include "test_scale_factor.h"

namespace koldrix::test {

const int kTestScaleFactor = 2;

}  // namespace koldrix::test

/*
 * Defines kTestScaleFactor as 1 for the test programs that link this file.
 */
#include "test_scale_factor.h"

namespace koldrix::test {

const int kTestScaleFactor = 1;

}  // namespace koldrix::test

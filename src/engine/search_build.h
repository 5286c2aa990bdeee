#pragma once
// The builds of the search loop. On x86-64 it is built twice: for any x86-64
// processor, and for the x86-64-v3 level (BMI1, BMI2 and AVX2, from about 2013 on),
// where a rotation or the lowest bit of a set is one instruction. The first search
// picks the one the processor can run; KOLDRIX_PORTABLE_SEARCH=1 in the environment
// keeps the one for any processor, so that the tests search with it on every machine.
// Elsewhere there is one build. Both builds search exactly the same nodes.
#include <cstdint>

namespace koldrix {

#if defined(__x86_64__) && defined(__GNUC__)
#if defined(__clang__)
// This compiler's processor test knows no x86-64 levels: the build asks for the
// features that it tests one by one.
#define KOLDRIX_FAST_SEARCH_TARGET "avx2,bmi,bmi2,popcnt,fma"
#define KOLDRIX_FAST_SEARCH_NAME "avx2+bmi2"
#else
#define KOLDRIX_FAST_SEARCH_TARGET "arch=x86-64-v3"
#define KOLDRIX_FAST_SEARCH_NAME "x86-64-v3"
#endif
#endif

enum class SearchBuild : uint8_t { Portable, Fast };

// The build that searches in this process, fixed at the first call.
SearchBuild ActiveSearchBuild();

// "portable", or the processor level of the fast build, for the bench's report.
const char* SearchBuildName(SearchBuild build);

}  // namespace koldrix

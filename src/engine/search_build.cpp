/*
 * Picks once per process which build of the search loop runs, and names it. The fast build is
 * chosen only when the environment does not ask for the portable one and the processor reports
 * every feature of the fast target.
 */
#include "engine/search_build.h"

#include <cstdlib>
#include <cstring>

namespace koldrix {

namespace {

bool PortableAsked() {
  const char* asked = std::getenv("KOLDRIX_PORTABLE_SEARCH");
  // Only the exact value "1" counts; any other value leaves the choice to the processor.
  return asked != nullptr && std::strcmp(asked, "1") == 0;
}

bool ProcessorRunsFastBuild() {
#if defined(KOLDRIX_FAST_SEARCH_TARGET)
  __builtin_cpu_init();
#if defined(__clang__)
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("fma");
#else
  return __builtin_cpu_supports("x86-64-v3");
#endif
#else
  return false;
#endif
}

SearchBuild ChooseSearchBuild() {
  return !PortableAsked() && ProcessorRunsFastBuild() ? SearchBuild::Fast : SearchBuild::Portable;
}

}  // namespace

SearchBuild ActiveSearchBuild() {
  // Initialised on the first call only, so later changes to the environment have no effect.
  static const SearchBuild chosen = ChooseSearchBuild();
  return chosen;
}

const char* SearchBuildName(SearchBuild build) {
#if defined(KOLDRIX_FAST_SEARCH_TARGET)
  if (build == SearchBuild::Fast) return KOLDRIX_FAST_SEARCH_NAME;
#endif
  return build == SearchBuild::Portable ? "portable" : "fast";
}

}  // namespace koldrix

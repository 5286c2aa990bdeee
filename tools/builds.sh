# The two builds of the test command, for the scripts that use them (sourced, not run).
#
#   build        plain and optimised, with Debian's hardening flags, tests on: the
#                build that is packaged, by GCC (or $CXX when set)
#   build-asan   Debug with AddressSanitizer and UndefinedBehaviorSanitizer, by Clang,
#                so that every run of the tests also builds the code with the second
#                compiler; any warning of its fails the build

KOLDRIX_PLAIN_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRIX_TESTS=ON -DKOLDRIX_SANITIZE=OFF)
# The sanitizers' reports need file and line, which line tables (-g1) give at less
# compile time than full debug information.
KOLDRIX_SANITIZER_OPTIONS=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
  -DKOLDRIX_TESTS=ON -DKOLDRIX_SANITIZE=ON -DKOLDRIX_BENCH=OFF -DKOLDRIX_WARNINGS_AS_ERRORS=ON)

# koldrix_configure DIR OPTION...: configures DIR with Ninja; a folder configured
# earlier keeps the generator it has (and starts afresh when the compiler asked for
# is another).
koldrix_configure() {
  local dir=$1
  shift
  local generator=()
  [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S . -B "$dir" "${generator[@]}" "$@"
}

# What the sanitizers do on a fault: stop at the first, with a stack, and report leaks
# but those of the system libraries under Qt.
koldrix_sanitizer_environment() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

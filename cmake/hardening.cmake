# Debian's hardening flags, as dpkg-buildflags gives them to every package: fortified
# C library calls, the stack protector, and a read-only relocation table bound at
# start (relro, bind-now). Only the hardening is taken: the optimisation and debug
# flags stay the build type's, and paths in the debug information stay whole.
# Fortify needs optimisation and the sanitizers have checks of their own, so neither
# a Debug nor a sanitizer build gets them.
option(KOLDRIX_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

if(KOLDRIX_HARDENING AND NOT KOLDRIX_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(KOLDRIX_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT KOLDRIX_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags (package dpkg-dev) is needed for the hardening flags; "
                        "or configure with -DKOLDRIX_HARDENING=OFF")
  endif()
  set(koldrix_hardening_env
    "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
    "DEB_CXXFLAGS_MAINT_STRIP=-g -O2")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${koldrix_hardening_env} ${KOLDRIX_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()

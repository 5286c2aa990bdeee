# Run by CPack on its staging folder, before it packs: strips the programs as
# Debian's dh_strip does, the symbols and the debug information and the toolchain's
# .comment and .note notes too.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/*")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_KOLDRIX_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT programs)
  message(FATAL_ERROR "no programs in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games to strip")
endif()

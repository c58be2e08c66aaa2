# Writes the build's identity as the header build_id.hpp (QUELTA_BUILD_ID): the commit of the
# sources built, its first 12 hexadecimal digits, with "-modified" when tracked files differ
# from it; "unknown" where git or the repository is not at hand. Replaces the file only when
# the text changed, so that a build of unchanged sources recompiles nothing. Run at every build:
#   cmake -DSOURCE=<source folder> -DOUTPUT=<header> -P build_id.cmake
include(${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake)
set(id "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C "${SOURCE}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND commit)
    set(id "${commit}")
    execute_process(COMMAND ${GIT_EXECUTABLE} -C "${SOURCE}" status --porcelain
                            --untracked-files=no
                    OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR changes)
      set(id "${id}-modified")
    endif()
  endif()
endif()
set(text "#pragma once\n// Generated at build time: the commit the program was built from.\n#define QUELTA_BUILD_ID \"${id}\"\n")
write_if_changed("${OUTPUT}" "${text}")

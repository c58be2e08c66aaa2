# Writes the build date as the header build_date.hpp (QUELTA_BUILD_DATE "Mmm dd yyyy"),
# replacing the file only when the date changed. Run at every build:
#   cmake -DOUTPUT=<header> -P build_date.cmake
# SOURCE_DATE_EPOCH, when set, gives the date (in UTC), so that a build can be reproduced.
include(${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP year "%Y" UTC)
  string(TIMESTAMP month "%m" UTC)
  string(TIMESTAMP day "%d" UTC)
else()
  string(TIMESTAMP year "%Y")
  string(TIMESTAMP month "%m")
  string(TIMESTAMP day "%d")
endif()
# English month abbreviations whatever the build machine's locale.
set(names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR index "${month} - 1")
list(GET names ${index} name)
set(text "#pragma once\n// Generated at build time: the date of the build.\n#define QUELTA_BUILD_DATE \"${name} ${day} ${year}\"\n")
write_if_changed("${OUTPUT}" "${text}")

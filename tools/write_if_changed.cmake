# write_if_changed(<file> <text>): writes the text as the file only when the file does not
# already hold it, so that what includes a generated header is not rebuilt for nothing.
function(write_if_changed file text)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()

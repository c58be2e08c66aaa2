#pragma once
// Where a record of a text ends: at its first LF or CR, as gfortran reads formatted files
// (a CR LF is one line end, which the caller steps over).
#include <cstddef>

namespace recio {

// Offset of the first LF or CR in the n bytes at p, or n when there is none. It looks at the
// bytes up to that line end and hardly any beyond, so that a text of lone-CR line ends costs
// what one of LFs costs, the length of its lines and not of the text after them.
size_t line_end_offset(const char* p, size_t n);

}  // namespace recio

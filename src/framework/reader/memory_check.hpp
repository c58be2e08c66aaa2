#pragma once
// The check that a count read from an input file sizes work arrays the machine can hold: a
// count whose arrays need more memory than the process can have is a read error of its line,
// raised before anything is allocated, so that no run grows towards the machine's limit on a
// count alone. A count that fits is left alone, however long its work takes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace reader {

// Bytes of an array of element_bytes-byte elements whose extents are the counts (a negative
// count taken as 0), in 64 bits; a product beyond them gives the largest value.
uint64_t array_bytes(uint64_t element_bytes, std::initializer_list<int64_t> counts);

// The lines that say `bytes` are more than the memory the process can hold
// (sys::services().memory_bytes()): what needs the memory (`what`: the count and what it
// counts, such as "2147483647 samples") with the memory needed, and the memory there is.
// None when the bytes fit.
std::vector<std::string> memory_shortage(std::string_view what, uint64_t bytes);

// Throws ReadError with the lines of memory_shortage as its detail when `bytes` is more than
// the memory the process can hold.
void check_memory(std::string_view what, uint64_t bytes);

// The lines that say an allocation for `what` was refused (std::bad_alloc: the machine's
// memory is used up, or a limit set on the process is reached): "Not enough memory for <what>"
// with its bytes when they are known (above 0), and the memory the run can hold. For the
// read error that a reader makes of a refused allocation, so that the run ends through its
// error exit rather than in an abort; the reader notes the refusal (recio::note_memory_refusal),
// which gives the error exit its room.
std::vector<std::string> memory_refused(std::string_view what, uint64_t bytes = 0);

// The memory text of the messages: bytes in kB, MB, GB or TB (powers of 1000) with one
// decimal, such as "8.6 GB".
std::string memory_text(uint64_t bytes);

}  // namespace reader

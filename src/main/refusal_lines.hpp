#pragma once
// The lines on standard error of a process whose memory is refused where nothing more can be
// allocated, each written without an allocation (main/memory_refusal.hpp takes the refusals).
#include <string_view>

// The words that begin every line and status line of a refusal: "not enough memory for ".
inline constexpr std::string_view kNotEnoughMemoryFor = "not enough memory for ";

// "quelta: not enough memory to start the run; this run left the folder as it was": the
// program's start, before any file of the run.
void WRITE_NO_START_LINE();
// "<program>: not enough memory for the end of the run, see <program>.log" (without the log's
// name when the run has none): once the record is settled.
void WRITE_END_WITHOUT_MEMORY_LINE(bool log_open);
// "quelta: not enough memory to end the run in order; " and what the folder holds: "this run
// left the folder as it was" (held files dropped), else "its record may be incomplete".
void WRITE_NO_END_IN_ORDER_LINE(bool folder_as_it_was);

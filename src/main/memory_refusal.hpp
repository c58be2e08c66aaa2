#pragma once
// The end of a run whose allocation is refused (std::bad_alloc: the machine's memory used up,
// or a limit set on the process reached), wherever the refusal comes: a step, the reads of the
// data, the run's files, its start or its end. The run ends through its error exit, never in an
// abort or by a signal: its log names what needed the memory, its record is whole with its
// ERROR line in the status summary and the result interface file, one line on standard error
// names the memory too, and the exit status is 1. The reserve of platform/memory_reserve.hpp
// gives the error exit its room. Every handler of a refusal that ends the run takes it through
// TAKE_MEMORY_REFUSAL, and the words of a refusal are made here.
#include <string>
#include <string_view>
#include <vector>

// The one taking of a refusal for the run's end: notes it (recio::note_memory_refusal gives
// back the reserve), keeps "not enough memory for <what>" of the run's first refusal for the
// line on standard error (MEMORY_REFUSAL_NOTICE), and returns the lines that say so for the
// log: "Not enough memory for <what>" and the memory the run can hold.
std::vector<std::string> TAKE_MEMORY_REFUSAL(std::string_view what);
// TAKE_MEMORY_REFUSAL with its lines written to the listing, after an empty line.
void WRITE_MEMORY_REFUSAL(int listing_unit, std::string_view what);
// For a refusal that a routine took and wrote itself (an analysis's error block, a reader's
// read error; recio::memory_refusals counted it): keeps the notice for standard error as
// TAKE_MEMORY_REFUSAL does.
void NOTE_MEMORY_REFUSAL(std::string_view what);
// "not enough memory for <what>" of the run's first refusal noted; empty when none was noted
// since RESET_MEMORY_REFUSAL (at the start of a run).
const std::string& MEMORY_REFUSAL_NOTICE();
void RESET_MEMORY_REFUSAL();

// Ends a run whose allocation for `what` was refused outside a step's own handling. Where the
// record is being settled (the status summary begun: STATUS_SUMMARY_BEGUN) it is settled as it
// stands, nothing added, and the run ends with the exit status its record says (1 with an ERROR
// line, else 0). Else, with its log open (held or not): the record's files opened where they
// are not yet (as a run stopped by a signal opens them), the lines of WRITE_MEMORY_REFUSAL in
// the log, the status line "Not enough memory for <what>" as an error, and the status summary
// of the error exit; then every file through the run's end (END_RUN_FILES) with its line on
// standard error, "not enough memory for <what>"; before the log is open, that line alone,
// saying so, the files the run holds dropped, so that the folder stays as it was. Returns the
// exit status.
int END_RUN_WITHOUT_MEMORY(std::string_view what);

// The end of a process whose memory is refused where its run cannot end in order (its error
// exit refused again): files still held are dropped, so that the folder stays as it was, its
// line on standard error says so, or that the record may be incomplete once it was in place;
// the units are closed and the process ends with exit status 1.
[[noreturn]] void END_PROCESS_WITHOUT_MEMORY();

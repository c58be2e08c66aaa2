#pragma once
// The end of a run whose allocation is refused (std::bad_alloc: the machine's memory used up,
// or a limit set on the process reached), wherever the refusal comes: a step, the reads of the
// data, the run's files, its start or its end. The run ends through its error exit, never in an
// abort: its log names what needed the memory, its record is whole with its ERROR line in the
// status summary and the result interface file, and the exit status is 1. The reserve of
// platform/memory_reserve.hpp gives the error exit its room.
#include <string>
#include <string_view>

// Writes to the listing what needed the memory and the memory the run can hold
// (reader::memory_refused: "Not enough memory for <what>"), after an empty line, and notes the
// refusal (NOTE_MEMORY_REFUSAL).
void WRITE_MEMORY_REFUSAL(int listing_unit, std::string_view what);
// Notes a refusal for `what` whose lines the caller writes itself (a read's, among its
// messages), for the line on standard error; the reserve is given back.
void NOTE_MEMORY_REFUSAL(std::string_view what);
// "not enough memory for <what>" of the run's first refusal noted; empty when none was noted
// since RESET_MEMORY_REFUSAL (at the start of a run).
const std::string& MEMORY_REFUSAL_NOTICE();
void RESET_MEMORY_REFUSAL();

// Ends a run whose allocation for `what` was refused outside a step's own handling: with its
// log open (held or not), the record's files opened where they are not yet (as a run stopped
// by a signal opens them), the lines of WRITE_MEMORY_REFUSAL in the log, the status line "Not
// enough memory for <what>" as an error, and the status summary of the error exit; then every
// file through the run's end (END_RUN_FILES) with its line on standard error, "not enough
// memory for <what>"; before the log is open, that line alone, saying so, the files the run
// holds dropped, so that the folder stays as it was. Returns the exit status, 1.
int END_RUN_WITHOUT_MEMORY(std::string_view what);

#pragma once
// Opening an existing direct-access record file whose first record holds its own record
// length (in 4-byte words, word 1) and record count (word 2), for reading.
#include <string_view>

#include "platform/kept_input.hpp"

// Opens the file for reading on the unit (once: its first word is read, then the unit takes
// the record length it gives) with the record length read from its first word. The record
// length must be at least 1 and the file must hold at least one whole record of it; any
// failure writes the "File open Error" block to message_unit (any unit from 0 on: callers
// pass the log; the block ends with "System reason.: " when the system refused the open),
// leaves the unit closed and gives status -1. On success status 0, irecl is the record length
// and the file stays open on the unit. buffered: its records pass through the unit's buffer
// (recio::OpenOptions::buffered), for a caller that reads it through in order, many short
// records. kept: the file as an earlier read kept it open (recio::keep_unit_file), taken in
// place of opening file_name again when it holds one.
void OPEN_EXDAF2(std::string_view file_name, int unit, int& irecl, int message_unit, int& status,
                 bool buffered = false, const recio::KeptInput* kept = nullptr);

#pragma once
// Ends the process at once with the exit status, after flushing and closing every unit. A
// write or close of a file that failed turns a status of 0 into 1, with its line on standard
// error (END_RUN_FILES); a caller that stops with another status has written its own line.
[[noreturn]] void stop_program(int exit_status);

#pragma once
// The orderly end of a run stopped by a stop signal (SIGTERM, SIGINT, SIGHUP, SIGQUIT): the
// stop routine that the program's main registers with the platform (platform/stop_request.hpp).
// It runs at the first read or write of a unit after the signal, or at the next stop check of
// a long computing loop, whichever comes first.

// Opens the run's record when it has a log and its record is not open yet (a run that waits
// for its main input: OPEN_RECORD_FILES, naming the main input a batch run was given), writes "** Run stopped by <signal> **" to the log and
// the status line "Run stopped by <signal>" as an error, ends the log as an error exit does (the status summary), closes
// every unit through the run's normal end with its line on standard error ("the run was
// stopped by <signal>, see quelta.log"; before the log is open, without naming it), and ends
// the process with exit status 128 plus the signal's number. Files keep what was written up
// to the stop.
[[noreturn]] void stop_run_on_signal(int signal_number);

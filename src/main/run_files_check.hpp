#pragma once
// The check that every file the run wrote was written and reached the disk: a write, cut,
// close or sync that failed (a full disk, a broken device) ends the run as an error, never as a
// success.
#include <string_view>

// Hands every file's buffered output to the system and, once the run's files are no longer
// held in memory, makes what the run wrote since the last call reach the disk (each file it
// wrote, then each folder whose names it changed: recio::sync_written_files), so that a status
// line written after it never claims what a power cut could take back. When a write of
// any file of the run has failed, now or earlier, writes the status line "Write error on file
// <name>: <reason>" to the status file (STATUS_UNIT) and returns false; likewise, with "Write
// error on the disk of the folder <folder>: <reason>", when the disk did not take it; true
// when every write succeeded.
bool RUN_FILES_WRITTEN();

// Closes every file of the run (the standard streams stay), after releasing the run files
// still held (a run that ends before its analyses: its record written, the earlier results
// among them left; run_files/held_run_files.hpp), and returns the exit status of the process:
// exit_status, or 1 for a run that would end with 0 when a write or close of one of its files
// failed, or when the release failed (its line on standard error; a release that failed here
// and left this run's record in place says so in the log too). The failed run gets its one line on standard error: the file that
// failed with the system's reason (saying that the log is incomplete when it is the log, or
// when the log failed too), or else `what` (write_failure_notice). An empty `what` means the line is written already:
// then only a run that would end with 0 gets one. A batch run that ends with 0 after status
// lines of the level WARNING gets the line "the run ended with the status WARNING (<their
// texts>)", with the log named.
int END_RUN_FILES(int exit_status, std::string_view what);

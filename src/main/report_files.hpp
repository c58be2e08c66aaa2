#pragma once
// The run's report files in the working folder: the main plot file, the status file, the
// result interface file and the manager result interface file, and the status summary that
// ends every run that has its log.
#include <string_view>

inline constexpr std::string_view STATUS_FILE = "Quelta_Manager_status.txt";
inline constexpr std::string_view RESULT_INTERFACE_FILE = "Quelta_result_interface.txt";
inline constexpr std::string_view MANAGER_INTERFACE_FILE = "Quelta_Manager_result_interface.txt";

// At start-up, once the main input file is open: creates the plot file (program name with
// ".plo") empty on plot_unit, and the files of the run's record beside its log
// (OPEN_RECORD_FILES).
void OPEN_RUN_FILES(int plot_unit);

// The run's record replaces the earlier one as a whole: removes the interface files of an
// earlier run, so that no earlier result can pass for this run's, and opens the files of the
// record that are not open yet: the status file on STATUS_UNIT and the result interface file
// on RESULT_INTERFACE_UNIT (each when positive), written from their start; the result
// interface file begins with the block "QUELTA RUN": the program and its build, the main input
// file (the one open on INPUT_UNIT; else given_main_input, the name a run was given and could
// not open; "NA" when there is neither), and the run's date and time (PROGRAM_IDENTITY; "NA"
// when not set). Nothing when both are open.
void OPEN_RECORD_FILES(std::string_view given_main_input = {});

// A run that ends before it has its main input (the file given cannot be opened, the prompt
// got no name): its record replaces the earlier one whole, as that of a run whose main input
// cannot be read does. Opens the files of the record (OPEN_RECORD_FILES with
// given_main_input, as the command line or the prompt gave it; empty when none was given),
// writes the ERROR status line of the main input's read and ends the log as a failed run
// (FAILED_RUN_SUMMARY: the run ended before its analyses, the status summary). The caller has
// written what went wrong to the log.
void END_RECORD_WITHOUT_MAIN_INPUT(int listing_unit, std::string_view given_main_input);

// After the main input file is read: opens the manager interface file with the title
// banner (when MANAGER_INTERFACE_UNIT is positive), written from its start.
void OPEN_INTERFACE_FILES();

// Copies the status file to the listing ("Quelta execution status :") and, when the result
// interface file is open, as the block "QUELTA EXECUTION STATUS" to it; then deletes the
// status file unless the manager interface is on. Nothing when STATUS_UNIT is 0 or less, or
// when the status file is not open (a run stopped by a signal before start-up made it). The
// summary settles the record once: each block is written whole or not at all, a call after a
// refused allocation (std::bad_alloc) writes what is not written yet, and a call after the
// summary ended writes nothing.
void STATUS_SUMMARY(int listing_unit);
// Whether the status summary of the run's record has begun (its record is being settled, or is
// settled); from the creation of the status file (OPEN_RECORD_FILES) or RESET_STATUS_SUMMARY.
bool STATUS_SUMMARY_BEGUN();
// The exit status that the summary's record says: 1 when a status line of the level ERROR
// stands in it, else 0.
int SETTLED_EXIT_STATUS();
void RESET_STATUS_SUMMARY();

// The status summary of a run that fails (STATUS_SUMMARY). A run that had not yet removed the
// earlier results (EARLIER_RESULTS_CLEARED) says first that it ended before its analyses and,
// where earlier runs left files under the names of its results (EARLIER_RESULTS_LEFT), that
// they stay as they were, naming the first five and counting the others: a line or two in the
// listing, and the block "RUN ENDED BEFORE ITS ANALYSES" (the line count, 0 or 1, and the line
// that names them) in the result interface file while it is open.
void FAILED_RUN_SUMMARY(int listing_unit);

// The end of a run that fails: the heading "** Error in program QUELTA **" in the listing,
// then FAILED_RUN_SUMMARY.
void report_error_exit(int listing_unit);

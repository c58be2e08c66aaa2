#pragma once
// The stress-range distribution file (".dis"): one distribution per fatigue result, in result
// order (hot-spot fastest, then helix position, then case). A direct-access file of records of
// nclas + 1 four-byte words: record 1 holds nclas + 1 and the number of records 2 ndistr + 1
// (the rest is zero); distribution k has its nclas + 1 class limits (ascending) in record 2k
// and its nclas counts (cycles per unit time, REAL) in record 2k + 1. The file carries no
// identifiers: the caller keeps them. READ_DIST reads a distribution by identifier.
#include <string_view>

// The writers return the statuses of fatigue_file_names.hpp.

// Creates the file (an existing one is replaced) for ndistr distributions of nclas classes
// and writes record 1; nclas below 1 is refused (kFatigueFileSizeRefused).
int CREATE_DIS_FILE(int unit, std::string_view name, int nclas, int ndistr);

// Writes distribution k: limits(1..nclas+1) to record 2k, counts(1..nclas) to record 2k + 1.
int WRITE_DISTRIBUTION(int unit, int k, int nclas, const float* limits, const float* counts);

// Record 1 of a file opened by OPEN_EXDAF2: nclas = its record length - 1 and ndistr =
// (records - 1) / 2 (an even record count leaves the last record unread); header words
// below 1 give 0. Returns 0 or minus the platform's error number.
int READ_DIS_HEADER(int unit, int& nclas, int& ndistr);

// Distribution k by its number, through RRAREC; status 0 or -1.
void READ_DISTRIBUTION(int unit, int k, int nclas, float* limits, float* counts,
                       int message_unit, int& status);

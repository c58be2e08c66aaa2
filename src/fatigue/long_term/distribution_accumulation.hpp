#pragma once
// Accumulation of the stress-range distributions of all short-term conditions into the
// long-term distribution file: per result (distribution k) and class, the sum over the
// conditions of the condition's weight times its count (cycles per unit time).
//
// Condition i's distributions are kept[i - 1], those that the read of a condition taken from an
// earlier run kept, or, where kept is null or kept[i - 1] is, its file fnames[i - 1] (trailing
// blanks cut) with ".dis" appended, a distribution file (dis_file.hpp) read through
// DisFileReader on unit 98, one at a time, each once or (automatic classes) twice; the
// accumulated file, named accfile as it stands, is created on unit 99 (an existing file is
// replaced) with record 1 holding its record length and the record count of the first
// condition's file. A distribution whose first count is below -0.5 holds no data.
//
// Every condition file must hold ndistr distributions, those of the current results in result
// order; another number gives "Inconsistent response identifiers". A file whose record 1
// announces more than it holds fails as a read of its missing distributions would, at its open,
// before anything is sized by its classes.
//
// Status ierr 0, or -1 after the message block (an empty line, "** Error in SDACC1B**" or
// "** Error in SDACC2B**" and its detail lines) on listing_unit. Units 98 and 99 are closed on every return; the accumulated file keeps
// what was written before a failure. Both files pass through their unit's record buffer: the
// accumulated file is written record after record, and a write that fails when the buffer
// goes to the file (at the latest when the file is closed) is its "File write Error".
#include <string>
#include <string_view>

#include "fatigue/files/dis_file.hpp"

// Fixed class limits: every condition file must have the classes of the first (at least 3);
// the accumulated file takes the first file's limits and the counts summed class by class.
// The limits are written before the conditions are read, with zero counts, so a failure
// leaves them in the file.
void SDACC1B(int ncond, const float* weight, const std::string* fnames, std::string_view accfile,
             int ndistr, int& ierr, int listing_unit,
             const CycleDistributions* const* kept = nullptr);

// Automatic class limits: the condition files may differ in their classes. Distribution k of
// the accumulated file gets nclas equal classes (nclas 0 or less: as many as the condition file
// with the most) from the lowest to the highest limit of all conditions (0 to 1 when no
// condition has data for it). Each condition's distribution, a density constant over each of
// its own equal classes, is sampled at the mid-point of every new class (0 outside its
// limits), weighted and summed; the sums times the new class width are the counts. A
// condition distribution with data whose first class has no positive width is refused.
void SDACC2B(int ncond, const float* weight, const std::string* fnames, std::string_view accfile,
             int nclas, int ndistr, int& ierr, int listing_unit,
             const CycleDistributions* const* kept = nullptr);

#pragma once
// The working files through which the fatigue analysis driver hands the weighted short-term
// damage of every condition to the long-term processing, one record per condition, so that
// the damage of all conditions is never held in memory at once: the contributions file and,
// with the short-term uncertainty assessment, its twin of weighted standard deviations.
//
// Direct-access records of max(nres, 2) four-byte words, nres the results per condition:
// record 1 holds the record length and ncond + 1 (the rest zero); record i + 1 the nres
// weighted values of condition i; in the contributions file, record ncond + 2 (beyond the
// count of record 1, read by its number) the largest stress range of each result. A single
// result still gets records of two words, so that record 1 fits; the second word of its
// other records is 0. The record numbers are kept here alone: the driver writes and the
// long-term processing reads through the routines below.
#include <string_view>

inline constexpr std::string_view kContributionsFileName = "fatigue_damage_contributions.dat";
inline constexpr std::string_view kUncertaintyFileName = "fatigue_damage_uncertainty.dat";

// Creates the file (an existing one is replaced) and writes record 1. Returns the statuses of
// fatigue_file_names.hpp; nres below 1 is refused (kFatigueFileSizeRefused).
int CREATE_CONTRIBUTIONS_FILE(int unit, std::string_view name, int nres, int ncond);

// Condition icond's record: every one of values(1..nres) (damage rates, or their standard
// deviations) is multiplied in place by f = weight x accumulation time (f formed first, all
// REAL) and the result written as record icond + 1.
int WRITE_CONDITION_CONTRIBUTIONS(int unit, int icond, float* values, int nres, float weight,
                                  float accumulation_time);

// The record of the largest stress ranges, after the last of ncond conditions.
int WRITE_LARGEST_RANGES(int unit, int ncond, const float* ranges, int nres);

// Reading back condition icond's record, or the record of the largest ranges after the last
// of ncond conditions, into values(1..nres) (ranges(1..nres)), through RRAREC: status 0, or
// negative with RRAREC's message to message_unit (none when it is negative).
void READ_CONDITION_CONTRIBUTIONS(int unit, int icond, float* values, int nres,
                                  int message_unit, int& status);
void READ_LARGEST_RANGES(int unit, int ncond, float* ranges, int nres, int message_unit,
                         int& status);

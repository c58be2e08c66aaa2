#pragma once
// The text file of one capacity curve: the counts NT and NUF, the usage factors and one row
// per tension level (effective tension, true tension, the NUF allowable curvatures), with
// "**" comment lines between. Its writer, and the readers of the cross-section curve (into
// CC_CAPACITY_CURVE_DATA) and of a helix element curve (into HE_CAPACITY_CURVE_DATA).
#include <string_view>

#include "data/capacity/capacity_curve_data.hpp"
#include "framework/reader/input_file.hpp"

// Writes the curve C(nt, nuf) with its usage factors uf(1..nuf) and tension levels to the
// unit, which the caller has opened for formatted writing (and closes). Nothing is written
// unless nt > 1 and nuf > 1. Every write is checked: status 0, or -1 after a message to
// listing_unit naming the unit's file.
void WRITE_CAPACITY_CURVE_FILE(const double* curvature, int nt, int nuf, const double* uf,
                               const double* effective, const double* true_tension, int unit,
                               int listing_unit, int& status);

// The curve as its file holds it: each value (usage factors, tensions, allowable curvatures)
// becomes the number that its written form reads back as. An extreme analysis that takes the
// curve its run's stress tabulation wrote takes it so, and gets the results that a later run
// gets from the file.
void round_to_curve_file(double* curvature, int nt, int nuf, double* uf, double* effective,
                         double* true_tension);

// Read the curve file of that name (used as it stands: no folder is put in front) into curve
// (CC_CAPACITY_CURVE_DATA: polar form over the effective tension, or HE_CAPACITY_CURVE_DATA:
// over the true tension, unless another is given), and print it to listing_unit when
// print_switch is 1. Comment lines
// may stand anywhere; blank lines are data lines; every value of a line is needed; the rules
// of capacity_curve_rules.hpp hold (a curve without a usable polar form is a read error of its
// last row), and after the last row stand comment and blank lines alone; a keyword of the
// main input (main_input_keywords; none: a read without a main input) is never read as a line
// of values. status 0; 1 after the warning of a line that gives more than its values, or holds
// a likely decimal comma (the block of the text not used, under "** Warning in routine
// READ_CC_CAPACITY_CURVE_DATAFILE **" or "..._HE_..."; the curve is the one without that text);
// or -1 after the open-error or read-error block naming the line and the rule; the curve is
// then empty. Unit CAPACITY_CURVE_READ_UNIT is closed on return. usage_factors_shown: where the
// run shows the usage factors in the field of kUsageFactorField ("the legends of
// extreme_loading.plo"), which each must then fit; empty where no output shows them so.
void READ_CC_CAPACITY_CURVE_DATAFILE(std::string_view file_name, int print_switch, int listing_unit,
                                     int& status,
                                     CapacityCurveData& curve = CC_CAPACITY_CURVE_DATA,
                                     std::string_view usage_factors_shown = {},
                                     reader::InputFile::KeywordTest main_input_keywords = nullptr);
void READ_HE_CAPACITY_CURVE_DATAFILE(std::string_view file_name, int print_switch, int listing_unit,
                                     int& status,
                                     CapacityCurveData& curve = HE_CAPACITY_CURVE_DATA,
                                     reader::InputFile::KeywordTest main_input_keywords = nullptr);
// What READ_HE_CAPACITY_CURVE_DATAFILE prints with print switch 1, for a curve it read before.
void PRINT_HE_CAPACITY_CURVE_DATAFILE(std::string_view file_name, const CapacityCurveData& curve,
                                      int listing_unit);

#pragma once
// Tables of fatigue results of one helix component on a print unit.

// Prints a(nrow, ncol) (first index fastest) with the rows as hot-spots and the columns as
// load cases, in blocks of 5 columns headed "case" with the case number. mode 1 prints the
// values; any other mode their lives (1/x above 1.0E-32, else 1.0E32), a unchanged. Nothing
// when ncol or nrow is below 1.
void PRINT_HOTSPOT_DAMAGE_TABLE(const float* a, int mode, int ncol, int nrow, int unit);

// For load case icase of the lives life(nhot, npos, ncase) (first index fastest): the life of
// each hot-spot at each helix position (angles pos(1..npos) in radians), and with several
// positions the smallest life of each hot-spot with its position (the first of equal ones).
// Nothing when a count is below 1 or icase lies outside 1..ncase.
void PRINT_MINIMUM_LIFE_TABLE(const float* life, int npos, int nhot, int ncase, const float* pos,
                              int icase, int unit);

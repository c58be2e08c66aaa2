#pragma once
// The load case by condition table of the extreme analysis summary.
#include <functional>
#include <string>

// Writes the table of nrow load cases by ncol conditions in blocks of five conditions: per
// block a heading, the condition numbers and one row per load case of 10-character cells,
// cell(i, j) giving the cell of case i in condition j. Nothing when nrow or ncol is below 1.
void PRINT_CASE_CONDITION_CELLS(int nrow, int ncol, const std::function<std::string(int, int)>& cell,
                                int unit);

#pragma once
// The load case by condition tables and the tables of maxima over the conditions of the
// extreme analysis summaries.
#include <functional>
#include <string>

// Writes the table of nrow load cases by ncol conditions in blocks of five conditions: per
// block a heading, the condition numbers and one row per load case of 10-character cells,
// cell(i, j) giving the cell of case i in condition j. Nothing when nrow or ncol is below 1.
void PRINT_CASE_CONDITION_CELLS(int nrow, int ncol, const std::function<std::string(int, int)>& cell,
                                int unit);

// The table of utilisations a(nrow, ncol) (load case i in condition j, first index fastest)
// as PRINT_CASE_CONDITION_CELLS with cells of G10.4.
void PRINT_CASE_CONDITION_TABLE(int nrow, int ncol, const float* a, int unit);

// Two empty lines, the title with hyphens under it, an empty line, "load case   utilisation"
// and an empty line (all after 5 blanks).
void PRINT_MAXIMUM_TABLE_HEADING(const std::string& title, int unit);

// The heading and one row per load case i: its number and umax(i) as G10.4.
void PRINT_CASE_MAXIMA(const std::string& title, int ncase, const float* umax, int unit);

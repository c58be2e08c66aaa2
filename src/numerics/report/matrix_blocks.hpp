#pragma once
#include <string>

// Printing a REAL matrix (rows are conditions, columns load cases) in blocks of nb columns.
// nb is clamped to 1..100 (0 or less becomes 5) and written back; nothing is printed, and nb
// is left alone, when ncol or nrow is 0 or less.

// a(ld, ncol), stored by columns.
void PRINT_MATRIX_BLOCKS(const float* a, int ld, int ncol, int nrow, int& nb, int unit);

// As PRINT_MATRIX_BLOCKS, table column j showing column idx(j) of a, labelled with idx(j).
void PRINT_MATRIX_BLOCKS_SORTED(const float* a, int ld, int ncol, int nrow, const int* idx, int& nb,
                                int unit);

// The column label of load case icase as ('case',I4,2X) writes it, 10 characters; a case number
// of five digits or more is written in full, the label then at least 10 characters long.
std::string case_label(int icase);

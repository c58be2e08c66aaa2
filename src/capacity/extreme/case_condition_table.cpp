/*
 * Prints tables of load cases against conditions, and lists of maxima per load case. The block
 * layout is written once and takes its cells from a callback, so the table of numbers only
 * supplies formatted text for each cell.
 */
#include "capacity/extreme/case_condition_table.hpp"

#include <algorithm>
#include <vector>

#include "platform/layout.hpp"
#include "platform/units.hpp"

void PRINT_CASE_CONDITION_CELLS(int nrow, int ncol, const std::function<std::string(int, int)>& cell,
                                int unit) {
  if (nrow < 1 || ncol < 1) return;
  constexpr int kBlock = 5;
  std::vector<int> numbers;
  std::vector<std::string> cells;
  for (int first = 1; first <= ncol; first += kBlock) {
    // The last block may be shorter: 12 conditions give 1 to 5, 6 to 10 and 11 to 12.
    const int last = std::min(ncol, first + kBlock - 1);
    recio::write(unit, "(/,5X,'Load case/Load condition   ',/)");
    numbers.clear();
    for (int j = first; j <= last; ++j) numbers.push_back(j);
    // Each number takes 4 + 4 + 4 = 12 characters, the width of 2 blanks and a 10-character cell;
    // cells of another length would break the alignment.
    recio::write(unit, "(7X,5(4X,I4,4X))", std::span<const int>(numbers));
    recio::write(unit, "()");
    for (int i = 1; i <= nrow; ++i) {
      cells.clear();
      for (int j = first; j <= last; ++j) cells.push_back(cell(i, j));
      recio::write(unit, "(3X,I4,5(2X,A))", i, std::span<const std::string>(cells));
    }
  }
}

void PRINT_CASE_CONDITION_TABLE(int nrow, int ncol, const float* a, int unit) {
  const auto cell = [&](int i, int j) {
    std::string text(10, ' ');
    // The cases of one condition lie together: with nrow = 4, case 3 in condition 2 is element 4 +
    // 2 = 6.
    recio::internal_write_into(text, "(G10.4)", a[static_cast<size_t>(j - 1) * static_cast<size_t>(nrow) + static_cast<size_t>(i - 1)]);
    return text;
  };
  PRINT_CASE_CONDITION_CELLS(nrow, ncol, cell, unit);
}

void PRINT_MAXIMUM_TABLE_HEADING(const std::string& title, int unit) {
  recio::write(unit, "(/,/,5X,A,/,5X,A)", title, std::string(title.size(), '-'));
  recio::write(unit, "(/,5X,'load case   utilisation',/)");
}

void PRINT_CASE_MAXIMA(const std::string& title, int ncase, const float* umax, int unit) {
  PRINT_MAXIMUM_TABLE_HEADING(title, unit);
  for (int i = 1; i <= ncase; ++i) recio::write(unit, "(5X,I4,8X,G10.4)", i, umax[i - 1]);
}

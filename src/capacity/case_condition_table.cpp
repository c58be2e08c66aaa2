/*
 * Prints a table too wide for one listing line by cutting its columns into blocks and asking the
 * callback for each cell's text as its row is built.
 */
#include "capacity/case_condition_table.hpp"

#include <algorithm>
#include <vector>

#include "platform/units.hpp"

void PRINT_CASE_CONDITION_CELLS(int nrow, int ncol, const std::function<std::string(int, int)>& cell,
                                int unit) {
  if (nrow < 1 || ncol < 1) return;
  constexpr int kBlock = 5;
  std::vector<int> numbers;
  std::vector<std::string> cells;
  for (int first = 1; first <= ncol; first += kBlock) {
    // With 12 conditions the blocks hold 1 to 5, 6 to 10 and 11 to 12. The repeat counts of 5 in
    // the formats below must follow kBlock.
    const int last = std::min(ncol, first + kBlock - 1);
    recio::write(unit, "(/,5X,'Load case/Load condition   ',/)");
    numbers.clear();
    for (int j = first; j <= last; ++j) numbers.push_back(j);
    recio::write(unit, "(7X,5(4X,I4,4X))", std::span<const int>(numbers));
    recio::write(unit, "()");
    for (int i = 1; i <= nrow; ++i) {
      cells.clear();
      for (int j = first; j <= last; ++j) cells.push_back(cell(i, j));
      recio::write(unit, "(3X,I4,5(2X,A))", i, std::span<const std::string>(cells));
    }
  }
}

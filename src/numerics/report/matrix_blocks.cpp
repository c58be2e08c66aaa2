/*
 * Prints a matrix as successive blocks of columns, each with a heading of case labels and one line
 * per matrix row. Both public printers share one template and differ only in the mapping from
 * table column to matrix column, which selects the label and the values together so that they
 * cannot drift apart.
 */
#include "numerics/report/matrix_blocks.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/array1.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// The ceiling of 100 matches the repeat count in the heading and row formats; a width of at least
// 1 keeps the block loop advancing.
int clamped_block_width(int nb) {
  if (nb <= 0) return 5;
  return std::min(nb, 100);
}

// Prints the blocks; case_of(j) is the column of a (and the case number) shown as column j.
template <class CaseOf>
void print_blocks(const float* a, int ld, int ncol, int nrow, int& nb, int unit, CaseOf case_of) {
  if (ncol <= 0 || nrow <= 0) return;
  nb = clamped_block_width(nb);
  const recio::Mat1View<const float> av(a, ld);
  std::vector<std::string> labels;
  std::vector<float> row;
  for (int first = 1; first <= ncol; first += nb) {
    // The last block may be narrower: ncol = 12 and nb = 5 give columns 1-5, 6-10 and 11-12.
    const int last = std::min(first + nb - 1, ncol);
    labels.clear();
    for (int j = first; j <= last; ++j) labels.push_back(case_label(case_of(j)));
    recio::write(unit, R"f((A))f", " ");
    recio::write(unit, R"f((3X,2X,A10,100(2X,A10)))f", "Condition",
                 std::span<const std::string>(labels));
    recio::write(unit, R"f((A))f", "");
    for (int i = 1; i <= nrow; ++i) {
      row.clear();
      for (int j = first; j <= last; ++j) row.push_back(av(i, case_of(j)));
      recio::write(unit, R"f((5X,I6,4X,100(2X,G10.4)))f", i, std::span<const float>(row));
    }
  }
}

}  // namespace

std::string case_label(int icase) {
  // These are the values that fit I4, sign included.
  if (icase >= -999 && icase <= 9999) {
    std::string label(10, ' ');
    recio::internal_write_into(label, R"f(('case',I4,2X))f", icase);
    return label;
  }
  // 12345 gives "case12345", 9 characters, padded to 10.
  std::string label = "case" + std::to_string(icase);
  if (label.size() < 10) label.resize(10, ' ');
  return label;
}

void PRINT_MATRIX_BLOCKS(const float* a, int ld, int ncol, int nrow, int& nb, int unit) {
  print_blocks(a, ld, ncol, nrow, nb, unit, [](int j) { return j; });
}

void PRINT_MATRIX_BLOCKS_SORTED(const float* a, int ld, int ncol, int nrow, const int* idx, int& nb,
                                int unit) {
  // j counts from 1 while idx is a C array; its entries are themselves 1-based columns of a.
  print_blocks(a, ld, ncol, nrow, nb, unit, [idx](int j) { return idx[j - 1]; });
}

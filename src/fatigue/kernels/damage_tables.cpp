// Hot-spot by load-case tables of damage or life, and the minimum life per hot-spot.
#include "fatigue/kernels/damage_tables.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "framework/number_texts.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/report/matrix_blocks.hpp"
#include "platform/array1.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// The heading and row formats below spell this number out as their repeat count of 5, so a change
// here must be made in both of them, or the columns of a block no longer fit on one line.
constexpr int kBlock = 5;

void blank_line(int unit) { recio::write(unit, R"f((A))f", " "); }

}  // namespace

void PRINT_HOTSPOT_DAMAGE_TABLE(const float* ap, int mode, int ncol, int nrow, int unit) {
  if (ncol < 1 || nrow < 1) return;
  const recio::Mat1View<const float> a(ap, nrow, ncol);
  std::vector<std::string> labels;
  std::vector<float> row;
  for (int first = 1; first <= ncol; first += kBlock) {
    // The last block may be narrower: 7 load cases print as 1 to 5 and then 6 to 7, and the
    // formats end where the values run out.
    const int last = std::min(first + kBlock - 1, ncol);
    labels.clear();
    for (int c = first; c <= last; ++c) labels.push_back(case_label(c));
    blank_line(unit);
    recio::write(unit, R"f((3X,2X,A10,5(2X,A10)))f", "Hot spot", std::span<const std::string>(labels));
    blank_line(unit);
    for (int i = 1; i <= nrow; ++i) {
      row.clear();
      for (int c = first; c <= last; ++c) row.push_back(a(i, c));
      // Lives in a copy of the row: the caller's damages stay.
      if (mode != 1) SAFE_RECIPROCAL_ARRAY(row.data(), static_cast<int>(row.size()));
      recio::write(unit, R"f((8X,I2,5X,5(2X,G10.4)))f", i, std::span<const float>(row));
    }
  }
}

void PRINT_MINIMUM_LIFE_TABLE(const float* lp, int npos, int nhot, int ncase, const float* pp,
                              int icase, int unit) {
  if (ncase < 1 || npos < 1 || nhot < 1 || icase < 1 || icase > ncase) return;
  auto life = [&](int i, int j) {
    // Hot-spot runs fastest, then position, then load case, all counted from 1. With nhot = 8,
    // npos = 4 and icase = 2, life(3, 2) is lp[(1 * 4 + 1) * 8 + 2] = lp[42]. The cast widens the
    // whole product, so large tables do not overflow int.
    return lp[(static_cast<std::ptrdiff_t>(icase - 1) * npos + (j - 1)) * nhot + (i - 1)];
  };
  const recio::Vec1View<const float> pos(pp, npos);
  // Starting at position 1 gives the first comparison a valid index; at j = 1 each life meets
  // itself and nothing changes.
  std::vector<int> smallest(static_cast<size_t>(nhot), 1);  // position of the smallest life
  for (int j = 1; j <= npos; ++j) {
    if (npos > 1) {
      recio::write(unit,
                   R"f((//,5X,'Case number......................: ',A,/,)f"
                   R"f(5X,'Helix element location (deg).....: ',F9.3,//))f",
                   full_int_text(icase, 3), RAD_TO_DEG_R(pos(j)));
    }
    recio::write(unit, R"f((3X,2(2X,A10)))f", "Hot spot  ", "Fatigue   ");
    recio::write(unit, R"f((3X,2(2X,A10)))f", "number    ", "life      ");
    blank_line(unit);
    for (int i = 1; i <= nhot; ++i) {
      int& m = smallest[static_cast<size_t>(i - 1)];
      // The strict comparison keeps the earlier position on a tie: lives 5, 3, 3 leave m = 2. The
      // search shares the printing loop, so the summary below needs every position to have been
      // passed.
      if (life(i, m) > life(i, j)) m = j;
      recio::write(unit, R"f((5X,I3,7X,2X,G10.4))f", i, life(i, j));
    }
  }
  // With one position the table just printed already holds the minimum lives.
  if (npos == 1) return;
  recio::write(unit, R"f((//,5X,'Minimum fatigue life per hot-spot',/,5X,33('-'),/))f");
  recio::write(unit, R"f((3X,3(2X,A10)))f", "Hot spot  ", "Fatigue   ", "Helix loc.");
  recio::write(unit, R"f((3X,3(2X,A10)))f", "number    ", "life      ", "(deg)     ");
  blank_line(unit);
  for (int i = 1; i <= nhot; ++i) {
    const int m = smallest[static_cast<size_t>(i - 1)];
    recio::write(unit, R"f((5X,I3,7X,2(2X,G10.4)))f", i, life(i, m), RAD_TO_DEG_R(pos(m)));
  }
}

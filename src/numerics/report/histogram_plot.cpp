/*
 * Turns class limits and heights into a polyline and writes it as one plot block. HISTO reserves
 * the work arrays, has HISTOGRAM_STEP_CURVE fill them in outline mode, and uses the returned point
 * count for the lists it writes. The reservation comes before the first write, so a refusal leaves
 * no partial block on plot_unit.
 */
#include "numerics/report/histogram_plot.hpp"

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "platform/fixed_text.hpp"
#include "platform/array1.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/units.hpp"

void HISTOGRAM_STEP_CURVE(const float* c, const float* x, int n, int mode, float* wx, float* wy,
                          int& np) {
  const recio::Vec1View<const float> cv(c);
  const recio::Vec1View<const float> xv(x);
  np = 0;
  // np is both the next free 0-based slot and the number of points so far.
  auto add = [&](float px, float py) {
    wx[np] = px;
    wy[np] = py;
    ++np;
  };
  add(xv(1), 0.0f);
  if (mode == 1) {
    // Each bar ends on the base line, where the next one starts, so n = 2 gives 1 + 2 * 3 = 7
    // points.
    for (int k = 1; k <= n; ++k) {
      add(xv(k), cv(k));
      add(xv(k + 1), cv(k));
      add(xv(k + 1), 0.0f);
    }
    return;
  }
  // Limits 0, 1, 2 with heights 3, 5 give (0,0), (0,3), (1,3), (1,5), (2,5), (2,0).
  for (int k = 1; k <= n; ++k) {
    add(xv(k), cv(k));
    add(xv(k + 1), cv(k));
  }
  // For n of 0 or less this repeats the point (x(1), 0), so x must hold at least one limit.
  add(xv(std::max(n, 0) + 1), 0.0f);
}

void HISTO(int n, const float* x, const float* c, std::string_view x_label, std::string_view y_label,
           std::string_view title, int plot_unit, int message_unit, int& status) {
  // Room for the longest outline; an empty histogram still has its two points.
  const int64_t points = std::max<int64_t>(3 * int64_t{n} + 1, 2);
  std::vector<float> wx;
  std::vector<float> wy;
  try {
    wx.resize(static_cast<size_t>(points));
    wy.resize(static_cast<size_t>(points));
  } catch (const std::bad_alloc&) {
    recio::note_memory_refusal();
    if (message_unit > 0) {
      recio::write(message_unit, R"f((/,5X,'** Error in routine HISTO **',/,5X,'Array allocation error',/))f");
    }
    status = -1;
    return;
  }
  recio::write(plot_unit, R"f((A))f", recio::trim_right(title));
  int np = 0;
  HISTOGRAM_STEP_CURVE(c, x, n, 2, wx.data(), wy.data(), np);
  recio::write_free(plot_unit, 1, 1, 3);
  recio::write_free(plot_unit, np);
  recio::write_free(plot_unit, std::span<const float>(wx.data(), static_cast<size_t>(np)));
  recio::write_free(plot_unit, std::span<const float>(wy.data(), static_cast<size_t>(np)));
  recio::write(plot_unit, R"f((A,/,A,/,A))f", recio::trim_right(title), recio::trim_right(x_label), recio::trim_right(y_label));
  status = 0;
}

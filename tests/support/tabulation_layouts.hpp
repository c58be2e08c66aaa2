#pragma once
// The layouts of the stress tabulation's listing tables, written out line by line as case
// lists for gfortran to render: the reference the listings are compared with.
#include <algorithm>
#include <string>
#include <vector>

#include "layout_case_file.hpp"

namespace tabulation_layouts {

using layout_cases::CaseList;

inline void indented(CaseList& c, const std::string& text) { c.layout("(5X,A)").t(text); }

// A table t(nrow, ncol) (first index fastest) under its heading lines, in blocks of five
// columns: the block's column values (an empty line after a full block), then per row its
// row value and the block's columns.
inline void table(CaseList& c, const std::vector<std::string>& heading, const std::vector<double>& t,
                  int nrow, const std::vector<double>& colval, const std::vector<double>& rowval) {
  const int ncol = static_cast<int>(colval.size());
  for (int first = 1; first <= ncol; first += 5) {
    const int last = std::min(first + 4, ncol);
    const int n = last - first + 1;
    c.empty(1);
    for (const std::string& h : heading) indented(c, h);
    c.layout("(13X," + std::to_string(n) + "(2X,G10.4))");
    for (int k = first; k <= last; ++k) c.d(colval[static_cast<size_t>(k - 1)]);
    if (n == 5) c.empty(1);
    for (int r = 1; r <= nrow; ++r) {
      c.layout("(3X,2X,G10.4," + std::to_string(n) + "(2X,G10.4))").d(rowval[static_cast<size_t>(r - 1)]);
      for (int k = first; k <= last; ++k) c.d(t[static_cast<size_t>((k - 1) * nrow + r - 1)]);
    }
  }
}

inline void curvature_table(CaseList& c, const std::vector<double>& t, int nrow,
                            const std::vector<double>& colval, const std::vector<double>& rowval) {
  table(c, {"Curvature  / Effective tension"}, t, nrow, colval, rowval);
}

// A capacity curve (nt, nuf) with both tension columns (at most 18 usage factors).
inline void capacity_curve(CaseList& c, const std::vector<double>& curve, const std::vector<double>& uf,
                           const std::vector<double>& te, const std::vector<double>& tt) {
  const size_t nt = te.size(), nuf = uf.size();
  c.empty(1);
  indented(c, "Capacity curve - allowable curvature");
  indented(c, std::string(36, '-'));
  c.empty(1);
  indented(c, "Effective   True        Usage factor  ");
  indented(c, "tension     tension ");
  c.layout("(30X," + std::to_string(nuf) + "(2X,G10.4))");
  for (double u : uf) c.d(u);
  c.empty(1);
  for (size_t i = 0; i < nt; ++i) {
    c.layout("(3X," + std::to_string(nuf + 2) + "(2X,G10.4))").d(te[i]).d(tt[i]);
    for (size_t j = 0; j < nuf; ++j) c.d(curve[j * nt + i]);
  }
}

}  // namespace tabulation_layouts

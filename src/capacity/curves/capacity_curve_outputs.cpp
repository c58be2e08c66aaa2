/*
 * Turns the tabulated capacity curves into two outputs: a plot file that it opens and closes
 * itself, and text blocks written on a unit that the caller provides. The plot file shows the same
 * curves in three groupings, by usage factor, by component and for the cross section alone, all
 * through one PlotFile that holds the tension axis and the first error code. Both outputs pass
 * each allowable curvature through result_real, with its component, usage factor and tension level
 * at hand for the message. Component number 0 stands for the cross section throughout.
 */
#include "capacity/curves/capacity_curve_outputs.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capacity/curves/capacity_curve_files.hpp"
#include "framework/plot_legend_fields.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

// Narrows each value as it is, without the result_real check that the allowable curvatures get.
std::vector<float> single(const double* v, int n) {
  return std::vector<float>(v, v + n);
}

// The place of an allowable curvature: its component (0 for the cross section), usage factor
// and tension level (from 1).
std::vector<std::string> curve_place(int k, int u, int i) {
  std::vector<std::string> lines;
  if (k > 0) lines.push_back(result_place("Component", k));
  else lines.emplace_back("Cross section capacity curve");
  lines.push_back(result_place("Usage factor number", u));
  lines.push_back(result_place("Tension level", i));
  return lines;
}

// The allowable curvatures of the curve of component k (0 for the cross section) at usage
// factor u as the 4-byte reals of the plot and result interface files hold them.
std::vector<float> curvatures(const double* v, int n, int k, int u, ModelPart part) {
  std::vector<float> out(static_cast<size_t>(n));
  WITHIN_MODEL_PART(part, [&] {
    for (int i = 0; i < n; ++i)
      out[static_cast<size_t>(i)] =
          result_real(v[i], "allowable curvature", [&] { return curve_place(k, u, i + 1); });
  });
  return out;
}

// Writes on the plot unit, which WRITE_CAPACITY_CURVE_PLOT opens before and closes after its use.
// It keeps a reference to the curves, so they must outlive it, and converts the tension levels
// once because every curve is plotted against them.
class PlotFile {
 public:
  explicit PlotFile(const TabulatedCapacityCurves& c)
      : c_(c), tension_(single(c.tgrid, c.nt)) {}
  // The curve of component k (0 for the cross section) at usage factor u.
  void curve(const double* values, int k, int u) {
    PLOT_CURVE(unit_, tension_, curvatures(values, c_.nt, k, u, c_.part(k)), "allowable curvature");
  }
  template <class... A>
  void free(const A&... a) {
    put(recio::write_free(unit_, a...));
  }
  template <class... A>
  void formatted(std::string_view edit_list, const A&... a) {
    put(recio::write(unit_, edit_list, a...));
  }
  void put(int code) {
    // The first failing code is kept, so a later successful write cannot hide it.
    if (code_ == recio::kOk) code_ = code;
  }
  int code() const { return code_; }

 private:
  const TabulatedCapacityCurves& c_;
  const int unit_ = CAPACITY_CURVE_PLOT_UNIT;
  std::vector<float> tension_;
  int code_ = recio::kOk;
};

constexpr const char* kUsageFactorTitle = "('Component capacity curves, usage factor = ',F5.3)";

void usage_factor_blocks(const TabulatedCapacityCurves& c, PlotFile& p) {
  for (int u = 1; u <= c.nuf; ++u) {
    p.formatted(kUsageFactorTitle, c.uf[u - 1]);
    // The third number equals the count of text lines after the curves. With 3 components the line
    // reads 4, 4, 8: four curves, then a title, two axis texts, a blank and four legends. A line
    // added to or taken from the texts below must change it too.
    p.free(c.ncomp + 1, c.ncomp + 1, c.ncomp + 5);
    for (int k = 1; k <= c.ncomp; ++k) p.curve(c.element_curve(u, k), k, u);
    // The cross section comes after the components, and its legend "resulting" is likewise written
    // last; the legends have to keep the order of the curves.
    p.curve(c.cross_curve(u), 0, u);
    p.formatted(kUsageFactorTitle, c.uf[u - 1]);
    p.free("Effective tension");
    p.free("Allowable curvature");
    p.free(" ");
    for (int k = 1; k <= c.ncomp; ++k) p.formatted("('Component ',I2)", k);
    p.free("resulting");
  }
}

void component_blocks(const TabulatedCapacityCurves& c, PlotFile& p) {
  for (int k = 1; k <= c.ncomp; ++k) {
    const std::string& id = c.identifiers[static_cast<size_t>(k - 1)];
    p.formatted("(A)", id);
    // As in the blocks by usage factor, the last number counts the texts that follow: the
    // identifier, two axis texts, a blank and one legend per usage factor.
    p.free(c.nuf, c.nuf, c.nuf + 4);
    for (int u = 1; u <= c.nuf; ++u) p.curve(c.element_curve(u, k), k, u);
    p.free(id);
    p.free("Effective tension");
    p.free("Allowable curvature");
    p.free(" ");
    for (int u = 1; u <= c.nuf; ++u) p.formatted(kUsageFactorField, c.uf[u - 1]);
  }
}

void cross_section_block(const TabulatedCapacityCurves& c, PlotFile& p) {
  p.free("Cross section capacity curve");
  p.free(c.nuf, c.nuf, c.nuf + 4);
  for (int u = 1; u <= c.nuf; ++u) p.curve(c.cross_curve(u), 0, u);
  p.free("Cross section capacity curve");
  p.free("Effective tension");
  p.free("Allowable curvature");
  p.free(" ");
  for (int u = 1; u <= c.nuf; ++u) p.formatted(kUsageFactorField, c.uf[u - 1]);
}

// The rows of a curve: the effective tension, then the allowable curvature of each usage
// factor, from the nuf curves of nt values at `first` of component k (0: the cross section).
void curve_rows(const TabulatedCapacityCurves& c, const double* first, int k, int unit) {
  std::vector<double> row;
  for (int i = 0; i < c.nt; ++i) {
    // Restarts the row with a single value, the tension; the curvatures are appended behind it.
    row.assign(1, c.tgrid[i]);
    for (int u = 0; u < c.nuf; ++u) {
      // The curves lie one after another, nt values each. With nt = 4, the third level of the
      // second usage factor (i = 2, u = 1) is first[6]. The caller must therefore pass the start
      // of the first usage factor's curve.
      row.push_back(first[static_cast<size_t>(u) * c.nt + i]);
      WITHIN_MODEL_PART(c.part(k), [&] {
        // Called for its range check alone: the result is dropped, and the row is written from the
        // double.
        result_real(row.back(), "allowable curvature", [&] { return curve_place(k, u + 1, i + 1); });
      });
    }
    recio::write(unit, "(50(2X,G12.6))", std::span<const double>(row));
  }
}

}  // namespace

int WRITE_CAPACITY_CURVE_PLOT(const TabulatedCapacityCurves& curves) {
  // The titles and legends keep their columns.
  for (int u = 1; u <= curves.nuf; ++u)
    check_field_value(curves.uf[u - 1], kUsageFactorField, "usage factor", kCapacityCurvePlotFile,
                      {{"Usage factor number", u}});
  // The usage factors are checked before the open, so one that is refused leaves an earlier plot
  // file untouched.
  recio::OpenOptions options;
  options.status = recio::FileStatus::Replace;
  if (const int code = recio::open_unit(CAPACITY_CURVE_PLOT_UNIT, kCapacityCurvePlotFile, options);
      code != recio::kOk) {
    recio::close_unit(CAPACITY_CURVE_PLOT_UNIT);
    return code;
  }
  PlotFile p(curves);
  try {
    usage_factor_blocks(curves, p);
    component_blocks(curves, p);
    cross_section_block(curves, p);
  } catch (const AnalysisFailure&) {
    // A curvature refused halfway leaves through here. The unit is closed first, so that it is
    // free again when the caller handles the failure.
    recio::close_unit(CAPACITY_CURVE_PLOT_UNIT);
    throw;
  }
  // The close can fail too, for instance when buffered text cannot be written out, so its code
  // counts unless an earlier one is already kept.
  p.put(recio::close_unit(CAPACITY_CURVE_PLOT_UNIT));
  return p.code();
}

// Writes the counts, usage factors and identifiers first, then the rows of the cross section and
// of each component, whose number and length follow from those counts. The unit stays open for the
// caller, also when curve_rows ends the call by a failure.
void WRITE_CAPACITY_CURVE_BLOCKS(const TabulatedCapacityCurves& c, int unit) {
  for (const char* line :
       {"CAP SPECIFICATION", "** NT     - Number of tension levels",
        "** NUF    - Number of utilisation levels", "** NCAPEL - Number of components considered",
        "** NT  ,NUF , NCAPEL"})
    recio::write_free(unit, line);
  recio::write_free(unit, c.nt, c.nuf, c.ncomp);
  recio::write_free(unit, "** utilisation factors uf(1:nuf)");
  for (int u = 1; u <= c.nuf; ++u) recio::write_free(unit, u, static_cast<float>(c.uf[u - 1]));
  recio::write_free(unit, "** capacity component identifiers");
  recio::write_free(unit, "** component number , identifier");
  for (int k = 1; k <= c.ncomp; ++k)
    recio::write_free(unit, k, c.identifiers[static_cast<size_t>(k - 1)]);

  for (const char* line : {"CAP CROSS-SECTION", "** axfe   - effective axial force on cross-section",
                           "** acurv(1:nuf) - allowable curvature", "** axfe ,   acurv(1:nuf)"})
    recio::write_free(unit, line);
  curve_rows(c, c.cross_curve(1), 0, unit);

  recio::write_free(unit, "CAP COMPONENTS");
  for (int k = 1; k <= c.ncomp; ++k) {
    recio::write_free(unit, "** component number     :", k);
    recio::write_free(unit, "** component identifier : ", c.identifiers[static_cast<size_t>(k - 1)]);
    for (const char* line : {"** axfe        - effective axial force on cross-section",
                             "** acurv(1:nuf) - allowable curvature", "** axfe ,   acurv(1:nuf)"})
      recio::write_free(unit, line);
    // Usage factor 1 gives the start of this component's curves, from which curve_rows steps
    // through the others.
    curve_rows(c, c.element_curve(1, k), k, unit);
  }
}

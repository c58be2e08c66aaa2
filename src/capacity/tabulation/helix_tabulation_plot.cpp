/*
 * Writes plot blocks for one helix component as curves over the tension levels, in single
 * precision. Each block is a title, a control line of three counts, its curves and then the texts
 * that label them. The tension grid is converted once per call and serves as the abscissa of every
 * curve, so all curves have its length. Blocks of the whole cross section come ahead of the
 * component's own, and the file must already be open on the unit passed in.
 */
#include "capacity/tabulation/helix_tabulation_plot.hpp"

#include <span>
#include <string_view>
#include <vector>

#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

class PlotWriter {
 public:
  PlotWriter(int unit, const double* tgrid, int nt) : unit_(unit), x_(single(tgrid, nt, 1)) {}

  // A line of the texts and numbers given, free-format.
  template <class... A>
  void line(const A&... a) {
    put(recio::write_free(unit_, a...));
  }
  // One curve over the tension levels: the values v(1, stride + 1, ...) of nt levels.
  void curve(const double* v, int stride, std::string_view quantity) {
    // The stride picks one row out of a matrix stored by columns: with a leading dimension of 3,
    // row 2 is read at offsets 0, 3, 6 from its first element, one value per tension level.
    const std::vector<float> y = single(v, static_cast<int>(x_.size()), stride);
    PLOT_CURVE(unit_, x_, y, quantity);
  }
  int code() const { return code_; }

 private:
  static std::vector<float> single(const double* v, int n, int stride) {
    std::vector<float> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] = static_cast<float>(v[i * stride]);
    return out;
  }
  void put(int c) {
    // Keeps the first failing code; later lines are still attempted but cannot overwrite it.
    if (code_ == recio::kOk) code_ = c;
  }
  int unit_;
  std::vector<float> x_;
  int code_ = recio::kOk;
};

// A block of n curves over the tension levels, the k-th from curve(k): its title, control
// line, curves, the title again, the axis labels, a blank line and one legend per curve.
template <class Curve, class Legend>
void curves_block(PlotWriter& p, const char* title, const char* label, int n, Curve curve,
                  Legend legend) {
  p.line(title);
  // The third count is the number of text lines after the curves: title, two axis labels, blank
  // line and n legends. Three curves give 3, 3, 7, so a text added below must be counted here too.
  p.line(n, n, n + 4);
  for (int k = 1; k <= n; ++k) curve(k);
  p.line(title);
  p.line("Tension");
  p.line(label);
  p.line(" ");
  for (int k = 1; k <= n; ++k) legend(k);
}

// A block of one curve over the tension levels, the values at stride from v.
void curve_block(PlotWriter& p, const char* title, const double* v, int stride, const char* text,
                 const char* label) {
  p.line(title);
  // One curve, followed by three texts: legend and two axis labels.
  p.line(1, 1, 3);
  p.curve(v, stride, label);
  p.line(text);
  p.line("Tension");
  p.line(label);
}

void cross_section_blocks(PlotWriter& p, const HelixTabulationWork& w) {
  const AxisymModel& am = AXISYM_MODEL;
  const int ld = w.DISPLACEMENT.ld();
  curve_block(p, "cross-sectional axial deformation", &w.DISPLACEMENT(am.IADOF, 1), ld,
              "cross-sectional deformation", "axial disp ");
  curve_block(p, "cross-sectional torsion deformation", &w.DISPLACEMENT(am.ITDOF, 1), ld,
              "cross-sectional deformation", "torsional def");
  // Rows 1 to IADOF - 1 of the displacements are drawn as the radial ones, each with its row
  // number as legend.
  curves_block(
      p, "cross-sectional radial deformation", "displacement", am.IADOF - 1,
      [&](int j) { p.curve(&w.DISPLACEMENT(j, 1), ld, "radial displacement"); }, [&](int j) { p.line(j); });
  // A single layer has no neighbour, and nlay - 1 would give a block without curves.
  if (MODEL_SCALARS.nlay < 2) return;
  curves_block(
      p, "radial layer contact forces", "radial contact force", MODEL_SCALARS.nlay - 1,
      [&](int i) { p.curve(&w.CONTACT_FORCE(i, 1), w.CONTACT_FORCE.ld(), "radial contact force"); },
      [&](int i) { p.line(i, "-", i + 1); });
}

}  // namespace

int OPEN_HELIX_TABULATION_PLOT() {
  recio::OpenOptions options;
  options.status = recio::FileStatus::Replace;
  return recio::open_unit(HELIX_TABULATION_PLOT_UNIT, kHelixTabulationPlotFile, options);
}

int WRITE_HELIX_TABULATION_PLOT(const HelixTabulationWork& w, int ilay, int iht,
                                const double* tgrid, int nt, int unit) {
  PlotWriter p(unit, tgrid, nt);
  // The count is 1 only while the first component is handled, so the section's blocks, which are
  // not tied to a component, appear once.
  if (w.COMPONENT_COUNT == 1) cross_section_blocks(p, w);
  struct Block {
    const char* title;
    const recio::Vec1<double>* values;
    const char* legend;
    const char* label;
  };
  // The entries point into w, whose vectors must hold at least nt values.
  const Block blocks[5] = {
      {"axial force, ilay=", &w.AXIAL_FORCE, "axial force ilay=", "Axial force in Helix element"},
      {"slip onset curv, ilay=", &w.SLIP_ONSET_CURVATURE, "slip onset curv, ilay=",
       "Slip onset curvature"},
      {"available friction, ilay=", &w.AVAILABLE_FRICTION, "available friction,ilay=",
       "available friction"},
      {"axial stress, ilay=", &w.AXIAL_STRESS, "axial stress,ilay=", "axis-symmetrical axial stress"},
      {"bending stress, ilay=", &w.BENDING_STRESS, "axis-sym stress,ilay=",
       "axis-symmetrical bending stress, x3=1."}};
  for (const Block& b : blocks) {
    p.line(b.title, ilay, "iht=", iht);
    p.line(1, 1, 3);
    p.curve(b.values->data(), 1, b.label);
    p.line(b.legend, ilay, "iht=", iht);
    p.line("Tension");
    p.line(b.label);
  }
  return p.code();
}

/*
 * Builds the record that one helix bending analysis carries along, and writes the reports that
 * follow its loop over the positions. The record starts with the component and its section; the
 * caller then fills the steps and the largest friction stress per position, and the reports take
 * their sizes from those vectors, so they must run after the loop. The friction read back from the
 * response file feeds the formula column of the table, where it stands beside the computed values.
 * The two plots need no friction force: one draws the stored maxima, the other evaluates the
 * full-stick formula afresh.
 */
#include "bending/helix_bending/helix_bending_cycle.hpp"

#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "axisym/axsyresp_records.hpp"
#include "bending/helix_bending/helix_bending_files.hpp"
#include "bending/helix_bending/helix_bending_reports.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/layer_data.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_friction_stress.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/units.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {
}  // namespace

HelixBendingCycle HELIX_BENDING_CYCLE(double axial_force, double x2, double x3, int ilay, int iht) {
  HelixBendingCycle c;
  c.ilay = ilay;
  c.iht = iht;
  c.layer_type = LAYER_DATA.type(ilay);
  c.axial_force = axial_force;
  c.x2 = x2;
  c.x3 = x3;
  // The kernels take a pitch layer's elements with their own lay angle and radius; the
  // estimate and the full-stick plot take them so too, so that both compare like with like.
  c.section = helix_view_with_pitch_layer_element_geometry(ilay, iht);
  return c;
}

bool HELIX_BENDING_FRICTION_AT_REFERENCE(const HelixBendingCycle& c, int unit, int listing_unit,
                                         double& f) {
  // The layout gives the lengths of both vectors, which must be sized before the record is read
  // into them.
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  std::vector<double> rcforce(static_cast<size_t>(layout.k)), x(static_cast<size_t>(layout.n)),
      buffer;
  if (READ_AXSYRESP_RECORD(unit, 1, layout, rcforce.data(), x.data(), buffer) != 0) {
    recio::write(listing_unit, "(/,5X,A,/)", "Error reading Axi-symmetric solution from file");
    return false;
  }
  // HELIX_CONTACT_FORCE needs places for these two results as well; the caller gets f alone.
  double inner = 0.0, outer = 0.0;
  HELIX_CONTACT_FORCE(c.ilay, c.iht, rcforce.data(), x.data(), &AXISYM_MODEL.LAYDOF(1, c.ilay),
                      AXISYM_MODEL.HCSTIF.data(), f, inner, outer);
  return true;
}

void HELIX_BENDING_FRICTION_TABLE(const HelixBendingCycle& c, double f, double axis_angle,
                                  double step, bool bundle, double b1, int listing_unit) {
  const HelixElementView& s = c.section;
  const double r = s.rc;
  const double axis = ANGLE_WRAP_2PI_D(axis_angle);
  // The formula's estimates, each a finite number before the table is listed.
  std::vector<double> estimates(c.largest_friction.size());
  // j counts from 0 here, so j times step is the position angle, while the failure message gives j
  // + 1, the number the position has in the analysis.
  for (size_t j = 0; j < estimates.size(); ++j) {
    double& estimate = estimates[j];
    // The difference can be negative: position 0 with the axis at 90 degrees gives -90, which the
    // wrap turns into 270.
    HELIX_FOLDED_ANGLE_TERM(ANGLE_WRAP_2PI_D(static_cast<double>(j) * step - axis), r, s.area, s.alpha, f, estimate);
    // The same factors that bundle_stresses puts on the computed friction stress, so that both
    // columns stay comparable.
    if (bundle) estimate = estimate * s.area * b1;
    if (!std::isfinite(estimate))
      throw result_range_failure(estimate, "friction stress of the formula",
                                 result_places({{"Helix position", static_cast<long long>(j) + 1}}));
  }
  recio::write(listing_unit, "(/,/,5X,'Friction stress ',/,5X,'----------------',/)");
  constexpr std::string_view kHeads = "(3X,6(2X,A10))";
  recio::write(listing_unit, kHeads, "Helix pos.", "Friction", "Friction");
  recio::write(listing_unit, kHeads, "angle     ", "stress  ", "stress  ");
  recio::write(listing_unit, kHeads, "         ", "(formula)", "Calc.   ");
  recio::write_free(listing_unit, " ");
  for (size_t j = 0; j < estimates.size(); ++j)
    recio::write(listing_unit, "(3X,5(2X,E10.4))", RAD_TO_DEG_D(static_cast<double>(j) * step), estimates[j],
                 c.largest_friction[j]);
}

bool HELIX_BENDING_MAX_FRICTION_PLOT(const HelixBendingCycle& c, double step, int listing_unit) {
  // Unlike the full-stick plot, which writes to a unit the caller has open, this one opens its
  // file and closes it again itself.
  const int unit = MAX_FRICTION_PLOT_UNIT;
  if (!OPEN_REPORT_FILE(unit, kMaxFrictionPlotFile, listing_unit)) return false;
  const int npos = static_cast<int>(c.largest_friction.size());
  std::vector<float> angle(static_cast<size_t>(npos));
  for (int j = 1; j <= npos; ++j)
    angle[static_cast<size_t>(j - 1)] = static_cast<float>((j - 1) * step * 180.0 / kPiSingle);
  PLOT_BLOCK_HEAD(unit, " max friction stress", " 1  1  3");
  PLOT_CURVE(unit, recio::Item(npos), recio::Item(std::span<const float>(angle)),
             recio::Item(std::span<const double>(c.largest_friction)), "largest friction stress");
  PLOT_BLOCK_TEXTS(unit, {" *.", "Helix position angle ", " max friction stress"});
  recio::close_unit(unit);
  return true;
}

void HELIX_BENDING_FULL_STICK_PLOT(const HelixBendingCycle& c, double amplitude, bool bundle,
                                   double b2, int unit) {
  // The number of points is the number of cycle steps, so the steps must exist; fewer than two
  // would make the division below fail.
  const int n = static_cast<int>(c.time.size());
  // Divides by n - 1 so that the curve includes both 0 and 360 degrees: with n = 1000 the spacing
  // is about 0.36036 degrees and point 1000 lies at 360. The bending cycle divides by its full
  // number of steps instead and starts one step in.
  const double step = kTwoPiSingle / (n - 1);
  std::vector<float> angle(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i)
    angle[static_cast<size_t>(i - 1)] = static_cast<float>((i - 1) * (180.0 * step) / kPiSingle);
  const HelixElementView& s = c.section;
  std::vector<double> stress(static_cast<size_t>(n));
  // All nine curves share the one stress buffer, so each must be written out before the next call
  // overwrites it.
  auto curve = [&](double x2, double x3) {
    for (int i = 1; i <= n; ++i) {
      double& v = stress[static_cast<size_t>(i - 1)];
      HELIX_BENDING_STRESS(amplitude, s.alpha, (i - 1) * step, s.e, x2, x3, v);
      // The bending factor of bundle_stresses, b2 over the modulus, which keeps these curves in
      // the units of the computed bending stresses.
      if (bundle) v = b2 * v / s.e;
    }
    PLOT_CURVE(unit, recio::Item(n), recio::Item(std::span<const float>(angle)),
               recio::Item(std::span<const double>(stress)), "full-stick bending stress");
  };
  // Half of each dimension, as the stress points are offsets from the centre of the section: a
  // width of 10 puts the corners at +5 and -5.
  const double t = 0.5 * s.width, r = 0.5 * s.d;
  // The 4 and 8 agree with the four curves and eight texts of this block, the 5 and 9 with those
  // of the next. The last texts label the curves, so they must keep the order of the curve calls.
  PLOT_BLOCK_HEAD(unit, " *.", 4, 8);
  curve(t, r);
  curve(-t, r);
  curve(t, -r);
  curve(-t, -r);
  PLOT_BLOCK_TEXTS(
      unit, {" *.", "Helix position angle ", " Bending stress", " *.", " 0.5*TDIM ;  0.5*RDIM",
             "-0.5*TDIM ;  0.5*RDIM", " 0.5*TDIM ; -0.5*RDIM", "-0.5*TDIM ; -0.5*RDIM"});
  PLOT_BLOCK_HEAD(unit, " *.", 5, 9);
  curve(t, 0.0);
  curve(-t, 0.0);
  curve(0.0, r);
  curve(0.0, -r);
  curve(0.0, 0.0);
  PLOT_BLOCK_TEXTS(unit, {" *.", "Helix position angle ", " Bending stress", " *.",
                          " 0.5*TDIM ;  0.0*RDIM", "-0.5*TDIM ;  0.0*RDIM", " 0.0*TDIM ;  0.5*RDIM",
                          " 0.0*TDIM ; -0.5*RDIM", " 0.0*TDIM ;  0.0*RDIM"});
}

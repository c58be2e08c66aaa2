// HELIX_BENDING: one helix component through a full cycle of cross-section bending at the
// tension of the axi-symmetric loads, reported at a number of helix positions.
#include <cmath>
#include <vector>

#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/astress/helix_astress.hpp"
#include "bending/helix_bending/helix_bending_cycle.hpp"
#include "bending/helix_bending/helix_bending_files.hpp"
#include "bending/helix_bending/helix_bending_reports.hpp"
#include "bending/results/helix_bending_results.hpp"
#include "bending/kernels/helix_component_check.hpp"
#include "bending/helix_bending/helix_response_file.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_limits.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/units.hpp"

namespace {

constexpr int NT = 1000;  // steps of the bending cycle

// The cycle's steps 1..NT: the phase of step i is i times 2pi / NT, so the cycle starts one
// step after the undeformed state and ends there (up to the single-precision 2pi).
void bending_cycle(double amplitude, double axis_angle, HelixBendingCycle& c) {
  // With 1000 steps the sine reaches its peak of 1 at step 250, returns to about 0 at step 500 and
  // reaches -1 at step 750.
  const double step = kTwoPiSingle / NT;
  c.tension.assign(NT, c.axial_force);
  c.curv2.resize(NT);
  c.curv3.resize(NT);
  c.time.resize(NT);
  for (int i = 1; i <= NT; ++i) {
    const double s = std::sin(i * step);
    // axis_angle splits the curvature over the two section axes: 0 puts it all in curv2, 90
    // degrees all in curv3.
    c.curv2[static_cast<size_t>(i - 1)] = amplitude * std::cos(axis_angle) * s;
    c.curv3[static_cast<size_t>(i - 1)] = amplitude * std::sin(axis_angle) * s;
    c.time[static_cast<size_t>(i - 1)] = i;
  }
}

// The bundle stress option: the axial stresses per unit area times b1, the bending stresses
// per unit modulus times b2.
void bundle_stresses(double area, double modulus, double b1, double b2) {
  // Scales the shared arrays in place, so it may run once per filling of them. With area 20 and b1
  // 0.5 an axial stress of 100 becomes 1000; with modulus 200000 and b2 3000 a bending stress of
  // 100 becomes 1.5. The modulus must not be zero.
  HelixTsStress& ts = HELIX_TS_STRESS;
  for (int i = 1; i <= ts.N; ++i) {
    ts.TSA(i) = ts.TSA(i) * area * b1;
    ts.TSF(i) = ts.TSF(i) * area * b1;
    ts.TSB1(i) = b2 * ts.TSB1(i) / modulus;
    ts.TSB2(i) = b2 * ts.TSB2(i) / modulus;
  }
}

// The analysis after its input check; false on an error (messages written).
bool run(HelixBendingCycle& c, double amplitude, double axis_angle, double position_range, int npos,
         int method, int bundle, double b1, double b2, int listing_unit) {
  const HelixElementView& s = c.section;
  // A local of run, so it lasts until every position and every closing report is finished with
  // HELIX_TS_STRESS.
  HelixTsStressAllocation area(NT);
  std::vector<double> contact(NT);
  HelixResponseFile response;
  if (!response.open(listing_unit)) return false;
  // Fills c.tension, which the write of the response file below passes on, so it cannot move after
  // it.
  bending_cycle(amplitude, axis_angle, c);
  // Every step has the tension of record 1: the file costs one solve.
  if (response.write(c.axial_force, NT, c.tension.data(), listing_unit) != 0) return false;
  HELIX_BENDING_LAYER_BLOCK(listing_unit, c.ilay, c.iht, s.alpha);

  // npos is at least 2 here, checked by HELIX_BENDING, so the division is defined. Both ends of
  // the range are positions: a range of 360 degrees with npos = 5 gives 0, 90, 180, 270 and 360.
  const double position_step = position_range / (npos - 1);
  ReportFiles files;
  if (!files.open(HYSTERESIS_PLOT_UNIT, kHysteresisPlotFile, listing_unit) ||
      !files.open(BENDING_PLOT_UNIT, kBendingStressPlotFile, listing_unit))
    return false;
  HYSTERESIS_PLOT_HEAD(HYSTERESIS_PLOT_UNIT, npos);
  recio::write(listing_unit, "(/,5X,A,/,5X,A,/,5X,A,/,5X,A,/)",
               "tsa   - Axial stress due to axis-symmetric loading",
               "tsb1  - Bending stress due to axis-symmetric loading ",
               "tsb2  - Bending stress due to bending ", "tsf   - Friction stress");
  HelixTsStress& ts = HELIX_TS_STRESS;
  // One entry per position; the friction table and the maximum friction plot take their number of
  // rows from this size.
  c.largest_friction.assign(static_cast<size_t>(npos), 0.0);
  for (int j = 1; j <= npos; ++j) {
    double hpos = (j - 1) * position_step;
    int ierr = 0;
    // The arguments do not depend on hpos, yet the call is repeated for each position:
    // bundle_stresses scales TSA and TSB1 in place, and without a refill the second position would
    // be scaled twice.
    HELIX_ASTRESS(NT, c.x3, c.ilay, c.iht, 1, ts.TSA.data(), ts.TSB1.data(), ts.TFRIC.data(),
                  contact.data(), HELIX_RESPONSE_UNIT, listing_unit, ierr);
    if (ierr != 0) return false;
    // Any method other than FORCE_METHOD runs as the curvature method, in step with the method
    // line that HELIX_BENDING prints.
    HELIX_TS_KERNEL(method == FORCE_METHOD ? FORCE_METHOD : CURVATURE_METHOD, c.curv2.data(),
                    c.curv3.data(), c.x2, c.x3, hpos, c.ilay, c.iht, 1, listing_unit, ierr);
    if (ierr != 0) return false;
    // Done before the plots, listings and maximum below, so that all of them hold the same bundle
    // quantities.
    if (bundle == 1) bundle_stresses(s.area, s.e, b1, b2);
    HYSTERESIS_PLOT_CURVE(HYSTERESIS_PLOT_UNIT, c.layer_type);
    HELIX_BENDING_POSITION_BLOCK(listing_unit, c.x2, c.x3, hpos);
    HELIX_BENDING_BLOCK_HEAD(RESULT_INTERFACE_UNIT, " HELIX ELEMENT BENDING", c.ilay, c.iht, NT,
                             c.x2, c.x3, "hpos", hpos);
    HELIX_BENDING_RESULTS(NT, BENDING_PLOT_UNIT, j, hpos, j, c.curv2.data(), c.curv3.data(),
                          c.time.data(), c.tension.data(), listing_unit, 0, RESULT_INTERFACE_UNIT);
    if (MANAGER_INTERFACE_UNIT > 0) {
      HELIX_BENDING_POSITION_BLOCK(MANAGER_INTERFACE_UNIT, c.x2, c.x3, hpos);
      // Repeats the position for the manager file with 0 in place of the plot and result interface
      // units, which the call above has already served.
      HELIX_BENDING_RESULTS(NT, 0, j, hpos, j, c.curv2.data(), c.curv3.data(), c.time.data(),
                            c.tension.data(), MANAGER_INTERFACE_UNIT, 0, 0);
    }
    // Taken from the scaled friction stresses, so with the bundle option it includes the area and
    // b1, as the formula's estimate in the friction table does.
    MAXIMUM_D(ts.TSF.data(), NT, c.largest_friction[static_cast<size_t>(j - 1)]);
  }
  HYSTERESIS_PLOT_TEXTS(HYSTERESIS_PLOT_UNIT, npos, position_step);

  double friction = 0.0;
  // Reads the response file again, so response must still be open. Record 1 can stand for the
  // whole cycle because the tension is the same at every step.
  if (!HELIX_BENDING_FRICTION_AT_REFERENCE(c, HELIX_RESPONSE_UNIT, listing_unit, friction)) return false;
  HELIX_BENDING_FRICTION_TABLE(c, friction, axis_angle, position_step, bundle == 1, b1, listing_unit);
  if (!HELIX_BENDING_MAX_FRICTION_PLOT(c, position_step, listing_unit)) return false;
  // Adds its blocks behind the position results on the bending plot unit, which files keeps open
  // until run returns.
  HELIX_BENDING_FULL_STICK_PLOT(c, amplitude, bundle == 1, b2, BENDING_PLOT_UNIT);
  return true;
}

}  // namespace

// Writes the headings, checks the input, builds the record of the component and leaves the cycle
// to run. The headings come first, so a rejected input still shows which analysis it belongs to.
void HELIX_BENDING(double axial_force, double amplitude, double x2, double x3,
                   double position_range, int npos, double axis_angle, int ilay, int iht,
                   int method, int bundle, double b1, double b2, int listing_unit, int& status,
                   std::span<const InputValue> values) {
  HELIX_BENDING_HEADING(listing_unit, "--  Helix Element Bending Performance Analysis  --");
  if (MANAGER_INTERFACE_UNIT > 0)
    HELIX_BENDING_HEADING(MANAGER_INTERFACE_UNIT,
                          "--  Helix Element Bending Performance Analysis  --");
  HELIX_BENDING_METHOD_LINE(listing_unit, method == FORCE_METHOD ? "Force method " : "Curvature method");
  // Set to failure in advance: each early return below leaves it at -1, and it becomes 0 after run
  // has succeeded.
  status = -1;
  // The component check guards HELIX_BENDING_CYCLE, which looks up layer data by ilay, and npos <
  // 2 would make the position step divide by zero. The model check stands last, so it is reached
  // once the other two have passed.
  if (!HELIX_COMPONENT_EXISTS(ilay, iht, layer_type::HELIX_PITCH) || npos < 2 ||
      !AXISYM_MODEL_BUILT(listing_unit)) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, "HELIX_BENDING");
    return;
  }
  HelixBendingCycle c = HELIX_BENDING_CYCLE(axial_force, x2, x3, ilay, iht);
  if (!RUN_WITHIN_MEMORY(
          listing_unit, "HELIX_BENDING",
          [&] { return run(c, amplitude, axis_angle, position_range, npos, method, bundle, b1, b2, listing_unit); },
          values, {ilay, iht}))
    return;
  status = 0;
}

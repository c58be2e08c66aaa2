// HELIX_BITUMEN_BENDING: one helix component in a bitumen interlayer through periods of
// harmonic bending at a number of helix positions, compared with full stick and with the
// stick/slip curvature method.
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/astress/helix_astress.hpp"
#include "bending/bitumen/bitumen_bending_files.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "bending/helix_bending/helix_bending_reports.hpp"
#include "bending/results/helix_bending_results.hpp"
#include "bending/bitumen/helix_bitumen_bstress.hpp"
#include "bending/kernels/helix_component_check.hpp"
#include "bending/helix_bending/helix_response_file.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_limits.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_curvature_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

// The harmonic curvature history: step i at t = (i - 1) dt.
struct BitumenHistory {
  // Number of steps; each series below holds exactly this many values, step i at index i - 1.
  int nt = 0;
  double dt = 0.0;
  // The tension is the same axial force at each step; it is kept as a series because the response
  // file takes one value per step.
  std::vector<double> time, tension, curv2, curv3;
};

// The largest values of one helix position.
struct PositionSummary {
  double apos = 0.0;       // the position angle as the kernel reduced it
  double stick = 0.0;      // largest full-stick stress
  double bitumen = 0.0;    // largest axial stress of the bitumen model
  double curvature = 0.0;  // largest signed curvature
};

// The inputs that stay fixed while the helix position changes. HELIX_BITUMEN_BENDING fills it by
// position in braces, so the order of the members counts: swapping two of the doubles would still
// compile and silently exchange, say, k and c.
struct BitumenCase {
  int ilay, iht, layer_type;
  double x2, x3, t, k, c;
  int ntper;
  HelixElementView s;  // at the layer's lay angle and inner radius
};

// Samples a sine curvature of the given amplitude, split over the two axes by the cosine and sine
// of the direction. With t = 8 and ntper = 4, dt is 2 and the steps lie at 0, 2, 4 and 6, where
// the sine is about 0, 1, 0 and -1; step 5 at time 8 begins the next period. Both t and ntper must
// be above 0, which HELIX_BITUMEN_BENDING checks first.
BitumenHistory harmonic_history(double axial_force, double amplitude, double direction, double t,
                                int ntper, int nt) {
  BitumenHistory h;
  h.nt = nt;
  h.dt = t / ntper;
  const double omega = kTwoPiSingle / t;
  const double cos_b = std::cos(direction), sin_b = std::sin(direction);
  for (std::vector<double>* series : {&h.time, &h.tension, &h.curv2, &h.curv3})
    series->reserve(static_cast<size_t>(nt));
  // The end bound is exclusive, so this makes steps 1 to nt, and none when nt is 0.
  recio::for_each_checking_stops(1, nt + 1, [&](int i) {
    const double ti = (i - 1) * h.dt;
    h.time.push_back(ti);
    h.tension.push_back(axial_force);
    h.curv2.push_back(amplitude * cos_b * std::sin(omega * ti));
    h.curv3.push_back(amplitude * sin_b * std::sin(omega * ti));
  });
  return h;
}

// One comparison block of "bitumen_bending_stress2.plo": the full-stick stress and the axial
// stress of a model against the time.
void comparison_block(const BitumenHistory& h, double apos, std::string_view title,
                      std::string_view model, const std::vector<double>& stick, const double* sf) {
  // sf is a bare pointer and must hold at least h.nt values; stick is written in full, so its size
  // has to be nt as well to match the time axis. The curves are narrowed to single precision here,
  // while the caller keeps its doubles.
  const int unit = COMPARISON_PLOT_UNIT;
  const float degrees = static_cast<float>(RAD_TO_DEG_D(apos));
  recio::write_free(unit, degrees, " *.");
  recio::write_free(unit, "2 2 6");
  const std::vector<float> time(h.time.begin(), h.time.end());
  const std::vector<float> full(stick.begin(), stick.end()), other(sf, sf + h.nt);
  PLOT_CURVE(unit, time, full, "full-stick axial stress");
  PLOT_CURVE(unit, time, other, "axial stress of the bending model");
  recio::write_free(unit, title, degrees, " *.");
  PLOT_BLOCK_TEXTS(unit, {"Time ", "Axial stress ", "  ", "Full stick ", model});
}

// The summary on one unit.
void summary(int unit, const BitumenCase& b, double amplitude_seen, double dt,
             const std::vector<PositionSummary>& rows) {
  const HelixElementView& s = b.s;
  const double ea = s.area * s.e;
  recio::write(unit,
               R"f((/,/,5X,'helix layer no........................: ',I3,/,)f"
               R"f(5X,'helix component no....................: ',I3))f",
               b.ilay, b.iht);
  // The last group, C R^2 / (T EA), has no dimension and compares the interlayer's response time
  // with the period. With tau = C (R / sin(alpha))^2 / EA of HELIX_BITUMEN_BSTRESS it equals (tau
  // / T) sin^2(alpha). The curvature printed is the value found in the results, passed as
  // amplitude_seen, not the input amplitude.
  recio::write(unit,
               R"f((/,/,5X,'C ....................................: ',E14.6,/,)f"
               R"f(5X,'K ....................................: ',E14.6,/,)f"
               R"f(5X,'Curv - Curvature amplitude............: ',E14.6,/,)f"
               R"f(5X,'T - Period............................: ',E14.6,/,)f"
               R"f(5X,'NTPER - No of time steps per period...: ',I5,/,)f"
               R"f(5X,'DT - Time step .......................: ',E14.6,/,)f"
               R"f(5X,'EA - Axial stiffness .................: ',E14.6,/,)f"
               R"f(5X,'R - Helix element radius..............: ',E14.6,/,)f"
               R"f(5X,'Alay - Helix lay angle ...............: ',E14.6,/,)f"
               R"f(5X,'C/T........... .......................: ',E14.6,/,)f"
               R"f(5X,'(C/T)*(R**2/EA).......................: ',E14.6,/))f",
               b.c, b.k, amplitude_seen, b.t, b.ntper, dt, ea, s.rc, RAD_TO_DEG_D(s.alpha),
               b.c / b.t, b.c * s.rc * s.rc / b.t / ea);
  recio::write(unit, "(3X,10(2X,A12))", "APOS      ", "SSMAX      ", "SFMAX     ", "SFMAX/SSMAX");
  recio::write_free(unit, " ");
  // One row per helix position. The last column is the bitumen stress over the full-stick stress,
  // for example 150 / 200 = 0.75; it is printed as 0 when the full-stick maximum is not above 0,
  // which avoids a division by zero.
  for (const PositionSummary& p : rows) {
    recio::write(unit, "(3X,10(2X,E12.6))", RAD_TO_DEG_D(p.apos), p.stick, p.bitumen,
                 p.stick > 0.0 ? p.bitumen / p.stick : 0.0);
  }
}

// The analysis after its checks; false on an error (messages written).
bool run(const BitumenCase& b, double axial_force, double amplitude, double direction,
         double apos_range, int npos, int nper, int listing_unit) {
  // The product is formed in 64 bits because two valid int inputs can exceed an int: 100000 steps
  // per period over 30000 periods make 3000000000, above the 2147483647 of a 32-bit int. Without
  // this test the narrowing below could give a wrong step count.
  const int64_t steps = static_cast<int64_t>(b.ntper) * nper;
  if (steps > INT_MAX) {
    recio::write(listing_unit, "(/,5X,A,/,5X,'Time steps per period and periods: ',I0,1X,I0)",
                 "Too many time steps", b.ntper, nper);
    return false;
  }
  // ntper is above 0 here, but nper is not checked by the caller; a zero or negative count becomes
  // 0 steps, so that no negative number is turned into a huge vector size.
  const int nt = static_cast<int>(steps > 0 ? steps : 0);
  HelixTsStressAllocation area(nt);
  std::vector<double> contact, stress;
  recio::assign_checking_stops(contact, static_cast<size_t>(nt), 0.0);
  recio::assign_checking_stops(stress, static_cast<size_t>(nt), 0.0);
  const BitumenHistory h = harmonic_history(axial_force, amplitude, direction, b.t, b.ntper, nt);
  // The response file is written once, before the positions, since the axial force does not depend
  // on the position. The write is tried only after a successful open, and a failure of either ends
  // the run.
  HelixResponseFile response;
  if (!response.open(listing_unit) || response.write(axial_force, nt, h.tension.data(), listing_unit) != 0)
    return false;
  HELIX_BENDING_LAYER_BLOCK(listing_unit, b.ilay, b.iht, b.s.alpha);
  ReportFiles files;
  if (!files.open(HYSTERESIS_PLOT_UNIT, kBitumenHysteresisPlotFile, listing_unit) ||
      !files.open(BENDING_PLOT_UNIT, kBitumenStressPlotFile, listing_unit) ||
      !files.open(COMPARISON_PLOT_UNIT, kBitumenComparisonPlotFile, listing_unit))
    return false;
  HYSTERESIS_PLOT_HEAD(HYSTERESIS_PLOT_UNIT, npos);

  HelixTsStress& ts = HELIX_TS_STRESS;
  // npos is at least 2 by the caller's check, so the divisor is not 0. Both ends of the range are
  // included: 5 positions over 360 degrees lie at 0, 90, 180, 270 and 360 degrees.
  const double step = apos_range / (npos - 1);
  std::vector<PositionSummary> rows(static_cast<size_t>(npos));
  for (int j = 1; j <= npos; ++j) {
    // Not const, because HELIX_BITUMEN_BSTRESS reduces the angle in place; the headings, plots and
    // summary row that follow show the reduced angle. It is computed afresh from j, so the
    // reduction does not carry over to the next position.
    double apos = (j - 1) * step;
    int ierr = 0;
    // Must come before the stick/slip call at the end of the loop, which takes the TFRIC array
    // handed over here. The bitumen kernel itself takes no friction.
    HELIX_ASTRESS(nt, b.x3, b.ilay, b.iht, 1, ts.TSA.data(), ts.TSB1.data(), ts.TFRIC.data(),
                  contact.data(), HELIX_RESPONSE_UNIT, listing_unit, ierr);
    if (ierr != 0) return false;
    HELIX_BITUMEN_BSTRESS(nt, h.curv2.data(), h.curv3.data(), b.x2, b.x3, apos, b.ilay, b.iht, h.dt,
                          b.k, b.c, ts.TSB2.data(), ts.TSF.data(), ts.TCURV.data(),
                          ts.TCAXIS.data(), listing_unit, ierr);
    if (ierr != 0) return false;
    HYSTERESIS_PLOT_CURVE(HYSTERESIS_PLOT_UNIT, b.layer_type);
    HELIX_BENDING_POSITION_BLOCK(listing_unit, b.x2, b.x3, apos);
    HELIX_BENDING_BLOCK_HEAD(RESULT_INTERFACE_UNIT, " HELIX ELEMENT BITUMEN BENDING", b.ilay, b.iht,
                             nt, b.x2, b.x3, "apos", apos);
    // Reported while the shared arrays still hold the bitumen results, as the stick/slip call
    // below writes over them.
    HELIX_BENDING_RESULTS(nt, BENDING_PLOT_UNIT, j, apos, j, h.curv2.data(), h.curv3.data(),
                          h.time.data(), h.tension.data(), listing_unit, 0, RESULT_INTERFACE_UNIT);
    // The full-stick stress of each step.
    for (int i = 1; i <= nt; ++i) {
      double axis = 0.0, kappa = 0.0, phi = 0.0;
      HELIX_SIGNED_CURVATURE_ANGLE(h.curv2[static_cast<size_t>(i - 1)],
                                   h.curv3[static_cast<size_t>(i - 1)], apos, axis, kappa, phi);
      HELIX_BENDING_STRESS_TERM(kappa, b.s.rc, b.s.alpha, phi, b.s.e,
                                stress[static_cast<size_t>(i - 1)]);
    }
    comparison_block(h, apos, "Bitumen model, helix position :", "Bitumen model ", stress,
                     ts.TSF.data());
    // The maxima have to be taken now: TCURV and TSF are reused by the stick/slip model further
    // down, after which the bitumen values are gone.
    PositionSummary& row = rows[static_cast<size_t>(j - 1)];
    MAXIMUM_D(ts.TCURV.data(), nt, row.curvature);
    MAXIMUM_D(ts.TSF.data(), nt, row.bitumen);
    MAXIMUM_D(stress.data(), nt, row.stick);
    row.apos = apos;
    // The same position again with the stick/slip model. It puts its results in the arrays that
    // held the bitumen ones, so TSF in the next comparison block is the stick/slip stress, while
    // the full-stick curve in stress is unchanged and serves both blocks.
    HELIX_BSTRESS(nt, h.curv2.data(), h.curv3.data(), b.x2, b.x3, apos, b.ilay, b.iht, 1,
                  ts.TFRIC.data(), ts.TSB2.data(), ts.TSF.data(), ts.TCURV.data(), ts.TCAXIS.data(),
                  listing_unit, ierr);
    if (ierr != 0) return false;
    comparison_block(h, apos, "Stick/slip model, helix position :", "Stick/slip model ", stress,
                     ts.TSF.data());
  }
  HYSTERESIS_PLOT_TEXTS(HYSTERESIS_PLOT_UNIT, npos, step);
  // rows is not empty, since npos is at least 2. The curvature shown is the largest one found at
  // the first position, and the same summary goes to the listing and the screen.
  for (const int unit : {listing_unit, SCREEN_UNIT}) summary(unit, b, rows.front().curvature, h.dt, rows);
  return true;
}

}  // namespace

// Checks the input, gathers it in a BitumenCase and hands the work to run. The status is -1 from
// the start and becomes 0 only at the last line, so each early return reports a failure without
// setting it again.
void HELIX_BITUMEN_BENDING(double axial_force, double amplitude, double x2, double x3,
                           double apos_range, int npos, double curv_direction, double t, int ntper,
                           int nper, int ilay, int iht, double k, double c, int listing_unit,
                           int& status, std::span<const InputValue> values) {
  constexpr std::string_view kTitle = "--  Helix Element Bitumen Bending Performance Analysis  --";
  HELIX_BENDING_HEADING(listing_unit, kTitle);
  status = -1;
  // A period and a number of steps per period above 0 make a time step above 0.
  if (!HELIX_COMPONENT_EXISTS(ilay, iht, layer_type::HELIX_BEAM) || npos < 2 || !(t > 0.0) ||
      ntper <= 0 || !AXISYM_MODEL_BUILT(listing_unit)) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, "HELIX_BITUMEN_BENDING");
    return;
  }
  // Built only after HELIX_COMPONENT_EXISTS has accepted ilay and iht, because the layer type and
  // the element view are looked up with them.
  BitumenCase b{ilay,
                iht,
                LAYER_DATA.type(ilay),
                x2,
                x3,
                t,
                k,
                c,
                ntper,
                helix_view_with_layer_geometry(ilay, iht)};
  if (!RUN_WITHIN_MEMORY(
          listing_unit, "HELIX_BITUMEN_BENDING",
          [&] { return run(b, axial_force, amplitude, curv_direction, apos_range, npos, nper, listing_unit); },
          values, {ilay, iht}))
    return;
  status = 0;
}

// The work of the short-term helix fatigue analysis once per load case (its global series,
// the axi-symmetric response of every time step and the element's axial stress parts) and
// once per helix position (the element's bending and friction stress there).
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_record_source.hpp"
#include "axisym/cylinder_astress.hpp"
#include "axisym/helix_tab_astress.hpp"
#include "bending/astress/helix_astress.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/short_term/helix_fatigue_run.hpp"
#include "fatigue/kernels/stress_series_tools.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "model/helix_curvature_angles.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/report/global_response_blocks.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

void remove_mean(float* x, int n) {
  float sd, mean;
  MEAN_STDDEV_R(x, n, sd, mean);
  for (int k = 0; k < n; ++k) x[k] -= mean;
}

// A million steps at a time, with a stop check before each: the first touch of the fresh
// pages of a long series is slow.
void widen(const float* x, double* x8, int n) {
  constexpr int kChunk = 1 << 20;
  for (int k = 0; k < n; k += kChunk) {
    recio::check_stop_request();
    std::copy(x + k, x + std::min(n, k + kChunk), x8 + k);
  }
}

// The statistics block of the case's series; false, with the lines that name it in the run's
// failure, when a statistic of a series is not a finite number.
bool print_statistics(HelixFatigueRun& run, int icase, bool contact_pressure) {
  struct Series {
    LabelledSeries labelled;
    const char* name;
  };
  const Series all[] = {{{"Axial force :", run.tension.data()}, "axial force"},
                        {{"Y-curvature :", run.curvy.data()}, "Y-curvature"},
                        {{"Z-curvature :", run.curvz.data()}, "Z-curvature"},
                        {{"Contact pressure :", run.cpress.data()}, "contact pressure"}};
  const size_t n = contact_pressure ? 4 : 3;
  std::vector<LabelledSeries> series;
  for (size_t k = 0; k < n; ++k) series.push_back(all[k].labelled);
  std::string failed;
  PRINT_SERIES_STATISTICS_BLOCK(run.listing_unit, R"f((/,/,5X,'Global response statistics',/,5X,26('-')))f",
                                series, [&](const float* x) {
                                  if (!failed.empty()) return;
                                  const std::string_view statistic =
                                      PRINT_SERIES_STATISTICS(x, run.nw, run.dt, run.listing_unit);
                                  for (size_t k = 0; k < n && !statistic.empty(); ++k)
                                    if (all[k].labelled.values == x)
                                      failed = "The " + std::string(statistic) + " of the " + all[k].name +
                                               " series is not a finite number";
                                });
  if (failed.empty()) return true;
  run.failure = AnalysisFailure{{failed, "Load case.....: " + std::to_string(icase)}};
  return false;
}

// The records of the interpolated response of every step (and of the reference state), as
// the stress readers take them; false after the called routine's message.
bool interpolated_response(HelixFatigueRun& run, double t0, AxsyrespInterpolatedRecords& records) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  if (f.FRICTION_STRESS_MODEL == 1) {
    int ierr = 0;
    AXSYRESP_STATE_RECORD(t0, records.reference(), ierr, run.listing_unit);
    if (ierr != 0) return false;
  }
  return records.interpolation().solve(f.NINTERP, run.nw, run.tension.data(), run.listing_unit);
}

// The axial stress parts from the solved (or interpolated) response of every step, whose
// records the stress readers take as they are worked out, never written or held; false after
// the called routine's message.
bool solved_response(HelixFatigueRun& run, double t0) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  HelixTsStress& ts = HELIX_TS_STRESS;
  AxsyrespSolvedRecords solved(run.nw, run.tension8.data(),
                               f.CONTACT_PRESSURE_LOADING == 1 ? run.cpress8.data() : nullptr, run.listing_unit);
  AxsyrespInterpolatedRecords interpolated;
  const bool interpolation = SHORT_TERM_RESPONSE_IN_MEMORY();
  AxsyrespRecordSource& records =
      interpolation ? static_cast<AxsyrespRecordSource&>(interpolated) : solved;
  if (interpolation) {
    if (!interpolated_response(run, t0, interpolated)) return false;
  } else if (f.FRICTION_STRESS_MODEL == 1) {
    int ierr = 0;
    AXSYRESP_STATE_RECORD(t0, solved.reference(), ierr, run.listing_unit);
    if (ierr != 0) return false;
  }
  int ierr = 0;
  // A state whose solve failed: its reason, written already, goes on with the analysis's
  // failure.
  const auto failed = [&] {
    if (!interpolation) {
      run.failure = solved.failure();
      run.failure.reported = true;
    }
    return false;
  };
  if (f.STRESS_METHOD < 1) {
    CYLINDER_ASTRESS(run.nw, f.LAYER, ts.TSA.data(), records, run.listing_unit, ierr);
    return ierr == 0 || failed();
  }
  HELIX_ASTRESS(run.nw, 1.0, f.LAYER, f.iht, f.FRICTION_STRESS_MODEL, ts.TSA.data(),
                run.axb.data(), ts.TFRIC.data(), run.cload.data(), records, run.listing_unit, ierr);
  if (ierr != 0) return failed();
  if (f.HELIX_RESPONSE_EXPORT == 1 && f.HELIX_SURFACE_AREA != 0.0f) {
    const double factor = f.HELIX_SURFACE_AREA;
    for (int k = 0; k < run.nw; ++k) run.cload[static_cast<size_t>(k)] /= factor;
  }
  return true;
}

}  // namespace

HelixFatigueStep HELIX_FATIGUE_CASE(HelixFatigueRun& run, int icase) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  HelixTsStress& ts = HELIX_TS_STRESS;
  const size_t c = static_cast<size_t>(icase - 1);
  const bool contact_pressure = f.CONTACT_PRESSURE_LOADING == 1;
  const SeriesFactor curvature{f.CURVATURE_SCALING, "curvature conversion factor", f.curvature_factor_place};
  const SeriesFactor tension{f.TENSION_SCALING, "tension conversion factor", f.tension_factor_place};
  if (!run.response.read_window(f.YCURV_ID[c], curvature, run.curvy.data(), run.listing_unit) ||
      !run.response.read_window(f.ZCURV_ID[c], curvature, run.curvz.data(), run.listing_unit) ||
      !run.response.read_window(f.TENSION_ID[c], tension, run.tension.data(), run.listing_unit) ||
      (contact_pressure && !run.response.read_window(f.CPRESS_ID[c], {}, run.cpress.data(), run.listing_unit))) {
    run.failure = run.response.read_failure();
    return HelixFatigueStep::Failed;
  }
  if (f.ZERO_MEAN_CURVATURE == 1) {
    remove_mean(run.curvy.data(), run.nw);
    remove_mean(run.curvz.data(), run.nw);
  }
  if (!print_statistics(run, icase, contact_pressure)) return HelixFatigueStep::Failed;

  if (!SHORT_TERM_RESPONSE_IN_MEMORY()) widen(run.tension.data(), run.tension8.data(), run.nw);
  if (contact_pressure) widen(run.cpress.data(), run.cpress8.data(), run.nw);
  // The curvature's polar form and directions serve the helix model alone (its kernel, and
  // its plots and exports of the case's curvature).
  if (f.STRESS_METHOD == 1) {
    widen(run.curvy.data(), run.curvy8.data(), run.nw);
    widen(run.curvz.data(), run.curvz8.data(), run.nw);
    CURVATURE_TO_POLAR(run.nw, run.curvy8.data(), run.curvz8.data(), ts.TCURV.data(),
                       ts.TCAXIS.data());
    CURVATURE_DIRECTIONS(run.nw, run.curvy8.data(), run.curvz8.data(), run.directions);
  }

  double t0 = 0.0;
  if (f.FRICTION_STRESS_MODEL == 1) {
    if (f.CONTACT_FORCE_OPTION == 1) {
      t0 = f.SPECIFIED_AXIAL_FORCE;
    } else {
      float largest;
      MAXIMUM_R(run.tension.data(), run.nw, largest);
      t0 = largest;
    }
  }
  if (f.AXISYM_RESPONSE_MODE != 1) {
    int ierr = 0;
    HELIX_TAB_ASTRESS(run.nw, 1.0, f.FRICTION_STRESS_MODEL, t0, run.tension8.data(), ts.TSA.data(),
                      run.axb.data(), ts.TFRIC.data(), run.listing_unit, ierr);
    return ierr == 0 ? HelixFatigueStep::Done : HelixFatigueStep::Failed;
  }
  return solved_response(run, t0) ? HelixFatigueStep::Done : HelixFatigueStep::Failed;
}

HelixFatigueStep HELIX_FATIGUE_POSITION(HelixFatigueRun& run, int ipos) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  if (f.STRESS_METHOD != 1) return HelixFatigueStep::Done;
  HelixTsStress& ts = HELIX_TS_STRESS;
  int ierr = 0;
  // HELIX_BSTRESS3 of the Y- and Z-curvature, over their directions worked out for the case.
  HELIX_BSTRESS3(run.nw, run.directions, 1.0, 1.0,
                 static_cast<double>(f.hepos[static_cast<size_t>(ipos - 1)]), f.LAYER, f.iht,
                 f.FRICTION_STRESS_MODEL, ts.TFRIC.data(), run.sb2.data(), run.sb3.data(),
                 ts.TSF.data(), run.listing_unit, ierr);
  if (ierr != 0) return HelixFatigueStep::Failed;
  if (!run.lcurv2.empty()) {
    const double e = run.element_modulus;
    for (size_t k = 0; k < static_cast<size_t>(run.nw); ++k) {
      run.lcurv2[k] = run.sb2[k] / e;
      run.lcurv3[k] = (run.sb3[k] + run.axb[k]) / e;
    }
  }
  return HelixFatigueStep::Done;
}

// HELIX_TS_BENDING: one helix component at one helix position under a load history read
// from a time-series file.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/astress/helix_astress.hpp"
#include "bending/helix_bending/helix_bending_files.hpp"
#include "bending/helix_bending/helix_bending_reports.hpp"
#include "bending/results/helix_bending_results.hpp"
#include "bending/kernels/helix_component_check.hpp"
#include "axisym/axsyresp_file.hpp"
#include "bending/helix_bending/helix_response_file.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "bending/helix_bending/helix_time_series_file.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_limits.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/value_place.hpp"
#include "data/model/value_behind.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The analysis after its input check; false on an error, its messages written.
bool run(const HelixTimeSeries& series, double axial_force, double x2, double x3, double hpos,
         int ilay, int iht, int method, int listing_unit) {
  // The cast cannot overflow for a series from READ_HELIX_TIME_SERIES, which stops at INT_MAX
  // steps.
  const int nt = static_cast<int>(series.time.size());
  // Must come before the first use of HELIX_TS_STRESS below and live until the results are
  // written.
  HelixTsStressAllocation area(nt);
  std::vector<double> contact(static_cast<size_t>(nt));
  // Lives to the end of run, so the working file is still there when HELIX_ASTRESS reads it and is
  // deleted on every return or exception.
  HelixResponseFile response;
  // Lets a message about a tension name the series file and, where the steps stand on consecutive
  // lines, the line.
  const AxiStatePlaces tensions{"effective tension", series.file, series.first_line};
  if (!response.open(listing_unit) ||
      response.write(axial_force, nt, series.tension.data(), listing_unit, &tensions) != 0)
    return false;
  HELIX_BENDING_LAYER_BLOCK(listing_unit, ilay, iht,
                            helix_view_with_pitch_layer_element_geometry(ilay, iht).alpha);

  HelixTsStress& ts = HELIX_TS_STRESS;
  int ierr = 0;
  // Takes the states just written to the response file and fills the axial stress, TSB1, friction
  // and contact arrays for the nt steps. It has to run before the kernel, which works on the same
  // shared arrays.
  HELIX_ASTRESS(nt, x3, ilay, iht, 2, ts.TSA.data(), ts.TSB1.data(), ts.TFRIC.data(),
                contact.data(), HELIX_RESPONSE_UNIT, listing_unit, ierr);
  if (ierr != 0) return false;
  // Any method other than FORCE_METHOD runs as the curvature method, the same rule that picks the
  // name in the listing.
  HELIX_TS_KERNEL(method == FORCE_METHOD ? FORCE_METHOD : CURVATURE_METHOD, series.curv2.data(),
                  series.curv3.data(), x2, x3, hpos, ilay, iht, 1, listing_unit, ierr);
  if (ierr != 0) return false;

  // Opened only once both calculations have succeeded, so a failed calculation does not replace
  // the plot and table of an earlier run.
  ReportFiles files;
  if (!files.open(BENDING_PLOT_UNIT, kTsBendingPlotFile, listing_unit) ||
      !files.open(TS_TABLE_UNIT, kTsBendingTableFile, listing_unit))
    return false;
  HELIX_BENDING_POSITION_BLOCK(listing_unit, x2, x3, hpos);
  HELIX_BENDING_BLOCK_HEAD(RESULT_INTERFACE_UNIT, " HELIX ELEMENT TS BENDING", ilay, iht, nt, x2,
                           x3, "hpos", hpos);
  HELIX_BENDING_RESULTS(nt, BENDING_PLOT_UNIT, 1, hpos, 1, series.curv2.data(), series.curv3.data(),
                        series.time.data(), series.tension.data(), listing_unit, TS_TABLE_UNIT,
                        RESULT_INTERFACE_UNIT);
  if (MANAGER_INTERFACE_UNIT > 0) {
    HELIX_BENDING_POSITION_BLOCK(MANAGER_INTERFACE_UNIT, x2, x3, hpos);
    // The same results once more for the manager interface as the listing; the zeros stand for the
    // plot, table and result interface units, which already have theirs.
    HELIX_BENDING_RESULTS(nt, 0, 1, hpos, 1, series.curv2.data(), series.curv3.data(),
                          series.time.data(), series.tension.data(), MANAGER_INTERFACE_UNIT, 0, 0);
  }
  return true;
}

// Names, in the failure of a result beyond the range of the numbers, the value behind it among
// the main input's values, the model's and each series' value farthest from 1 in powers of
// ten, with its line of the file where the steps stand on consecutive lines.
void name_value_behind(AnalysisFailure& failure, const HelixTimeSeries& series,
                       std::span<const InputValue> values, ModelPart part) {
  if (!failure.of_a_value) return;
  struct Farthest {
    const char* name;
    // A reference into the series, which outlives this table, so no history is copied.
    const std::vector<double>& values;
    std::string place;
    double value = 0.0;
  };
  Farthest farthest[] = {{"effective tension", series.tension, {}},
                         {"curvature about the 2-axis", series.curv2, {}},
                         {"curvature about the 3-axis", series.curv3, {}}};
  std::vector<InputValue> inputs(values.begin(), values.end());
  for (Farthest& f : farthest) {
    size_t at = 0;
    double most = -1.0;
    for (size_t k = 0; k < f.values.size(); ++k) {
      const double v = f.values[k];
      // Distance from 1 in powers of ten, so tiny values count as much as huge ones: 1e5 gives 5
      // and 1e-7 gives 7, and the second is kept. Zero has no logarithm and gets -1, which never
      // beats the starting value. On a tie the earlier step stays.
      const double decades = v == 0.0 ? -1.0 : std::fabs(std::log10(std::fabs(v)));
      if (decades > most) {
        most = decades;
        at = k;
      }
    }
    // The series is empty or all zeros, so it has no value to offer as the cause.
    if (most < 0.0) continue;
    f.value = f.values[at];
    f.place = series.first_line > 0
                  ? ValuePlace{series.file, series.first_line + static_cast<int>(at)}.text()
                  : "time step " + std::to_string(at + 1) + " of " + series.file;
    inputs.push_back({f.name, f.value, f.place});
  }
  const ModelPart parts[] = {part};
  NAME_VALUE_BEHIND(failure, inputs, {.parts = parts});
}

}  // namespace

void HELIX_TS_BENDING(const HelixTimeSeries* series, double axial_force, double x2, double x3,
                      double hpos, int ilay, int iht, int method, int listing_unit, int& status,
                      std::span<const InputValue> values) {
  constexpr std::string_view kTitle = "--  Helix Element Bending Timeseries Analysis  ---";
  HELIX_BENDING_HEADING(listing_unit, kTitle);
  if (MANAGER_INTERFACE_UNIT > 0) HELIX_BENDING_HEADING(MANAGER_INTERFACE_UNIT, kTitle);
  HELIX_BENDING_METHOD_LINE(listing_unit, method == FORCE_METHOD ? "Force method" : "Curvature method");
  // Set to failure up front, so that each early return below reports an error; only the last line
  // clears it.
  status = -1;
  // The null test comes first because the series is dereferenced further down. The component must
  // belong to a helix pitch layer, and the model must be built before its size can set the
  // response file's record length.
  if (series == nullptr || !HELIX_COMPONENT_EXISTS(ilay, iht, layer_type::HELIX_PITCH) ||
      !AXISYM_MODEL_BUILT(listing_unit)) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, "HELIX_TS_BENDING");
    return;
  }
  if (!RUN_WITHIN_MEMORY(
          listing_unit, "HELIX_TS_BENDING",
          [&] {
            // The inner handler is needed because RUN_WITHIN_MEMORY knows only the main input's
            // values, not the series. It catches by reference and rethrows the same object, so
            // what is added here reaches the error block. A memory failure passes straight through
            // to the outer handler.
            try {
              return run(*series, axial_force, x2, x3, hpos, ilay, iht, method, listing_unit);
            } catch (AnalysisFailure& failure) {
              name_value_behind(failure, *series, values, {ilay, iht});
              throw;
            }
          },
          values, {ilay, iht}))
    return;
  status = 0;
}

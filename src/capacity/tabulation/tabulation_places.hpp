#pragma once
// Where the main input gives the levels and the torsional moment of the stress tabulation, and
// those values as it gives them, for the errors that name the value behind a failed solve, a
// result beyond the range of the numbers or an allowable curvature left undefined ("line 17 of
// riser.inp"; empty: not given).
#include <span>
#include <string>
#include <string_view>

#include "axisym/axi_solve.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/value_behind.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/input_value.hpp"
#include "framework/reader/input_file.hpp"

struct TabulationPlaces {
  std::string_view tension_levels = {};
  std::string_view curvature_levels = {};
  std::string_view torsional_moment = {};
  // The values behind the tabulation as the input gives them, at their places, in the order of
  // STRESS_TABULATION's values (the first and the last tension level, the first and the last
  // curvature level, the torsional moment); none: the ends of the grids and the moment as the
  // tabulation holds them.
  std::span<const InputValue> values = {};
};

// The input's loads behind the solve of a tension level: the tension levels (named as the
// input spreads them, "the tension levels from 0 to 2e+06", which `text` holds) and the
// torsional moment, at their places; the caller sets the level's axial force and the moment.
inline AxiInputLoads tabulation_level_loads(const TabulationPlaces& places, const double* tgrid, int nt,
                                            std::string& text) {
  // The first and the last level as the input gives them, else as the grid holds them.
  const bool given = places.values.size() >= 2;
  const double first = given ? places.values[0].value : tgrid[0];
  const double last = given ? places.values[1].value : tgrid[nt - 1];
  text = "the tension levels from " + reader::value_text(first) + " to " + reader::value_text(last);
  return {0.0, 0.0, places.tension_levels, places.torsional_moment, text};
}

// Adds to the failure of a tabulation whose result left the range of the numbers (the failure's
// own, or a record that the result database could not hold, whose block is written already)
// the value behind it among the values of the failure's layer or component (the whole model's
// for the cross section's curve), their stress capacities among them, and the tabulation's:
// the values of places, or else the first and last tension and curvature levels of the grids
// and the torsional moment at their places.
inline void NAME_TABULATION_VALUE_BEHIND(AnalysisFailure& failure, const TabulationPlaces& places,
                                         const double* tgrid, int nt, const double* cgrid, int ncurv,
                                         double tmom) {
  if (failure.detail.empty() && RESULT_DATABASE_STATE.VALUE_FAILED) failure.of_a_value = true;
  // The capacity curves are made of the stress capacities too.
  const ValuesBehind model{.capacities = true};
  if (!places.values.empty()) return NAME_VALUE_BEHIND(failure, places.values, model);
  if (nt < 1 || ncurv < 1) return;
  const InputValue inputs[] = {{"first tension level", tgrid[0], places.tension_levels},
                               {"last tension level", tgrid[nt - 1], places.tension_levels},
                               {"first curvature level", cgrid[0], places.curvature_levels},
                               {"last curvature level", cgrid[ncurv - 1], places.curvature_levels},
                               {"torsional moment", tmom, places.torsional_moment}};
  NAME_VALUE_BEHIND(failure, inputs, model);
}

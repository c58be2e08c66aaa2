// TCP_EXTREME_ANALYSIS: the ultimate-limit-state check of the first composite pipe of the
// model by load and resistance factors over the extreme conditions and load cases: the
// functional loads and fluid pressures of the load cases, the ply matrices, every condition
// checked, the block "TCP ULS LRFD UTILIZATION" and the utilisation tables per limit state.
#include <algorithm>
#include <string>
#include <vector>

#include "axisym/adistab.hpp"
#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "capacity/extreme/case_condition_table.hpp"
#include "capacity/extreme/extreme_data_reading.hpp"
#include "capacity/extreme/functional_load_cases.hpp"
#include "capacity/tcp/tcp_capacity_check.hpp"
#include "capacity/tcp/tcp_condition_work.hpp"
#include "capacity/tcp/tcp_ply_setup.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/capacity/tcp_ply_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/value_place.hpp"
#include "data/model/value_behind.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

// This is 9.81 rounded to single precision and written out as a double, so the double product in
// fluid_pressure carries the single-precision value rather than an exact 9.81.
constexpr double kGravity = 9.8100004196167;


// Puts QP back as it was and frees the ply matrices on every way out.
class AnalysisScope {
 public:
  // The copy covers the whole QP array, so the scope has to be created while the model is built
  // and before any step writes to QP.
  AnalysisScope() : saved_qp_(AXISYM_MODEL.QP.data(), AXISYM_MODEL.QP.data() + AXISYM_MODEL.QP.size()) {}
  // Runs on a normal return and while a failure unwinds, also when TCP_PLY_SETUP was not reached
  // yet. The copy back writes as many values as were saved, so QP must not become smaller during
  // the life of the scope.
  ~AnalysisScope() {
    std::copy(saved_qp_.begin(), saved_qp_.end(), AXISYM_MODEL.QP.data());
    RESET_TCP_PLY_DATA();
  }
  // A copied scope would restore QP and reset the ply data a second time, possibly while the
  // analysis still uses them.
  AnalysisScope(const AnalysisScope&) = delete;
  AnalysisScope& operator=(const AnalysisScope&) = delete;
  const std::vector<double>& saved_qp() const { return saved_qp_; }

 private:
  std::vector<double> saved_qp_;
};

// The analysed pipe and the model it needs.
void check_model(int listing_unit) {
  // The model is tested before the pipe, and run calls this before it reads QP or any layer
  // radius. This failure carries no detail text, while a pipe problem brings its own.
  if (!AXISYM_MODEL_BUILT(listing_unit)) throw AnalysisFailure{};
  if (const std::string problem = TCP_EXTREME_MODEL_PROBLEM(TCP_EXTREME_PARAMETERS.CURRENT_TCP);
      !problem.empty())
    throw AnalysisFailure{{problem}};
}

// The pressure loads without the pipe's own inner and outer pressure.
std::vector<double> base_pressure_loads(const std::vector<double>& qp, int listing_unit) {
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  std::vector<double> base = qp;
  // Without fluid data set_case_pressures adds nothing either, so each load case then runs with QP
  // exactly as it was saved.
  if (p.FLUID_DATA_FLAG != 1) return base;
  const AxisymModel& am = AXISYM_MODEL;
  const LayerSectionData& lsd = LAYER_SECTION_DATA;
  const int first = lsd.pipe_first_layer(p.CURRENT_TCP);
  const int last = lsd.pipe_last_layer(p.CURRENT_TCP);
  const double ri = lsd.section(first)(layer_section::INNER_RADIUS);
  const double ro = lsd.section(last)(layer_section::OUTER_RADIUS);
  const double pin = lsd.inner_pressure(first);
  const double pout = lsd.outer_pressure(last);
  // These three terms are the exact reverse of those set_case_pressures adds, so both places must
  // change together. With ri = 0.1 and pin = 1000000 the inner face loses 0.1 * 2 pi * 1000000,
  // about 628319, and the axial term loses 0.01 * pi * 1000000, about 31416.
  base[static_cast<size_t>(am.MRDOF(first) - 1)] -= ri * kTwoPiSingle * pin;
  // The outer face is the degree of freedom after MRDOF(last), and the vector counts from 0, so
  // the + 1 and the - 1 cancel. If MRDOF(last) is 7, the load sits in QP(8), which is base[7].
  base[static_cast<size_t>(am.MRDOF(last))] += ro * kTwoPiSingle * pout;
  base[static_cast<size_t>(am.IADOF - 1)] += (ro * ro * pout - ri * ri * pin) * kPiSingle;
  if (p.PRINT_LEVEL >= 6) {
    recio::write(listing_unit, "(/,A)", " idof   orig pressure load   mod pressure loads");
    for (size_t i = 0; i < qp.size(); ++i)
      recio::write_free(listing_unit, static_cast<int>(i + 1), static_cast<float>(qp[i]), static_cast<float>(base[i]));
  }
  return base;
}

// The functional load cases that the read of the data kept, listed at print level 5.
const FunctionalLoadCases& functional_load_cases(int listing_unit) {
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  const FunctionalLoadCases& flc = TCP_FUNCTIONAL_LOAD_CASES;
  // An empty list is refused here, before functional_pairs looks up identifiers in it.
  if (flc.identifiers.empty()) throw AnalysisFailure{{"No functional load case read"}};
  if (p.PRINT_LEVEL >= 5) {
    recio::write(listing_unit, "(/,5X,A,/,5X,A,/)", "Functional load case file information", std::string(38, '-'));
    for (size_t m = 0; m < flc.identifiers.size(); ++m)
      recio::write(listing_unit, "(5X,'File ident no :',I5,' Ident : ',A)", static_cast<int>(m + 1), flc.identifiers[m]);
  }
  return flc;
}

// The pair of each load case's functional identifier (1-based).
std::vector<int> functional_pairs(const FunctionalLoadCases& flc) {
  const std::string file(recio::trim_right(functional_load_cases_file(TCP_EXTREME_PARAMETERS.FUNCTIONAL_LOAD_FILE)));
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  std::vector<int> pair(static_cast<size_t>(d.NCASE));
  for (int i = 1; i <= d.NCASE; ++i) {
    // The result is the 1-based position in flc, with 0 for an identifier that is not found. If
    // load case 3 names the second entry, pair[2] becomes 2. Several load cases may name the same
    // entry and then share its loads.
    const int m = FIND_FUNCTIONAL_LOAD_CASE(flc, d.FUNCTIONAL_IDS[i - 1]);
    if (m == 0)
      throw AnalysisFailure{{"Unidentified functional load case : " +
                                 std::string(recio::trim_right(d.FUNCTIONAL_IDS[i - 1])),
                             "The functional load case file " + file + " has no such identifier"}};
    pair[static_cast<size_t>(i - 1)] = m;
  }
  return pair;
}

// The hydrostatic pressure at height z of a fluid of the density with the pressure at the
// reference height; never below 0. The height difference in single precision.
float fluid_pressure(float reference, float z, float density, float pressure) {
  // The pressure grows as z falls below the reference height. With reference 0, density 1025 and
  // pressure 0, z = -100 gives 100 * 1025 * 9.81, about 1005525, while z = 10 gives about -100553,
  // which the limit below turns into 0.
  const double dz = static_cast<float>(reference - z);
  const double p = dz * static_cast<double>(density) * kGravity + static_cast<double>(pressure);
  return static_cast<float>(std::max(p, 0.0));
}

void print_functional_loads(const std::vector<float>& loads, const std::vector<float>& pressures,
                            int listing_unit) {
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  const bool fluid = TCP_EXTREME_PARAMETERS.FLUID_DATA_FLAG == 1;
  recio::write(listing_unit, "(/,5X,A,/,5X,A,/)", "Functional and pressure loads", std::string(29, '-'));
  if (fluid) {
    recio::write(listing_unit, "(3X,6(2X,A10))", "Effective ", "Y-cuvature", "Z-cuvature", "Internal  ",
                 "External ", "Identifier");
    recio::write(listing_unit, "(3X,5(2X,A10))", "tension   ", "", "", "pressure  ", "pressure  ");
  } else {
    recio::write(listing_unit, "(3X,4(2X,A10))", "Effective ", "Y-cuvature", "Z-cuvature", "Identifier");
    recio::write(listing_unit, "(3X,4(2X,A10))", "tension   ", "", "", "");
  }
  recio::write(listing_unit, "()");
  for (int i = 1; i <= d.NCASE; ++i) {
    // The tension listed is the value from the functional load file; TENSION_FACTOR is applied
    // later, in check_condition.
    const float* f = &loads[3 * static_cast<size_t>(i - 1)];
    const std::string_view id = recio::trim_right(d.FUNCTIONAL_IDS[i - 1]);
    if (fluid) {
      const float* pr = &pressures[2 * static_cast<size_t>(i - 1)];
      recio::write(listing_unit, "(3X,5(2X,G10.4),2X,A)", f[0], f[1], f[2], pr[0], pr[1], id);
    } else {
      recio::write(listing_unit, "(3X,3(2X,G10.4),2X,A)", f[0], f[1], f[2], id);
    }
  }
}

// The listing of one limit state and processing: its head, the case by condition table and,
// for more than one load case, the maxima over the conditions.
void print_limit_state(int ls, bool statistical, const std::vector<float>& table, int ncase, int ncond,
                       int listing_unit) {
  const std::string dashes(55, '-');
  recio::write(listing_unit, "(/,/,5X,A,/,5X,'Limit state function ...: ',A,/,5X,'Processing..............: ',A,/,5X,A,/)",
               dashes, recio::trim_right(TCP_EXTREME_PARAMETERS.LIMIT_STATE_NAMES(ls)),
               statistical ? "Statistical maximum" : "Deterministic maximum", dashes);
  // The table holds one run of ncase values per condition, so case i of condition j is at (j - 1)
  // * ncase + (i - 1). With three cases, case 2 of condition 2 is at index 4.
  PRINT_CASE_CONDITION_TABLE(ncase, ncond, table.data(), listing_unit);
  if (ncase <= 1) return;
  std::vector<float> umax(static_cast<size_t>(ncase));
  for (int i = 1; i <= ncase; ++i) {
    // The first condition gives the starting value and the loop compares from the second, so the
    // table must hold at least one condition.
    umax[static_cast<size_t>(i - 1)] = table[static_cast<size_t>(i - 1)];
    for (int j = 2; j <= ncond; ++j)
      umax[static_cast<size_t>(i - 1)] = std::max(umax[static_cast<size_t>(i - 1)],
                                                  table[static_cast<size_t>(j - 1) * ncase + static_cast<size_t>(i - 1)]);
  }
  PRINT_CASE_MAXIMA(statistical ? "Maximum statisitcal utilisation,- all conditions"
                                : "Maximum deterministic utilisation,- all conditions",
                    ncase, umax.data(), listing_unit);
}

// Returns 0, or 1 after a warning: a condition's analysis time window was not used.
int run(int listing_unit) {
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  check_model(listing_unit);
  // The scope must come after the model check and before the first change of QP. It ends before
  // the handler in TCP_EXTREME_ANALYSIS runs, so a failure is reported with QP already restored.
  AnalysisScope scope;
  const std::vector<double> base_qp = base_pressure_loads(scope.saved_qp(), listing_unit);

  const int ncase = d.NCASE;
  const int ncond = d.NCOND;
  const FunctionalLoadCases& flc = functional_load_cases(listing_unit);
  const std::vector<int> pair = functional_pairs(flc);
  // Where the file gives each case's functional loads, for the reason of a failed solve.
  const std::string file(recio::trim_right(functional_load_cases_file(p.FUNCTIONAL_LOAD_FILE)));
  std::vector<std::string> functional_places;
  for (int i = 1; i <= ncase; ++i) {
    const size_t m = static_cast<size_t>(pair[static_cast<size_t>(i - 1)] - 1);
    // An entry without a line number still adds an empty text, because check_condition picks the
    // place by load case index and a skipped entry would shift the later ones.
    functional_places.push_back(m < flc.lines.size() ? ValuePlace{file, flc.lines[m]}.text() : std::string());
  }
  std::vector<float> loads(3 * static_cast<size_t>(ncase), 0.0f);
  std::vector<float> pressures(2 * static_cast<size_t>(ncase), 0.0f);
  for (int i = 1; i <= ncase; ++i) {
    // The first of the four values is the height used for the fluid pressures; the other three are
    // the tension and the two curvatures. For load case 2 these go to loads[3] to loads[5], and
    // the pressures to pressures[2] and pressures[3].
    const std::array<float, 4>& v = flc.values[static_cast<size_t>(pair[static_cast<size_t>(i - 1)] - 1)];
    std::copy(v.begin() + 1, v.end(), loads.begin() + 3 * (i - 1));
    if (p.FLUID_DATA_FLAG == 1) {
      const auto& f = p.FLUID_DATA;
      pressures[2 * static_cast<size_t>(i - 1)] = fluid_pressure(
          f(fluid::INTERNAL_REFERENCE), v[0], f(fluid::INTERNAL_DENSITY), f(fluid::INTERNAL_PRESSURE));
      pressures[2 * static_cast<size_t>(i - 1) + 1] = fluid_pressure(
          f(fluid::EXTERNAL_REFERENCE), v[0], f(fluid::EXTERNAL_DENSITY), f(fluid::EXTERNAL_PRESSURE));
    }
  }
  print_functional_loads(loads, pressures, listing_unit);

  // The ply data must be ready before the first capacity check; the scope above releases them.
  TCP_PLY_SETUP(p.CURRENT_TCP);
  // With fluid data the capacity check tabulates at each load case's own pressures.
  if (p.AXISYM_RESPONSE_METHOD == AXISYM_RESPONSE_TABULATION && p.FLUID_DATA_FLAG != 1) {
    int status = 0;
    // One tabulation serves all conditions here, since the pressure loads are the same for every
    // load case without fluid data.
    ADISTAB(p.TABULATION_TENSION_LOW, p.TABULATION_TENSION_HIGH, p.INTERPOLATION_LEVELS, listing_unit, status,
            p.tabulation_place.text());
    if (status != 0) throw AnalysisFailure{};
  }

  // Limit state ls of case i in condition j at (ls, i, j).
  const size_t per_condition = 4 * static_cast<size_t>(ncase);
  // With 3 load cases and 2 conditions this holds 4 * 3 * 2 = 24 values. Limit state 2 of case 3
  // in condition 2 is at 12 + 8 + 1 = 21.
  std::vector<float> umdet(per_condition * static_cast<size_t>(ncond));
  std::vector<float> umstat(umdet.size());
  // Kept outside the loop so that its arrays are reused from condition to condition, and so that
  // its condition can be asked about window warnings at the end.
  TcpConditionWork work;
  for (int j = 1; j <= ncond; ++j) {
    int status = 0;
    const size_t at = per_condition * static_cast<size_t>(j - 1);
    // Each call fills its own stretch of 4 * ncase values, setting them to 0 first, so limit
    // states that are switched off stay at 0. QP is rebuilt from base_qp for every case, so no
    // loads carry over between conditions.
    TCP_CAPACITY_CHECK(d.CONDITION_FILES[static_cast<size_t>(j - 1)], loads.data(), base_qp.data(),
                       pressures.data(), &umdet[at], &umstat[at], work, listing_unit, status,
                       functional_places);
    // The first condition that fails ends the analysis, before any result block or utilisation
    // table is written. The check has already reported the reason, so no detail is added here.
    if (status != 0) throw AnalysisFailure{};
  }

  const int unit = RESULT_INTERFACE_UNIT;
  int nlsf = 0;
  // The count goes into the head of the result block and equals the number of limit state blocks
  // that follow, each with ncond * ncase value lines.
  for (int ls = 1; ls <= TCP_LIMIT_STATES; ++ls) nlsf += p.LIMIT_STATE_SWITCHES(ls) == 1 ? 1 : 0;
  if (unit > 0) {
    recio::write_free(unit, "TCP ULS LRFD UTILIZATION");
    recio::write_free(unit, " ** ncond    , ncase    nlsf");
    recio::write_free(unit, ncond, ncase, nlsf);
  }
  // Reused for each active limit state, as the loops below overwrite every element.
  std::vector<float> ls_det(static_cast<size_t>(ncase) * static_cast<size_t>(ncond));
  std::vector<float> ls_stat(ls_det.size());
  for (int ls = 1; ls <= TCP_LIMIT_STATES; ++ls) {
    if (p.LIMIT_STATE_SWITCHES(ls) != 1) continue;
    for (int j = 1; j <= ncond; ++j) {
      for (int i = 1; i <= ncase; ++i) {
        // Picks one limit state out of the (ls, i, j) order and stores it in the case by condition
        // order that print_limit_state expects.
        const size_t from = per_condition * static_cast<size_t>(j - 1) + 4 * static_cast<size_t>(i - 1) + static_cast<size_t>(ls - 1);
        const size_t to = static_cast<size_t>(j - 1) * ncase + static_cast<size_t>(i - 1);
        ls_det[to] = umdet[from];
        ls_stat[to] = umstat[from];
      }
    }
    if (unit > 0) {
      recio::write(unit, "(A)", recio::trim_right(p.LIMIT_STATE_NAMES(ls)));
      recio::write_free(unit, "** icond      icase      umdet       umstat");
      for (int j = 1; j <= ncond; ++j)
        for (int i = 1; i <= ncase; ++i) {
          const size_t at = static_cast<size_t>(j - 1) * ncase + static_cast<size_t>(i - 1);
          const std::initializer_list<ResultPlace> where = {{"Condition", j}, {"Load case", i}, {"Limit state", ls}};
          // Both values are written whatever the estimation method is; only the listing leaves out
          // the statistical table when that method is not chosen.
          recio::write_free(unit, j, i, result_real(ls_det[at], "deterministic utilisation", where),
                            result_real(ls_stat[at], "statistical extreme utilisation", where));
        }
    }
    print_limit_state(ls, false, ls_det, ncase, ncond, listing_unit);
    if (p.ESTIMATION_METHOD == STATISTICAL_ESTIMATION) print_limit_state(ls, true, ls_stat, ncase, ncond, listing_unit);
  }

  return work.condition.window_warned() ? 1 : 0;
}

}  // namespace

std::string TCP_EXTREME_MODEL_PROBLEM(int ipipe) {
  const LayerSectionData& lsd = LAYER_SECTION_DATA;
  // The range test comes first, so the layer lookups are made only for a pipe number the model
  // has. A pipe with a single layer, where first and last are equal, is accepted.
  if (ipipe < 1 || ipipe > MODEL_SCALARS.composite_pipe_count ||
      lsd.pipe_last_layer(ipipe) < lsd.pipe_first_layer(ipipe))
    return "No composite pipe in the cross-section model";
  return {};
}

void TCP_EXTREME_ANALYSIS(int listing_unit, int, int& status) {
  try {
    // The status is 0 or 1 from run, or is set by the failure report. Only AnalysisFailure is
    // caught here, so other exceptions pass on to the caller.
    status = run(listing_unit);
  } catch (AnalysisFailure& failure) {
    NAME_VALUE_BEHIND(failure,
                      extreme_reading::conversion_factors(TCP_EXTREME_PARAMETERS).inputs());
    REPORT_ANALYSIS_FAILURE(listing_unit, kTcpExtremeHeading, failure, status);
  }
}

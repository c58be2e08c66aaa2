#include "capacity/tcp/tcp_capacity_check.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "axisym/adistab.hpp"
#include "axisym/axi_solve.hpp"
#include "capacity/extreme/extreme_data_reading.hpp"
#include "capacity/extreme/global_response_listing.hpp"
#include "capacity/tcp/tcp_lrfd_files.hpp"
#include "capacity/tcp/tcp_lrfd_stress_factorization.hpp"
#include "capacity/tcp/tcp_ply_limit_states.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/value_behind.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kTcpCheckHeading = "** Error in routine TCP_CAPACITY_CHECK**";

// The stress and strain files of a load case, deleted at the end of the case or on failure.
struct LrfdFilesOfCase {
  ~LrfdFilesOfCase() {
    recio::close_unit(TCP_LRFD_STRESS_UNIT, true);
    recio::close_unit(TCP_LRFD_STRAIN_UNIT, true);
  }
};

// QP of the load case: base_qp, with fluid data plus the case's internal pressure on the
// pipe's inner face, its external pressure on the outer face and their end-cap force.
void set_case_pressures(const double* base_qp, const float* fluid_pressures, int icase, int listing_unit) {
  AxisymModel& am = AXISYM_MODEL;
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  for (int i = 1; i <= am.NDOF; ++i) am.QP(i) = base_qp[i - 1];
  if (p.FLUID_DATA_FLAG != 1) return;
  const LayerSectionData& lsd = LAYER_SECTION_DATA;
  const int first = lsd.pipe_first_layer(p.CURRENT_TCP);
  const int last = lsd.pipe_last_layer(p.CURRENT_TCP);
  const double ri = lsd.section(first)(layer_section::INNER_RADIUS);
  const double ro = lsd.section(last)(layer_section::OUTER_RADIUS);
  const double pin = fluid_pressures[2 * static_cast<size_t>(icase - 1)];
  const double pout = fluid_pressures[2 * static_cast<size_t>(icase - 1) + 1];
  am.QP(am.MRDOF(first)) += ri * kTwoPiSingle * pin;
  am.QP(am.MRDOF(last) + 1) -= ro * kTwoPiSingle * pout;
  am.QP(am.IADOF) += (ri * ri * pin - ro * ro * pout) * kPiSingle;
  if (p.PRINT_LEVEL >= 6) {
    recio::write(listing_unit, "(/,A)", " idof    pressure load");
    for (int i = 1; i <= am.NDOF; ++i) recio::write_free(listing_unit, i, static_cast<float>(am.QP(i)));
  }
}

// The memory of the analysis per time step: the tension and the curvatures of the series
// (REAL); per step of the window, the four displacements of every ply (REAL), and for the ply
// at work its curvature, displacements, stress and strain records and utilisation work (20
// REAL), its stresses and strains of the axi-symmetric states and the tension (9 DOUBLE).

void check_condition(const std::string& generic_name, const float* functional_loads,
                     const double* base_qp, const float* fluid_pressures, float* udet,
                     float* ustat, TcpConditionWork& work, int listing_unit,
                     std::span<const std::string> functional_places) {
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  if (recio::len_trim(generic_name) == 0) throw AnalysisFailure{{"No global response file specified"}};
  const int ipipe = p.CURRENT_TCP;
  const int nply = LAYER_SECTION_DATA.pipe_last_layer(ipipe) - LAYER_SECTION_DATA.pipe_first_layer(ipipe) + 1;
  GlobalResponseCondition& condition = work.condition;
  const ConditionFailure failure = condition.open(
      generic_name, listing_unit, AnalysisTimeWindow{p.TIME_WINDOW_FLAG, p.TIME_WINDOW_START, p.TIME_WINDOW_END},
      TCP_CONDITION_STEP_BYTES(ipipe), extreme_reading::kept_condition(d, generic_name));
  if (failure != ConditionFailure::None) throw AnalysisFailure{condition.failure_detail(failure)};
  const int nw = condition.nw();
  if (p.PRINT_LEVEL >= 1) print_condition_window(condition, generic_name, listing_unit);

  const int ncase = d.NCASE;
  for (size_t i = 0; i < 4 * static_cast<size_t>(ncase); ++i) udet[i] = ustat[i] = 0.0f;
  const int n = condition.nstep();
  float* const tension = work.tension.room(n);
  float* const ycurv = work.ycurv.room(n);
  float* const zcurv = work.zcurv.room(n);
  std::vector<float> ply_udet(static_cast<size_t>(nply)), ply_ustat(static_cast<size_t>(nply));
  std::vector<int> irec(9 * static_cast<size_t>(MODEL_SCALARS.nlay), 0);
  const extreme_reading::ConversionFactors factors = extreme_reading::conversion_factors(p);
  for (int icase = 1; icase <= ncase; ++icase) {
    const float ft = p.TENSION_FACTOR * functional_loads[3 * static_cast<size_t>(icase - 1)];
    if (!condition.read_window(d.YCURV_IDS[icase - 1], factors.curvature(), ycurv, listing_unit) ||
        !condition.read_window(d.ZCURV_IDS[icase - 1], factors.curvature(), zcurv, listing_unit) ||
        !condition.read_window(d.TENSION_IDS[icase - 1], factors.tension(), tension, listing_unit))
      throw condition.read_failure();
    if (p.PRINT_LEVEL >= 1) {
      const std::string dashes(55, '-');
      recio::write(listing_unit, R"f((/,/,5X,A,/,5X,'------  Condtion : ',A,/,5X,'------  Case no  : ',I6,/,5X,A))f",
                   dashes, recio::trim_right(generic_name), icase, dashes);
      PRINT_GLOBAL_RESPONSE_STATISTICS(tension, ycurv, zcurv, nw, listing_unit);
    }
    set_case_pressures(base_qp, fluid_pressures, icase, listing_unit);
    int status = 0;
    // The tabulated solution at the case's own pressures.
    if (p.FLUID_DATA_FLAG == 1 && p.AXISYM_RESPONSE_METHOD == AXISYM_RESPONSE_TABULATION) {
      ADISTAB(p.TABULATION_TENSION_LOW, p.TABULATION_TENSION_HIGH, p.INTERPOLATION_LEVELS, listing_unit, status,
            p.tabulation_place.text());
      if (status != 0) throw AnalysisFailure{};
    }
    LrfdFilesOfCase files;
    // The functional tension as the file gives it, times the factor, behind a failed solve.
    const float given = functional_loads[3 * static_cast<size_t>(icase - 1)];
    const std::string functional = "the functional effective tension " + reader::value_text(given) +
                                   " times the tension conversion factor " + reader::value_text(p.TENSION_FACTOR);
    AxiInputLoads ft_loads{ft, 0.0, {}, {}, functional};
    if (static_cast<size_t>(icase - 1) < functional_places.size())
      ft_loads.place = functional_places[static_cast<size_t>(icase - 1)];
    TCP_LRFD_STRESS_FACTORIZATION(nw, ft, tension, ycurv, zcurv, TCP_LRFD_STRESS_UNIT, TCP_LRFD_STRAIN_UNIT,
                                  irec.data(), listing_unit, status, &ft_loads);
    if (status != 0) throw AnalysisFailure{};
    for (int ls = 1; ls <= TCP_LIMIT_STATES; ++ls) {
      if (p.LIMIT_STATE_SWITCHES(ls) != 1) continue;
      TCP_UTILIZATION(TCP_LRFD_STRESS_UNIT, irec.data(), ls, nw, condition.dt(), ply_udet.data(),
                      ply_ustat.data(), work.ply, listing_unit, status);
      if (status != 0) throw AnalysisFailure{};
      const size_t at = 4 * static_cast<size_t>(icase - 1) + static_cast<size_t>(ls - 1);
      MAXIMUM_R(ply_udet.data(), nply, udet[at]);
      MAXIMUM_R(ply_ustat.data(), nply, ustat[at]);
    }
  }
}

}  // namespace

// The memory of the analysis per time step: the tension and the curvatures of the series
// (REAL); per step of the window, the four displacements of every ply (REAL), and for the ply
// at work its curvature, displacements, stress and strain records and utilisation work (20
// REAL), its stresses and strains of the axi-symmetric states and the tension (9 DOUBLE).
SeriesStepBytes TCP_CONDITION_STEP_BYTES(int ipipe) {
  const int nply = LAYER_SECTION_DATA.pipe_last_layer(ipipe) - LAYER_SECTION_DATA.pipe_first_layer(ipipe) + 1;
  const uint64_t plies = static_cast<uint64_t>(std::max(nply, 0));
  return {3 * sizeof(float), 4 * sizeof(float) * plies + 20 * sizeof(float) + 9 * sizeof(double)};
}

void TCP_UTILIZATION(int stress_unit, const int* irec, int ls, int nw, float dt, float* ply_udet,
                     float* ply_ustat, TcpPlyWork& work, int listing_unit, int& ierr) {
  const int ipipe = TCP_EXTREME_PARAMETERS.CURRENT_TCP;
  const int first = LAYER_SECTION_DATA.pipe_first_layer(ipipe);
  const int nply = LAYER_SECTION_DATA.pipe_last_layer(ipipe) - first + 1;
  for (int k = 1; k <= nply; ++k) {
    TCP_PLY_UTILIZATION(stress_unit, irec, k, first + k - 1, ls, nw, dt, ply_udet[k - 1],
                        ply_ustat[k - 1], work, listing_unit, ierr);
    if (ierr != 0) {
      recio::write(listing_unit, "(/,5X,A)", "** Error in Routine TCP_UTILIZATION **");
      ierr = -1;
      return;
    }
  }
  ierr = 0;
}

void TCP_CAPACITY_CHECK(const std::string& generic_name, const float* functional_loads,
                        const double* base_qp, const float* fluid_pressures, float* udet,
                        float* ustat, TcpConditionWork& work, int listing_unit, int& ierr,
                        std::span<const std::string> functional_places) {
  try {
    check_condition(generic_name, functional_loads, base_qp, fluid_pressures, udet, ustat, work, listing_unit,
                    functional_places);
  } catch (AnalysisFailure& failure) {
    NAME_VALUE_BEHIND(failure,
                      extreme_reading::conversion_factors(TCP_EXTREME_PARAMETERS).inputs());
    // The detail line, then the file name of an open error from the first column.
    REPORT_ANALYSIS_FAILURE(listing_unit, kTcpCheckHeading, failure, ierr,
                            FailureDetailLayout::FirstIndented);
    return;
  }
  ierr = ANALYSIS_OK;
}

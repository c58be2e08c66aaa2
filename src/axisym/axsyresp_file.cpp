#include "axisym/axsyresp_file.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "axisym/axi_contact_forces.hpp"
#include "axisym/axi_series_solve.hpp"
#include "axisym/axi_solve.hpp"
#include "axisym/axsyresp_records.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/value_place.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// The load entry i of a state from its pressure part: then the Poisson and the thermal
// term of the entry where the model has such loads (the order of the base vector's sum).
double state_entry(int i, double pressure_part) {
  const AxisymModel& am = AXISYM_MODEL;
  const ModelScalars& ms = MODEL_SCALARS;
  double v = pressure_part;
  if (ms.poisson_pipe_count > 0) v += am.QPR(i);
  if (ms.NTHERM_HELIX > 0 || ms.NTHERM_CYL > 0) v += am.QDT(i);
  return v;
}

// The error groups of a state that could not be solved, with the reason.
void solve_error(std::string_view routine, bool analysis_group, const std::vector<std::string>& reason,
                 int listing_unit) {
  recio::write(listing_unit, R"f((/,5X,'** Error in routine ',A,' **'))f", routine);
  for (const std::string& line : reason) recio::write(listing_unit, "(5X,A)", line);
  if (analysis_group) recio::write(listing_unit, R"f((/,5X,A))f", "** Error in Axis-symmetrical analysis **");
}

}  // namespace

AxsyrespStates::AxsyrespStates(int nlc, const double* fa, const double* po, const AxiStatePlaces* places)
    : nlc_(nlc), fa_(fa), po_(po), places_(places) {}

AxsyrespStates::~AxsyrespStates() = default;

bool AxsyrespStates::next(int listing_unit) {
  const std::string_view routine = po_ != nullptr ? "AXSYRESP_OCP_FILE" : "AXSYRESP_FILE";
  const bool analysis_group = po_ == nullptr;
  const AxisymModel& am = AXISYM_MODEL;
  if (state_ == 0) {
    if (am.NDOF < 1) {  // no model has been built: nothing to solve
      solve_error(routine, analysis_group, {"The axi-symmetric analysis has not been run"}, listing_unit);
      return false;
    }
    start();
  }
  const int k = state_++;
  set_state(k);
  // Only the entries that set_state() sets change from state to state.
  const double axial = q_[static_cast<std::size_t>(ia_ - 1)];
  const double radial = po_ != nullptr ? q_[static_cast<std::size_t>(jr_ - 1)] : 0.0;
  if (!solved_ || axial != solved_axial_ || radial != solved_radial_) {
    if (const int ifail = solver_->solve(q_.data(), x_.data(), listing_unit); ifail != 0) {
      fail(k, ifail, routine, analysis_group, listing_unit);
      return false;
    }
    AXI_CONTACT_FORCES(x_.data(), solver_->multipliers(), rcf_.data(), hcf_.data());
    solved_axial_ = axial;
    solved_radial_ = radial;
    solved_ = true;
  }
  return true;
}

// Kept out of next(), whose every state it would otherwise cost.
[[gnu::noinline, gnu::cold]] void AxsyrespStates::fail(int k, int ifail, std::string_view routine,
                                                       bool analysis_group, int listing_unit) {
  // The input's force of the state, where its line is known, as the value behind it.
  std::string place, named;
  AxiInputLoads loads;
  if (places_ != nullptr && places_->first_line > 0) {
    place = ValuePlace{std::string(places_->file), places_->first_line + k}.text();
    named = "the " + std::string(places_->name) + " " + reader::value_text(fa_[k]);
    loads = {fa_[k], 0.0, place, {}, named};
  }
  AnalysisFailure reason = axi_solve_failure(ifail, q_.data(), x_.data(), &loads);
  reason.detail.push_back(recio::internal_write("('Load state ',I0,' of ',I0)", k + 1, nlc_));
  solve_error(routine, analysis_group, reason.detail, listing_unit);
  failure_ = std::move(reason);
}

// The model's sizes, its base load vector and the series' solver, at the first state.
void AxsyrespStates::start() {
  const AxisymModel& am = AXISYM_MODEL;
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  const std::size_t n = static_cast<std::size_t>(am.NDOF);
  q_.assign(n, 0.0);
  x_.assign(n, 0.0);
  rcf_.assign(static_cast<std::size_t>(layout.k), 0.0);
  hcf_.assign(static_cast<std::size_t>(std::max(MODEL_SCALARS.nlay, 1)), 0.0);
  AXI_TOTAL_LOAD(false, 0.0, 0.0, q_.data());
  solver_ = std::make_unique<AxiSeriesSolve>();
  ia_ = am.IADOF;
  qp_axial_ = am.QP(ia_);
  if (po_ != nullptr) {
    // The radial dof of the outer face of the outermost layer (its only one for a 3-dof
    // layer): the contact pressure acts on the face whose radius gives its line load.
    const int nlay = MODEL_SCALARS.nlay;
    jr_ = nlay >= 1 ? am.LAYDOF(am.NLDOF(nlay) == 4 ? 2 : 1, nlay) : 0;
    const double r_out = nlay >= 1 ? LAYER_SECTION_DATA.section(nlay)(layer_section::OUTER_RADIUS) : 0.0;
    line_load_ = kTwoPiSingle * r_out;
    qp_radial_ = jr_ >= 1 ? am.QP(jr_) : 0.0;
  }
}

// The entries of the base load vector that change from state to state: the axial force, and
// the outer contact pressure as the radial line load -po 2 pi r_out.
void AxsyrespStates::set_state(int k) {
  q_[static_cast<std::size_t>(ia_ - 1)] = state_entry(ia_, fa_[k] + qp_axial_);
  if (po_ != nullptr) q_[static_cast<std::size_t>(jr_ - 1)] = state_entry(jr_, qp_radial_ - po_[k] * line_load_);
}

namespace {

// Hands the record of each state of the series to put(rcf, x, hcf), which returns false after
// its own message.
template <class Put>
void solve_states(AxsyrespStates& states, Put put, int& ierr, int listing_unit) {
  ierr = 0;
  for (int k = 0; k < states.count(); ++k) {
    if (!states.next(listing_unit) || !put(states.rcf(), states.displacements(), states.hcf())) {
      ierr = -1;
      return;
    }
  }
}

// The writer of the states' records to the file open on iunit from record irec + 1 on,
// irec counting them.
auto record_writer(std::string_view routine, int iunit, int& irec, int listing_unit) {
  return [routine, iunit, &irec, listing_unit, layout = AXSYRESP_RECORD_LAYOUT(),
          buffer = std::vector<double>()](const double* rcf, const double* x, const double* hcf) mutable {
    const int code = WRITE_AXSYRESP_RECORD(iunit, irec + 1, layout, rcf, x, hcf, buffer);
    if (code != 0) {
      AXSYRESP_WRITE_ERROR(routine, irec + 1, iunit, code, listing_unit);
      return false;
    }
    ++irec;
    return true;
  };
}

}  // namespace

void AXSYRESP_FILE(int nlc, const double* fa, int iunit, int& irec, int& ierr, int listing_unit,
                   const AxiStatePlaces* places) {
  AxsyrespStates states(nlc, fa, nullptr, places);
  solve_states(states, record_writer("AXSYRESP_FILE", iunit, irec, listing_unit), ierr, listing_unit);
}

void AXSYRESP_STATE_RECORD(double fa, std::vector<double>& values, int& ierr, int listing_unit) {
  AxsyrespStates states(1, &fa);
  solve_states(
      states,
      [&values, layout = AXSYRESP_RECORD_LAYOUT()](const double* rcf, const double* x, const double* hcf) {
        values.resize(static_cast<std::size_t>(layout.values()));
        double* to = std::copy(rcf, rcf + layout.k, values.data());
        to = std::copy(x, x + layout.n, to);
        std::copy(hcf, hcf + layout.ring, to);
        return true;
      },
      ierr, listing_unit);
}

void AXSYRESP_OCP_FILE(int nlc, const double* fa, const double* po, int iunit, int& irec,
                       int& ierr, int listing_unit) {
  AxsyrespStates states(nlc, fa, po);
  solve_states(states, record_writer("AXSYRESP_OCP_FILE", iunit, irec, listing_unit), ierr, listing_unit);
}

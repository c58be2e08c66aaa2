#include "axisym/axsyresp_file.hpp"

#include <algorithm>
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

// Solves the states k = 0..nlc-1 and hands each state's record to put(rcf, x, hcf), which
// returns false after its own message; set_state(k, q) sets the entries of the base load
// vector q that change from state to state. A state whose load vector equals the one before
// gives the same record without a further solve.
template <class SetState, class Put>
void solve_states(int nlc, SetState set_state, std::string_view routine, bool analysis_group,
                  Put put, int& ierr, int listing_unit) {
  ierr = 0;
  if (nlc < 1) return;
  const AxisymModel& am = AXISYM_MODEL;
  if (am.NDOF < 1) {  // no model has been built: nothing to solve
    solve_error(routine, analysis_group, {"The axi-symmetric analysis has not been run"}, listing_unit);
    ierr = -1;
    return;
  }
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  const std::size_t n = static_cast<std::size_t>(am.NDOF);
  std::vector<double> q(n), q_solved(n), x(n);
  std::vector<double> rcf(static_cast<std::size_t>(layout.k), 0.0);
  std::vector<double> hcf(static_cast<std::size_t>(std::max(MODEL_SCALARS.nlay, 1)), 0.0);
  AXI_TOTAL_LOAD(false, 0.0, 0.0, q.data());
  AxiSeriesSolve solver;
  bool solved = false;
  for (int k = 0; k < nlc; ++k) {
    set_state(k, q.data());
    if (!solved || q != q_solved) {
      if (const int ifail = solver.solve(q.data(), x.data(), listing_unit); ifail != 0) {
        std::vector<std::string> reason = axi_solve_failure(ifail);
        reason.push_back(recio::internal_write("('Load state ',I0,' of ',I0)", k + 1, nlc));
        solve_error(routine, analysis_group, reason, listing_unit);
        ierr = -1;
        return;
      }
      AXI_CONTACT_FORCES(x.data(), solver.multipliers(), rcf.data(), hcf.data());
      q_solved = q;
      solved = true;
    }
    if (!put(rcf.data(), x.data(), hcf.data())) {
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

// The state of axial force fa as AXSYRESP_FILE sets it.
auto axial_state(const double* fa) {
  const int ia = AXISYM_MODEL.IADOF;
  // Without an analysed model there is no pressure vector; solve_states reports the error.
  const double qp_axial = AXISYM_MODEL.NDOF >= 1 ? AXISYM_MODEL.QP(ia) : 0.0;
  return [fa, ia, qp_axial](int k, double* q) { q[ia - 1] = state_entry(ia, fa[k] + qp_axial); };
}

}  // namespace

void AXSYRESP_FILE(int nlc, const double* fa, int iunit, int& irec, int& ierr, int listing_unit) {
  solve_states(nlc, axial_state(fa), "AXSYRESP_FILE", true,
               record_writer("AXSYRESP_FILE", iunit, irec, listing_unit), ierr, listing_unit);
}

void AXSYRESP_STATE_RECORD(double fa, std::vector<double>& values, int& ierr, int listing_unit) {
  solve_states(
      1, axial_state(&fa), "AXSYRESP_FILE", true,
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
  const AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  const int ia = am.IADOF;
  // The radial dof of the outer face of the outermost layer (its only one for a 3-dof
  // layer): the contact pressure acts on the face whose radius gives its line load.
  // (Without an analysed model nothing is read here; solve_states reports the error.)
  const bool built = am.NDOF >= 1 && nlay >= 1;
  const int jr = built ? am.LAYDOF(am.NLDOF(nlay) == 4 ? 2 : 1, nlay) : 0;
  const double r_out = built ? LAYER_SECTION_DATA.section(nlay)(layer_section::OUTER_RADIUS) : 0.0;
  const double w = kTwoPiSingle * r_out;
  const double qp_axial = built ? am.QP(ia) : 0.0;
  const double qp_radial = built ? am.QP(jr) : 0.0;
  solve_states(
      nlc,
      [&](int k, double* q) {
        q[ia - 1] = state_entry(ia, fa[k] + qp_axial);
        q[jr - 1] = state_entry(jr, qp_radial - po[k] * w);
      },
      "AXSYRESP_OCP_FILE", false, record_writer("AXSYRESP_OCP_FILE", iunit, irec, listing_unit),
      ierr, listing_unit);
}

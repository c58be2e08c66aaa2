/*
 * Computes the stresses of one helix component at one tension level over all curvature levels. The
 * axisymmetric solve comes first and gives the axial stress, friction stress and critical
 * curvature, which stay fixed while the loop walks the positions around the element. Each position
 * adds its bending and friction stresses and updates the running extremes, the von Mises maxima of
 * pipes, the capacity utilization and the database records. The largest stress is taken from the
 * extremes after the last position.
 */
#include "capacity/tabulation/helix_stress.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "axisym/axsyresp.hpp"
#include "bending/astress/helix_astress.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/polar_capacity_curve.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/hotspot_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/run_settings.hpp"
#include "model/helix/helix_axi_force.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_friction_stress.hpp"
#include "model/helix_pipe_stress.hpp"
#include "model/tube_von_mises.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

void heading(int listing_unit) {
  recio::write(listing_unit, R"f((/,5X,'** Error in routine HELIX_STRESS **'))f");
}

// The checks of the arguments, with their messages; false on the first that fails.
bool arguments_ok(int ilay, int iht, int ncurv, int listing_unit) {
  const int nlay = MODEL_SCALARS.nlay;
  // The layer number is tested first because the later checks use it to look up the layer's type
  // and its number of components.
  if (ilay < 1 || ilay > nlay) {
    heading(listing_unit);
    recio::write(listing_unit,
                 R"f((/,5X,'Fatal data error',/,/,5X,'Layer number................: ',I4,/,)f"
                 R"f(5X,'Total number of layers......: ',I4,/))f",
                 ilay, nlay);
    return false;
  }
  const int type = LAYER_DATA.type(ilay);
  if (!layer_type::is_helix(type)) {
    heading(listing_unit);
    recio::write(listing_unit,
                 R"f((/,5X,'Fatal data error',/,/,5X,'Layer number type...........: ',I4,/))f",
                 type);
    return false;
  }
  const int types = HELIX_LAYER_DATA.type_count(ilay);
  if (iht < 1 || iht > types) {
    heading(listing_unit);
    recio::write(listing_unit,
                 R"f((/,5X,'Fatal data error',/,/,)f"
                 R"f(5X,'Layer number........................: ',I4,/,)f"
                 R"f(5X,'Helix component number..............: ',I4,/,)f"
                 R"f(5X,'Number of helix components in layer.: ',I4,/))f",
                 ilay, iht, types);
    return false;
  }
  if (ncurv < 1) {
    heading(listing_unit);
    recio::write(listing_unit, R"f((/,5X,'Fatal data error',/))f");
    return false;
  }
  return true;
}

// The series of one call, over the curvature levels.
struct LevelSeries {
  // Members are initialised in the order of their declaration, so zero has to stay declared first:
  // the others are copied from it.
  explicit LevelSeries(int n)
      : zero(static_cast<size_t>(n), 0.0), fric(zero), sb1(zero), sb2(zero), sf(zero),
        highest(zero), lowest(zero), sa(zero), sb3(zero) {}
  std::vector<double> zero;  // the curvature about the 3-axis
  std::vector<double> fric, sb1, sb2, sf;
  std::vector<double> highest, lowest;  // the running extremes of the total stress
  std::vector<double> sa, sb3;          // records of the result database
  // Left empty for other elements; HELIX_STRESS sizes them once it knows the element is a pipe.
  std::vector<double> saxi, sbaxi, vm;         // pipe elements
  std::vector<double> kappa, tension;          // with a capacity curve
};

// Appends the record of one series and its identifier line: name, which holds the
// identifier in its first id_length characters, with the suffix; false after a failure.
bool append(std::string& name, size_t id_length, std::string_view suffix, const double* values,
            int n, int listing_unit) {
  int status = 0;
  // Cuts off the suffix of the previous record, so that "_sb2" replaces "_sa" and does not follow
  // it.
  name.resize(id_length);
  name.append(suffix);
  APPEND_RESULT_RECORD(name, values, n, listing_unit, status);
  return status == 0;
}

}  // namespace

void HELIX_STRESS(int ilay, int iht, double axf, const double* curvl, double tmom, int ncurv,
                  int npos, double* smax, double* sfpos, double* hpos, int& ipipe,
                  double* vmmax, double& axfe, double& saxi, double& sbaxi, double& fric,
                  double& cslip, int& icap, double* util, double* savm, double* rcf,
                  double* xaxi, int listing_unit, int& ierr, const AxiInputLoads* loads) {
  // Failure is set on entry and replaced at the very end, so that each early return reports it
  // without further code.
  ierr = HELIX_STRESS_FAILED;
  if (!arguments_ok(ilay, iht, ncurv, listing_unit)) return;
  const ModelScalars& ms = MODEL_SCALARS;
  const AxisymModel& am = AXISYM_MODEL;
  const size_t n = static_cast<size_t>(ncurv);

  // Element data.
  const int g = HELIX_LAYER_DATA.first_type_number(ilay) + iht - 1;
  const HelixElementView s = helix_view_with_pitch_layer_element_geometry(ilay, iht);
  const int c = s.component;
  const ComponentRecord& record = HELIX_COMPONENT_DATA.record(c);
  const bool pipe = s.element_type == element_type::PIPE;
  ipipe = pipe ? 1 : 0;
  // Pipes need no such start, as their first position sets vmmax. savm is written for pipes only.
  if (!pipe) std::fill(vmmax, vmmax + ncurv, 0.0);
  icap = HELIX_COMPONENT_DATA.capacity_curve_flag(c);

  // The axi-symmetric state of the tension level.
  std::vector<double> x(static_cast<size_t>(am.NDOF), 0.0);
  std::vector<double> rc(static_cast<size_t>(ms.nlay), 0.0), hc(rc.size(), 0.0);
  int status = 0;
  AXSYRESP(axf, tmom, x.data(), rc.data(), hc.data(), status, listing_unit, loads);
  if (status != 0) {
    heading(listing_unit);
    return;
  }
  // The caller's arrays have to hold nlay and NDOF values; they stay untouched when the solve
  // fails.
  std::copy(rc.begin(), rc.end(), rcf);
  std::copy(x.begin(), x.end(), xaxi);

  // Axial quantities.
  const double u[3] = {x[static_cast<size_t>(am.LAYDOF(1, ilay) - 1)],
                       x[static_cast<size_t>(am.LAYDOF(2, ilay) - 1)],
                       x[static_cast<size_t>(am.LAYDOF(3, ilay) - 1)]};
  HELIX_AXI_FORCE(u, s.rc, s.alpha, s.e, 1.0, saxi, sbaxi);
  // Adds to the saxi just computed, so it has to follow HELIX_AXI_FORCE and precede every use of
  // saxi below.
  ADD_POISSON_THERMAL_STRESS(ilay, iht, 1.0, saxi);
  double f[3] = {};
  MATRIX_PRODUCT_D(&am.HCSTIF(1, g), u, f, 3, 3, 1);
  // Dividing by the cosine of alpha turns the second force component into the force along the
  // element: at 60 degrees it doubles.
  axfe = f[1] / std::cos(s.alpha);
  if (ms.poisson_pipe_count > 0) {
    double sp = 0.0;
    HELIX_PIPE_ASTRESS(ilay, iht, sp);
    axfe = axfe + sp * s.area;
  }
  double cont = 0.0;
  HELIX_CONTACT_AND_FRICTION(ilay, iht, rc.data(), hc.data(), x.data(), fric, cont);
  // Depends on the friction stress that the contact call above has just set.
  cslip = HELIX_CRITICAL_CURVATURE(s.alpha, fric, s.e * s.area);

  // Series over the levels.
  LevelSeries v(ncurv);
  // The friction stress belongs to the tension level, so each curvature level gets the same value.
  std::fill(v.fric.begin(), v.fric.end(), fric);
  if (pipe) {
    // The von Mises routine takes one value per curvature level, hence the constant stresses are
    // repeated.
    v.saxi.assign(n, saxi);
    v.sbaxi.assign(n, sbaxi);
    v.vm.assign(n, 0.0);
  }
  if (icap == 1) {
    v.kappa.assign(n, 0.0);
    v.tension.assign(n, 0.0);
  }
  const bool database = RESULT_DATABASE_SWITCH == 1;
  HelixPositionIdentifier ids(ilay, iht, RESULT_DATABASE_STATE.DB_TENSION_INDEX);
  const int hot_spots = HOTSPOT_DATA.count(c);
  bool extremes_set = false;

  // Positions around the element: however many there are, a stop request is answered
  // between two of them.
  for (int k = 1; k <= npos; ++k) {
    recio::check_stop_request();
    // The positions span the full circle with both ends included: npos = 5 gives 0, 90, 180, 270
    // and 360 degrees, the last repeating the first. A single position sits at 0 and avoids
    // dividing by zero.
    const double psi = npos > 1 ? (k - 1) * (kTwoPiSingle / (npos - 1)) : 0.0;
    HELIX_BSTRESS3(ncurv, curvl, v.zero.data(), 1.0, 1.0, psi, ilay, iht, 1, v.fric.data(),
                   v.sb1.data(), v.sb2.data(), v.sf.data(), listing_unit, status);
    if (status != 0) {
      heading(listing_unit);
      return;
    }
    for (int h = 1; h <= hot_spots; ++h) {
      const double x2 = HOTSPOT_DATA.X2(h, c);
      const double x3 = HOTSPOT_DATA.X3(h, c);
      for (size_t i = 0; i < n; ++i) {
        // sb1 and sb2 act as stress per unit distance, scaled by the hot spot's coordinates; the
        // axisymmetric bending sbaxi acts in the same direction as sb2 and joins it.
        const double total = v.sf[i] + saxi + v.sb1[i] * x2 + (v.sb2[i] + sbaxi) * x3;
        v.highest[i] = extremes_set ? std::max(v.highest[i], total) : total;
        v.lowest[i] = extremes_set ? std::min(v.lowest[i], total) : total;
      }
      // Set after the loop over the levels: set inside it, the second level would already be
      // compared with its initial zero.
      extremes_set = true;
    }
    // The friction stress at the last curvature level alone.
    sfpos[k - 1] = v.sf[n - 1];
    hpos[k - 1] = psi;
    if (pipe) {
      HELIX_TUBE_VON_MISES(ncurv, 1.0, 1.0, v.sbaxi.data(), v.saxi.data(), v.sf.data(),
                           v.sb1.data(), v.sb2.data(), record(component_field::OUTER_DIAMETER),
                           record(component_field::WALL_THICKNESS),
                           record(component_field::INNER_PRESSURE),
                           record(component_field::OUTER_PRESSURE), v.vm.data());
      for (size_t i = 0; i < n; ++i) {
        // A later position takes the level only with a strictly larger stress.
        if (k == 1 || v.vm[i] > vmmax[i]) {
          vmmax[i] = v.vm[i];
          // The axial stress that goes with the largest von Mises stress, which need not be the
          // largest axial stress.
          savm[i] = saxi + v.sf[i];
        }
      }
    }
    if (icap == 1) {
      for (size_t i = 0; i < n; ++i) {
        // Stress per unit distance over the modulus gives a curvature. The two directions combine
        // as a root of squares: 0.003 and 0.004 give 0.005.
        const double k2 = v.sb1[i] / s.e;
        const double k3 = (sbaxi + v.sb2[i]) / s.e;
        v.kappa[i] = std::sqrt(k2 * k2 + k3 * k3);
        v.tension[i] = (v.sf[i] + saxi) * s.area;
      }
      HE_CAPACITY_UTILIZATION(v.kappa.data(), v.tension.data(), ncurv, util);
    }
    if (database) {
      std::string& name = ids.at(k);
      // Taken before the first append, which lengthens this same string.
      const size_t id_length = name.size();
      for (size_t i = 0; i < n; ++i) {
        v.sa[i] = v.sf[i] + saxi;
        v.sb3[i] = sbaxi + v.sb2[i];
      }
      // The suffixes run one ahead of the variables: "_sb2" holds sb1, and "_sb3" holds sb2 with
      // the axisymmetric part. The first failure skips the remaining records.
      bool written = append(name, id_length, "_sa", v.sa.data(), ncurv, listing_unit) &&
                     append(name, id_length, "_sb2", v.sb1.data(), ncurv, listing_unit) &&
                     append(name, id_length, "_sb3", v.sb3.data(), ncurv, listing_unit);
      if (written && icap == 1)
        written = append(name, id_length, "_utf", util, ncurv, listing_unit);
      if (!written) {
        heading(listing_unit);
        return;
      }
    }
  }
  // The larger magnitude of the two extremes: 120 and -150 give 150. Without hot spots no extreme
  // was set and the result is 0.
  for (size_t i = 0; i < n; ++i)
    smax[i] = extremes_set ? std::max(std::fabs(v.highest[i]), std::fabs(v.lowest[i])) : 0.0;
  ierr = HELIX_STRESS_OK;
}

/*
 * Works out the axial stress history of one cylinder layer from the response records. After
 * checking the layer and the number of states, it reads each state's displacements, picks out
 * those of the layer and turns them into a stress by the layer's type and number of degrees of
 * freedom. Thermal stress is added where cylinder thermal loads exist. The overload taking a unit
 * wraps it in a file source and runs the same loop.
 */
#include "axisym/cylinder_astress.hpp"

#include <cstring>
#include <vector>

#include "axisym/axsyresp_records.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cylinder_stress.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/units.hpp"

namespace {

void error_heading(int listing_unit) {
  recio::write(listing_unit, R"f((/,5X,'** Error in routine CYLINDER_ASTRESS **'))f");
}

void read_message(int listing_unit) {
  recio::write(listing_unit, R"f((/,5X,'Error reading Axi-symmetric solution from file',/))f");
}

}  // namespace

void CYLINDER_ASTRESS(int nstep, int ilay, double* s, int iunit, int listing_unit, int& ierr) {
  AxsyrespFileRecords records(iunit);
  CYLINDER_ASTRESS(nstep, ilay, s, records, listing_unit, ierr);
}

void CYLINDER_ASTRESS(int nstep, int ilay, double* s, AxsyrespRecordSource& records,
                      int listing_unit, int& ierr) {
  const ModelScalars& ms = MODEL_SCALARS;
  const AxisymModel& am = AXISYM_MODEL;
  // The error code is set first so that every early return reports a failure; only the end of the
  // routine clears it.
  ierr = -1;
  // 1.
  const int type = ilay >= 1 && ilay <= ms.nlay ? LAYER_DATA.type(ilay) : 0;
  if (type != layer_type::THIN_CYLINDER && type != layer_type::THICK_CYLINDER &&
      type != layer_type::THIN_CYLINDER_BEAM) {
    error_heading(listing_unit);
    recio::write(listing_unit,
                 R"f((/,5X,'Impossible cylinder layer specification ',/,/,)f"
                 R"f(5X,'Layer number.............: ',I8))f",
                 ilay);
    return;
  }
  // 2. (Without a solved model there is no solution to read.)
  if (nstep < 1 || am.NDOF < 1) {
    error_heading(listing_unit);
    read_message(listing_unit);
    return;
  }
  // 3.
  const SectionRecord& sec = LAYER_SECTION_DATA.section(ilay);
  const double ri = sec(layer_section::INNER_RADIUS), ro = sec(layer_section::OUTER_RADIUS);
  const double e = sec(layer_section::MODULUS), nu = sec(layer_section::POISSON_RATIO);
  const double cte = sec(layer_section::THERMAL_EXPANSION), dt = sec(layer_section::TEMPERATURE_CHANGE);
  const bool thermal = ms.NTHERM_CYL > 0;
  // Wall area of the ring: radii 100 and 110 give 2100 x pi, about 6597.
  const double aw = (ro * ro - ri * ri) * kPiSingle;
  const int n = am.NLDOF(ilay);
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  std::vector<double> rcf(static_cast<std::size_t>(layout.k));
  std::vector<double> xs(static_cast<std::size_t>(layout.n > 0 ? layout.n : 0));
  double u[4] = {}, fl[4] = {}, sig[4] = {}, eps[4] = {}, tsig[4] = {}, teps[4] = {};
  // 4. A state whose displacements are those of the state before (bit for bit: a series of
  // one tension) has the same stress, not worked out again.
  double v = 0.0;
  double u_before[4] = {};
  bool worked_out = false;
  for (int k = 1; k <= nstep; ++k) {
    // The ring forces play no part in this stress, so no array is passed for them.
    if (const int code = records.read(k + 1, layout, rcf.data(), xs.data(), nullptr); code != 0) {
      if (code != AxsyrespRecordSource::kReported) {
        error_heading(listing_unit);
        read_message(listing_unit);
      }
      return;
    }
    // LAYDOF gives 1-based positions in the model's displacements, hence the - 1. Entries of u
    // beyond n stay zero, so comparing the whole array below is well defined.
    for (int j = 1; j <= n; ++j) u[j - 1] = xs[static_cast<std::size_t>(am.LAYDOF(j, ilay) - 1)];
    // The flag matters for the first state: zero displacements would match the initial u_before
    // and return v = 0, losing any thermal stress.
    if (worked_out && std::memcmp(u, u_before, sizeof u) == 0) {
      s[k - 1] = v;
      continue;
    }
    std::memcpy(u_before, u, sizeof u);
    worked_out = true;
    if (type == layer_type::THIN_CYLINDER_BEAM) {
      // Element stiffness times displacements gives the element's end forces; the axial one is
      // second to last, fl[1] for n = 3.
      MATRIX_PRODUCT_D(&am.LAYSTIF(1, ilay), u, fl, n, n, 1);
      v = fl[n - 2] / aw;
      if (thermal) v += THERMAL_STRESS(e, cte, dt);
    } else if (n == 3) {
      CYL_THIN_STRESS(ri, ro, e, nu, u, sig, eps);
      if (thermal) {
        CYL_THIN_THERMAL_STRESS(ri, ro, e, nu, cte, dt, tsig, teps);
        for (int i = 0; i < 3; ++i) {
          sig[i] += tsig[i];
          eps[i] += teps[i];
        }
      }
      // For the thin wall the axial component is the second entry, while the thick wall below has
      // it third.
      v = sig[1];
    } else if (n == 4) {
      CYL_THICK_STRESS(ri, ro, ro, e, nu, u, sig, eps);
      if (thermal) {
        CYL_THICK_THERMAL_STRESS(ri, ro, ro, e, nu, cte, dt, tsig, teps);
        for (int i = 0; i < 4; ++i) {
          sig[i] += tsig[i];
          eps[i] += teps[i];
        }
      }
      v = sig[2];
    }
    s[k - 1] = v;
  }
  // 5.
  ierr = 0;
}

/*
 * Turns axi-symmetric solution records into stresses, friction and contact force of one helix
 * element, load case by load case. The unit-based entry wraps the unit in a record source and
 * calls the general one, which checks its arguments, sizes its buffers from the record layout and
 * refills them with each read. Stresses come from the layer's three displacements in the record;
 * friction and contact come from the forces in the same record.
 */
#include "bending/astress/helix_astress.hpp"

#include <vector>

#include "axisym/axsyresp_records.hpp"
#include "bending/kernels/helix_component_check.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/helix/helix_axi_force.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix/helix_element_view.hpp"
#include "platform/units.hpp"

namespace {

bool ring_layer(int ilay) {
  const int type = LAYER_DATA.type(ilay);
  return type == layer_type::HELIX_CONTACT || type == layer_type::HELIX_RING;
}

}  // namespace

void HELIX_CONTACT_AND_FRICTION(int ilay, int iht, const double* rcforce, const double* hcforce,
                                const double* x, double& fric, double& cont) {
  double f = 0.0;
  double c_in = 0.0;
  double c_out = 0.0;
  HELIX_CONTACT_FORCE(ilay, iht, rcforce, x, &AXISYM_MODEL.LAYDOF(1, ilay), AXISYM_MODEL.HCSTIF.data(),
                      f, c_in, c_out);
  fric = f;
  cont = c_in + c_out;
  // The line load is added only when both the model flag is set and the layer is of a ring type;
  // otherwise hcforce is not looked at.
  if (MODEL_SCALARS.RING_LAYER_FLAG == 1 && ring_layer(ilay)) {
    double q = 0.0;
    double qf = 0.0;
    HELIX_CONTACT_LINE_LOAD(ilay, hcforce, q, qf);
    cont = cont + q;
    fric = fric + qf;
  }
}

void HELIX_ASTRESS(int nlc, double x3, int ilay, int iht, int icfmode, double* saxi,
                   double* sbaxi, double* fric, double* cont, int iunit, int listing_unit, int& ierr) {
  AxsyrespFileRecords records(iunit);
  HELIX_ASTRESS(nlc, x3, ilay, iht, icfmode, saxi, sbaxi, fric, cont, records, listing_unit, ierr);
}

void HELIX_ASTRESS(int nlc, double x3, int ilay, int iht, int icfmode, double* saxi,
                   double* sbaxi, double* fric, double* cont, AxsyrespRecordSource& records,
                   int listing_unit, int& ierr) {
  // Failure is set first so that every early return below reports it; only the end of the load
  // case loop sets success.
  ierr = HELIX_ASTRESS_FAILED;
  if (!HELIX_ROUTINE_ARGUMENTS_OK("HELIX_ASTRESS", ilay, iht, layer_type::HELIX_RING, nlc,
                                  kLoadCaseCountLabel, listing_unit))
    return;
  const AxisymModel& am = AXISYM_MODEL;
  const HelixElementView s = helix_view_with_pitch_layer_element_geometry(ilay, iht);
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  // The ring part of a record serves the contact and ring layers alone.
  AxsyrespRecordLayout read = layout;
  // With the ring part switched off, hcforce keeps its initial zeros. The other buffers are still
  // sized from the full layout.
  if (!ring_layer(ilay)) read.ring = 0;
  std::vector<double> rcforce(static_cast<size_t>(layout.k)), x(static_cast<size_t>(layout.n));
  std::vector<double> hcforce(static_cast<size_t>(MODEL_SCALARS.nlay), 0.0);
  // Reads record rec; false (with the message, unless the source wrote its own) when it
  // cannot be read.
  auto read_record = [&](int rec) {
    // Without degrees of freedom the source is not called at all, and code 1 leads to the read
    // error message.
    const int code = am.NDOF >= 1 ? records.read(rec, read, rcforce.data(), x.data(), hcforce.data()) : 1;
    if (code == 0) return true;
    if (code == AxsyrespRecordSource::kReported) return false;
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, "HELIX_ASTRESS");
    recio::write(listing_unit, R"f((/,5X,'Error reading Axi-symmetric solution from file',/))f");
    return false;
  };
  double reference_fric = 0.0;
  double reference_cont = 0.0;
  // The reference values go into scalars before the loop because the next read overwrites the
  // buffers they come from.
  if (icfmode == 1) {
    if (!read_record(1)) return;
    HELIX_CONTACT_AND_FRICTION(ilay, iht, rcforce.data(), hcforce.data(), x.data(),
                               reference_fric, reference_cont);
  }
  for (int k = 1; k <= nlc; ++k) {
    // Record 1 is the reference state, so load case k = 1 reads record 2 and fills element 0 of
    // the output arrays.
    if (!read_record(k + 1)) return;
    // LAYDOF holds dof numbers counted from 1, while x is indexed from 0.
    const double u[3] = {x[static_cast<size_t>(am.LAYDOF(1, ilay) - 1)],
                         x[static_cast<size_t>(am.LAYDOF(2, ilay) - 1)],
                         x[static_cast<size_t>(am.LAYDOF(3, ilay) - 1)]};
    HELIX_AXI_FORCE(u, s.rc, s.alpha, s.e, x3, saxi[k - 1], sbaxi[k - 1]);
    // This adds to the saxi value that HELIX_AXI_FORCE has just set, so it must follow that call.
    ADD_POISSON_THERMAL_STRESS(ilay, iht, 1.0, saxi[k - 1]);
    if (icfmode == 1) {
      fric[k - 1] = reference_fric;
      cont[k - 1] = reference_cont;
    } else if (icfmode == 2) {
      HELIX_CONTACT_AND_FRICTION(ilay, iht, rcforce.data(), hcforce.data(), x.data(),
                                 fric[k - 1], cont[k - 1]);
    } else {
      fric[k - 1] = 0.0;
      cont[k - 1] = 0.0;
    }
  }
  ierr = HELIX_ASTRESS_OK;
}

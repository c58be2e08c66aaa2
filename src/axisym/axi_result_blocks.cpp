#include "axisym/axi_result_blocks.hpp"

#include <initializer_list>
#include <string_view>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "framework/settings/interface_units.hpp"
#include "platform/units.hpp"

namespace {

void comments(int unit, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) recio::write_free(unit, line);
}

// The single-precision value the file carries.
float real4(double v) { return static_cast<float>(v); }

// A value line, or NA when the value does not exist.
void value_or_na(int unit, bool exists, double v) {
  if (exists)
    recio::write_free(unit, real4(v));
  else
    recio::write_free(unit, "NA");
}

void boundary_conditions(const int* bc, int unit) {
  comments(unit, {"AXI BOUNDARY CONDITIONS", "** Axial/torsional .free=0, constrained=1"});
  recio::write_free(unit, bc[0], bc[1]);
}

// A pressure pair per layer; helix layers carry none.
void layer_pressures(int unit, const recio::Fixed1<double, MAX_LAYERS>& inner,
                     const recio::Fixed1<double, MAX_LAYERS>& outer) {
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    const bool cylinder = layer_type::counts_as_cylinder(LAYER_DATA.type(ilay));
    recio::write_free(unit, ilay, cylinder ? real4(inner(ilay)) : 0.0f,
                      cylinder ? real4(outer(ilay)) : 0.0f);
  }
}

void loads(const AxiMainResults& r, int unit) {
  const LayerSectionData& s = LAYER_SECTION_DATA;
  comments(unit, {"AXI LOADS", "** effective axf, endcap, true axf, torque"});
  recio::write_free(unit, real4(r.Te), real4(r.endcap), real4(r.Tt), real4(r.torque));
  comments(unit, {"** Hydrostatic layer pressure(with endcap)"});
  layer_pressures(unit, s.inner_pressure, s.outer_pressure);
  comments(unit, {"** Specified layer contact pressure (no endcap)"});
  layer_pressures(unit, s.initial_inner_contact_pressure, s.initial_outer_contact_pressure);
  comments(unit, {"** Additional end-cap force)"});
  recio::write_free(unit, real4(MODEL_SCALARS.additional_endcap_force));
}

void cross_section_response_block(const AxiMainResults& r, int unit) {
  comments(unit, {"AXI CROSS-SECTION RESPONSE", "** axi_disp, torque_disp"});
  recio::write_free(unit, r.axial_free ? real4(r.Adef) : 0.0f,
                    r.torsion_free ? real4(r.Tdef) : 0.0f);
}

void layer_response(const AxiMainResults& r, const double* x, const double* rcforce,
                    const double* hcforce, int unit) {
  const AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  const recio::Vec1View<const double> xv(x, am.NDOF);
  const recio::Vec1View<const double> rcf(rcforce, nlay - 1);
  const recio::Vec1View<const double> hc(hcforce, nlay);
  comments(unit, {"AXI LAYER RESPONSE", "** number of layers"});
  recio::write_free(unit, nlay);
  comments(unit, {" ** axial force in layers"});
  for (int ilay = 1; ilay <= nlay; ++ilay) recio::write_free(unit, ilay, real4(r.axial_force(ilay)));
  comments(unit, {"** Torsion moment in layers"});
  for (int ilay = 1; ilay <= nlay; ++ilay) recio::write_free(unit, ilay, real4(r.torsion_moment(ilay)));
  comments(unit, {"** Circumferential force in layers"});
  for (int ilay = 1; ilay <= nlay; ++ilay) recio::write_free(unit, ilay, real4(hc(ilay)));
  comments(unit, {"** Layer radial displacement"});
  for (int ilay = 1; ilay <= nlay; ++ilay) {
    const int dof = am.MRDOF(ilay);
    const int outer = am.NLDOF(ilay) == 4 ? dof + 1 : dof;
    recio::write_free(unit, ilay, real4(xv(dof)), real4(xv(outer)));
  }
  if (nlay < 2) return;
  comments(unit, {"** Layer radial contact force", "** ilay1  ,ilay2 , contact force"});
  for (int i = 1; i <= nlay - 1; ++i) recio::write_free(unit, i, i + 1, real4(rcf(i)));
  comments(unit, {"** Layer radial contact pressure", "** ilay1  ,ilay2 , contact pressure"});
  for (int i = 1; i <= nlay - 1; ++i) recio::write_free(unit, i, i + 1, real4(r.contact_pressure(i)));
}

void contact_layer_forces(const AxiMainResults& r, int unit) {
  if (MODEL_SCALARS.nhclay < 1) return;
  comments(unit, {"AXI CONTACT LAYER FORCE COMPONENTS", "** number of contact layers"});
  recio::write_free(unit, MODEL_SCALARS.nhclay);
  comments(unit, {"** layer , radial force, radial force, radial force",
                  "** number, total       , helix       , circumf. cont."});
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (RADIAL_CONSTRAINT_DATA.ncons(ilay) <= 0) continue;
    recio::write_free(unit, ilay, real4(r.radial_force(ilay)), real4(r.helix_radial_force(ilay)),
                      real4(r.contact_radial_force(ilay)));
  }
}

void cross_sectional_properties(const AxiMainResults& r, int unit) {
  comments(unit, {"AXI CROSS-SECTIONAL PROPERTIES", "** Astf  - axial stiffnes",
                  "** Tstf  - torsional stiffness", "** Rstf  - Radial stiffness",
                  "** Adef  - axial deformation", "** Tdef  - torsional deformation",
                  "** Rdef  - Radial deformation",
                  "** Astf , Tstf  , Rstf ,  Tdef/Adef , Rdef/Adef"});
  value_or_na(unit, r.Astf > 0.0, r.Astf);
  value_or_na(unit, r.Tstf > 0.0, r.Tstf);
  value_or_na(unit, r.Rstf > 0.0, r.Rstf);
  value_or_na(unit, r.torsion_axial_flag == 1, r.torsion_axial_ratio);
  value_or_na(unit, r.radial_axial_flag == 1, r.radial_axial_ratio);
}

}  // namespace

void WRITE_AXI_RESULT_BLOCKS(const AxiMainResults& r, const int* bc, const double* x,
                             const double* rcforce, const double* hcforce) {
  const int unit = RESULT_INTERFACE_UNIT;
  if (unit <= 0) return;
  boundary_conditions(bc, unit);
  loads(r, unit);
  cross_section_response_block(r, unit);
  layer_response(r, x, rcforce, hcforce, unit);
  contact_layer_forces(r, unit);
  cross_sectional_properties(r, unit);
}

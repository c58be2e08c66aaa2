/*
 * Writes one solution of the axi-symmetric model as a run of text blocks, one function per block,
 * called in file order by the entry point at the end. Computed reals pass through small helpers
 * that narrow them to single precision under the name of their quantity, and of their layer where
 * they have one, so that a failure can say which value was at fault. Layer counts, layer types and
 * dof positions come from the global model data, which must still describe the model that the
 * passed arrays were solved for.
 */
#include "axisym/axi_result_blocks.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/interface_units.hpp"
#include "platform/units.hpp"

namespace {

// Each entry becomes a line of its own in the file, written as it stands, leading blanks included.
void comments(int unit, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) recio::write_free(unit, line);
}

// The single-precision value the file carries for the quantity of a layer (0: of the cross
// section); a value it cannot hold fails the analysis.
float real4(double v, std::string_view quantity, int layer = 0) {
  // The conversion is held in a lambda so that it can run inside WITHIN_MODEL_PART, which ties a
  // failure to the layer. Layer 0 skips that scope and gives an empty list of places.
  const auto real = [&] {
    return result_real(v, quantity, [&] {
      return layer > 0 ? std::vector<std::string>{result_place("Layer number", layer)}
                       : std::vector<std::string>{};
    });
  };
  return layer > 0 ? WITHIN_MODEL_PART({layer, 0}, real) : real();
}

// The same for the quantity between layers i and i + 1, which both make.
float interface_real4(double v, std::string_view quantity, int i) {
  // Both layers are named as parts, since either may be behind the value; i = 2 gives the place "2
  // and 3".
  return WITHIN_MODEL_PARTS({{i, 0}, {i + 1, 0}}, [&] {
    return result_real(v, quantity, [&] {
      return std::vector<std::string>{result_place("Layers", std::to_string(i) + " and " + std::to_string(i + 1))};
    });
  });
}

// A value line, or NA when the value does not exist.
void value_or_na(int unit, bool exists, double v, std::string_view quantity) {
  // A value that does not exist is never converted, so whatever it holds cannot fail the analysis.
  if (exists)
    recio::write_free(unit, real4(v, quantity));
  else
    recio::write_free(unit, "NA");
}

void boundary_conditions(const int* bc, int unit) {
  comments(unit, {"AXI BOUNDARY CONDITIONS", "** Axial/torsional .free=0, constrained=1"});
  // Only the first two entries of bc reach the file, axial before torsional as in the legend above
  // them.
  recio::write_free(unit, bc[0], bc[1]);
}

// A pressure pair per layer; helix layers carry none.
void layer_pressures(int unit, const recio::Fixed1<double, MAX_LAYERS>& inner,
                     const recio::Fixed1<double, MAX_LAYERS>& outer, std::string_view what) {
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    // A layer that does not count as a cylinder still gets its row, with two zeros, so the block
    // has nlay rows whatever the layer types. Its pressure entries are not read.
    const bool cylinder = layer_type::counts_as_cylinder(LAYER_DATA.type(ilay));
    recio::write_free(unit, ilay,
                      cylinder ? real4(inner(ilay), std::string(what) + " on the inner face", ilay) : 0.0f,
                      cylinder ? real4(outer(ilay), std::string(what) + " on the outer face", ilay) : 0.0f);
  }
}

void loads(const AxiMainResults& r, int unit) {
  const LayerSectionData& s = LAYER_SECTION_DATA;
  comments(unit, {"AXI LOADS", "** effective axf, endcap, true axf, torque"});
  recio::write_free(unit, real4(r.Te, "effective axial force"), real4(r.endcap, "end-cap force"),
                    real4(r.Tt, "true axial force"), real4(r.torque, "torsional moment"));
  comments(unit, {"** Hydrostatic layer pressure(with endcap)"});
  // The last argument becomes part of the quantity's name in a failure, here "hydrostatic pressure
  // on the inner face" or "on the outer face".
  layer_pressures(unit, s.inner_pressure, s.outer_pressure, "hydrostatic pressure");
  comments(unit, {"** Specified layer contact pressure (no endcap)"});
  layer_pressures(unit, s.initial_inner_contact_pressure, s.initial_outer_contact_pressure,
                  "initial contact pressure");
  comments(unit, {"** Additional end-cap force)"});
  recio::write_free(unit, real4(MODEL_SCALARS.additional_endcap_force, "additional end-cap force"));
}

void cross_section_response_block(const AxiMainResults& r, int unit) {
  comments(unit, {"AXI CROSS-SECTION RESPONSE", "** axi_disp, torque_disp"});
  // A direction that is not free is written as exactly 0, whatever deformation r holds for it.
  recio::write_free(unit, r.axial_free ? real4(r.Adef, "axial deformation") : 0.0f,
                    r.torsion_free ? real4(r.Tdef, "torsional deformation") : 0.0f);
}

void layer_response(const AxiMainResults& r, const double* x, const double* rcforce,
                    const double* hcforce, int unit) {
  const AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  // These views give the plain arrays 1-based indices that match layer and dof numbers. rcf has
  // one entry per interface, so it is empty for a single layer.
  const recio::Vec1View<const double> xv(x, am.NDOF);
  const recio::Vec1View<const double> rcf(rcforce, nlay - 1);
  const recio::Vec1View<const double> hc(hcforce, nlay);
  comments(unit, {"AXI LAYER RESPONSE", "** number of layers"});
  recio::write_free(unit, nlay);
  comments(unit, {" ** axial force in layers"});
  for (int ilay = 1; ilay <= nlay; ++ilay)
    recio::write_free(unit, ilay, real4(r.axial_force(ilay), "axial force of the layer", ilay));
  comments(unit, {"** Torsion moment in layers"});
  for (int ilay = 1; ilay <= nlay; ++ilay)
    recio::write_free(unit, ilay, real4(r.torsion_moment(ilay), "torsional moment of the layer", ilay));
  comments(unit, {"** Circumferential force in layers"});
  for (int ilay = 1; ilay <= nlay; ++ilay)
    recio::write_free(unit, ilay, real4(hc(ilay), "circumferential force of the layer", ilay));
  comments(unit, {"** Layer radial displacement"});
  for (int ilay = 1; ilay <= nlay; ++ilay) {
    // A layer with four dofs has separate radial unknowns for its two faces, next to each other in
    // x; other layers have one. With MRDOF 5, four dofs write x(5) and x(6), and any other number
    // writes x(5) twice.
    const int dof = am.MRDOF(ilay);
    const int outer = am.NLDOF(ilay) == 4 ? dof + 1 : dof;
    recio::write_free(unit, ilay, real4(xv(dof), "radial displacement of the layer", ilay),
                      real4(xv(outer), "radial displacement of the layer", ilay));
  }
  // A single layer has no interface, so the two contact tables are left out together with their
  // headings.
  if (nlay < 2) return;
  comments(unit, {"** Layer radial contact force", "** ilay1  ,ilay2 , contact force"});
  // Entry i belongs to the interface of layers i and i + 1: three layers give the rows 1 2 and 2
  // 3.
  for (int i = 1; i <= nlay - 1; ++i)
    recio::write_free(unit, i, i + 1, interface_real4(rcf(i), "radial contact force", i));
  comments(unit, {"** Layer radial contact pressure", "** ilay1  ,ilay2 , contact pressure"});
  for (int i = 1; i <= nlay - 1; ++i)
    recio::write_free(unit, i, i + 1, interface_real4(r.contact_pressure(i), "radial contact pressure", i));
}

void contact_layer_forces(const AxiMainResults& r, int unit) {
  if (MODEL_SCALARS.nhclay < 1) return;
  comments(unit, {"AXI CONTACT LAYER FORCE COMPONENTS", "** number of contact layers"});
  // This count comes from nhclay while the rows below are picked by ncons, so the two must agree
  // for the count to match the rows.
  recio::write_free(unit, MODEL_SCALARS.nhclay);
  comments(unit, {"** layer , radial force, radial force, radial force",
                  "** number, total       , helix       , circumf. cont."});
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    // Skipped layers leave no row, and ilay stays the number in the whole cross section, so the
    // first column may have gaps.
    if (RADIAL_CONSTRAINT_DATA.ncons(ilay) <= 0) continue;
    recio::write_free(unit, ilay, real4(r.radial_force(ilay), "radial force of the contact layer", ilay),
                      real4(r.helix_radial_force(ilay), "helix radial force of the contact layer", ilay),
                      real4(r.contact_radial_force(ilay), "circumferential contact radial force", ilay));
  }
}

void cross_sectional_properties(const AxiMainResults& r, int unit) {
  comments(unit, {"AXI CROSS-SECTIONAL PROPERTIES", "** Astf  - axial stiffnes",
                  "** Tstf  - torsional stiffness", "** Rstf  - Radial stiffness",
                  "** Adef  - axial deformation", "** Tdef  - torsional deformation",
                  "** Rdef  - Radial deformation",
                  "** Astf , Tstf  , Rstf ,  Tdef/Adef , Rdef/Adef"});
  // The five values carry no labels and are told apart by position alone, so a missing one must
  // still write its NA line. A stiffness that is zero, negative or NaN fails the test and becomes
  // NA; the ratios go by their own flags.
  value_or_na(unit, r.Astf > 0.0, r.Astf, "axial stiffness");
  value_or_na(unit, r.Tstf > 0.0, r.Tstf, "torsional stiffness");
  value_or_na(unit, r.Rstf > 0.0, r.Rstf, "radial stiffness");
  value_or_na(unit, r.torsion_axial_flag == 1, r.torsion_axial_ratio, "torsional over axial deformation");
  value_or_na(unit, r.radial_axial_flag == 1, r.radial_axial_ratio, "radial over axial deformation");
}

}  // namespace

void WRITE_AXI_RESULT_BLOCKS(const AxiMainResults& r, const int* bc, const double* x,
                             const double* rcforce, const double* hcforce) {
  const int unit = RESULT_INTERFACE_UNIT;
  // Returning here, before any conversion, means that a run without the interface file cannot fail
  // on a value too large for single precision.
  if (unit <= 0) return;
  boundary_conditions(bc, unit);
  loads(r, unit);
  cross_section_response_block(r, unit);
  layer_response(r, x, rcforce, hcforce, unit);
  contact_layer_forces(r, unit);
  cross_sectional_properties(r, unit);
}

/*
 * Turns the solved dofs into forces and stresses of the helix components and prints them as a
 * series of tables. Step 1 creates one row per component type in layer order and adds up the
 * layers' radial forces; step 3 goes back over these rows and enters the axial stress; the
 * interface block is written from them at the end. The rows must therefore be made first. The
 * stiffness columns in AXISYM_MODEL.HCSTIF must already be filled, as forces are recovered from
 * them. Two further tables appear just on a test print.
 */
#include "axisym/print_axi_helix.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/interface_units.hpp"
#include "model/helix/helix_axi_force.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix/helix_element_view.hpp"
#include "numerics/kit/array_ops.hpp"
#include "platform/fixed_text.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

// One component type of a helix layer: its line of the result interface block.
struct ComponentRow {
  // Carries the results of step 1 to the later steps; ilay and iht are enough to look up the
  // component again.
  int ilay = 0, iht = 0;
  double axf = 0.0, cf_inner = 0.0, cf_outer = 0.0, cf_circum = 0.0, afric = 0.0, astress = 0.0;
};

bool is_helix_layer(int ilay) { return layer_type::is_helix(LAYER_DATA.type(ilay)); }

// The solution at the layer's three element dofs.
void element_dofs(int ilay, const double* x, double* u) {
  for (int j = 1; j <= 3; ++j) u[j - 1] = x[AXISYM_MODEL.LAYDOF(j, ilay) - 1];
}

std::string identifier30(int ilay, int iht) {
  // component takes the type first and the layer second, the reverse of the order in this
  // function's own arguments.
  return recio::fixed(HELIX_COMPONENT_DATA.identifier(HELIX_LAYER_DATA.component(iht, ilay)), 30);
}

// A component row: layer number, the first 30 characters of the identifier, the values.
template <class... V>
void component_row(int unit, int ilay, int iht, const V&... v) {
  // The repeat count comes from the number of values: five give (6X,I4,6X,A30,5(5X,G12.6,2X)),
  // with 5 + 12 + 2 = 19 columns per value.
  const std::string edits = "(6X,I4,6X,A30," + std::to_string(sizeof...(V)) + "(5X,G12.6,2X))";
  recio::write(unit, edits, ilay, identifier30(ilay, iht), v...);
}

// Two empty lines, the text and its underline, one empty line.
void section(int unit, std::string_view text, int dashes) {
  recio::write(unit, "(//,5X,A,/,5X,A,/)", text, std::string(static_cast<size_t>(dashes), '-'));
}

void helix_print_title(int unit) {
  const std::string dashes(58, '-');
  recio::write(unit, "(//,5X,A,/,5X,A,/,5X,A,/)", dashes,
               "--- AXIS-SYMMETRICAL ANALYSIS : Helix element response ---", dashes);
  recio::write(unit, "(/,5X,A,/,5X,A,/)", "Results given per unit length of helix element",
               "Possible initial contact pressure included");
}

void forces_heading(int unit, bool circumferential) {
  section(unit, "Helix component forces", 22);
  if (circumferential) {
    recio::write(unit,
                 "(5X,'Layer',6X,'Helix component',22X,'Axial',13X,'Inner contact',6X,"
                 "'Outer contact',6X,'Circumfer.',9X,'Available',/,"
                 "5X,'number',42X,'force',13X,'force',14X,'force',14X,'contact force',6X,"
                 "'friction',/)");
  } else {
    recio::write(unit,
                 "(5X,'Layer',6X,'Helix component',22X,'Axial',13X,'Inner contact',6X,"
                 "'Outer contact',6X,'Available',/,"
                 "5X,'number',42X,'force',13X,'force',14X,'force',14X,'friction',/)");
  }
}

// Step 1: the forces of every component; fills rows and the layers' radial forces.
void component_forces(const double* rcforce, const double* hcforce, const double* x, int unit,
                      std::vector<ComponentRow>& rows, std::vector<double>& radf) {
  // Selects heading and rows alike; the two must agree, or values would stand under the wrong
  // columns.
  const bool ring = MODEL_SCALARS.RING_LAYER_FLAG == 1;
  forces_heading(unit, ring);
  const HelixLayerData& hl = HELIX_LAYER_DATA;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (!is_helix_layer(ilay)) continue;
    double u[3];
    element_dofs(ilay, x, u);
    // Layer values, declared outside the type loop because they are computed at the first type and
    // reused for the others.
    double qc = 0.0, qfc = 0.0;
    for (int iht = 1; iht <= hl.type_count(ilay); ++iht) {
      ComponentRow r{ilay, iht};
      double fric = 0.0;
      HELIX_CONTACT_FORCE(ilay, iht, rcforce, x, &AXISYM_MODEL.LAYDOF(1, ilay),
                          AXISYM_MODEL.HCSTIF.data(), fric, r.cf_inner, r.cf_outer);
      // Done once per layer. The halving belongs inside this branch: left outside it, 10 would
      // become 5 for type 1 and 2.5 for type 2.
      if (iht == 1) {
        HELIX_CONTACT_LINE_LOAD(ilay, hcforce, qc, qfc);
        qc *= 0.5;  // the block reports half the force of both neighbours
      }
      const HelixElementView s = helix_view_with_element_geometry(ilay, iht);
      double f[3];
      // This column holds the matrix of one element, not multiplied by the number of elements, so
      // f is the force of a single helix.
      MATRIX_PRODUCT_D(&AXISYM_MODEL.HCSTIF(1, hl.first_type_number(ilay) + iht - 1), u, f, 3, 3,
                       1);
      // f[1] acts along the axis of the cross section; dividing by cos(alpha) gives the force
      // along the helix, for instance 80 / 0.8 = 100.
      r.axf = f[1] / std::cos(s.alpha);
      // Passing the area makes the added term a force; the stress tables pass 1.0 instead.
      ADD_POISSON_THERMAL_STRESS(ilay, iht, s.area, r.axf);
      r.cf_circum = qc;
      r.afric = ring ? fric + qfc : fric;
      if (ring)
        component_row(unit, ilay, iht, r.axf, r.cf_inner, r.cf_outer, qc, r.afric);
      else
        component_row(unit, ilay, iht, r.axf, r.cf_inner, r.cf_outer, r.afric);
      rows.push_back(r);
      // Net contact force per unit element length, times the element count, times the helix length
      // 1 / cos(alpha) per unit axial length: inner 3, outer 1, 10 elements and cos 0.8 give 2 *
      // 10 / 0.8 = 25.
      radf[static_cast<size_t>(ilay)] += (r.cf_inner - r.cf_outer) * s.nht / std::cos(s.alpha);
    }
  }
}

void radial_force_test_print(const std::vector<double>& radf, int unit) {
  section(unit, "Test print: Helix layer radial force (from contact force)", 56);
  recio::write(unit, "(5X,'Layer',8X,'Radial',/,5X,'number',7X,'force',/)");
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay)
    if (is_helix_layer(ilay))
      recio::write(unit, "(6X,I4,5X,G12.6)", ilay, radf[static_cast<size_t>(ilay)]);
}

bool has_stress_element(int ilay, int iht) {
  const int k = HELIX_LAYER_DATA.component(iht, ilay);
  const int t = HELIX_COMPONENT_DATA.element_type(k);
  // The test is a range of type codes, so it depends on their numeric order.
  return t >= element_type::CIRCULAR && t <= element_type::GENERAL;
}

// Lets the caller leave out the whole stress table, heading included, when it would have no lines.
bool any_stress_element() {
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay)
    if (is_helix_layer(ilay))
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
        if (has_stress_element(ilay, iht)) return true;
  return false;
}

// Step 3: the axial stress of every element with a section of its own (resulting elements
// keep 0), and its ratio to the true axial force of the cross section.
void axial_stresses(const double* x, const double* q, int unit, std::vector<ComponentRow>& rows) {
  const AxisymModel& am = AXISYM_MODEL;
  double tt = q[am.IADOF - 1];
  // With Poisson pipes in the model, the axial load entry has their equivalent load taken out, as
  // that is no real force on the cross section and would distort the ratio.
  if (MODEL_SCALARS.poisson_pipe_count > 0) tt -= am.QPR(am.IADOF);
  section(unit, "Helix axial stress", 18);
  recio::write(unit,
               "(5X,'Layer',6X,'Helix Component',22X,'Axial',12X,'Axial stress',/,"
               "5X,'number',42X,'stress (Sx)',6X,'ratio (Sx/Tt)',/)");
  for (ComponentRow& r : rows) {
    if (!has_stress_element(r.ilay, r.iht)) continue;
    double u[3];
    element_dofs(r.ilay, x, u);
    const HelixElementView s = helix_view_with_element_geometry(r.ilay, r.iht);
    double sx = 0.0, sb = 0.0;
    HELIX_AXI_FORCE(u, s.rc, s.alpha, s.e, 0.0, sx, sb);
    ADD_POISSON_THERMAL_STRESS(r.ilay, r.iht, 1.0, sx);
    // A zero total force gives ratio 0 in place of a division by zero; otherwise a stress of 200
    // under a force of 1000 gives 0.2.
    const double ratio = tt == 0.0 ? 0.0 : sx / tt;
    component_row(unit, r.ilay, r.iht, sx, ratio);
    r.astress = sx;
  }
}

// Step 4: axial and bending stress at the element's surface. Only pitch layers take their
// elements' own lay angle and radius here; tendon layers show no bending stress.
void component_stress_test_print(const double* x, const std::vector<ComponentRow>& rows, int unit) {
  section(unit, "Test print : Helix component stresses", 36);
  recio::write(unit,
               "(5X,'Layer',6X,'Helix Component',22X,'Axial',12X,'Bending',16X,'x3',13X,"
               "'Axial force',/,"
               "5X,'number',42X,'stress',11X,'stress',16X,'coord',11X,'from stress',/)");
  for (const ComponentRow& r : rows) {
    if (!has_stress_element(r.ilay, r.iht)) continue;
    double u[3];
    element_dofs(r.ilay, x, u);
    const HelixElementView s = helix_view_with_pitch_layer_element_geometry(r.ilay, r.iht);
    const double x3 = s.d / 2.0;
    double sx = 0.0, sb = 0.0;
    HELIX_AXI_FORCE(u, s.rc, s.alpha, s.e, x3, sx, sb);
    ADD_POISSON_THERMAL_STRESS(r.ilay, r.iht, 1.0, sx);
    if (s.layer_type == layer_type::HELIX_TENDON) sb = 0.0;
    // The last column rebuilds the axial force as area times stress, which can be compared with
    // the force of step 1.
    component_row(unit, r.ilay, r.iht, sx, sb, x3, s.area * sx);
  }
}

void interface_block(const std::vector<ComponentRow>& rows, int unit) {
  for (const char* line :
       {"AXI HELIX COMPONENT RESPONSE", "** ilay     - layer number",
        "** iht      - helix component number", "** cf_inner - contact force, inner side",
        "** cf_outer - contact force, outer side", "** cf_cricum- cricumferential contact force",
        "** afric    - available friction", "** astress  - axial stress",
        "** ilay, iht,  axf, cf_inner, cf_outer, cf_circum  ,afric,   astress"})
    recio::write_free(unit, line);
  for (const ComponentRow& r : rows) {
    auto real = [&r](double v, std::string_view quantity) {
      return WITHIN_MODEL_PART({r.ilay, r.iht}, [&] {
        return result_real(v, quantity, [&r] {
          return std::vector<std::string>{result_place("Layer number", r.ilay),
                                          result_place("Helix component", r.iht)};
        });
      });
    };
    // Held until the end of the loop body so that it covers the write below.
    const recio::IntegerAsterisksKept component_numbers;  // numbers above 99 show as "**"
    recio::write(unit, "(I3,2X,I2,6(2X,G12.6))", r.ilay, r.iht,
                 real(r.axf, "axial force of the helix component"),
                 real(r.cf_inner, "inner contact force of the helix component"),
                 real(r.cf_outer, "outer contact force of the helix component"),
                 real(r.cf_circum, "circumferential contact force of the helix component"),
                 real(r.afric, "available friction of the helix component"),
                 real(r.astress, "axial stress of the helix component"));
  }
}

}  // namespace

void PRINT_AXI_HELIX(const double* rcforce, const double* hcforce, const double* x, const double* q,
                     int test_print, int listing_unit) {
  if (MODEL_SCALARS.nhlay <= 0) return;
  std::vector<ComponentRow> rows;
  // Indexed by layer number, so slot 0 is spare and three layers need four entries.
  std::vector<double> radf(static_cast<size_t>(MODEL_SCALARS.nlay) + 1, 0.0);
  helix_print_title(listing_unit);
  component_forces(rcforce, hcforce, x, listing_unit, rows, radf);
  if (test_print > 0) radial_force_test_print(radf, listing_unit);
  // Has to run before interface_block; if it is left out, the astress values stay 0.
  if (any_stress_element()) axial_stresses(x, q, listing_unit, rows);
  if (test_print > 0) component_stress_test_print(x, rows, listing_unit);
  // The copy for the manager file skips the block, which would otherwise be written twice.
  if (RESULT_INTERFACE_UNIT > 0 && listing_unit != MANAGER_INTERFACE_UNIT)
    interface_block(rows, RESULT_INTERFACE_UNIT);
}

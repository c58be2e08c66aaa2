/*
 * Prints one axi-symmetric solution as fixed-column text on the analysis listing and, while the
 * manager unit is positive, in a shorter form there. The figures arrive already derived in
 * AxiMainResults; labels, column layout and the choice of what applies are settled here.
 * WRITE_AXI_MAIN_LISTING calls the section writers in output order, and they read layer types,
 * radii and dof numbers from the shared model data. That data must therefore still belong to the
 * solution whose vectors are passed in.
 */
#include "axisym/axi_main_listing.hpp"

#include <string>
#include <string_view>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "framework/settings/interface_units.hpp"
#include "platform/fixed_text.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

// Two empty lines, the text and its underline of the given length, one empty line.
void heading(int unit, std::string_view text, int dashes) {
  // The underline length is passed in, not measured, so a changed text needs a new count: 28 for
  // "Hydrostatic pressure loading".
  recio::write(unit, "(//,5X,A,/,5X,A,/)", text, std::string(static_cast<size_t>(dashes), '-'));
}

void listing_blank_line(int unit) { recio::write_free(unit, " "); }

std::string_view bc_text(bool free) { return free ? "free" : "constrained"; }

// The layer type name as the 20-character text it is held in.
std::string type_name(int ilay) { return recio::fixed(LAYER_TYPE_NAMES(LAYER_DATA.type(ilay)), 20); }

void title(int unit) {
  const std::string dashes(55, '-');
  recio::write(unit, "(//,5X,A,/,5X,A,/,5X,A,/)", dashes,
               "--- AXIS-SYMMETRICAL ANALYSIS : Main results ----------", dashes);
}

void model(int unit) {
  heading(unit, "Axis-symmetrical model", 22);
  recio::write(unit, "(5X,'Number of layers...................: ',I3)", MODEL_SCALARS.nlay);
  recio::write(unit, "(5X,'Number of dofs.....................: ',I3)", AXISYM_MODEL.NDOF);
  recio::write(unit, "(5X,'Number of constraints..............: ',I3)", AXISYM_MODEL.M);
  recio::write(unit, "(/,5X,A,/,5X,A,/,5X,A)",
               "Results given in global cross sectional coordinate system",
               "Contact force given per unit lenght along cross-section",
               "Possible initial contact pressure on helix layers not included");
}

// Prints the loads whatever the boundary conditions are, whereas manager_summary shows NA for a
// constrained direction. Te 100 and end cap 20 give a true force of 120.
void applied_loads(const AxiMainResults& r, int unit) {
  heading(unit, "Applied loads and boundary conditions", 36);
  recio::write(unit, "(5X,'Boundary condition, axial displ....: ',A)", bc_text(r.axial_free));
  recio::write(unit, "(5X,'Boundary condition, torsion displ..: ',A)", bc_text(r.torsion_free));
  recio::write(unit, "(5X,'Effective axial force (Te).........: ',E12.6)", r.Te);
  recio::write(unit, "(5X,'End-cap force,hydrostatic pressure.: ',E12.6)", r.endcap);
  recio::write(unit, "(5X,'True axial force (Tt)..............: ',E12.6)", r.Tt);
  recio::write(unit, "(5X,'Torsional load ....................: ',E12.6)", r.torque);
}

// One pressure table over the cylinder layers: radii and the given pair of pressures.
void pressure_table(int unit, std::string_view text, int dashes,
                    const recio::Fixed1<double, MAX_LAYERS>& inner,
                    const recio::Fixed1<double, MAX_LAYERS>& outer) {
  heading(unit, text, dashes);
  // The format has room for five columns and four are filled; under Fortran format rules output
  // ends at the first A12 without an item. The rows below rely on the same rule.
  recio::write(unit, "(5X,A6,5(2X,A12))", "Layer ", "Internal    ", "External   ", "Internal    ",
               "External   ");
  recio::write(unit, "(5X,A6,5(2X,A12))", "number", "radius      ", "radius     ", "pressure    ",
               "pressure   ");
  listing_blank_line(unit);
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    // Layer numbers are kept, not recounted, so cylinders at layers 1 and 3 with another type
    // between them print as 1 and 3.
    if (!layer_type::counts_as_cylinder(LAYER_DATA.type(ilay))) continue;
    const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
    recio::write(unit, "(6X,I4,1X,5(2X,E12.6))", ilay, s(layer_section::INNER_RADIUS),
                 s(layer_section::OUTER_RADIUS), inner(ilay), outer(ilay));
  }
}

void pressure_loading(int unit) {
  // Scans first because pressure_table writes its heading before it looks at the layers; without a
  // cylinder both tables would be headings with no rows.
  bool cylinders = false;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay)
    cylinders = cylinders || layer_type::counts_as_cylinder(LAYER_DATA.type(ilay));
  if (!cylinders) return;
  const LayerSectionData& s = LAYER_SECTION_DATA;
  pressure_table(unit, "Hydrostatic pressure loading", 28, s.inner_pressure, s.outer_pressure);
  // These are the initial contact pressures held in the section data; those of the solution appear
  // in constraint_table.
  pressure_table(unit, "Contact pressure loading", 24, s.initial_inner_contact_pressure,
                 s.initial_outer_contact_pressure);
}

// Head and row must stay aligned: 5+6+5 and 6+4+6 both put the type name after column 16, and the
// first three value columns then take 5+12 each. Tables with fewer value columns pass fewer items,
// which ends the line early.
constexpr std::string_view kLayerTableHead = "(5X,A6,5X,A20,3(5X,A12),5X,A15)";
constexpr std::string_view kLayerRow = "(6X,I4,6X,A20,5(5X,E12.6))";

void loads_and_displacements(const double* x, const double* q, int unit) {
  const AxisymModel& am = AXISYM_MODEL;
  const recio::Vec1View<const double> xv(x, am.NDOF);
  const recio::Vec1View<const double> qv(q, am.NDOF);
  heading(unit, "Resulting loads and displacements", 33);
  recio::write(unit, kLayerTableHead, "Layer ", "Layer type         ", "Radial      ", "Radial     ");
  recio::write(unit, kLayerTableHead, "number", std::string(19, ' '), "displacement", "load       ");
  listing_blank_line(unit);
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    const int dof = am.MRDOF(ilay);
    recio::write(unit, kLayerRow, ilay, type_name(ilay), xv(dof), qv(dof));
    // A 4-dof layer has a second radial dof right after the first. Its values go on a line of
    // their own, and 36X equals 6+4+6+20, the width before the first value column of kLayerRow, so
    // they fall under the values above.
    if (am.NLDOF(ilay) == 4) recio::write(unit, "(36X,2(5X,E12.6))", xv(dof + 1), qv(dof + 1));
  }
}

void cross_section_response(const AxiMainResults& r, int unit) {
  recio::write(unit, "(/)");
  if (r.axial_free) {
    recio::write(unit, "(5X,'Axial displacement.................: ',E12.6)", r.Adef);
    recio::write(unit, "(5X,'Axial load ........................: ',E12.6)", r.Tt);
    // Astf stays at -1.0 when AXI_MAIN_RESULTS could not form it, so the test for a positive value
    // drops the line instead of printing the marker. Tstf and Rstf work the same way.
    if (r.Astf > 0.0) recio::write(unit, "(5X,'Axial stiffness ...................: ',E12.6)", r.Astf);
  }
  if (r.torsion_free) {
    recio::write(unit, "(5X,'Torsional displacement.............: ',E12.6)", r.Tdef);
    recio::write(unit, "(5X,'Torsional load ....................: ',E12.6)", r.torque);
    if (r.Tstf > 0.0) recio::write(unit, "(5X,'Torsional stiffness ...............: ',E12.6)", r.Tstf);
  }
  recio::write(unit, "(5X,'Outer radial displacement..........: ',E12.6)", r.Rdef);
  recio::write(unit, "(5X,'Outer radial load .................: ',E12.6)", r.outer_radial_load);
  if (r.Rstf > 0.0) recio::write(unit, "(5X,'Radial stiffness ..................: ',E12.6)", r.Rstf);
  // The ratios are signed, so -0.02 is a valid result and no value can mark a missing one; the
  // separate flags do that.
  if (r.torsion_axial_flag == 1)
    recio::write(unit, "(5X,'Torsional/axial displacement ratio.: ',E12.6)", r.torsion_axial_ratio);
  if (r.radial_axial_flag == 1)
    recio::write(unit, "(5X,'Radial/axial displacement ratio....: ',E12.6)", r.radial_axial_ratio);
}

// A line of the manager's summary: the label and the value, or " NA " where the value does
// not exist.
void summary_line(int unit, std::string_view label, bool exists, double v) {
  if (exists)
    recio::write(unit, "(5X,A,E12.6)", label, v);
  else
    recio::write(unit, "(5X,A,' NA ')", label);
}

// The manager's summary of the cross-sectional properties.
void manager_summary(const AxiMainResults& r, int unit) {
  title(unit);
  heading(unit, "Resulting cross-sectional properties", 36);
  recio::write(unit, "(5X,'Boundary condition, axial displ................: ',A)", bc_text(r.axial_free));
  recio::write(unit, "(5X,'Boundary condition, torsion displ..............: ',A)", bc_text(r.torsion_free));
  const bool axial = r.axial_free, torsion = r.torsion_free;
  // Each line depends on its own direction: with axial free and torsion constrained, the axial
  // lines can hold values while the torsional lines and the ratio read NA.
  summary_line(unit, "Effective axial force..........................: ", axial, r.Te);
  summary_line(unit, "End-cap force (pressure load)..................: ", axial, r.endcap);
  summary_line(unit, "True axial force...............................: ", axial, r.Tt);
  summary_line(unit, "Axial displacement.............................: ", axial, r.Adef);
  summary_line(unit, "Axial stiffness ...............................: ", axial && r.Astf > 0.0, r.Astf);
  summary_line(unit, "Torsional load.................................: ", torsion, r.torque);
  summary_line(unit, "Torsional displacement ........................: ", torsion, r.Tdef);
  summary_line(unit, "Torsional stiffness ...........................: ", torsion && r.Tstf > 0.0, r.Tstf);
  summary_line(unit, "Torsional/axial displacement ratio.............: ",
               axial && torsion && r.torsion_axial_flag == 1, r.torsion_axial_ratio);
}

void constraint_table(const AxiMainResults& r, const double* rcforce, int unit) {
  const int nlay = MODEL_SCALARS.nlay;
  const recio::Vec1View<const double> rcf(rcforce, nlay - 1);
  heading(unit, "Constraints and internal reaction forces", 40);
  // Fortran A9 writes the leftmost nine characters of a longer text, so the padding at the end of
  // these headings is cut and the columns keep their width.
  recio::write(unit, "(5X,A9,5X,A9,8X,A9)", "Layer      ", " Contact   ", "Contact  ");
  recio::write(unit, "(5X,A9,5X,A9,8X,A9)", "interface  ", " force     ", "pressure ");
  recio::write(unit, "(/)");
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  for (int i = 1; i <= nlay - 1; ++i)
    recio::write(unit, "(5X,I2,'  - ',I2,2(5X,E12.6))", i, i + 1, rcf(i), r.contact_pressure(i));
}

// The multipliers of the boundary-condition rows, labelled in the order of the rows: torsion,
// axial, inner radial.
void reactions(const int* bc, const double* u, int unit) {
  const int nbcon = AXISYM_MODEL.NFIXDOF;
  if (nbcon < 1) return;
  std::string_view labels[3];
  int n = 0;
  // The tests follow the row order, so bc[1] comes before bc[0]. With bc = {1, 0, 1} the labels
  // are axial and inner layer, paired with u(1) and u(2); another test order would put a label on
  // the wrong multiplier.
  if (bc[1] == 1) labels[n++] = "Torsional reaction moment..: ";
  if (bc[0] == 1) labels[n++] = "Axial reaction force ......: ";
  if (bc[2] == 1) labels[n++] = "Inner layer reaction force.: ";
  recio::write(unit, "(//)");
  const recio::Vec1View<const double> uv(u);
  // Stops at the smaller of the two counts, so a row without a label is not printed and labels is
  // not read past its filled part.
  for (int k = 1; k <= nbcon && k <= n; ++k)
    recio::write(unit, "(5X,A30,E12.6)", recio::fixed(labels[k - 1], 30), uv(k));
}

void layer_forces(const AxiMainResults& r, int unit) {
  heading(unit, "Forces acting on layers", 23);
  recio::write(unit, kLayerTableHead, "Layer ", "Layer type          ", "Axial       ", "Torsional  ",
               "Radial     ");
  recio::write(unit, kLayerTableHead, "number", std::string(20, ' '), "force       ", "moment     ",
               "force      ");
  listing_blank_line(unit);
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay)
    recio::write(unit, kLayerRow, ilay, type_name(ilay), r.axial_force(ilay), r.torsion_moment(ilay),
                 r.radial_force(ilay));
  recio::write(unit, "(/)");
  // 16X plus A20 fills the same 36 columns as number and name in kLayerRow, which sets each sum
  // under its column.
  recio::write(unit, "(16X,A20,3(5X,E12.6))", "Sum of all layers   ", r.sum_axial_force,
               r.sum_torsion_moment, r.sum_radial_force);
}

void contact_layers(const AxiMainResults& r, const double* hcforce, int unit) {
  if (MODEL_SCALARS.nhclay < 1) return;
  const recio::Vec1View<const double> hc(hcforce, MODEL_SCALARS.nlay);
  heading(unit, "Contact layers -  force components ", 34);
  recio::write(unit, kLayerTableHead, "Layer ", "Layer type          ", "Radial force", "Radial force",
               "Radial force", "Circumferential");
  recio::write(unit, kLayerTableHead, "number", std::string(20, ' '), "total       ", "helix       ",
               "circ.contact", "force          ");
  listing_blank_line(unit);
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    // Lists just the layers with radial constraint rows, the same test that gives them a contact
    // part in AXI_MAIN_RESULTS. The circ.contact column is 2 pi times the last one: a
    // circumferential force of 10 shows as 62.83.
    if (RADIAL_CONSTRAINT_DATA.ncons(ilay) <= 0) continue;
    recio::write(unit, kLayerRow, ilay, type_name(ilay), r.radial_force(ilay),
                 r.helix_radial_force(ilay), r.contact_radial_force(ilay), hc(ilay));
  }
}

}  // namespace

void WRITE_AXI_MAIN_LISTING(const AxiMainResults& r, const int* bc, const double* x,
                            const double* q, const double* u, const double* rcforce,
                            const double* hcforce, int listing_unit) {
  const int manager = MANAGER_INTERFACE_UNIT;
  const bool layered = MODEL_SCALARS.nlay >= 2;
  title(listing_unit);
  model(listing_unit);
  applied_loads(r, listing_unit);
  pressure_loading(listing_unit);
  loads_and_displacements(x, q, listing_unit);
  cross_section_response(r, listing_unit);
  if (manager > 0) manager_summary(r, manager);
  if (layered) constraint_table(r, rcforce, listing_unit);
  reactions(bc, u, listing_unit);
  // Comes after manager_summary on the manager unit, so the table stands below the summary's title
  // there.
  if (manager > 0 && layered) constraint_table(r, rcforce, manager);
  layer_forces(r, listing_unit);
  contact_layers(r, hcforce, listing_unit);
}

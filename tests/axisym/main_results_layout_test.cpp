// The main results listing, its manager copy, the AXI blocks of the result interface file and
// the layer bar plots, line for line against gfortran's rendering of the same layouts and
// values: the flexible-pipe, umbilical and composite-pipe examples and a tube held axially.
// The expected records are built here, record by record, from the layouts of the listing and
// the values of the solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/cross_section_reading.hpp"
#include "../support/layout_case_file.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "model_builder.hpp"
#include "printed_results.hpp"

namespace {

using layout_cases::CaseList;
using Lines = std::vector<std::string>;

// A reference, not a copy: the functions below read the model as it stands when they are called,
// so they must run after print_main_results and before the next model is built.
const AxisymModel& am = AXISYM_MODEL;

void indented(CaseList& c, const std::string& text) { c.layout("(5X,A)").t(text); }
// List-directed output puts a blank of its own before the text, so this line is two blanks long,
// not zero length.
void free_blank(CaseList& c) { c.free().t(" "); }
// The number of dashes is passed in because it can differ from the length of the title: the 37
// characters of "Applied loads and boundary conditions" stand over 36 dashes.
void heading(CaseList& c, const std::string& text, int dashes) {
  c.empty(2);
  indented(c, text);
  indented(c, std::string(static_cast<size_t>(dashes), '-'));
  c.empty(1);
}
// E12.6 has just enough room for a positive value: 3.0e6 prints as 0.300000E+07, which fills all
// 12 places. A negative one fits because Fortran may drop the leading zero, as in -.300000E+07.
void labelled(CaseList& c, const std::string& label, double v) {
  c.layout("(5X,A,E12.6)").t(label).d(v);
}

// Type codes from 10 up are cylinder layers. The helix layers below 10 carry no pressures, so the
// listing leaves them out of its pressure tables and the interface file gives them zeros.
bool is_cylinder(int l) { return LAYER_DATA.type(l) >= 10; }
// A layer with four dofs has separate inner and outer radial displacements, at MRDOF and MRDOF +
// 1; the others have one radial dof for both.
bool four_dofs(int l) { return am.NLDOF(l) == 4; }
int nlay() { return MODEL_SCALARS.nlay; }
// Takes a dof number counted from 1, while the load vector q in listing() is indexed from 0, so
// the same dof is xv(dof) and q[dof - 1].
double xv(int dof) { return am.X(dof); }
// A20 sets a shorter text to the right of its field, so the name is padded to the full 20
// characters to stay left-aligned.
std::string name20(int l) {
  std::string n = LAYER_TYPE_NAMES(LAYER_DATA.type(l));
  n.resize(20, ' ');
  return n;
}
// Only the value 1 means held, in line with the tests on bc below; any other value reads as free.
std::string bc_word(int bc) { return bc == 1 ? "constrained" : "free"; }

void title(CaseList& c) {
  c.empty(2);
  indented(c, std::string(55, '-'));
  indented(c, "--- AXIS-SYMMETRICAL ANALYSIS : Main results ----------");
  indented(c, std::string(55, '-'));
  c.empty(1);
}

// One row for each pair of neighbouring layers, so three layers give the rows 1 - 2 and 2 - 3.
// Callers check for at least two layers first, since the headings here are written
// unconditionally.
void constraint_table(CaseList& c, const PrintedResults& p) {
  heading(c, "Constraints and internal reaction forces", 40);
  // Texts longer than their field are cut by A9 to the first nine characters, so the extra blanks
  // in these headings never reach the line.
  c.layout("(5X,A9,5X,A9,8X,A9)").t("Layer      ").t(" Contact   ").t("Contact  ");
  c.layout("(5X,A9,5X,A9,8X,A9)").t("interface  ").t(" force     ").t("pressure ");
  c.empty(2);
  for (int i = 1; i < nlay(); ++i)
    c.layout("(5X,I2,'  - ',I2,2(5X,E12.6))").i(i).i(i + 1).d(am.RCFORCE(i)).d(p.r.contact_pressure(i));
}

// The comparison is line for line, so the order of the calls is the order of the listing, and each
// block is added under the condition that makes it appear there.
CaseList listing(const PrintedResults& p) {
  const AxiMainResults& r = p.r;
  const std::vector<double>& q = p.q;
  CaseList c;
  title(c);
  heading(c, "Axis-symmetrical model", 22);
  c.layout("(5X,A,I3)").t("Number of layers...................: ").i(nlay());
  c.layout("(5X,A,I3)").t("Number of dofs.....................: ").i(am.NDOF);
  c.layout("(5X,A,I3)").t("Number of constraints..............: ").i(am.M);
  c.empty(1);
  indented(c, "Results given in global cross sectional coordinate system");
  indented(c, "Contact force given per unit lenght along cross-section");
  indented(c, "Possible initial contact pressure on helix layers not included");

  heading(c, "Applied loads and boundary conditions", 36);
  c.layout("(5X,A,A)").t("Boundary condition, axial displ....: ").t(bc_word(p.bc[0]));
  c.layout("(5X,A,A)").t("Boundary condition, torsion displ..: ").t(bc_word(p.bc[1]));
  labelled(c, "Effective axial force (Te).........: ", p.te);
  labelled(c, "End-cap force,hydrostatic pressure.: ", am.QP(am.IADOF));
  // Summed here from its two parts, whereas the axial load further down and the manager copy take
  // r.Tt, so the listing has to agree with both.
  labelled(c, "True axial force (Tt)..............: ", p.te + am.QP(am.IADOF));
  labelled(c, "Torsional load ....................: ", p.torque);

  // A cross section made only of helix layers gets neither pressure table, not even the headings.
  bool cylinders = false;
  for (int l = 1; l <= nlay(); ++l) cylinders = cylinders || is_cylinder(l);
  if (cylinders) {
    const LayerSectionData& s = LAYER_SECTION_DATA;
    for (int table = 0; table < 2; ++table) {
      if (table == 0)
        heading(c, "Hydrostatic pressure loading", 28);
      else
        heading(c, "Contact pressure loading", 24);
      // The layout offers five columns but only four texts are given. Fortran stops at the first
      // A12 without a value, and the 2X before it adds no blanks by itself, so the line ends after
      // the fourth column.
      c.layout("(5X,A6,5(2X,A12))").t("Layer ").t("Internal    ").t("External   ").t("Internal    ").t("External   ");
      c.layout("(5X,A6,5(2X,A12))").t("number").t("radius      ").t("radius     ").t("pressure    ").t("pressure   ");
      free_blank(c);
      for (int l = 1; l <= nlay(); ++l) {
        if (!is_cylinder(l)) continue;
        c.layout("(6X,I4,1X,5(2X,E12.6))")
            .i(l)
            .d(s.section(l)(layer_section::INNER_RADIUS))
            .d(s.section(l)(layer_section::OUTER_RADIUS))
            .d(table == 0 ? s.inner_pressure(l) : s.initial_inner_contact_pressure(l))
            .d(table == 0 ? s.outer_pressure(l) : s.initial_outer_contact_pressure(l));
      }
    }
  }

  // Shared by three tables with two to four value columns, as unused fields write nothing. The
  // last field is A15 to hold "Circumferential", which has 15 characters.
  const char* head = "(5X,A6,5X,A20,3(5X,A12),5X,A15)";
  heading(c, "Resulting loads and displacements", 33);
  // This layer type text has 19 characters, so A20 puts a blank in front and it starts one column
  // further right than the 20-character heading of the layer force table.
  c.layout(head).t("Layer ").t("Layer type         ").t("Radial      ").t("Radial     ");
  c.layout(head).t("number").t(std::string(19, ' ')).t("displacement").t("load       ");
  free_blank(c);
  for (int l = 1; l <= nlay(); ++l) {
    const int dof = am.MRDOF(l);
    c.layout("(6X,I4,6X,A20,5(5X,E12.6))").i(l).t(name20(l)).d(xv(dof)).d(q[dof - 1]);
    // The outer radial dof goes on a second line without number or name. The 36 blanks equal the 6
    // + 4 + 6 + 20 places before the values above, so the columns line up. For dof 2 this prints
    // xv(3) and q[2].
    if (four_dofs(l)) c.layout("(36X,2(5X,E12.6))").d(xv(dof + 1)).d(q[dof]);
  }

  c.empty(2);
  const double adef = xv(am.IADOF), tdef = xv(am.ITDOF), rdef = xv(am.NRDOF);
  // A held displacement has no lines here; its reaction is printed after the constraint table
  // instead.
  if (p.bc[0] != 1) {
    labelled(c, "Axial displacement.................: ", adef);
    labelled(c, "Axial load ........................: ", r.Tt);
    // A stiffness that was not computed holds -1, so the test for a positive value drops the line.
    if (r.Astf > 0) labelled(c, "Axial stiffness ...................: ", r.Astf);
  }
  if (p.bc[1] != 1) {
    labelled(c, "Torsional displacement.............: ", tdef);
    labelled(c, "Torsional load ....................: ", p.torque);
    if (r.Tstf > 0) labelled(c, "Torsional stiffness ...............: ", r.Tstf);
  }
  labelled(c, "Outer radial displacement..........: ", rdef);
  labelled(c, "Outer radial load .................: ", r.outer_radial_load);
  if (r.Rstf > 0) labelled(c, "Radial stiffness ..................: ", r.Rstf);
  // The flag must be checked before dividing, because it is 1 only when there is an axial
  // displacement to divide by. The quotient is formed here, while the manager copy prints the
  // stored ratio.
  if (r.torsion_axial_flag == 1) labelled(c, "Torsional/axial displacement ratio.: ", tdef / adef);
  if (r.radial_axial_flag == 1) labelled(c, "Radial/axial displacement ratio....: ", rdef / adef);

  if (nlay() >= 2) constraint_table(c, p);
  if (am.NFIXDOF >= 1) {
    c.empty(3);
    // The labels must follow the order in which the dofs are fixed, torsion, then axial, then the
    // inner radius, because p.u[k - 1] is the multiplier of the k-th fixed dof. With both ends
    // held, p.u[0] is the torsional moment and p.u[1] the axial force.
    std::vector<std::string> labels;  // 29 characters each, then a blank
    if (p.bc[1] == 1) labels.push_back("Torsional reaction moment..: ");
    if (p.bc[0] == 1) labels.push_back("Axial reaction force ......: ");
    if (p.bc[2] == 1) labels.push_back("Inner layer reaction force.: ");
    // Runs to NFIXDOF and not to the number of labels: the inner radial dof is fixed only when
    // layer 1 is a thick cylinder, even if its condition is 1. The added blank fills A30, which
    // would otherwise shift the label right by one.
    for (int k = 1; k <= am.NFIXDOF; ++k) c.layout("(5X,A30,E12.6)").t(labels[k - 1] + " ").d(p.u[k - 1]);
  }

  heading(c, "Forces acting on layers", 23);
  c.layout(head).t("Layer ").t("Layer type          ").t("Axial       ").t("Torsional  ").t("Radial     ");
  c.layout(head).t("number").t(std::string(20, ' ')).t("force       ").t("moment     ").t("force      ");
  free_blank(c);
  for (int l = 1; l <= nlay(); ++l)
    c.layout("(6X,I4,6X,A20,5(5X,E12.6))").i(l).t(name20(l)).d(r.axial_force(l)).d(r.torsion_moment(l)).d(r.radial_force(l));
  c.empty(2);
  // The 16 blanks replace the number and its spacing, 6 + 4 + 6, so the sums stand under their
  // columns.
  c.layout("(16X,A20,3(5X,E12.6))").t("Sum of all layers   ").d(r.sum_axial_force).d(r.sum_torsion_moment).d(r.sum_radial_force);

  if (MODEL_SCALARS.nhclay >= 1) {
    heading(c, "Contact layers -  force components ", 34);
    c.layout(head).t("Layer ").t("Layer type          ").t("Radial force").t("Radial force").t("Radial force").t("Circumferential");
    c.layout(head).t("number").t(std::string(20, ' ')).t("total       ").t("helix       ").t("circ.contact").t("force          ");
    free_blank(c);
    for (int l = 1; l <= nlay(); ++l) {
      // Only layers with radial constraints are contact layers with components to show.
      if (RADIAL_CONSTRAINT_DATA.ncons(l) < 1) continue;
      // A circumferential force T presses radially with 2 pi T. The factor is 2 pi rounded to
      // single precision, about 3e-8 above the true value; the exact constant could change the
      // last printed digit.
      const double circ = 6.2831854820251465 * am.HCFORCE(l);
      c.layout("(6X,I4,6X,A20,5(5X,E12.6))").i(l).t(name20(l)).d(r.helix_radial_force(l) + circ).d(r.helix_radial_force(l)).d(circ).d(am.HCFORCE(l));
    }
  }
  return c;
}

// Unlike the listing, this copy keeps a line for a property that does not exist and writes NA in
// place of the number, so only the constraint table changes the number of lines.
CaseList manager(const PrintedResults& p) {
  const AxiMainResults& r = p.r;
  CaseList c;
  title(c);
  heading(c, "Resulting cross-sectional properties", 36);
  c.layout("(5X,A,A)").t("Boundary condition, axial displ................: ").t(bc_word(p.bc[0]));
  c.layout("(5X,A,A)").t("Boundary condition, torsion displ..............: ").t(bc_word(p.bc[1]));
  const char* axial[] = {"Effective axial force..........................: ",
                         "End-cap force (pressure load)..................: ",
                         "True axial force...............................: ",
                         "Axial displacement.............................: "};
  const double axial_values[] = {p.te, am.QP(am.IADOF), r.Tt, xv(am.IADOF)};
  for (int k = 0; k < 4; ++k) {
    // With the axial displacement held, all four lines read NA, the end-cap force included,
    // although the listing still prints that force.
    if (p.bc[0] != 1)
      labelled(c, axial[k], axial_values[k]);
    else
      c.layout("(5X,A,A)").t(axial[k]).t(" NA ");
  }
  const std::string astf = "Axial stiffness ...............................: ";
  if (r.Astf > 0) labelled(c, astf, r.Astf); else c.layout("(5X,A,A)").t(astf).t(" NA ");
  const char* torsion[] = {"Torsional load.................................: ",
                           "Torsional displacement ........................: "};
  const double torsion_values[] = {p.torque, xv(am.ITDOF)};
  for (int k = 0; k < 2; ++k) {
    if (p.bc[1] != 1)
      labelled(c, torsion[k], torsion_values[k]);
    else
      c.layout("(5X,A,A)").t(torsion[k]).t(" NA ");
  }
  const std::string tstf = "Torsional stiffness ...........................: ";
  if (r.Tstf > 0) labelled(c, tstf, r.Tstf); else c.layout("(5X,A,A)").t(tstf).t(" NA ");
  const std::string ratio = "Torsional/axial displacement ratio.............: ";
  if (p.bc[0] != 1 && p.bc[1] != 1 && r.torsion_axial_flag == 1)
    labelled(c, ratio, r.torsion_axial_ratio);
  else
    c.layout("(5X,A,A)").t(ratio).t(" NA ");
  if (nlay() >= 2) constraint_table(c, p);
  return c;
}

// The free-format line of a layer or interface number and single-precision values.
void numbered(CaseList& c, std::initializer_list<int> numbers, std::initializer_list<double> values) {
  c.free();
  for (int n : numbers) c.i(n);
  // The narrowing matters: list-directed output writes about 9 significant digits for a
  // single-precision value and about 17 for a double, so a double here would give a different
  // line.
  for (double v : values) c.r(static_cast<float>(v));
}

CaseList interface_blocks(const PrintedResults& p) {
  const AxiMainResults& r = p.r;
  const LayerSectionData& s = LAYER_SECTION_DATA;
  CaseList c;
  // Each text becomes a record of its own, with the leading blank of list-directed output.
  auto lines = [&](std::initializer_list<const char*> texts) {
    for (const char* t : texts) c.free().t(t);
  };
  lines({"AXI BOUNDARY CONDITIONS", "** Axial/torsional .free=0, constrained=1"});
  c.free().i(p.bc[0]).i(p.bc[1]);
  lines({"AXI LOADS", "** effective axf, endcap, true axf, torque"});
  numbered(c, {}, {p.te, am.QP(am.IADOF), r.Tt, p.torque});
  lines({"** Hydrostatic layer pressure(with endcap)"});
  // Every layer gets a row here, with zeros for a helix layer, where the listing skips it.
  for (int l = 1; l <= nlay(); ++l)
    numbered(c, {l}, {is_cylinder(l) ? s.inner_pressure(l) : 0.0, is_cylinder(l) ? s.outer_pressure(l) : 0.0});
  lines({"** Specified layer contact pressure (no endcap)"});
  for (int l = 1; l <= nlay(); ++l)
    numbered(c, {l}, {is_cylinder(l) ? s.initial_inner_contact_pressure(l) : 0.0,
                      is_cylinder(l) ? s.initial_outer_contact_pressure(l) : 0.0});
  lines({"** Additional end-cap force)"});
  numbered(c, {}, {MODEL_SCALARS.additional_endcap_force});
  lines({"AXI CROSS-SECTION RESPONSE", "** axi_disp, torque_disp"});
  // A held displacement is written as plain zero, not as the value the solver left for that dof.
  numbered(c, {}, {p.bc[0] == 1 ? 0.0 : xv(am.IADOF), p.bc[1] == 1 ? 0.0 : xv(am.ITDOF)});
  lines({"AXI LAYER RESPONSE", "** number of layers"});
  c.free().i(nlay());
  lines({" ** axial force in layers"});
  for (int l = 1; l <= nlay(); ++l) numbered(c, {l}, {r.axial_force(l)});
  lines({"** Torsion moment in layers"});
  for (int l = 1; l <= nlay(); ++l) numbered(c, {l}, {r.torsion_moment(l)});
  lines({"** Circumferential force in layers"});
  for (int l = 1; l <= nlay(); ++l) numbered(c, {l}, {am.HCFORCE(l)});
  lines({"** Layer radial displacement"});
  // Inner and outer displacement side by side; a layer with a single radial dof repeats the same
  // value.
  for (int l = 1; l <= nlay(); ++l)
    numbered(c, {l}, {xv(am.MRDOF(l)), xv(am.MRDOF(l) + (four_dofs(l) ? 1 : 0))});
  if (nlay() >= 2) {
    lines({"** Layer radial contact force", "** ilay1  ,ilay2 , contact force"});
    for (int i = 1; i < nlay(); ++i) numbered(c, {i, i + 1}, {am.RCFORCE(i)});
    lines({"** Layer radial contact pressure", "** ilay1  ,ilay2 , contact pressure"});
    for (int i = 1; i < nlay(); ++i) numbered(c, {i, i + 1}, {r.contact_pressure(i)});
  }
  if (MODEL_SCALARS.nhclay >= 1) {
    lines({"AXI CONTACT LAYER FORCE COMPONENTS", "** number of contact layers"});
    c.free().i(MODEL_SCALARS.nhclay);
    lines({"** layer , radial force, radial force, radial force",
           "** number, total       , helix       , circumf. cont."});
    for (int l = 1; l <= nlay(); ++l) {
      if (RADIAL_CONSTRAINT_DATA.ncons(l) < 1) continue;
      const double circ = 6.2831854820251465 * am.HCFORCE(l);
      numbered(c, {l}, {r.helix_radial_force(l) + circ, r.helix_radial_force(l), circ});
    }
  }
  lines({"AXI CROSS-SECTIONAL PROPERTIES", "** Astf  - axial stiffnes", "** Tstf  - torsional stiffness",
         "** Rstf  - Radial stiffness", "** Adef  - axial deformation", "** Tdef  - torsional deformation",
         "** Rdef  - Radial deformation", "** Astf , Tstf  , Rstf ,  Tdef/Adef , Rdef/Adef"});
  // Although the heading names them on one line, the three stiffnesses and the two ratios take a
  // record each, with NA where one does not exist.
  for (double v : {r.Astf, r.Tstf, r.Rstf}) {
    if (v > 0) numbered(c, {}, {v}); else c.free().t("NA");
  }
  if (r.torsion_axial_flag == 1) numbered(c, {}, {r.torsion_axial_ratio}); else c.free().t("NA");
  if (r.radial_axial_flag == 1) numbered(c, {}, {r.radial_axial_ratio}); else c.free().t("NA");
  return c;
}

CaseList bar_plots(const PrintedResults& p) {
  CaseList c;
  // With a single layer no record at all is expected in the plot file.
  if (nlay() < 2) return c;
  // Writes the title, the control line, the curves numbered from 1 and three closing texts. The
  // blank added to the title and the one from list-directed output make the two blanks with which
  // the plot title starts in the file.
  auto block = [&](const std::string& title, int curves, auto&& curve, const std::string& label) {
    c.free().t(" " + title);
    c.free().i(curves).i(curves).i(3);
    for (int i = 1; i <= curves; ++i) curve(i);
    c.free().t(" " + title + "*.");
    c.free().t(" Layer number*.");
    c.free().t(" " + label + "*.");
  };
  // A bar is a curve of four points, (i-1, 0), (i-1, y0), (i, y1) and (i, 0), so layer 2 spans 1
  // to 2. It takes three records: the number of points, the abscissas and the ordinates.
  auto layer_bar = [&](int i, double y0, double y1) {
    c.free().t("4");
    c.free().i(i - 1).i(i - 1).i(i).i(i);
    c.free().r(0.0f).r(static_cast<float>(y0)).r(static_cast<float>(y1)).r(0.0f);
  };
  block("Axial force in layers", nlay(), [&](int i) { layer_bar(i, p.r.axial_force(i), p.r.axial_force(i)); },
        "Axial force");
  block("Torsion moment in layers", nlay(),
        [&](int i) { layer_bar(i, p.r.torsion_moment(i), p.r.torsion_moment(i)); }, "Torsion moment");
  // These curves belong to interfaces, so there is one fewer than there are layers.
  block("Layer radial contact pressure", nlay() - 1, [&](int i) {
    // The pressure on the outer radius of layer i.
    const double rout = LAYER_SECTION_DATA.section(i)(layer_section::OUTER_RADIUS);
    // Not r.contact_pressure(i), which uses the inner radius of layer i + 1. The two agree only
    // where the layers touch; with radii 0.106 and 0.108 the plotted pressure is about 2 percent
    // higher.
    const float pressure = static_cast<float>(am.RCFORCE(i) / (6.2831854820251465 * rout));
    // The bar is centred on the interface number, so interface 1 spans 0.5 to 1.5. The edges are
    // therefore written as reals, where layer_bar writes integers.
    const float lo = static_cast<float>(i) - 0.5f, hi = static_cast<float>(i) + 0.5f;
    c.free().t("4");
    c.free().r(lo).r(lo).r(hi).r(hi);
    c.free().r(0.0f).r(pressure).r(pressure).r(0.0f);
  }, "Contact pressure");
  // The top of a bar slopes from the inner to the outer displacement for a layer with four dofs
  // and is flat for the others.
  block("Layer radial displacement", nlay(), [&](int i) {
    const int dof = am.MRDOF(i);
    layer_bar(i, xv(dof), xv(four_dofs(i) ? dof + 1 : dof));
  }, "Radial displacement");
  return c;
}

// A failed ASSERT leaves only this function, so the calling loop still goes on to its next case.
void expect_as_gfortran_writes(const PrintedResults& p, const std::string& what) {
  ASSERT_EQ(p.status, 0) << what;
  std::string error;
  // All four texts are rendered in one call, and their order in the list fixes the indices used
  // below. The size is checked before any of them is read.
  const std::vector<Lines> expected =
      layout_cases::gfortran_lines({listing(p), manager(p), interface_blocks(p), bar_plots(p)}, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(layout_cases::first_difference(p.log, expected[0]), "") << what << " log";
  EXPECT_EQ(layout_cases::first_difference(p.manager, expected[1]), "") << what << " manager file";
  EXPECT_EQ(layout_cases::first_difference(p.interface_file, expected[2]), "") << what << " interface file";
  EXPECT_EQ(layout_cases::first_difference(p.plot, expected[3]), "") << what << " plot file";
}

class MainResultsLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a machine without the compiler reports
    // skipped tests and not failures.
    if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  }
  // The model and layer data are global, so they are reset after each test to keep one test's
  // layers out of the next.
  void TearDown() override { reset_run_state(); }
};

// The examples under the loads and boundary conditions of their main input files.
TEST_F(MainResultsLayout, ExampleModels) {
  for (const ExampleLoads& e : kExampleLoads) {
    // Reading fills the global layer data that print_main_results works on, so it has to come
    // first and succeed.
    const CrossSectionRead read = read_example_cross_section(e.name);
    ASSERT_EQ(read.status, 0) << read.log;
    expect_as_gfortran_writes(print_main_results(1, e.te, 0.0, e.axial_bc, e.torsion_bc), e.name);
  }
}

// One tube: no constraint table, plots or interface contact lines; with the axial
// displacement held, the reaction without a heading and NA in the manager copy and the
// interface block; without loads, no stiffness at all.
TEST_F(MainResultsLayout, OneTubeHeldOrUnloaded) {
  struct Case {
    int loads, axial_bc, torsion_bc;
  };
  // The second case holds torsion as well, which puts the torsional moment ahead of the axial
  // reaction in the list.
  for (const Case& k : {Case{1, 1, 0}, Case{1, 1, 1}, Case{0, 0, 0}}) {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, 0.10, 0.13, 2.1e11, 0.3, 2.0e7, 1.0e6);
    m.finish();
    expect_as_gfortran_writes(print_main_results(k.loads, 3.0e6, 4.0e4, k.axial_bc, k.torsion_bc),
                              "loads " + std::to_string(k.loads) + " bc " + std::to_string(k.axial_bc) +
                                  std::to_string(k.torsion_bc));
  }
}

}  // namespace

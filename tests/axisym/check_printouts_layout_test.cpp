// The test printout and the layer stiffness printout line for line against gfortran's
// rendering of the same layouts and values: the flexible-pipe example (no Poisson pipes, no
// thermal loads), the umbilical example (Poisson pipes, a contact layer with its radial
// constraints) and a model of 25 dofs (stiffness rows over two lines) with Poisson pipes,
// helix and cylinder thermal loads and a contact layer with ring stiffness and constraints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/cross_section_reading.hpp"
#include "../support/layout_case_file.hpp"
#include "axisym/axi_check_printouts.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "model_builder.hpp"
#include "printed_results.hpp"

namespace {

using layout_cases::CaseList;
using Lines = std::vector<std::string>;

// The layouts below read this global model while they are built, so both have to be built after
// the solve and before reset_run_state clears the run.
const AxisymModel& am = AXISYM_MODEL;
// Both printouts go to this one unit, so the first capture is closed before the second opens.
constexpr int kUnit = 44;

void indented(CaseList& c, const std::string& text) { c.layout("(5X,A)").t(text); }
void free_blank(CaseList& c) { c.free().t(" "); }
// The two rules take their length from the title, so a changed title changes three expected lines
// together.
void banner(CaseList& c, const std::string& title) {
  c.empty(2);
  indented(c, std::string(title.size(), '-'));
  indented(c, title);
  indented(c, std::string(title.size(), '-'));
  c.empty(1);
}

// Values of G10.4 after three blanks each, twenty to a line.
void value_rows(CaseList& c, const std::vector<double>& v) {
  // Each chunk gets a layout of its own with the exact repeat count. A row of 25 values gives
  // 20(3X,G10.4) for elements 0 to 19, then 5(3X,G10.4) for 20 to 24. An empty row gives no line.
  for (size_t first = 0; first < v.size(); first += 20) {
    const size_t n = std::min<size_t>(20, v.size() - first);
    c.layout("(" + std::to_string(n) + "(3X,G10.4))");
    for (size_t k = first; k < first + n; ++k) c.d(v[k]);
  }
}
// The matrices are indexed from 1, row first; the returned vector counts from 0, as value_rows
// expects.
std::vector<double> matrix_row(const recio::Mat1<double>& a, int i, int ncol) {
  std::vector<double> r;
  for (int j = 1; j <= ncol; ++j) r.push_back(a(i, j));
  return r;
}
// v must hold at least NDOF values. The printed number counts from 1, hence v[idof - 1].
void dof_lines(CaseList& c, const std::string& label, const double* v) {
  for (int idof = 1; idof <= am.NDOF; ++idof)
    c.layout("(3X,A,3X,I4,3X,A,3X,G12.6)").t("idof=").i(idof).t(label).d(v[idof - 1]);
}
// The component is the first index of f and the layer the second. Every layer gets a line,
// including layers that contribute nothing to the load concerned.
void layer_lines(CaseList& c, const std::string& label, const recio::Mat1<double>& f, int n) {
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    c.layout("(3X,A,3X,I4,3X,A," + std::to_string(n) + "(3X,G12.6))").t("ilay=").i(l).t(label);
    for (int k = 1; k <= n; ++k) c.d(f(k, l));
  }
}

// Builds the expected test printout from the solved model, in the order the lines are to appear.
// The load vector q and the multipliers u come from the caller, while the displacements and the
// other arrays are read from the model. The literals are expected output, so their spelling,
// dashes and spacing are part of the check.
CaseList test_printout(const std::vector<double>& q, const std::vector<double>& u) {
  const ModelScalars& ms = MODEL_SCALARS;
  CaseList c;
  banner(c, "--- AXIS-SYMMETRICAL ANALYSIS : Test printout --------");
  free_blank(c);
  c.free().t("------------System Stiffness matrix -------------");
  for (int i = 1; i <= am.NDOF; ++i) value_rows(c, matrix_row(am.C, i, am.NDOF));
  free_blank(c);
  c.free().t("------------ Total load vector ------------------");
  c.free().t(" 1) radial dofs  - all layers, 1-nlay");
  c.free().t(" 2) axial dof     - cross-section, IADOF =").i(am.IADOF);
  c.free().t(" 3) torsional dof - cross-section, ITDOF =").i(am.ITDOF);
  c.free().t(" 4) cricumferential dofs -  helix contact layers ");
  dof_lines(c, " Q(idof)= ", q.data());
  free_blank(c);
  c.free().t("------------ Pressure load vector ---------------");
  dof_lines(c, " QP(idof)= ", am.QP.data());
  // Without Poisson pipes both Poisson blocks are left out entirely, headings included.
  if (ms.poisson_pipe_count > 0) {
    free_blank(c);
    c.free().t("------------ Poisson load vector --------------");
    dof_lines(c, " QPR(idof)= ", am.QPR.data());
    free_blank(c);
    for (const char* t : {"-------- Poisson layer reaction force vector---", "dof no 1 : Radial displacement",
                          "dof no 2 : Axial  displacement", "dof no 3 : rotation "})
      c.free().t(t);
    layer_lines(c, " EF(1:3)= ", am.EF, 3);
  }
  // One kind of thermal load is enough to bring in both blocks. The reaction table has four
  // components for each layer, against three in the Poisson table.
  if (ms.NTHERM_HELIX > 0 || ms.NTHERM_CYL > 0) {
    free_blank(c);
    c.free().t("------------ Thermal stress load vector -------");
    dof_lines(c, " QDT(idof)= ", am.QDT.data());
    free_blank(c);
    for (const char* t : {"-------- Thermal stress reaction force vector--", "dof no 1 : Radial displacement",
                          "dof no 2 : Radial/Axial displacement", "dof no 3 : Axaal/rotation ",
                          "dof no 4 : Rotation "})
      c.free().t(t);
    layer_lines(c, " EFDT(1:4)= ", am.EFDT, 4);
  }
  // The two dof tables share one layout and differ in heading, label and source array: pass 0
  // takes MRDOF, pass 1 MCDOF.
  for (int table = 0; table < 2; ++table) {
    free_blank(c);
    c.free().t(table == 0 ? "------------ Array MRDOF  -----------------------"
                          : "------------ Array MCDOF  -----------------------");
    for (int l = 1; l <= ms.nlay; ++l)
      c.layout("(3X,A,3X,I4,3X,A,3X,I4)").t("ilay=").i(l).t(table == 0 ? " mrdof(ilay)= " : " mcdof(ilay)= ")
          .i(table == 0 ? am.MRDOF(l) : am.MCDOF(l));
  }
  free_blank(c);
  c.free().t("------------ Constraint matrix A ----------------");
  // A has M rows and NDOF columns, so its long rows wrap like those of the stiffness matrix. With
  // M at 0 only the headings of A, B and the multipliers remain.
  for (int i = 1; i <= am.M; ++i) value_rows(c, matrix_row(am.A, i, am.NDOF));
  free_blank(c);
  c.free().t("------------ Constraint vector B----------------");
  // B goes through value_rows one element at a time, which puts each value on its own line in
  // G10.4 rather than the G12.6 of the dof vectors.
  for (int i = 1; i <= am.M; ++i) value_rows(c, {am.B(i)});
  free_blank(c);
  c.free().t("------- Displacement vector (result)------------");
  dof_lines(c, " X(idof)= ", am.X.data());
  free_blank(c);
  c.free().t("------- Lagrange multipliers (result)------------");
  // There is one multiplier for each constraint row, so u must hold at least M values.
  for (int icon = 1; icon <= am.M; ++icon)
    c.layout("(3X,A,3X,I4,3X,A,3X,G12.6)").t("icon=").i(icon).t(" U(icon)= ").d(u[icon - 1]);
  return c;
}

CaseList layer_stiffness_printout() {
  const RadialConstraintData& rc = RADIAL_CONSTRAINT_DATA;
  CaseList c;
  banner(c, "-- AXIS-SYMMETRICAL ANALYSIS : Layer stiffness matrices --");
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    const int n = am.NLDOF(l);
    c.empty(1);
    indented(c, std::string(50, '-'));
    c.layout("(5X,A,I3)").t("Layer number...........: ").i(l);
    c.layout("(5X,A,A)").t("Layer type.............: ").t(LAYER_TYPE_NAMES(LAYER_DATA.type(l)));
    indented(c, std::string(50, '-'));
    c.empty(1);
    free_blank(c);
    // A layer with three dofs has a single radial displacement; otherwise the inner and outer
    // sides each have their own, which moves axial displacement and rotation to dofs 3 and 4.
    if (n == 3) {
      for (const char* t : {"dof no 1 ..............: radial displacement", "dof no 2 ..............: axial  displacement",
                            "dof no 3 ..............: rotation "})
        indented(c, t);
    } else {
      for (const char* t : {"dof no 1 ..............: radial displacement, inner side",
                            "dof no 2 ..............: radial displacement, outer side",
                            "dof no 3 ..............: axial  displacement", "dof no 4 ..............: rotation "})
        indented(c, t);
    }
    free_blank(c);
    for (int j = 1; j <= n; ++j) {
      c.layout("(2X," + std::to_string(n) + "(3X,G12.6))");
      // The layer matrix is stored by columns in one vector, packed with the layer's own n as the
      // stride. Row 2, column 3 is element (3 - 1) * 3 + 2 = 8 for n = 3, but 10 for n = 4.
      for (int k = 1; k <= n; ++k) c.d(am.LAYSTIF((k - 1) * n + j, l));
    }
    if (LAYER_DATA.ring_flag(l) == 1) {
      const double ring = LAYER_DATA.geometry(l)(layer_geom::RING_STIFFNESS);
      c.empty(1);
      indented(c, "Radial ring stiffness included ");
      indented(c, std::string(30, '-'));
      c.empty(1);
      // The stored ring stiffness is the circumferential one. The radial value multiplies it by
      // the square of the 6.2831854820251465 used for the locking displacement below: 1.0e7
      // becomes about 3.94784e8. The digits are kept as they are because the printed values are
      // compared as text.
      c.layout("(5X,A,G12.6)").t("Radial stiffness...........................: ").d(ring * 39.47841980153157);
      c.layout("(5X,A,G12.6)").t("Corresponding cricumferential stiffness....: ").d(ring);
    }
    if (rc.ncons(l) > 0) {
      c.empty(1);
      indented(c, "Radial displacement constraints ");
      indented(c, std::string(31, '-'));
      for (int j = 1; j <= rc.ncons(l); ++j) {
        // j numbers the constraints within the layer and is what gets printed; k is the position
        // in the arrays shared by all layers.
        const int k = rc.CONSTRAINT_INDEX(j, l);
        free_blank(c);
        c.layout("(5X,A,I4)").t("Radial displacement constaint number..........: ").i(j);
        c.layout("(5X,A,G12.6)").t("Radial locking displacement...................: ").d(rc.activation_displacement(k));
        c.layout("(5X,A,G12.6)").t("Radial locking stiffness......................: ").d(rc.stiffness(k) * 39.47841980153157);
        // A circumferential displacement is the radial one times the factor, so stiffness converts
        // the other way with the factor squared. A locking displacement of 3.0e-4 gives about
        // 1.88496e-3, and a stored stiffness of 2.0e9 gives a radial 7.89568e10.
        c.layout("(5X,A,G12.6)").t("Corresp. circumferential locking displacement.: ")
            .d(rc.activation_displacement(k) * 6.2831854820251465);
        c.layout("(5X,A,G12.6)").t("Corresp. circumferential locking stiffness....: ").d(rc.stiffness(k));
      }
    }
  }
  return c;
}

// Both printouts of the solution that the data areas hold, against gfortran.
void expect_printouts(const PrintedResults& p, const std::string& what) {
  // A failed assertion here leaves only this helper; the calling test carries on.
  ASSERT_EQ(p.status, 0) << what;
  UnitCapture out(kUnit);
  AXI_TEST_PRINTOUT(p.q.data(), p.u.data(), kUnit);
  out.close();
  UnitCapture stiffness(kUnit);
  AXI_LAYER_STIFFNESS_PRINTOUT(kUnit);
  stiffness.close();
  std::string error;
  // Both layouts are rendered in one call and come back in the same order. The size is asserted
  // before expected[0] and expected[1] are used.
  const std::vector<Lines> expected =
      layout_cases::gfortran_lines({test_printout(p.q, p.u), layer_stiffness_printout()}, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(expected.size(), 2u);
  // first_difference gives an empty string when the lines agree, so a failure shows where they
  // part.
  EXPECT_EQ(layout_cases::first_difference(out.lines(), expected[0]), "") << what << " test printout";
  EXPECT_EQ(layout_cases::first_difference(stiffness.lines(), expected[1]), "") << what << " layer stiffness";
}

class CheckPrintoutsLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, but TearDown still runs.
    if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  }
  void TearDown() override { reset_run_state(); }
};

TEST_F(CheckPrintoutsLayout, ExampleModels) {
  for (const char* name : {"flexible_pipe", "umbilical"}) {
    // The read leaves the cross-section in the global data areas, where print_main_results finds
    // it; nothing is handed over directly. The second example is read over the first, as the reset
    // comes only after the loop.
    const CrossSectionRead read = read_example_cross_section(name);
    ASSERT_EQ(read.status, 0) << read.log;
    expect_printouts(print_main_results(1, 2.0e5, 0.0, 0, 0), name);
  }
}

TEST_F(CheckPrintoutsLayout, PoissonPipesThermalLoadsRingAndConstraints) {
  const double e = 2.1e11, nu = 0.3;
  ModelBuilder m;
  // Ten walls of 0.002 are stacked without gaps from 0.08 to 0.100, where the helix layer begins.
  // Only the innermost carries pressure, and layers 0, 3, 6 and 9 get a thermal load.
  for (int l = 0; l < 10; ++l) {
    const double a = 0.08 + 0.002 * l;
    const int cyl = m.cylinder(layer_type::THICK_CYLINDER, a, a + 0.002, e, nu, l == 0 ? 1.0e7 : 0.0);
    if (l % 3 == 0) m.cylinder_thermal(cyl, 1.2e-5, 30.0);
  }
  const int tube = m.pipe(0.0127, 0.0015, e, 8.0e10, nu, 3.0e7, 0.0, true);
  const int wire = m.component(0.03, 7.0e-4, 4.0e-8, 8.0e-8, 1.5e10, 6.0e9, element_type::CIRCULAR);
  const int contact = m.helix(layer_type::HELIX_CONTACT, 0.10, 0.3, {{3, wire}, {2, tube}});
  // Two constraints on one layer take the constraint loop past its first pass, and the ring on the
  // same layer puts both optional blocks under one heading.
  m.constraint(contact, 1.0e-4, 5.0e8);
  m.constraint(contact, 3.0e-4, 2.0e9);
  m.ring(contact, 1.0e7);
  m.helix_thermal(contact, wire, 1.1e-5, 30.0);
  m.finish();
  const PrintedResults p = print_main_results(1, 2.0e5, 0.0, 0, 0);
  // More than 20 dofs are needed for rows to wrap. This assertion stops the test if a change to
  // the model alters the count.
  ASSERT_EQ(am.NDOF, 25);
  expect_printouts(p, "25 dofs");
}

}  // namespace

// The stress and strain components of the load cases: the listed rows and the result
// interface rows of thin, thick and orthotropic layers against Lamé, Barlow and beam bending
// at the case's angular location; what each kind of analysis writes for models without the
// layers it lists; and the failures that end the analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/lame_cylinder.hpp"
#include "../../support/ply_rotation_oracle.hpp"
#include "bending/bending_analyses.hpp"
#include "framework/settings/interface_units.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreeIn = 0.017453293005625408;  // the main program's degrees to radians

using Case = std::array<double, 4>;  // axial force, torsional moment, curvature, angle

struct ComponentsRun {
  int status = 9;
  std::string listing;
  std::vector<std::string> block;
};

ComponentsRun run_components(const std::vector<Case>& cases, int kind) {
  std::vector<double> table(4 * 20, 0.0);
  for (size_t i = 0; i < cases.size(); ++i) std::copy(cases[i].begin(), cases[i].end(), table.begin() + 4 * i);
  ComponentsRun r;
  UnitCapture listing(kAxiLogUnit);
  UnitCapture block(RESULT_INTERFACE_UNIT);
  CYLINDER_STRESS_COMPONENTS(table.data(), static_cast<int>(cases.size()), kind, kAxiLogUnit, r.status);
  listing.close();
  block.close();
  r.listing = listing.text();
  r.block = block.lines();
  return r;
}

std::vector<double> numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

// The values of the listed row that follows `label` on its line (the first such line at or
// after `from`).
std::vector<double> row_after(const std::string& listing, const std::string& label, size_t& from) {
  const size_t at = listing.find(label, from);
  if (at == std::string::npos) return {};
  const size_t end = listing.find('\n', at);
  from = end;
  return numbers(listing.substr(at + label.size(), end - at - label.size()));
}

// Printed as E10.4, 0.dddd times a power of ten: each value within half a unit of its last
// digit. A row holds four stresses and then four strains, each half with its own scale for
// the values that are 0.
double half_unit(double w) {
  return w == 0.0 ? 0.0 : 0.5001e-4 * std::pow(10.0, std::floor(std::log10(std::fabs(w))) + 1.0);
}

void expect_printed(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t half = 0; half < want.size(); half += 4) {
    double scale = 0.0;
    for (size_t i = half; i < half + 4; ++i) scale = std::max(scale, std::fabs(want[i]));
    for (size_t i = half; i < half + 4; ++i)
      EXPECT_NEAR(got[i], want[i], half_unit(want[i]) + 1e-9 * scale) << what << " value " << i + 1;
  }
}

// The result interface rows of a layer: position code -> the eight values.
std::vector<std::pair<int, std::vector<double>>> block_rows(const std::vector<std::string>& block, int layer) {
  std::vector<std::pair<int, std::vector<double>>> rows;
  for (const std::string& line : block) {
    const std::vector<double> v = numbers(line);
    if (v.size() == 10 && v[0] == layer) rows.push_back({static_cast<int>(v[1]), {v.begin() + 2, v.end()}});
  }
  return rows;
}

class CylinderStressComponents : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

// A thick tube under pressure, tension and a curvature taken at 60 degrees: Lamé's stresses
// and strains at the inner wall, the middle and the outer wall, the axial ones with the beam
// bending E r kappa sin(60) and r kappa sin(60), listed and in the interface rows 1 to 3.
// With a temperature change on a tube free to expand, the thermal parts hold the expansion
// back alike at the three points: nothing is left.
TEST_F(CylinderStressComponents, ThickCylinderRowsFollowLameAndBeamBending) {
  const double a = 0.1, b = 0.13, e = 2.1e11, nu = 0.3, p = 2.0e7;
  const double t = 3.0e5, kappa = 0.05, rpos = 60.0 * kDegreeIn;
  for (bool thermal : {false, true}) {
    SCOPED_TRACE(thermal ? "thermal" : "pressure");
    ModelBuilder m;
    const int l = m.cylinder(layer_type::THICK_CYLINDER, a, b, e, nu, thermal ? 0.0 : p);
    if (thermal) m.cylinder_thermal(l, 1.2e-5, 70.0);
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    const ComponentsRun r = run_components({{thermal ? 0.0 : t, 0.0, thermal ? 0.0 : kappa, rpos}}, 1);
    ASSERT_EQ(r.status, 0) << r.listing;

    const LameCylinder lame{a, b, e, nu, thermal ? 0.0 : p, 0.0};
    const double area = kPi * (b * b - a * a);
    const double axial = lame.axial() + (thermal ? 0.0 : t / area);
    const double axial_strain = lame.axial_strain() + (thermal ? 0.0 : t / (area * e));
    const auto rows = block_rows(r.block, l);
    ASSERT_EQ(rows.size(), 3u) << r.listing;
    size_t from = 0;
    const char* labels[3] = {"Inner wall", "Mid wall  ", "Outer wall"};
    const double radii[3] = {a, (a + b) / 2, b};
    for (int k = 0; k < 3; ++k) {
      const double rr = radii[k];
      const double bend = thermal ? 0.0 : std::sin(rpos) * rr * kappa;
      const double dz = axial_strain - lame.axial_strain();  // the tension's part
      std::vector<double> want{lame.radial(rr), lame.hoop(rr), axial + e * bend, 0.0,
                               lame.radial_strain(rr) - nu * dz, lame.hoop_strain(rr) - nu * dz,
                               axial_strain + bend, 0.0};
      if (thermal) want.assign(8, 0.0);
      const std::vector<double> row = row_after(r.listing, labels[k], from);
      if (thermal) {
        for (double v : row) EXPECT_LT(std::fabs(v), 1e-6 * e * 1.2e-5 * 70.0) << labels[k];
        continue;
      }
      expect_printed(row, want, labels[k]);
      EXPECT_EQ(rows[static_cast<size_t>(k)].first, k + 1);
      expect_printed(rows[static_cast<size_t>(k)].second, want, std::string("block ") + labels[k]);
    }
  }
}

// A thin tube: one row at its mean radius, (hoop, axial, shear, 0) under the columns of the
// other layers, the hoop stress Barlow's, the axial stress growing by E rm kappa at 90
// degrees and not at all at 0 degrees or without curvature; interface row code 2.
TEST_F(CylinderStressComponents, ThinCylinderRowIsBarlowsWithTheBendingAtItsAngle) {
  const double a = 0.1, b = 0.102, e = 1.0e9, nu = 0.4, p = 2.0e6, t = 5.0e4;
  const double rm = (a + b) / 2;
  struct Angle {
    double kappa, degrees, bend_factor;
  };
  for (const Angle& g : {Angle{0.02, 90.0, 1.0}, Angle{0.02, 0.0, 0.0}, Angle{0.0, 90.0, 0.0}}) {
    SCOPED_TRACE(g.degrees);
    ModelBuilder m;
    const int l = m.cylinder(layer_type::THIN_CYLINDER, a, b, e, nu, p);
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    const ComponentsRun r = run_components({{t, 0.0, g.kappa, g.degrees * kDegreeIn}}, 1);
    ASSERT_EQ(r.status, 0) << r.listing;
    const double hoop = p * a / (b - a);
    const double axial = (kPi * p * a * a + t) / (kPi * (b * b - a * a));
    const double bend = g.bend_factor * rm * g.kappa;
    const std::vector<double> want{hoop, axial + e * bend, 0.0, 0.0,
                                   (hoop - nu * axial) / e, (axial - nu * hoop) / e + bend, 0.0, 0.0};
    // The row: the line after the column headings and their empty line.
    size_t from = r.listing.find("Strain_23 \n\n");
    ASSERT_NE(from, std::string::npos) << r.listing;
    from = r.listing.find('\n', from) + 2;
    const size_t end = r.listing.find('\n', from);
    expect_printed(numbers(r.listing.substr(from, end - from)), want, "row");
    const auto rows = block_rows(r.block, l);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, 2);
    expect_printed(rows[0].second, want, "block");
    EXPECT_NE(r.listing.find("Type of layer........: Thin cylinder\n"), std::string::npos);
  }
}

// An orthotropic cylinder of an isotropic material: Lamé with beam bending in cylinder axes
// (codes 1 to 3), the same turned into its material direction (codes 11 to 13, and the second
// table of the listing).
TEST_F(CylinderStressComponents, OrthotropicLayerIsListedInBothAxes) {
  const double a = 0.1, b = 0.12, e = 2.1e11, nu = 0.3, p = 1.5e7, alpha = 0.6;
  const double kappa = 0.04, rpos = 30.0 * kDegreeIn;
  ModelBuilder m;
  const int l = m.orthotropic(a, b, alpha, e, e, e, e / (2 * (1 + nu)), nu, nu, nu);
  LAYER_SECTION_DATA.inner_pressure(l) = p;
  m.finish();
  ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
  const ComponentsRun r = run_components({{0.0, 0.0, kappa, rpos}}, 1);
  ASSERT_EQ(r.status, 0) << r.listing;
  const LameCylinder lame{a, b, e, nu, p, 0.0};
  const auto rows = block_rows(r.block, l);
  ASSERT_EQ(rows.size(), 6u);
  const double radii[3] = {a, (a + b) / 2, b};
  const size_t local_table = r.listing.find("Local cylinder stress/strain components, direction :");
  ASSERT_NE(local_table, std::string::npos) << r.listing;
  EXPECT_NE(r.listing.find("direction :0.3438E+02\n"), std::string::npos) << r.listing;
  size_t global_from = 0, local_from = local_table;
  const char* labels[3] = {"Inner wall", "Mid wall  ", "Outer wall"};
  for (int k = 0; k < 3; ++k) {
    const double rr = radii[k], bend = std::sin(rpos) * rr * kappa;
    const Vec4 stress{lame.radial(rr), lame.hoop(rr), lame.axial() + e * bend, 0.0};
    const Vec4 strain{lame.radial_strain(rr), lame.hoop_strain(rr), lame.axial_strain() + bend, 0.0};
    const Vec4 ls = stress_to_material(stress, alpha), le = strain_to_material(strain, alpha);
    const std::vector<double> global{stress[0], stress[1], stress[2], stress[3],
                                     strain[0], strain[1], strain[2], strain[3]};
    const std::vector<double> local{ls[0], ls[1], ls[2], ls[3], le[0], le[1], le[2], le[3]};
    expect_printed(row_after(r.listing, labels[k], global_from), global, labels[k]);
    expect_printed(row_after(r.listing, labels[k], local_from), local, std::string("local ") + labels[k]);
    EXPECT_EQ(rows[2 * static_cast<size_t>(k)].first, k + 1);
    EXPECT_EQ(rows[2 * static_cast<size_t>(k) + 1].first, k + 11);
    expect_printed(rows[2 * static_cast<size_t>(k)].second, global, "block");
    expect_printed(rows[2 * static_cast<size_t>(k) + 1].second, local, "block local");
  }
  EXPECT_LT(global_from, local_table);
}

const std::string kBanner =
    "\n\n\n     -------------------------------------------------------\n"
    "     --- Cylinder stress/strain components -----------------\n"
    "     -------------------------------------------------------\n\n";

std::string case_header(const char* axf, const char* curv, const char* rpos) {
  return std::string("\n\n     -------------------------------------------------------\n") +
         "     Effective axial force............: " + axf + "\n" +
         "     Torsional moment.................: 0.000000E+00\n" +
         "     Curvature .......................: " + curv + "\n" +
         "     Angular bending stress location..: " + rpos + "\n" +
         "     -------------------------------------------------------\n\n";
}

const std::string kBlockHead[2] = {" AXI-BEN CYLINDER RESPONSE", " ** number of load cases"};
const std::string kCaseLine = " axf , tmom  , curv   , rpos ";
const std::string kRowsLine = " ** layer, pos(inner,mid, outer, >10 local),   stress(1:4), strain(1:4)";

// The block's head for `count` cases and the three lines of each case written, with the
// values read back as numbers.
void expect_block_cases(const std::vector<std::string>& block, size_t count, const std::vector<Case>& cases) {
  ASSERT_EQ(block.size(), 3 + 3 * cases.size());
  EXPECT_EQ(block[0], kBlockHead[0]);
  EXPECT_EQ(block[1], kBlockHead[1]);
  EXPECT_EQ(numbers(block[2]), std::vector<double>{static_cast<double>(count)});
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(block[3 + 3 * i], kCaseLine);
    const Case& c = cases[i];
    const std::vector<double> want{static_cast<float>(c[0]), static_cast<float>(c[1]),
                                   static_cast<float>(c[2]), static_cast<float>(c[3] * 57.29577791868205)};
    const std::vector<double> got = numbers(block[4 + 3 * i]);
    ASSERT_EQ(got.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(static_cast<float>(got[k]), static_cast<float>(want[k])) << k;
    EXPECT_EQ(block[5 + 3 * i], kRowsLine);
  }
}

// Models without the layers an analysis lists: helix layers only write the banner and the
// block head; composite pipes asked for in a model without any, or cylinder layers in a model
// whose cylinder layers are all plies, write the case header and the case lines, nothing else.
TEST_F(CylinderStressComponents, ModelsWithoutListedLayersWriteOnlyTheHeads) {
  const std::vector<Case> cases = {{1.0e6, 0.0, 0.1, 90.0 * kDegreeIn}, {2.0e5, 0.0, 0.0, 0.0}};
  const std::string headers = case_header("0.100000E+07", "0.100000E+00", "0.900000E+02") +
                              case_header("0.200000E+06", "0.000000E+00", "0.000000E+00");
  struct Model {
    const char* name;
    int kind;
    bool cylinder, plies;
    std::string listing;
    size_t cases_in_block;
  };
  const Model models[] = {
      {"helix layers only", 1, false, false, kBanner, 0},
      {"helix layers only, kind 2", 2, false, false, kBanner, 0},
      {"no composite pipe", 2, true, false, kBanner + headers, 2},
      {"plies only", 1, false, true, kBanner + headers, 2},
  };
  for (const Model& md : models) {
    SCOPED_TRACE(md.name);
    ModelBuilder m;
    const int wire = m.component(0.012, 4.8e-5, 5.76e-10, 2.0e-9, 2.07e11, 7.96e10);
    if (md.cylinder) m.cylinder(layer_type::THICK_CYLINDER, 0.06, 0.07, 3e8, 0.45, 1.0e6);
    if (md.plies) {
      const int first = m.orthotropic(0.06, 0.065, 0.9, 9e9, 9e9, 1.4e11, 5e9, 0.45, 0.02, 0.02);
      const int last = m.orthotropic(0.065, 0.07, -0.9, 9e9, 9e9, 1.4e11, 5e9, 0.45, 0.02, 0.02);
      m.composite_pipe(first, last);
    }
    m.helix(layer_type::HELIX_TENDON, 0.07, 0.6, {{40, wire}});
    m.helix(layer_type::HELIX_TENDON, 0.074, -0.6, {{42, wire}});
    m.finish();
    ASSERT_GE(run_axisym(1, 0.0, 0.0).status, 0);
    const ComponentsRun r = run_components(cases, md.kind);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.listing, md.listing);
    expect_block_cases(r.block, cases.size(), std::vector<Case>(cases.begin(), cases.begin() + static_cast<long>(md.cases_in_block)));
  }
}

// No analysis kind or no load case: nothing at all.
TEST_F(CylinderStressComponents, NoKindOrNoCaseWritesNothing) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.06, 0.07, 3e8, 0.45, 1.0e6);
  m.finish();
  ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
  for (const auto& [cases, kind] : {std::pair{std::vector<Case>{{1e5, 0, 0, 0}}, 0},
                                    std::pair{std::vector<Case>{}, 1}}) {
    const ComponentsRun r = run_components(cases, kind);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.listing, "");
    EXPECT_TRUE(r.block.empty());
  }
}

// A load case the solver cannot solve ends the analysis: its messages, the two error lines,
// status -1, and no later case; a model the axi-symmetric analysis has not built ends the
// first case alike.
TEST_F(CylinderStressComponents, AFailingCaseEndsTheAnalysis) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string errors =
      "\n     ** Error in routine AXSYBEND_CYLINDER **\n"
      "\n     ** Error in routine CYLINDER_STRESS_COMPONENTS **\n";
  {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, 0.06, 0.07, 3e8, 0.45, 1.0e6);
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    const ComponentsRun r = run_components({{1.0e5, 0.0, 0.0, 0.0}, {nan, 0.0, 0.0, 0.0}, {1.0e5, 0.0, 0.0, 0.0}}, 1);
    EXPECT_EQ(r.status, -1);
    const size_t second = r.listing.find("Effective axial force............: ", r.listing.find("Inner wall"));
    ASSERT_NE(second, std::string::npos) << r.listing;
    EXPECT_NE(r.listing.find("\n     ** Error in routine AXSYRESP **\n", second), std::string::npos) << r.listing;
    EXPECT_TRUE(r.listing.ends_with(errors)) << r.listing;
    EXPECT_EQ(block_rows(r.block, 1).size(), 3u);  // the first case's only
  }
  {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, 0.06, 0.07, 3e8, 0.45, 1.0e6);
    m.finish();
    const ComponentsRun r = run_components({{1.0e5, 0.0, 0.0, 0.0}}, 1);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.listing, kBanner + case_header("0.100000E+06", "0.000000E+00", "0.000000E+00") +
                             "\n     The axi-symmetric analysis has not been run\n" + errors);
  }
}

}  // namespace

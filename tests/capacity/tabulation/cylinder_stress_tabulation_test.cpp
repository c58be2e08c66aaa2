// The stress tabulation of the cylinder layers. A thin cylinder beam is a tube under tension
// and bending: its von Mises stress is T/A + E k R, so its allowable curvature at usage u of
// the capacity s is (u s - T/A) / (E R), and it carries the true tension T plus the end cap
// of its pressures. The listing against gfortran's rendering of its layouts; each tension
// level solved once gives what the solve of every (curvature, tension) pair gives; the
// result database records; models and layers that add nothing; the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/result_database_files.hpp"
#include "../../support/tabulation_layouts.hpp"
#include "bending/cylinder_stress/cylinder_layer_stress.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tabulation/cylinder_stress_tabulation.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tabulation/tabulation_tables.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/result_database.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"

namespace {

using layout_cases::CaseList;
namespace tl = tabulation_layouts;

constexpr double kPi = std::numbers::pi;
// The beam: radii, modulus, stress capacity.
constexpr double kA = 0.10, kB = 0.11, kE = 2.1e11, kCapacity = 3.0e8;
const double kArea = kPi * (kB * kB - kA * kA);

class CylinderTabulation : public CapacityTestFolder {
 protected:
  std::vector<double> tensions = {0.0, 2.0e5, 4.0e5, 6.0e5, 8.0e5, 1.0e6, 1.2e6};
  std::vector<double> curvatures = {0.0, 0.0025, 0.005, 0.0075, 0.01};
  std::vector<double> uf = {0.5, 1.0};

  // The beam alone, under its pressures, with its capacity, analysed.
  void beam(double p_in = 0.0, double p_out = 0.0) {
    ModelBuilder m;
    const int l = m.cylinder(layer_type::THIN_CYLINDER_BEAM, kA, kB, kE, 0.3, p_in, p_out);
    LAYER_SECTION_DATA.section(l)(layer_section::STRESS_CAPACITY) = kCapacity;
    LAYER_SECTION_DATA.identifier(l) = "Steel tube";
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    new_listing();
  }
  int tabulate(double tmom = 0.0) {
    int ierr = 99;
    CYLINDER_STRESS_TABULATION(tensions.data(), curvatures.data(), static_cast<int>(tensions.size()),
                               static_cast<int>(curvatures.size()), static_cast<int>(uf.size()),
                               uf.data(), tmom, ELEMENT_CURVES_UNIT, {.curvature_levels = "line 18 of riser.inp"}, kListing,
                               ierr);
    return ierr;
  }
  // The curves of ncomp components written to the element capacity curves file.
  std::vector<double> curves_written(int ncomp, std::vector<std::string>* ids = nullptr) {
    std::vector<double> c(tensions.size() * uf.size() * static_cast<size_t>(ncomp), -1.0);
    std::vector<std::string> identifiers;
    EXPECT_TRUE(READ_ELEMENT_CURVES(static_cast<int>(tensions.size()), static_cast<int>(uf.size()),
                                    ncomp, c.data(), identifiers, kListing))
        << listing();
    if (ids) *ids = identifiers;
    return c;
  }
  // A tube alone of the given type under bore pressure p, with its capacity, analysed and
  // tabulated over the tensions and usage factors given and 200 curvatures 1e-4 apart, with
  // the result database open; leaves the curves of the file and the database's records.
  void tabulate_tube(int type, double a, double b, double e, double p, double capacity,
                     std::vector<double> t, std::vector<double> u) {
    ModelBuilder m;
    const int l = m.cylinder(type, a, b, e, 0.3, p);
    LAYER_SECTION_DATA.section(l)(layer_section::STRESS_CAPACITY) = capacity;
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    new_listing();
    tensions = std::move(t);
    curvatures.clear();
    for (int j = 0; j < 200; ++j) curvatures.push_back(j * 1.0e-4);
    uf = std::move(u);
    ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
    int status = -9;
    OPEN_RESULT_DATABASE(tensions.data(), static_cast<int>(tensions.size()), curvatures.data(), 200,
                         kListing, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(tabulate(), CYLINDER_TABULATION_OK) << listing();
    FINISH_RESULT_DATABASE(kListing, status);
    curves = curves_written(1);
    database = read_result_database(200);
  }
  std::vector<double> curves;
  ResultDatabaseFiles database;

  static double von_mises(double t, double k) { return t / kArea + kE * k * kB; }
  static double allowable(double t, double u) {
    return std::max(0.0, (u * kCapacity - t / kArea) / (kE * kB));
  }
};

TEST_F(CylinderTabulation, BeamCurvesFollowTheTubeUnderTensionAndBending) {
  beam();
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  ASSERT_EQ(tabulate(), CYLINDER_TABULATION_OK) << listing();
  std::vector<std::string> ids;
  const std::vector<double> c = curves_written(1, &ids);
  EXPECT_EQ(ids, std::vector<std::string>{"Layer number.:  1 Identifier.: Steel tube"});
  for (size_t j = 0; j < uf.size(); ++j)
    for (size_t i = 0; i < tensions.size(); ++i) {
      SCOPED_TRACE("usage " + std::to_string(uf[j]) + ", tension " + std::to_string(tensions[i]));
      // Beyond the last level at low tension, 0 where the tension alone passes the usage.
      EXPECT_NEAR(c[j * tensions.size() + i], allowable(tensions[i], uf[j]), 1e-9);
    }
  EXPECT_GT(c[7], curvatures.back());
  EXPECT_EQ(c[6], 0.0);
}

TEST_F(CylinderTabulation, ListingOfTheBeam) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  beam();
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  ASSERT_EQ(tabulate(), CYLINDER_TABULATION_OK);

  const size_t nt = tensions.size();
  CaseList c;
  const std::string dashes(56, '-');
  c.empty(3);
  tl::indented(c, dashes);
  tl::indented(c, "--  Cylinder stress tabulation -------------------------");
  tl::indented(c, dashes);
  c.empty(2);
  const auto box = [&](const std::string& what) {
    c.empty(2);
    tl::indented(c, dashes);
    c.layout("(5X,A,I2)").t("Layer number...............: ").i(1);
    tl::indented(c, "Layer identifier...........: Steel tube");
    tl::indented(c, what);
    tl::indented(c, dashes);
    c.empty(1);
  };
  box("Layer response.............: Axial force ratio");
  c.empty(1);
  tl::indented(c, "Effective   True         Axial force  Axial force Axial force");
  tl::indented(c, "tension     tension      in element   ratio       ratio      ");
  c.empty(1);
  tl::indented(c, "Te          Tt           Axf          Axf/Te      Axf/Tt");
  c.empty(1);
  for (size_t i = 1; i < nt; ++i)  // the level of tension 0 has no row
    c.layout("(3X,5(2X,G10.4))").d(tensions[i]).d(tensions[i]).d(tensions[i]).d(1.0).d(1.0);
  box("Stress type................:  Von Mises stress");
  std::vector<double> vm, curve;
  for (double t : tensions)
    for (double k : curvatures) vm.push_back(von_mises(t, k));
  tl::curvature_table(c, vm, static_cast<int>(curvatures.size()), tensions, curvatures);
  box("Layer response.............: Capacity curve");
  for (double u : uf)
    for (double t : tensions) curve.push_back(allowable(t, u));
  tl::capacity_curve(c, curve, uf, tensions, tensions);

  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(layout_cases::first_difference(listing_lines(), expected), "");
}

TEST_F(CylinderTabulation, TheBeamCarriesTheTrueTensionWithItsEndCap) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  // 20 MPa inside and 1 MPa outside: the end cap pi (p_in a^2 - p_out b^2) adds to the
  // tension, and the beam carries all of it.
  const double p_in = 2.0e7, p_out = 1.0e6;
  beam(p_in, p_out);
  uf.clear();
  ASSERT_EQ(tabulate(), CYLINDER_TABULATION_OK);
  const double cap = kPi * (p_in * kA * kA - p_out * kB * kB);
  CaseList c;
  c.empty(1);
  tl::indented(c, "Te          Tt           Axf          Axf/Te      Axf/Tt");
  c.empty(1);
  for (size_t i = 1; i < tensions.size(); ++i) {
    const double te = tensions[i], tt = te + cap;
    c.layout("(3X,5(2X,G10.4))").d(te).d(tt).d(tt).d(tt / te).d(1.0);
  }
  std::string error;
  std::string expected;
  for (const std::string& line : layout_cases::gfortran_lines(c.cases(), error)) expected += line + "\n";
  ASSERT_EQ(error, "");
  EXPECT_NE(listing().find(expected), std::string::npos) << expected << listing();
}

// A thick sheath under pressure, a tape and a beam, twisted: the tabulation's curves and wall
// stresses are exactly those of CYLINDER_STRESS called for every pair of levels.
TEST_F(CylinderTabulation, OneSolvePerTensionLevelGivesWhatEveryPairGives) {
  ModelBuilder m;
  const int layers[3] = {m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 3.0e8, 0.45, 2.0e7),
                         m.cylinder(layer_type::THIN_CYLINDER, 0.09, 0.0915, 1.0e9, 0.4),
                         m.cylinder(layer_type::THIN_CYLINDER_BEAM, 0.0915, 0.1, 2.1e11, 0.3, 0.0, 1.0e6)};
  const double capacities[3] = {2.5e7, 4.0e7, 6.0e8};
  for (int k = 0; k < 3; ++k)
    LAYER_SECTION_DATA.section(layers[k])(layer_section::STRESS_CAPACITY) = capacities[k];
  m.finish();
  ASSERT_EQ(run_axisym(1, 0.0, 0.0, 0, 0).status, 0);
  new_listing();
  const double tmom = 2.0e3;
  curvatures = {0.0, 0.005, 0.01, 0.02, 0.04, 0.08};
  tensions = {-2.0e5, 0.0, 3.0e5, 1.0e6};
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  int status = -9;
  OPEN_RESULT_DATABASE(tensions.data(), 4, curvatures.data(), 6, kListing, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(tabulate(tmom), CYLINDER_TABULATION_OK) << listing();
  FINISH_RESULT_DATABASE(kListing, status);
  ASSERT_EQ(status, 0);

  const std::vector<double> written = curves_written(3);
  const ResultDatabaseFiles db = read_result_database(6);
  ASSERT_EQ(db.records.size(), 2u + 18u);
  const size_t nt = tensions.size(), nc = curvatures.size();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("layer " + std::to_string(layers[k]));
    std::vector<double> vm(nc * nt);
    std::vector<std::vector<double>> walls(nt, std::vector<double>(6));
    for (size_t j = 0; j < nc; ++j)
      for (size_t i = 0; i < nt; ++i) {
        double fax = 0.0;
        int ierr = 9;
        CYLINDER_STRESS(tensions[i], tmom, curvatures[j], layers[k], vm[i * nc + j], fax,
                        walls[i].data(), kListing, ierr);
        ASSERT_EQ(ierr, 0);
      }
    for (size_t u = 0; u < uf.size(); ++u) {
      std::vector<double> expected(nt);
      INTERPOLATE_COLUMNS_NONNEG(curvatures.data(), 4, 6, vm.data(), uf[u] * capacities[k],
                                 expected.data());
      for (size_t i = 0; i < nt; ++i)
        EXPECT_EQ(written[(static_cast<size_t>(k) * uf.size() + u) * nt + i], expected[i]) << u << i;
    }
    for (int w = 0; w < 6; ++w)
      for (size_t i = 0; i < nt; ++i)
        EXPECT_EQ(db.records[2 + static_cast<size_t>(6 * k + w)][i],
                  static_cast<float>(walls[i][static_cast<size_t>(w)]));
  }
}

TEST_F(CylinderTabulation, WallStressSeriesOfTheResultDatabase) {
  beam(0.0, 1.0e6);
  int status = -9;
  OPEN_RESULT_DATABASE(tensions.data(), 7, curvatures.data(), 5, kListing, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  ASSERT_EQ(tabulate(), CYLINDER_TABULATION_OK);
  FINISH_RESULT_DATABASE(kListing, status);
  const ResultDatabaseFiles db = read_result_database(7);
  const std::vector<std::string> ids = {
      " effective tension",          " curvature",
      "cylinder_layer1_axi_outer_sr", "cylinder_layer1_axi_outer_sh",
      "cylinder_layer1_axi_outer_sa", "cylinder_layer1_axi_inner_sr",
      "cylinder_layer1_axi_inner_sh", "cylinder_layer1_axi_inner_sa"};
  EXPECT_EQ(db.ids, ids);
  ASSERT_EQ(db.records.size(), 8u);
  // A thin cylinder beam has only axial stresses: the true tension over its wall area.
  const double cap = -kPi * 1.0e6 * kB * kB;
  for (size_t i = 0; i < tensions.size(); ++i) {
    for (size_t r : {2u, 3u, 5u, 6u}) EXPECT_EQ(db.records[r][i], 0.0f);
    const double sa = (tensions[i] + cap) / kArea;
    EXPECT_NEAR(db.records[4][i], sa, 1e-6 * std::fabs(sa) + 1.0);
    EXPECT_EQ(db.records[7][i], db.records[4][i]);
  }
}

// A face of a tube wall: its radius and its radial and hoop stresses.
struct WallFace {
  double r, sr, sh;
};

// The allowable curvature of a tube of modulus e whose faces carry the axial stress sa +- E r k:
// the smallest k at which the von Mises stress of a face reaches target. The axial stresses at
// which it does solve sz^2 - (sr + sh) sz + sr^2 + sh^2 - sr sh - target^2 = 0; 0 when a face
// is beyond target already.
double von_mises_allowable_curvature(const std::vector<WallFace>& faces, double sa, double e,
                                     double target) {
  double allowable = std::numeric_limits<double>::infinity();
  for (const WallFace& w : faces) {
    const double sum = w.sr + w.sh;
    const double disc = sum * sum - 4.0 * (w.sr * w.sr + w.sh * w.sh - w.sr * w.sh - target * target);
    const double lo = 0.5 * (sum - std::sqrt(disc)), hi = 0.5 * (sum + std::sqrt(disc));
    allowable = std::min({allowable, (hi - sa) / (e * w.r), (sa - lo) / (e * w.r)});
  }
  return std::max(allowable, 0.0);
}

// A thick steel pipe alone under internal pressure, closed at its ends: Lame's hoop and
// radial stresses, the true tension (with the end cap) evenly over the wall, and the bending
// stress E r k added to the axial stress. Its allowable curvature is where the larger von
// Mises stress of the two walls and both bending signs reaches u s; the wall stresses of the
// database are Lame's.
TEST_F(CylinderTabulation, ThickPipeUnderPressureFollowsLameAndVonMises) {
  const double a = 0.10, b = 0.13, e = 2.1e11, p = 3.0e7, capacity = 4.5e8;
  ASSERT_NO_FATAL_FAILURE(tabulate_tube(layer_type::THICK_CYLINDER, a, b, e, p, capacity,
                                        {-1.0e6, 0.0, 1.0e6, 3.0e6, 6.0e6}, {0.6, 0.8, 1.0}));
  ASSERT_EQ(database.records.size(), 8u);

  const double area = kPi * (b * b - a * a);
  const double hoop_in = p * (a * a + b * b) / (b * b - a * a), hoop_out = 2.0 * p * a * a / (b * b - a * a);
  const std::vector<WallFace> walls = {{b, 0.0, hoop_out}, {a, -p, hoop_in}};
  for (size_t i = 0; i < tensions.size(); ++i) {
    const double sa = (tensions[i] + kPi * p * a * a) / area;
    SCOPED_TRACE("tension " + std::to_string(tensions[i]));
    const double expected_walls[6] = {0.0, hoop_out, sa, -p, hoop_in, sa};
    for (int w = 0; w < 6; ++w)
      EXPECT_NEAR(database.records[2 + static_cast<size_t>(w)][i], expected_walls[w], 2e-6 * hoop_in) << w;
    for (size_t u = 0; u < uf.size(); ++u)
      EXPECT_NEAR(curves[u * tensions.size() + i],
                  von_mises_allowable_curvature(walls, sa, e, uf[u] * capacity), 2e-7)
          << "usage " << uf[u];
  }
}

// A thin steel tube alone under internal pressure, closed at its ends: Barlow's hoop stress
// p a / t, the true tension over the wall, and the radial stress -p on the inner face. Its
// allowable curvature is where the von Mises stress of (hoop, axial +- E r k, radial) at
// either face reaches u s.
TEST_F(CylinderTabulation, ThinTubeUnderPressureFollowsBarlowAndVonMises) {
  const double a = 0.10, b = 0.104, e = 2.1e11, p = 1.0e7, capacity = 4.5e8;
  ASSERT_NO_FATAL_FAILURE(tabulate_tube(layer_type::THIN_CYLINDER, a, b, e, p, capacity,
                                        {-1.0e6, 0.0, 1.0e6, 2.0e6, 3.0e6}, {0.6, 1.0}));
  ASSERT_EQ(database.records.size(), 8u);

  const double area = kPi * (b * b - a * a), hoop = p * a / (b - a);
  const std::vector<WallFace> faces = {{b, 0.0, hoop}, {a, -p, hoop}};
  for (size_t i = 0; i < tensions.size(); ++i) {
    const double sa = (tensions[i] + kPi * p * a * a) / area;
    SCOPED_TRACE("tension " + std::to_string(tensions[i]));
    const double expected_walls[6] = {0.0, hoop, sa, -p, hoop, sa};
    for (int w = 0; w < 6; ++w)
      EXPECT_NEAR(database.records[2 + static_cast<size_t>(w)][i], expected_walls[w], 2e-6 * hoop) << w;
    for (size_t u = 0; u < uf.size(); ++u)
      EXPECT_NEAR(curves[u * tensions.size() + i],
                  von_mises_allowable_curvature(faces, sa, e, uf[u] * capacity), 2e-7)
          << "usage " << uf[u];
  }
}

TEST_F(CylinderTabulation, LayersAndModelsThatAddNothing) {
  // Only helix layers: nothing at all.
  {
    ModelBuilder m;
    const int wire = m.component(0.004, 4.8e-5, 6.4e-11, 2.0e-10, 2.07e11, 7.96e10);
    m.helix(layer_type::HELIX_TENDON, 0.1, 0.6, {{40, wire}});
    m.finish();
    new_listing();
    EXPECT_EQ(tabulate(), CYLINDER_TABULATION_OK);
    EXPECT_EQ(listing(), "");
  }
  // A layer without capacity, and usage factors without a layer with one: tables, no curve.
  for (bool capacity : {false, true}) {
    SCOPED_TRACE(capacity);
    beam();
    if (!capacity) LAYER_SECTION_DATA.section(1)(layer_section::STRESS_CAPACITY) = -1.0;
    if (capacity) uf.clear();
    ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
    EXPECT_EQ(tabulate(), CYLINDER_TABULATION_OK);
    recio::close_unit(ELEMENT_CURVES_UNIT);
    EXPECT_EQ(file_text(ELEMENT_CURVES_FILE_NAME), "");
    EXPECT_TRUE(listing_has("Von Mises stress"));
    EXPECT_FALSE(listing_has("Capacity curve"));
    uf = {0.5, 1.0};
  }
}

TEST_F(CylinderTabulation, ACapacityCurveGoesToTheManagerInterfaceToo) {
  beam();
  UnitCapture manager(ACTIVE_MANAGER_INTERFACE_UNIT);
  MANAGER_INTERFACE_UNIT = ACTIVE_MANAGER_INTERFACE_UNIT;
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  ASSERT_EQ(tabulate(), CYLINDER_TABULATION_OK);
  const std::string copy = manager.text();
  const std::string box = "     Layer response.............: Capacity curve\n";
  ASSERT_NE(copy.find(box), std::string::npos) << copy;
  const std::string text = listing();
  EXPECT_EQ(text.substr(text.size() - copy.size()), copy);
}

TEST_F(CylinderTabulation, ErrorsEndTheTabulation) {
  const std::string heading = "\n     ** Error in routine CYLINDER_STRESS_TABULATION **\n";
  beam();
  // No tension or no curvature level.
  for (int which : {0, 1}) {
    new_listing();
    int ierr = 99;
    CYLINDER_STRESS_TABULATION(tensions.data(), curvatures.data(), which == 0 ? 0 : 7,
                               which == 1 ? 0 : 5, 2, uf.data(), 0.0, ELEMENT_CURVES_UNIT, {},
                               kListing, ierr);
    EXPECT_EQ(ierr, CYLINDER_TABULATION_FAILED);
    EXPECT_EQ(listing(), heading);
  }
  // Two curvature levels of equal size and opposite sign give equal stresses: no curvature
  // can be read between them for a stress they do not reach (one they pass at any curvature
  // gives 0). The block says so and names where the input gives the levels.
  new_listing();
  curvatures = {-0.01, 0.01};
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  EXPECT_EQ(tabulate(), CYLINDER_TABULATION_FAILED);
  EXPECT_TRUE(listing().ends_with(
      heading +
      "     Allowable curvature not defined: equal stresses at two neighbouring curvature levels\n"
      "     Layer number...............:  1\n"
      "     Tension level..............:    1\n"
      "     Specified utilization......:  1.000    \n"
      "     Curvature levels...........: line 18 of riser.inp\n"))
      << listing();
  // A solve that fails: the solver's messages, the layer stress's heading, then this one.
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 2.1e11, 0.3);
  m.general(0.09, 0.10, {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 1e9, 0, 0, 0, 1e9});
  m.finish();
  run_axisym(1, 0.0, 0.0);
  new_listing();
  curvatures = {0.0, 0.01};
  EXPECT_EQ(tabulate(), CYLINDER_TABULATION_FAILED);
  EXPECT_TRUE(listing().ends_with("\n     ** Error in routine CYLINDER_STRESS **\n" + heading)) << listing();
}

// Curvature levels that carry the beam's bending stress E R k so far that its square, of which
// the von Mises stress is formed, is beyond the range of the numbers: the check before the
// analyses names the level and the layer, and the tabulation, which such levels reach only when
// no check ran, ends before it lists a table, naming the stress and the level; levels within the
// bound are tabulated. A model without cylinder layers has nothing to refuse.
TEST_F(CylinderTabulation, CurvatureLevelsWhoseStressesCannotBeFinite) {
  const double bound = std::sqrt(std::numeric_limits<double>::max()) / (kE * kB);
  struct Levels {
    std::vector<double> curvatures;
    const char* refused;  // the level named, empty where none is refused
  };
  const Levels cases[] = {{{0.0, 0.5 * bound}, ""},
                          {{0.0, 1.001 * bound}, "last curvature level"},
                          {{-1.001 * bound, 0.0}, "first curvature level"},
                          {{0.0, 1.0e300}, "last curvature level"}};
  for (const Levels& c : cases) {
    const double level = c.curvatures[0] != 0.0 ? c.curvatures[0] : c.curvatures[1];
    SCOPED_TRACE(level);
    beam();
    const std::string name = c.curvatures[0] != 0.0 ? "first curvature level" : "last curvature level";
    const std::string problem = TABULATION_CURVATURE_PROBLEM(name, level);
    curvatures = c.curvatures;
    ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
    const int status = tabulate();
    recio::close_unit(ELEMENT_CURVES_UNIT);
    EXPECT_FALSE(listing_has("Infinity")) << listing();
    if (*c.refused == '\0') {
      EXPECT_EQ(problem, "");
      EXPECT_EQ(status, CYLINDER_TABULATION_OK) << listing();
      continue;
    }
    EXPECT_TRUE(problem.starts_with("The stresses of layer 1 (Steel tube) cannot be finite at the " +
                                    std::string(c.refused) + " " + reader::value_text(level) +
                                    ": the square of its bending stress there (the modulus 2.1e+11 times "
                                    "the outer radius 0.11 times the curvature)"))
        << problem;
    EXPECT_EQ(status, CYLINDER_TABULATION_FAILED);
    const size_t row = c.curvatures[0] != 0.0 ? 1 : 2;
    EXPECT_TRUE(listing_has("\n     ** Error in routine CYLINDER_STRESS_TABULATION **\n"
                            "     The von Mises stress of the layer is not a finite number\n"
                            "     Layer number........: 1\n"
                            "     Curvature level.....: " + std::to_string(row) + " of 2, " +
                            reader::value_text(level) + "\n"
                            "     Tension level.......: 1 of 7, 0\n"))
        << listing();
    EXPECT_FALSE(listing_has("Von Mises stress")) << listing();
  }
  ModelBuilder m;
  const int wire = m.component(0.004, 4.8e-5, 6.4e-11, 2.0e-10, 2.07e11, 7.96e10);
  m.helix(layer_type::HELIX_TENDON, 0.1, 0.6, {{40, wire}});
  m.finish();
  EXPECT_EQ(TABULATION_CURVATURE_PROBLEM("last curvature level", 1.0e300), "");
}

}  // namespace

// The stress tabulation of the helix components on an armour layer (40 wires 12 x 4 mm at 35
// degrees, held radially by a ring stiffness, with an initial contact pressure): the tables
// over the tension against the armour's equilibrium, the friction of the contact pressure and
// the textbook slip onset; the capacity curve of a wire with its own quarter-circle curve
// against the circle; the listing and the plot file against gfortran's rendering of their
// layouts; the result database series; what adds nothing; the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/armour_layer_model.hpp"
#include "../../support/direct_data_reads.hpp"
#include "../../support/axisym_model_builder.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/result_database_files.hpp"
#include "../../support/tabulation_layouts.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tabulation/helix_stress.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "capacity/tabulation/tabulation_tables.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/hotspot_data.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"

namespace {

using layout_cases::CaseList;
namespace tl = tabulation_layouts;

using namespace armour;
constexpr double kPi = std::numbers::pi;

// Slip onset curvature of an armour wire: friction over EA sin(alpha) cos^2(alpha).
double slip_onset() {
  return friction() / (kE * kArea * std::sin(kAlpha) * std::pow(std::cos(kAlpha), 2));
}

class HelixTabulation : public CapacityTestFolder {
 protected:
  std::vector<double> tensions = {0.0, 1.0e5, 2.0e5, 3.0e5};
  std::vector<double> curvatures = {0.0, 0.0005, 0.001, 0.002};
  std::vector<double> uf = {0.5, 1.0};
  int npos = 5;
  StickSlipCurves bent;  // what the tabulation puts beside the curves along the stick/slip bends

  // The armour wire with the stress capacity given, on that many layers, analysed at 200 kN.
  void armour_model(double capacity, int layers = 1) {
    ModelBuilder m;
    const int c = wire(m);
    HELIX_COMPONENT_DATA.record(c)(component_field::STRESS_CAPACITY) = capacity;
    HELIX_COMPONENT_DATA.identifier(c) = "Tensile armour wire";
    armour::layers(m, c, layers);
    ASSERT_LE(run_axisym(1, 2.0e5, 0.0, 0, 1).status, 1);
    new_listing();
  }
  // The component gets the quarter circle of tension 1000 ts and curvature 0.2 cs as its own
  // capacity curve file: the utilisation of its wire tension T and curvature k is
  // sqrt((T / (1000 ts))^2 + (k / (0.2 cs))^2).
  void own_curve(double ts, double cs) {
    std::ostringstream f;
    f << "** quarter circle\n11\n2\n0.5 1.0\n";
    const double k05[11] = {0.1, 0.09797959, 0.091651514, 0.08, 0.06, 0, 0, 0, 0, 0, 0};
    const double k10[11] = {0.2,  0.19899749, 0.19595918, 0.19078784, 0.18330303, 0.17320508,
                            0.16, 0.14282857, 0.12,       0.087177979, 0};
    f.precision(17);
    for (int i = 0; i < 11; ++i)
      f << 100.0 * i * ts << " " << 100.0 * i * ts << " " << k05[i] * cs << " " << k10[i] * cs << "\n";
    write_file("wire_curve.dat", f.str());
    HELIX_COMPONENT_DATA.capacity_curve_flag(1) = 1;
    HELIX_COMPONENT_DATA.capacity_curve_file(1) = "wire_curve.dat";
    HELIX_COMPONENT_DATA.record(1)(component_field::STRESS_CAPACITY) = 1.0;
  }
  // The components' curves read as the step reads them, then the tabulation; a read that
  // fails gives HELIX_TABULATION_FAILED.
  int tabulate(int itest = 0, int ierr = 99) {
    DirectDataReads reads(kListing);
    Kept<ComponentCapacityCurves> curves;
    READ_COMPONENT_CAPACITY_CURVES(reads, curves);
    if (reads.failed()) return HELIX_TABULATION_FAILED;
    HELIX_STRESS_TABULATION(tensions.data(), curvatures.data(), static_cast<int>(tensions.size()),
                            static_cast<int>(curvatures.size()), npos, static_cast<int>(uf.size()),
                            uf.data(), 0.0, *curves.get(),
                            ELEMENT_CURVES_UNIT, itest, {}, bent, kListing, ierr);
    return ierr;
  }
  std::vector<double> curves_written(int ncomp, std::vector<std::string>* ids = nullptr) {
    std::vector<double> c(tensions.size() * uf.size() * static_cast<size_t>(ncomp), -1.0);
    std::vector<std::string> identifiers;
    EXPECT_TRUE(READ_ELEMENT_CURVES(static_cast<int>(tensions.size()), static_cast<int>(uf.size()),
                                    ncomp, c.data(), identifiers, kListing));
    if (ids) *ids = identifiers;
    return c;
  }
};

// The numbers of a free-format line.
std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  return v;
}

TEST_F(HelixTabulation, TablesOverTheTensionFollowTheArmour) {
  armour_model(3.0e8);
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  ASSERT_EQ(tabulate(1), HELIX_TABULATION_OK) << listing();
  // The plot file: four cross-section blocks (one layer: no contact forces), then the five
  // curves of the wire, each over the tension levels.
  const std::vector<std::string> plot = text_lines(file_text("helix_stress_tabulation.plo"));
  const size_t nr = static_cast<size_t>(AXISYM_MODEL.IADOF - 1);
  // Lines of the cross-section blocks: title, control line, three lines a curve, the texts.
  const size_t first = 8 + 8 + (2 + 3 * nr + 4 + nr);
  ASSERT_EQ(plot.size(), first + 5 * 8);
  const auto curve = [&](int block) { return numbers(plot[first + 8 * static_cast<size_t>(block) + 4]); };
  const std::vector<double> axial_force = curve(0), slip = curve(1), available = curve(2),
                            axial_stress = curve(3);
  ASSERT_EQ(axial_force.size(), tensions.size());
  for (size_t i = 0; i < tensions.size(); ++i) {
    SCOPED_TRACE(tensions[i]);
    // The wires carry the tension along the pipe.
    const double wire = tensions[i] / (kWires * std::cos(kAlpha));
    EXPECT_NEAR(axial_force[i], wire, 1e-6 * 1e4);
    EXPECT_NEAR(axial_stress[i], wire / kArea, 1e-6 * 1e4 / kArea);
    EXPECT_NEAR(available[i], friction(), 1e-6 * friction());
    EXPECT_NEAR(slip[i], slip_onset(), 1e-6 * slip_onset());
  }
  // The full slip curvature of the listing: pi/2 times the slip onset.
  EXPECT_TRUE(listing_has("Full slip")) << listing();
  const std::vector<std::string> lines = listing_lines();
  size_t at = 0;
  while (at < lines.size() && lines[at].find("tension     tension    friction") == std::string::npos) ++at;
  ASSERT_LT(at + 2, lines.size());
  const std::vector<double> v = numbers(lines[at + 2]);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_NEAR(v[4], kPi / 2 * slip_onset(), 1e-3 * slip_onset());
}

TEST_F(HelixTabulation, CapacityCurveOfAWireWithItsOwnCurveFollowsTheCircle) {
  armour_model(3.0e8);
  own_curve(20.0, 0.05);  // 20 kN and a curvature of 0.01
  curvatures.clear();
  for (int j = 0; j <= 80; ++j) curvatures.push_back(0.012 * j / 80);
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  int status = 0;
  OPEN_RESULT_DATABASE(tensions.data(), 4, curvatures.data(), 81, kListing, status);
  RESULT_DATABASE_SWITCH = 1;
  ASSERT_EQ(tabulate(), HELIX_TABULATION_OK) << listing();
  FINISH_RESULT_DATABASE(kListing, status);
  const std::vector<double> c = curves_written(1);
  // The wire's own axi-symmetric bending stress at unit x3, from the database.
  const ResultDatabaseFiles db = read_result_database(81);
  ASSERT_EQ(db.ids.back(), "layer1_ihcomp1_axi_sb3");
  const std::vector<float>& sbaxi = db.records.back();
  // At the last position (a full turn) the wire is at the neutral axis: no friction stress,
  // its tension is its axial force, and its curvature the resultant of the bent helix's
  // change about x2, k cos(a) (1 + sin^2(a)), and its own axi-symmetric one.
  const double turn = std::cos(kAlpha) * (1 + std::pow(std::sin(kAlpha), 2));
  for (size_t j = 0; j < uf.size(); ++j)
    for (size_t i = 0; i < tensions.size(); ++i) {
      SCOPED_TRACE("usage " + std::to_string(uf[j]) + ", tension " + std::to_string(tensions[i]));
      const double t = tensions[i] / (kWires * std::cos(kAlpha)) / 20000.0;
      const double kw = 0.01 * std::sqrt(uf[j] * uf[j] - t * t);
      const double kaxi = sbaxi[i] / kE;
      // Where the wire's own curvature already uses more, the curve is 0.
      const double k = kw > std::fabs(kaxi) ? std::sqrt(kw * kw - kaxi * kaxi) / turn : 0.0;
      EXPECT_NEAR(c[j * tensions.size() + i], k, 2e-3 * k);
    }
  // The utilisation governs: its table is the only stress table, and the wire's tension
  // tables leave out the stress columns.
  EXPECT_TRUE(listing_has("Utilisation derived from capacity curve"));
  EXPECT_TRUE(listing_has("Capacity curve input file.: wire_curve.dat"));
  for (const char* absent : {"Axi-symmetrical stress", "Maximum axial stress", "Friction stress at max",
                             "Sx/Te", "Warning"})
    EXPECT_FALSE(listing_has(absent)) << absent;
}

// What the listing shows of the wire, rendered from the helix stress of each level.
TEST_F(HelixTabulation, ListingOfAComponent) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  armour_model(3.0e8);
  tensions = {0.0, 1.0e5, 2.0e5};
  npos = 3;
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  ASSERT_EQ(tabulate(), HELIX_TABULATION_OK);

  const size_t nt = tensions.size(), nc = curvatures.size(), np = static_cast<size_t>(npos);
  std::vector<double> smax(nc * nt), sf(np * nt), angle(np), axf(nt), sa(nt), sb(nt), fav(nt),
      cs(nt);
  for (size_t i = 0; i < nt; ++i) {
    std::vector<double> vm(nc), util(nc), savm(nc), rcf(1), x(static_cast<size_t>(AXISYM_MODEL.NDOF));
    int ipipe = 0, icap = 0, ierr = 9;
    HELIX_STRESS(1, 1, tensions[i], curvatures.data(), 0.0, static_cast<int>(nc), npos,
                 &smax[i * nc], &sf[i * np], angle.data(), ipipe, vm.data(), axf[i], sa[i], sb[i],
                 fav[i], cs[i], icap, util.data(), savm.data(), rcf.data(), x.data(), kListing, ierr);
    ASSERT_EQ(ierr, 0);
  }
  const double tt_shift = AXISYM_MODEL.QP(AXISYM_MODEL.IADOF);
  CaseList c;
  const std::string dashes(63, '-');
  c.empty(3);
  tl::indented(c, std::string(62, '-'));
  tl::indented(c, "--  Helix stress tabulation ----------------------------------");
  tl::indented(c, std::string(62, '-'));
  c.empty(2);
  const auto box = [&](const std::string& label, const std::vector<std::string>& texts) {
    c.empty(2);
    tl::indented(c, dashes);
    c.layout("(5X,A,I2)").t("Layer number...............: ").i(1);
    c.layout("(5X,A,I2)").t("Helix component number.....: ").i(1);
    tl::indented(c, "Helix component identifier.: Tensile armour wire");
    tl::indented(c, label + texts[0]);
    if (texts.size() > 1) tl::indented(c, "...........................: " + texts[1]);
    tl::indented(c, dashes);
    c.empty(1);
  };
  const auto row = [&](const std::vector<double>& v) {
    c.layout("(3X,2(2X,G10.4)," + std::to_string(v.size() - 2) + "(3X,G10.4))");
    for (double x : v) c.d(x);
  };
  const std::string response = "Response type .............: ", stress = "Stress type ...............: ";
  box(response, {"Axi-symmetrical stress"});
  c.empty(1);
  tl::indented(c, "Effective   True          Axial      Bending stress");
  tl::indented(c, "tension     tension       stress     (at X3=1.)");
  c.empty(1);
  for (size_t i = 0; i < nt; ++i) row({tensions[i], tensions[i] + tt_shift, sa[i], sb[i]});
  box(response, {"Friction and slip curvature"});
  c.empty(1);
  tl::indented(c, "Effective   True       Available     Slip onset     Full slip");
  tl::indented(c, "tension     tension    friction      curvature      curvature");
  c.empty(1);
  for (size_t i = 0; i < nt; ++i)
    row({tensions[i], tensions[i] + tt_shift, fav[i], cs[i], 1.5707963705062866 * cs[i]});
  box(response, {" Axial force ratio"});
  c.empty(2);
  tl::indented(c, "Effective   True         Axial force   Axial force  Axial force Axial stress Axial stress");
  tl::indented(c, "tension     Tension      in element    ratio        ratio       ratio        ratio");
  c.empty(1);
  tl::indented(c, "Te          Tt           Axf           Axf/Te       Axf/Tt      Sx/Te        Sx/Tt");
  c.empty(1);
  for (size_t i = 1; i < nt; ++i) {
    const double te = tensions[i], tt = te + tt_shift;
    row({te, tt, axf[i], axf[i] / te, axf[i] / tt, sa[i] / te, sa[i] / tt});
  }
  box(stress, {"Maximum axial stress", "axis-symmetrical and bending"});
  tl::curvature_table(c, smax, static_cast<int>(nc), tensions, curvatures);
  box(stress, {" Friction stress at max curvaure", " (constant over element cross-section)"});
  std::vector<double> degrees;
  for (double a : angle) degrees.push_back(a * 57.29577791868205);
  tl::table(c, {"Helix      Effective tension", "position "}, sf, npos, tensions, degrees);
  // Both usage factors lie beyond the last curvature level of this grid.
  std::vector<double> curve(nt * uf.size());
  for (size_t j = 0; j < uf.size(); ++j) {
    INTERPOLATE_COLUMNS_NONNEG(curvatures.data(), static_cast<int>(nt), static_cast<int>(nc),
                               smax.data(), uf[j] * 3.0e8, &curve[j * nt]);
    c.empty(1);
    tl::indented(c, "** Warning in routine HELIX_STRESS_TABULATION **");
    tl::indented(c, "Capacity curve extrapolated beyond maxium curvature  specified for stress tabulation ");
    c.layout("(5X,A,I2)").t("Layer number...............: ").i(1);
    c.layout("(5X,A,I2)").t("Helix component number.....: ").i(1);
    tl::indented(c, "Helix component identifier.: Tensile armour wire");
    c.layout("(5X,A,G10.4)").t("Specified utilization......: ").d(uf[j]);
    c.empty(1);
  }
  box(response, {"capacity curve"});
  std::vector<double> tt;
  for (double t : tensions) tt.push_back(t + tt_shift);
  tl::capacity_curve(c, curve, uf, tensions, tt);

  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(layout_cases::first_difference(listing_lines(), expected), "");
}

// Two layers of the same wire: two tabulations, two curves, two sets of series; the plot file
// with the contact force between the layers, against gfortran's free-format rendering.
TEST_F(HelixTabulation, TheSameWireInTwoLayersWithDatabaseAndPlotFile) {
  armour_model(3.0e8, 2);
  tensions = {1.0e5, 2.0e5};
  curvatures = {0.0, 0.001, 0.002};
  npos = 2;
  ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
  int status = 0;
  OPEN_RESULT_DATABASE(tensions.data(), 2, curvatures.data(), 3, kListing, status);
  RESULT_DATABASE_SWITCH = 1;
  ASSERT_EQ(tabulate(1), HELIX_TABULATION_OK) << listing();
  FINISH_RESULT_DATABASE(kListing, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(RESULT_DATABASE_STATE.DB_TENSION_INDEX, 2);

  std::vector<std::string> ids;
  curves_written(2, &ids);
  EXPECT_EQ(ids, (std::vector<std::string>{"Layer number.:  1 Identifier.: Tensile armour wire",
                                           "Layer number.:  2 Identifier.: Tensile armour wire"}));
  const ResultDatabaseFiles db = read_result_database(4);
  std::vector<std::string> expected = {" effective tension", " curvature"};
  for (int l = 1; l <= 2; ++l) {
    const std::string stem = "layer" + std::to_string(l) + "_ihcomp1";
    for (int it = 1; it <= 2; ++it)
      for (int k = 1; k <= 2; ++k)
        for (const char* s : {"_sa", "_sb2", "_sb3"})
          expected.push_back(stem + "_it" + std::to_string(it) + "_ipos" + std::to_string(k) + s);
    expected.push_back(stem + "_axi_sa");
    expected.push_back(stem + "_axi_sb3");
  }
  EXPECT_EQ(db.ids, expected);
  ASSERT_EQ(db.records.size(), expected.size());
  EXPECT_EQ(db.record1, (std::vector<int32_t>{4, static_cast<int32_t>(expected.size()) + 1, 2, 3}));

  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  // The plot file as gfortran writes its records free-format, with the run's numbers.
  const std::vector<std::string> plot = text_lines(file_text("helix_stress_tabulation.plo"));
  CaseList c;
  size_t at = 0;
  const auto curves = [&](int n) {
    for (int k = 0; k < n; ++k) {
      c.free().i(2);
      for (int line = 1; line <= 2; ++line) {
        c.free();
        for (double v : numbers(plot[at + static_cast<size_t>(3 * k + line)])) c.r(static_cast<float>(v));
      }
    }
    at += static_cast<size_t>(3 * n);
  };
  const auto head = [&](const std::string& title, int n, int ntext) {
    c.free().t(title);
    c.free().i(n).i(n).i(ntext);
    at += 2;
  };
  const auto texts = [&](const std::vector<std::string>& t) {
    for (const std::string& s : t) c.free().t(s);
    at += t.size();
  };
  const int nr = AXISYM_MODEL.IADOF - 1;
  head("cross-sectional axial deformation", 1, 3);
  curves(1);
  texts({"cross-sectional deformation", "Tension", "axial disp "});
  head("cross-sectional torsion deformation", 1, 3);
  curves(1);
  texts({"cross-sectional deformation", "Tension", "torsional def"});
  head("cross-sectional radial deformation", nr, nr + 4);
  curves(nr);
  texts({"cross-sectional radial deformation", "Tension", "displacement", " "});
  for (int j = 1; j <= nr; ++j) c.free().i(j);
  at += static_cast<size_t>(nr);
  head("radial layer contact forces", 1, 5);
  curves(1);
  texts({"radial layer contact forces", "Tension", "radial contact force", " "});
  c.free().i(1).t("-").i(2);
  ++at;
  for (int l = 1; l <= 2; ++l) {
    const std::vector<std::vector<std::string>> blocks = {
        {"axial force, ilay=", "axial force ilay=", "Axial force in Helix element"},
        {"slip onset curv, ilay=", "slip onset curv, ilay=", "Slip onset curvature"},
        {"available friction, ilay=", "available friction,ilay=", "available friction"},
        {"axial stress, ilay=", "axial stress,ilay=", "axis-symmetrical axial stress"},
        {"bending stress, ilay=", "axis-sym stress,ilay=", "axis-symmetrical bending stress, x3=1."}};
    for (const std::vector<std::string>& b : blocks) {
      c.free().t(b[0]).i(l).t("iht=").i(1);
      c.free().i(1).i(1).i(3);
      at += 2;
      curves(1);
      c.free().t(b[1]).i(l).t("iht=").i(1);
      texts({"Tension", b[2]});
      ++at;
    }
  }
  ASSERT_EQ(at, plot.size());
  std::string error;
  const std::vector<std::string> rendered = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(layout_cases::first_difference(plot, rendered), "");
}

TEST_F(HelixTabulation, WhatAddsNothing) {
  // No helix layer: nothing written and the status left as it was.
  {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 2.1e11, 0.3);
    m.finish();
    new_listing();
    EXPECT_EQ(tabulate(1, 7), 7);
    EXPECT_EQ(listing(), "");
    EXPECT_FALSE(std::filesystem::exists("helix_stress_tabulation.plo"));
  }
  // A helix layer without components: the banner alone, and under test print an empty file.
  armour_model(3.0e8);
  HELIX_LAYER_DATA.type_count(1) = 0;
  EXPECT_EQ(tabulate(1), HELIX_TABULATION_OK);
  EXPECT_EQ(listing_lines().size(), 8u);
  EXPECT_EQ(file_text("helix_stress_tabulation.plo"), "");
  // No capacity, or no usage factor: every table, no curve, nothing for the file.
  for (bool capacity : {false, true}) {
    SCOPED_TRACE(capacity);
    armour_model(capacity ? 3.0e8 : -1.0);
    if (capacity) uf.clear();
    ASSERT_EQ(OPEN_ELEMENT_CURVES_FILE(), 0);
    EXPECT_EQ(tabulate(), HELIX_TABULATION_OK);
    recio::close_unit(ELEMENT_CURVES_UNIT);
    EXPECT_EQ(file_text(ELEMENT_CURVES_FILE_NAME), "");
    EXPECT_TRUE(listing_has("Friction stress at max curvaure"));
    EXPECT_FALSE(listing_has("capacity curve"));
    uf = {0.5, 1.0};
  }
}

TEST_F(HelixTabulation, ErrorsEndTheTabulation) {
  const std::string heading = "\n     ** Error in routine HELIX_STRESS_TABULATION **\n";
  armour_model(3.0e8);
  // Grid counts below 1: the heading alone.
  for (int which = 0; which < 3; ++which) {
    new_listing();
    int ierr = 0;
    HELIX_STRESS_TABULATION(tensions.data(), curvatures.data(), which == 0 ? 0 : 4,
                            which == 1 ? 0 : 4, which == 2 ? 0 : 5, 2, uf.data(), 0.0,
                            ComponentCapacityCurves{}, ELEMENT_CURVES_UNIT, 1, {}, bent, kListing, ierr);
    EXPECT_EQ(ierr, HELIX_TABULATION_FAILED);
    EXPECT_EQ(listing(), heading);
  }
  // A capacity-curve file that cannot be read: the step's read fails with its reader's report,
  // before the tabulation writes anything.
  new_listing();
  own_curve(20.0, 0.05);
  HELIX_COMPONENT_DATA.capacity_curve_file(1) = "missing_curve.dat";
  EXPECT_EQ(tabulate(1), HELIX_TABULATION_FAILED);
  EXPECT_TRUE(listing_has("     ** Error in routine READ_HE_CAPACITY_CURVE_DATAFILE **\n"
                          "     File open Error\n"));
  EXPECT_FALSE(std::filesystem::exists("helix_stress_tabulation.plo"));
  // A curve that the tabulation is handed none of: the heading after the reason, and the plot
  // file was opened and holds nothing.
  new_listing();
  int ierr = 0;
  HELIX_STRESS_TABULATION(tensions.data(), curvatures.data(), static_cast<int>(tensions.size()),
                          static_cast<int>(curvatures.size()), npos, static_cast<int>(uf.size()),
                          uf.data(), 0.0, ComponentCapacityCurves{}, ELEMENT_CURVES_UNIT, 1,
                          {}, bent, kListing, ierr);
  EXPECT_EQ(ierr, HELIX_TABULATION_FAILED);
  EXPECT_TRUE(listing_has("     The capacity curve file missing_curve.dat has not been read\n"));
  EXPECT_EQ(file_text("helix_stress_tabulation.plo"), "");
}

}  // namespace

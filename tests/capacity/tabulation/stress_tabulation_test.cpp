// The stress tabulation step. Thin cylinder beams are tubes under tension and bending: with
// one, the capacity curve of the cross section is (u s - T/A) / (E R), and the utilisation of
// a load point against the curve in memory is the linear interaction (T/A + E k R) / s; with
// two of different materials sharing the axial strain, their curves cross and the cross
// section follows the smaller. Then the listing, the curve file, the plot file and the
// interface blocks against gfortran's rendering of their layouts, the warning of a short
// curvature range, what is written without curves, the result database, and the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/result_database_files.hpp"
#include "../../support/tabulation_layouts.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "capacity/curves/capacity_curve_file.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/result_database.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

using layout_cases::CaseList;
namespace tl = tabulation_layouts;

constexpr double kPi = std::numbers::pi;

struct Beam {
  double a, b, e, capacity;
  double area() const { return kPi * (b * b - a * a); }
};
constexpr Beam kSteel{0.10, 0.11, 2.1e11, 3.0e8};

class StressTabulation : public CapacityTestFolder {
 protected:
  std::vector<double> tensions;
  std::vector<double> curvatures;
  std::vector<double> uf = {0.5, 1.0};

  // The beams, concentric from the inside out, with their capacities, analysed.
  void model(const std::vector<Beam>& beams) {
    ModelBuilder m;
    for (const Beam& b : beams) {
      const int l = m.cylinder(layer_type::THIN_CYLINDER_BEAM, b.a, b.b, b.e, 0.3);
      LAYER_SECTION_DATA.section(l)(layer_section::STRESS_CAPACITY) = b.capacity;
      LAYER_SECTION_DATA.identifier(l) = "Tube " + std::to_string(l);
      ++MODEL_SCALARS.stress_capacity_count;
    }
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    new_listing();
  }
  static std::vector<double> levels(double first, double last, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(first + (last - first) * i / (n - 1));
    return v;
  }
  // The model's components have no capacity-curve file: the step's read keeps no curve.
  int tabulate(int nt = -1) {
    int status = 99;
    const ComponentCapacityCurves no_curves;
    STRESS_TABULATION(tensions.data(), curvatures.data(),
                      nt < 0 ? static_cast<int>(tensions.size()) : nt,
                      static_cast<int>(curvatures.size()), 5, static_cast<int>(uf.size()), uf.data(),
                      0, 0.0, &no_curves, "", "", "", kListing, status);
    return status;
  }
  static double utilisation(double k, double t) {
    double u = -1.0;
    CC_CAPACITY_UTILIZATION(&k, &t, 1, &u);
    return u;
  }
};

TEST_F(StressTabulation, OneTubeGivesTheLinearInteractionOfTensionAndBending) {
  model({kSteel});
  const Beam& s = kSteel;
  const double t_full = s.capacity * s.area();  // the tension that alone uses the capacity
  const double k_full = s.capacity / (s.e * s.b);
  // Up to that tension, so that both curves reach the tension axis at a level (the polar form
  // interpolates between the points of the curve, so its accuracy follows their number).
  tensions = levels(0.0, t_full, 101);
  curvatures = levels(0.0, 1.2 * k_full, 13);
  ASSERT_EQ(tabulate(), 0) << listing();

  const CapacityCurveData& cc = CC_CAPACITY_CURVE_DATA;
  ASSERT_EQ(cc.NT, 101);
  ASSERT_EQ(cc.NUF, 2);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 101; ++i) {
      const double t = tensions[static_cast<size_t>(i - 1)];
      EXPECT_EQ(cc.EFFECTIVE_TENSION(i), t);
      EXPECT_EQ(cc.TRUE_TENSION(i), t);
      EXPECT_NEAR(cc.ALLOWABLE_CURVATURE(i, j),
                  std::max(0.0, (uf[j - 1] * s.capacity - t / s.area()) / (s.e * s.b)), 1e-7 * k_full);
    }
  // Load points inside, between and beyond the curves.
  for (double ft : {0.0, 0.05, 0.2, 0.4, 0.7})
    for (double fk : {0.1, 0.3, 0.5, 0.8, 1.1}) {
      const double t = ft * t_full, k = fk * k_full;
      const double expected = (t / s.area() + s.e * k * s.b) / s.capacity;
      EXPECT_NEAR(utilisation(k, t), expected, 1e-3 * expected) << ft << " " << fk;
    }
  // The curve file reads back to its four digits, and the working file is gone.
  EXPECT_FALSE(std::filesystem::exists("element_capacity_curves.dat"));
  int status = -9;
  READ_CC_CAPACITY_CURVE_DATAFILE("cross_section_capacity_curve.dat", 0, kListing, status);
  ASSERT_EQ(status, 0);
  EXPECT_NEAR(CC_CAPACITY_CURVE_DATA.ALLOWABLE_CURVATURE(40, 2),
              (s.capacity - tensions[39] / s.area()) / (s.e * s.b), 1e-4 * k_full);
}

TEST_F(StressTabulation, CrossingCurvesOfTwoTubesGiveTheSmallerAtEachLevel) {
  // Steel inside aluminium, one axial strain: each carries E A / sum(E A) of the tension.
  const Beam steel{0.10, 0.11, 2.1e11, 2.6e8}, aluminium{0.11, 0.13, 7.0e10, 1.0e8};
  model({steel, aluminium});
  tensions = levels(0.0, 1.5e6, 16);
  curvatures = levels(0.0, 0.015, 16);
  UnitCapture blocks(RESULT_INTERFACE_UNIT);
  ASSERT_EQ(tabulate(), 0) << listing();
  const double ea = steel.e * steel.area() + aluminium.e * aluminium.area();
  const auto allowable = [&](const Beam& b, double t, double u) {
    return (u * b.capacity - b.e * t / ea) / (b.e * b.b);
  };
  bool steel_governs = false, aluminium_governs = false;
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 16; ++i) {
      const double t = tensions[static_cast<size_t>(i - 1)], u = uf[static_cast<size_t>(j - 1)];
      const double a1 = allowable(steel, t, u), a2 = allowable(aluminium, t, u);
      EXPECT_NEAR(CC_CAPACITY_CURVE_DATA.ALLOWABLE_CURVATURE(i, j), std::min(a1, a2), 1e-9) << i << j;
      (a1 < a2 ? steel_governs : aluminium_governs) = true;
    }
  EXPECT_TRUE(steel_governs && aluminium_governs);
  EXPECT_TRUE(listing_has("     Components considered\n     ---------------------\n"
                          "     Layer number.:  1 Identifier.: Tube 1\n"
                          "     Layer number.:  2 Identifier.: Tube 2\n\n\n\n"));
  // The blocks hold both component curves beside the smaller one.
  const std::string text = blocks.text();
  EXPECT_NE(text.find(" ** component number     :           2\n"
                      " ** component identifier : Layer number.:  2 Identifier.: Tube 2\n"),
            std::string::npos)
      << text;
}

// The listing, "cross_section_capacity_curve.dat", "capacity_curve.plo" and the interface
// blocks of one tube as gfortran renders their layouts with the curve of the run.
TEST_F(StressTabulation, LayoutsOfTheCurveOutputs) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  model({kSteel});
  tensions = {0.0, 4.0e5, 8.0e5};
  curvatures = {0.0, 0.004, 0.008, 0.012};  // the curve at tension 0 lies beyond: a warning
  UnitCapture blocks(RESULT_INTERFACE_UNIT);
  ASSERT_EQ(tabulate(), 1) << listing();
  const CapacityCurveData& cc = CC_CAPACITY_CURVE_DATA;
  std::vector<double> curve(cc.ALLOWABLE_CURVATURE.data(), cc.ALLOWABLE_CURVATURE.data() + 6);
  const std::string id = "Layer number.:  1 Identifier.: Tube 1";

  CaseList listing_part;
  {
    CaseList& c = listing_part;
    const std::string box = "--  Cross section capacity curve  -----------------------";
    c.empty(3);
    tl::indented(c, std::string(box.size(), '-'));
    tl::indented(c, box);
    tl::indented(c, std::string(box.size(), '-'));
    c.empty(2);
    tl::indented(c, "Components considered");
    tl::indented(c, "---------------------");
    tl::indented(c, id);
    c.empty(3);
    c.empty(1);
    tl::indented(c, "** Warning in routine STRESS_TABULATION **");
    c.empty(1);
    tl::indented(c, "Extrapolation required to calulate capaity curves ");
    tl::indented(c, "May yield inaccurate results ");
    tl::indented(c, "Recommended action : Increase specified curvature range for stress tabulation");
    c.empty(2);
    tl::capacity_curve(c, curve, uf, tensions, tensions);
  }
  CaseList curve_file;
  {
    CaseList& c = curve_file;
    for (const char* line : {"**", "** Number of tension levels"}) c.layout("(A)").t(line);
    c.free().i(3);
    c.layout("(A)").t("** Number of usage factors");
    c.free().i(2);
    for (const char* line : {"**", "**   Capacity curve - allowable curvature",
                             "**   ------------------------------------", "**",
                             "**   Effective   True        Usage factor  ", "**   tension     tension "})
      c.layout("(A)").t(line);
    c.layout("(27X,2(2X,G10.4))").d(0.5).d(1.0);
    c.layout("(A)").t("**");
    for (int i = 0; i < 3; ++i)
      c.layout("(3X,4(2X,G10.4))").d(tensions[i]).d(tensions[i]).d(curve[i]).d(curve[3 + i]);
  }
  CaseList plot;
  {
    CaseList& c = plot;
    const auto curve_lines = [&](int u) {
      c.free().i(3);
      c.free().r(0.0f).r(4.0e5f).r(8.0e5f);
      c.free();
      for (int i = 0; i < 3; ++i) c.r(static_cast<float>(curve[static_cast<size_t>(3 * u + i)]));
    };
    for (int u = 0; u < 2; ++u) {
      c.layout("('Component capacity curves, usage factor = ',F5.3)").d(uf[u]);
      c.free().i(2).i(2).i(6);
      curve_lines(u);
      curve_lines(u);
      c.layout("('Component capacity curves, usage factor = ',F5.3)").d(uf[u]);
      c.free().t("Effective tension");
      c.free().t("Allowable curvature");
      c.free().t(" ");
      c.layout("('Component ',I2)").i(1);
      c.free().t("resulting");
    }
    for (const bool component : {true, false}) {
      const std::string title = component ? id : "Cross section capacity curve";
      if (component)
        c.layout("(A)").t(title);
      else
        c.free().t(title);
      c.free().i(2).i(2).i(6);
      curve_lines(0);
      curve_lines(1);
      for (const std::string& t : {title, std::string("Effective tension"),
                                   std::string("Allowable curvature"), std::string(" ")})
        c.free().t(t);
      c.layout("(F5.3)").d(0.5);
      c.layout("(F5.3)").d(1.0);
    }
  }
  CaseList interface;
  {
    CaseList& c = interface;
    for (const char* line :
         {"CAP SPECIFICATION", "** NT     - Number of tension levels",
          "** NUF    - Number of utilisation levels", "** NCAPEL - Number of components considered",
          "** NT  ,NUF , NCAPEL"})
      c.free().t(line);
    c.free().i(3).i(2).i(1);
    c.free().t("** utilisation factors uf(1:nuf)");
    c.free().i(1).r(0.5f);
    c.free().i(2).r(1.0f);
    c.free().t("** capacity component identifiers");
    c.free().t("** component number , identifier");
    c.free().i(1).t(id);
    const auto rows = [&] {
      for (int i = 0; i < 3; ++i)
        c.layout("(50(2X,G12.6))").d(tensions[i]).d(curve[i]).d(curve[3 + i]);
    };
    for (const char* line : {"CAP CROSS-SECTION", "** axfe   - effective axial force on cross-section",
                             "** acurv(1:nuf) - allowable curvature", "** axfe ,   acurv(1:nuf)"})
      c.free().t(line);
    rows();
    c.free().t("CAP COMPONENTS");
    c.free().t("** component number     :").i(1);
    c.free().t("** component identifier : ").t(id);
    for (const char* line : {"** axfe        - effective axial force on cross-section",
                             "** acurv(1:nuf) - allowable curvature", "** axfe ,   acurv(1:nuf)"})
      c.free().t(line);
    rows();
  }
  std::string error;
  const std::vector<std::vector<std::string>> expected =
      layout_cases::gfortran_lines({listing_part, curve_file, plot, interface}, error);
  ASSERT_EQ(error, "");
  // The listing ends with the curve of the cross section.
  const std::vector<std::string> lines = listing_lines();
  ASSERT_GE(lines.size(), expected[0].size());
  EXPECT_EQ(layout_cases::first_difference(
                std::vector<std::string>(lines.end() - static_cast<long>(expected[0].size()), lines.end()),
                expected[0]),
            "");
  EXPECT_EQ(layout_cases::first_difference(text_lines(file_text("cross_section_capacity_curve.dat")),
                                           expected[1]),
            "");
  EXPECT_EQ(layout_cases::first_difference(text_lines(file_text("capacity_curve.plo")), expected[2]), "");
  EXPECT_EQ(layout_cases::first_difference(blocks.lines(), expected[3]), "");
}

TEST_F(StressTabulation, ARangeThatHoldsTheCurveGivesNoWarning) {
  model({kSteel});
  tensions = {0.0, 4.0e5, 8.0e5};
  curvatures = {0.0, 0.01, 0.02};
  EXPECT_EQ(tabulate(), 0);
  EXPECT_FALSE(listing_has("Warning"));
}

// Tensions that alone use more than the capacity leave no allowable curvature: the curve is
// written as it is, but it has no polar form, so it is not kept for utilisations.
TEST_F(StressTabulation, ACurveWithoutAPolarFormWarnsAndIsNotKept) {
  model({kSteel});
  tensions = {3.0e6, 4.0e6};
  curvatures = {0.0, 0.01};
  load_quarter_circle();
  EXPECT_EQ(tabulate(), 1) << listing();
  EXPECT_TRUE(listing().ends_with(
      "\n     ** Warning in routine STRESS_TABULATION **\n\n"
      "     The cross section capacity curve has no polar form: no positive tension\n"
      "     level, no positive allowable curvature, or the curves of two usage factors\n"
      "     meet or cross. No utilisation can be computed against it in this run.\n\n"))
      << listing();
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NT, 0);
  EXPECT_NE(file_text("cross_section_capacity_curve.dat"), "");
}

TEST_F(StressTabulation, WithoutUsageFactorsOrCapacitiesNoCurveIsMade) {
  tensions = {0.0, 4.0e5, 8.0e5};
  curvatures = {0.0, 0.01, 0.02};
  for (const bool capacities : {true, false}) {
    SCOPED_TRACE(capacities);
    model({kSteel});
    if (!capacities) {
      LAYER_SECTION_DATA.section(1)(layer_section::STRESS_CAPACITY) = -1.0;
      MODEL_SCALARS.stress_capacity_count = 0;
    } else {
      uf.clear();
    }
    UnitCapture blocks(RESULT_INTERFACE_UNIT);
    load_quarter_circle();
    EXPECT_EQ(tabulate(), 0) << listing();
    EXPECT_TRUE(listing_has("Von Mises stress"));
    EXPECT_FALSE(listing_has("Cross section capacity curve"));
    for (const char* name : {"element_capacity_curves.dat", "cross_section_capacity_curve.dat",
                             "capacity_curve.plo"})
      EXPECT_FALSE(std::filesystem::exists(name)) << name;
    EXPECT_EQ(blocks.text(), "");
    EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NT, 11);  // the curve held before stays
    uf = {0.5, 1.0};
  }
}

TEST_F(StressTabulation, OneTensionLevelLeavesTheCurveFileEmpty) {
  model({kSteel});
  tensions = {4.0e5};
  curvatures = {0.0, 0.01, 0.02};
  UnitCapture blocks(RESULT_INTERFACE_UNIT);
  EXPECT_GE(tabulate(), 0) << listing();
  EXPECT_EQ(file_text("cross_section_capacity_curve.dat"), "");
  EXPECT_NE(file_text("capacity_curve.plo"), "");
  EXPECT_NE(blocks.text().find(" CAP CROSS-SECTION\n"), std::string::npos);
}

TEST_F(StressTabulation, TheResultDatabaseOfTheRun) {
  model({kSteel});
  tensions = {0.0, 4.0e5, 8.0e5};
  curvatures = {0.0, 0.01, 0.02, 0.03, 0.04};
  RESULT_DATABASE_SWITCH = 1;
  ASSERT_EQ(tabulate(), 0) << listing();
  const ResultDatabaseFiles db = read_result_database(5);
  EXPECT_EQ(db.record1, (std::vector<int32_t>{5, 9, 3, 5, 0}));
  ASSERT_EQ(db.records.size(), 8u);
  EXPECT_EQ(db.records[0], (std::vector<float>{0.0f, 4.0e5f, 8.0e5f, 0.0f, 0.0f}));
  EXPECT_EQ(db.ids.size(), 8u);
  EXPECT_EQ(db.ids.back(), "cylinder_layer1_axi_inner_sa");
}

TEST_F(StressTabulation, ComponentCurvesGoToTheManagerInterface) {
  model({kSteel});
  tensions = {0.0, 4.0e5, 8.0e5};
  curvatures = {0.0, 0.01, 0.02};
  UnitCapture manager(ACTIVE_MANAGER_INTERFACE_UNIT);
  MANAGER_INTERFACE_UNIT = ACTIVE_MANAGER_INTERFACE_UNIT;
  ASSERT_EQ(tabulate(), 0);
  const std::string box = std::string(57, '-');
  const std::string text = manager.text();
  EXPECT_TRUE(text.starts_with("\n\n     " + box + "\n     --  Component capacity curves  ----"))
      << text;
  EXPECT_NE(text.find("     Layer response.............: Capacity curve\n"), std::string::npos);
  // The cross section's copy: its box and the components without their heading.
  EXPECT_NE(text.find("     --  Cross section capacity curve  -----------------------\n     " + box +
                      "\n\n\n     Layer number.:  1 Identifier.: Tube 1\n\n\n\n"),
            std::string::npos)
      << text;
}

TEST_F(StressTabulation, ErrorsOfTheStep) {
  const std::string heading = "\n     ** Error in routine STRESS_TABULATION **\n";
  tensions = {0.0, 4.0e5};
  curvatures = {0.0, 0.01};
  // No axi-symmetric analysis in the run.
  EXPECT_EQ(tabulate(), -1);
  EXPECT_EQ(listing(), "\n     The axi-symmetric analysis has not been run\n" + heading);
  // No tension level: the cylinder tabulation's heading, then this one.
  model({kSteel});
  EXPECT_EQ(tabulate(0), -1);
  EXPECT_EQ(listing(), "\n     ** Error in routine CYLINDER_STRESS_TABULATION **\n" + heading);
  EXPECT_TRUE(CC_CAPACITY_CURVE_DATA.NT == 0);
  // A result database that cannot be opened.
  model({kSteel});
  std::filesystem::create_directory("result_database.db");
  RESULT_DATABASE_SWITCH = 1;
  EXPECT_EQ(tabulate(), -1);
  EXPECT_TRUE(listing().starts_with("\n     ** Error in routine OPEN_RESULT_DATABASE **\n"));
  EXPECT_TRUE(listing().ends_with(heading));
  // More capacity components counted than the tabulations give curves for.
  model({kSteel});
  ++MODEL_SCALARS.stress_capacity_count;
  EXPECT_EQ(tabulate(), -1);
  EXPECT_TRUE(listing().ends_with("\n     Read error on element capacity curves file\n"
                                  "     Component.....:     2\n" + heading))
      << listing();
}

}  // namespace

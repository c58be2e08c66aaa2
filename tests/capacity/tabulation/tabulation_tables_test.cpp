// The allowable curvature read from a stress table (linear columns, whose inverse is known)
// and the two listings of a table over the tension levels against gfortran's rendering of
// their layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/tabulation_layouts.hpp"
#include "capacity/tabulation/tabulation_tables.hpp"
#include "framework/analysis_failure.hpp"
#include "../capacity_test_folder.hpp"

namespace {

using layout_cases::CaseList;

class TabulationTables : public CapacityTestFolder {};

TEST_F(TabulationTables, AllowableCurvatureOfLinearColumns) {
  // Column k is a + b y over the curvature levels y: the curvature at stress x is (x - a) / b,
  // inside the table, beyond its last level and, below 0, cut to 0.
  const std::vector<double> y = {0.0, 0.05, 0.1, 0.2};
  struct Column {
    double a, b;
  };
  const std::vector<Column> columns = {{1.0e7, 2.0e8}, {3.0e7, 1.0e8}, {6.0e7, 1.0e8}, {0.0, 4.0e8}};
  std::vector<double> t;
  for (const Column& c : columns)
    for (double v : y) t.push_back(c.a + c.b * v);
  std::vector<double> out(columns.size(), -1.0);
  const double x = 5.0e7;
  INTERPOLATE_COLUMNS_NONNEG(y.data(), 4, 4, t.data(), x, out.data());
  EXPECT_NEAR(out[0], 0.2, 1e-15);   // on the last level
  EXPECT_NEAR(out[1], 0.2, 1e-15);
  EXPECT_EQ(out[2], 0.0);            // already beyond at curvature 0
  EXPECT_NEAR(out[3], 0.125, 1e-15);
  INTERPOLATE_COLUMNS_NONNEG(y.data(), 4, 4, t.data(), 1.3e8, out.data());
  EXPECT_NEAR(out[0], 0.6, 1e-14);   // beyond the last level: the last segment continued
  EXPECT_NO_THROW(REQUIRE_ALLOWABLE_CURVATURES(out.data(), 4, 2, 0, 1.0, "line 3 of main.inp"));
  // One curvature level gives that level; no column leaves the output alone.
  INTERPOLATE_COLUMNS_NONNEG(y.data(), 1, 1, t.data(), x, out.data());
  EXPECT_EQ(out[0], 0.0);
  out[0] = -3.0;
  INTERPOLATE_COLUMNS_NONNEG(y.data(), 0, 4, t.data(), x, out.data());
  EXPECT_EQ(out[0], -3.0);
  EXPECT_EQ(listing(), "");
}

TEST_F(TabulationTables, EqualNeighbouringStressesLeaveTheCurvatureUndefined) {
  // A column that does not change with the curvature (an element without hot-spots gives 0)
  // never reaches the stress: that is reported, never passed on as a curvature.
  const std::vector<double> y = {0.0, 0.1, 0.2};
  const std::vector<double> t = {1.0, 2.0, 3.0, 0.0, 0.0, 0.0};
  std::vector<double> out(2, 0.0);
  INTERPOLATE_COLUMNS_NONNEG(y.data(), 2, 3, t.data(), 2.5, out.data());
  EXPECT_NEAR(out[0], 0.15, 1e-15);
  EXPECT_FALSE(std::isfinite(out[1]));
  const std::vector<std::string> expected = {
      "Allowable curvature not defined: equal stresses at two neighbouring curvature levels",
      "Layer number...............:  5", "Helix component number.....:  3",
      "Tension level..............:    2", "Specified utilization......: 0.8000    ",
      "Curvature levels...........: line 3 of main.inp"};
  try {
    REQUIRE_ALLOWABLE_CURVATURES(out.data(), 2, 5, 3, 0.8, "line 3 of main.inp");
    ADD_FAILURE() << "no failure";
  } catch (const AnalysisFailure& failure) {
    EXPECT_EQ(failure.detail, expected);
  }
  // A layer number beyond the field is written in full.
  try {
    REQUIRE_ALLOWABLE_CURVATURES(out.data(), 2, 150, 0, 0.8, "");
    ADD_FAILURE() << "no failure";
  } catch (const AnalysisFailure& failure) {
    EXPECT_EQ(failure.detail.at(1), "Layer number...............: 150");
    EXPECT_EQ(failure.detail.size(), 4u);
  }
}

TEST_F(TabulationTables, TablesOverTheTensionLevelsInBlocksOfFive) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  // Seven tension levels: a block of five columns (an empty line under its tensions) and one
  // of two (none); values of every G10.4 form.
  const std::vector<double> tension = {-5.0e5, 0.0, 5.0e5, 1.0e6, 1.5e6, 9999.6, 2.5e6};
  const std::vector<double> rows = {0.0, 0.05, 0.1};
  std::vector<double> t;
  for (int k = 0; k < 7; ++k)
    for (int r = 0; r < 3; ++r) t.push_back((k + 1) * 1.234e7 * (r + 1) - 2.0e7 * r + 0.0999 * k);
  PRINT_CURVATURE_TENSION_TABLE(t.data(), 3, 7, tension.data(), rows.data(), kListing);
  PRINT_POSITION_TENSION_TABLE(t.data(), 3, 7, tension.data(), rows.data(), kListing);
  // Nothing without rows or columns.
  PRINT_CURVATURE_TENSION_TABLE(t.data(), 0, 7, tension.data(), rows.data(), kListing);
  PRINT_POSITION_TENSION_TABLE(t.data(), 3, 0, tension.data(), rows.data(), kListing);

  CaseList c;
  tabulation_layouts::curvature_table(c, t, 3, tension, rows);
  tabulation_layouts::table(c, {"Helix      Effective tension", "position "}, t, 3, tension, rows);
  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(layout_cases::first_difference(listing_lines(), expected), "");
}

}  // namespace

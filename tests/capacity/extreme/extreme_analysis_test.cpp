// The extreme analysis driver: the summary tables, the selection of the load cases handed to
// the load combination, the block "EXTREME ANALYSIS", the statistical notes, the copies to
// the manager interface, and a failing condition.
#include <string>
#include <vector>

#include "../../support/global_response_files.hpp"
#include "../../support/kept_condition_keys.hpp"
#include "capacity/capacity_analyses.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/settings/interface_units.hpp"

namespace {

constexpr int kInterface = 61;
constexpr int kManager = 58;

// Each test first writes condition files and fills the global extreme input through add_conditions
// or set_extreme_data, then sets EXTREME_PARAMETERS, and calls analyse() last, because the
// analysis takes no input as arguments. Results are read back from the listing, from captured
// units or from files in the test folder.
class ExtremeAnalysis : public CapacityTestFolder {
 protected:
  void SetUp() override {
    CapacityTestFolder::SetUp();
    load_quarter_circle();
    // Tests start with interface unit 0; the one test that examines the result block sets the unit
    // itself, after SetUp has run.
    RESULT_INTERFACE_UNIT = 0;
  }

  // Condition "c<j>" whose case i has a tension-only series "te<i>" of three steps with
  // the largest value 1000 u(i, j): its deterministic utilisation is u(i, j).
  static void add_conditions(const std::vector<std::vector<float>>& u_by_condition) {
    // The first row fixes the number of cases, so the table must not be empty and no later row may
    // be shorter: the loop below indexes each row up to ncase without a check.
    const size_t ncase = u_by_condition.front().size();
    std::vector<std::string> conditions;
    for (size_t j = 0; j < u_by_condition.size(); ++j) {
      GlobalResponse r;
      r.identifiers = {"time"};
      r.series = {time_axis(3, 1.0f)};
      for (size_t i = 0; i < ncase; ++i) {
        r.identifiers.push_back("te" + std::to_string(i + 1));
        // With both curvatures zero, the quarter-circle utilisation hypot(T / 1000, k / 0.2)
        // reduces to T / 1000. A wanted 0.3 is thus written as a tension of 300 at the middle
        // step, between two zeros.
        r.series.push_back({0.0f, 1000.0f * u_by_condition[j][i], 0.0f});
      }
      conditions.push_back("c" + std::to_string(j + 1));
      write_global_response(conditions.back(), r);
    }
    std::vector<LoadCase> cases;
    // Case i names the same series "te<i>" in every condition, which is why each condition file
    // above carries the full set of identifiers.
    for (size_t i = 0; i < ncase; ++i) cases.push_back({"ZERO", "ZERO", "te" + std::to_string(i + 1)});
    set_extreme_data(conditions, cases);
  }

  // The analysis with the conditions' key lists that the step's read keeps.
  int analyse() {
    // The key lists must be kept after the condition files are written and before the analysis
    // starts, since the check of a condition uses the kept list and reads no key file itself.
    keep_condition_keys(EXTREME_INPUT_DATA);
    // The start value -9 differs from both results the tests expect, 0 and -1, so a status left
    // unset cannot pass.
    int status = -9;
    EXTREME_ANALYSIS(kListing, 6, status);
    return status;
  }
};

// Seven conditions overflow a block of five columns, leaving two for the second block. Case 1 has
// its maximum, 0.3, in condition 2 and case 2 has 0.5 in condition 6, so the maxima have to be
// taken over both blocks.
TEST_F(ExtremeAnalysis, SevenConditionsGiveTablesInTwoBlocksAndTheMaximaOfEachCase) {
  add_conditions({{0.1f, 0.2f}, {0.3f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f},
                  {0.1f, 0.5f}, {0.1f, 0.1f}});
  EXTREME_PARAMETERS.EXTREME_CASE_OUTPUT_COUNT = 0;
  ASSERT_EQ(analyse(), 0) << listing();
  const std::string expected =
      "\n\n"
      "     -------------------------------------------------------\n"
      "     ------- Extreme analysis result summary ---------------\n"
      "     -------------------------------------------------------\n"
      "\n\n\n"
      "     Cross-sectional utilisation,- deterministic extreme values\n"
      "     ----------------------------------------------------------\n"
      "\n"
      "     Load case/Load condition   \n"
      "\n"
      "              1           2           3           4           5\n"
      "\n"
      "      1  0.1000      0.3000      0.1000      0.1000      0.1000    \n"
      "      2  0.2000      0.1000      0.1000      0.1000      0.1000    \n"
      "\n"
      "     Load case/Load condition   \n"
      "\n"
      "              6           7\n"
      "\n"
      "      1  0.1000      0.1000    \n"
      "      2  0.5000      0.1000    \n"
      "\n\n"
      "     Maximum deterministic utilisation,- all conditions\n"
      "     --------------------------------------------------\n"
      "\n"
      "     load case   utilisation\n"
      "\n"
      "        1        0.3000    \n"
      "        2        0.5000    \n";
  // The whole listing is compared, so any additional line or changed spacing fails the test, not
  // just a wrong number.
  EXPECT_EQ(listing(), expected);
  EXPECT_FALSE(std::filesystem::exists("extreme_loading.plo"));  // count 0: no combination
}

TEST_F(ExtremeAnalysis, OneConditionHasNoCaseByConditionTable) {
  add_conditions({{0.25f}});
  EXTREME_PARAMETERS.EXTREME_CASE_OUTPUT_COUNT = 0;
  ASSERT_EQ(analyse(), 0);
  EXPECT_FALSE(listing_has("Load case/Load condition"));
  EXPECT_TRUE(listing().ends_with("        1        0.2500    \n"));
}

// Maxima 0.5, 0.7, 0.5, 0.7: the three largest, largest first and the higher case number
// first among equals, are cases 4, 2 and 3.
TEST_F(ExtremeAnalysis, TheCasesWithTheLargestMaximaGoToTheLoadCombination) {
  // Case 1 ties with case 3 at 0.5, and only one place is left after cases 4 and 2; the higher
  // number takes it and case 1 drops out.
  add_conditions({{0.5f, 0.7f, 0.5f, 0.7f}});
  EXTREME_PARAMETERS.EXTREME_CASE_OUTPUT_COUNT = 3;
  ASSERT_EQ(analyse(), 0) << listing();
  std::vector<std::string> titles;
  // The matched prefix has 44 characters; substr(45) also drops the character after it and leaves
  // the case number right-aligned in four columns. Titles are collected in file order, so the
  // comparison below checks the ranking as well as the selection.
  for (const std::string& line : file_lines("extreme_loading.plo"))
    if (line.starts_with("extreme loading/capacity curve, load case no")) titles.push_back(line.substr(45));
  EXPECT_EQ(titles, (std::vector<std::string>{"   4", "   2", "   3"}));
}

// The block holds every case in every condition, also when no load combination runs.
TEST_F(ExtremeAnalysis, TheResultBlockIsWrittenWithOrWithoutTheLoadCombination) {
  add_conditions({{0.5f, 0.25f}, {0.125f, 0.75f}});
  // The count 20 exceeds the two cases present, and 0 switches the load combination off; the
  // expected block is the same for both.
  for (const int count : {20, 0}) {
    UnitCapture interface(kInterface);
    RESULT_INTERFACE_UNIT = kInterface;
    EXTREME_PARAMETERS.EXTREME_CASE_OUTPUT_COUNT = count;
    ASSERT_EQ(analyse(), 0) << listing();
    std::string text = interface.text();
    const size_t block = text.find(" EXTREME ANALYSIS\n");
    // This must stop the test before the substr below, which would throw if the heading were not
    // found.
    ASSERT_NE(block, std::string::npos) << count;
    // The text is compared from the heading to its end, so nothing may follow the block. Rows run
    // through the cases within each condition: the second row, 0.25, is condition 1, case 2.
    EXPECT_EQ(text.substr(block),
              " EXTREME ANALYSIS\n"
              " ** ncase  , ncond  \n"
              "           2           2\n"
              " ** icond  , icase  , udet   , ustat , iecode  \n"
              "           1           1  0.500000000       0.00000000               0\n"
              "           1           2  0.250000000       0.00000000               0\n"
              "           2           1  0.125000000       0.00000000               0\n"
              "           2           2  0.750000000       0.00000000               0\n")
        << count;
    // The search covers the whole text, but the comparison above allows nothing after the block,
    // so a load combination's output has to come before it.
    EXPECT_EQ(text.find("EXTREME LOADING") != std::string::npos, count > 0);
  }
}

TEST_F(ExtremeAnalysis, AFailingConditionStopsTheAnalysisBeforeItsSummary) {
  add_conditions({{0.5f}, {0.5f}});
  // The name is replaced after add_conditions has filled the list. Condition 1 stays readable, so
  // the failure arises at condition 2, as the heading checked below shows.
  EXTREME_INPUT_DATA.CONDITION_FILES[1] = "missing";
  EXTREME_PARAMETERS.EXTENDED_PRINT = 1;
  EXPECT_EQ(analyse(), -1);
  EXPECT_TRUE(listing_has("     ------- Extreme analysis condition no :      2  -------\n"));
  EXPECT_TRUE(listing().ends_with("     The global response key file has not been read\n"
                                  "     missing.key\n\n"
                                  "     ** Error in routine EXTREME_ANALYSIS **\n"))
      << listing();
  EXPECT_FALSE(listing_has("result summary"));
}

// Case 1 responds in neither condition (two zero responses), case 2 only in the first (a
// zero response in the second), case 3 in both, with too few peaks in the second for a fit.
// The manager interface gets the tables but not the notes and reasons.
TEST_F(ExtremeAnalysis, MissingEstimatesAreMarkedAndExplained) {
  const std::vector<float> peaks = weibull_peak_series(7, 200, 0.0, 0.4, 0.2, 1.8);
  GlobalResponse c1;
  c1.identifiers = {"time", "ky", "kb"};
  c1.series = {time_axis(peaks.size(), 1.0f), peaks, peaks};
  // Curvature is measured against the 0.2 radius of the quarter circle, so a factor 0.2 turns each
  // peak u into a curvature of utilisation u: 0.5 becomes 0.1, and 0.1 / 0.2 is 0.5 again.
  for (float& k : c1.series[1]) k *= 0.2f;
  for (float& k : c1.series[2]) k *= 0.2f;
  write_global_response("c1", c1);
  GlobalResponse c2;
  c2.identifiers = {"time", "ky", "kb"};
  // "kb" gives utilisations 0, 0.5, 0, 0.5, 0 with a standard deviation of about 0.245. That is
  // well above the criterion 0.01, so case 3 is no zero response here and fails on its two peaks
  // instead.
  c2.series = {time_axis(5, 1.0f), std::vector<float>(5, 0.0f), {0.0f, 0.1f, 0.0f, 0.1f, 0.0f}};
  write_global_response("c2", c2);
  set_extreme_data({"c1", "c2"},
                   {{"ZERO", "ZERO", "ZERO"}, {"ky", "ZERO", "ZERO"}, {"kb", "ZERO", "ZERO"}});
  ExtremeParameters& p = EXTREME_PARAMETERS;
  p.ESTIMATION_METHOD = STATISTICAL_ESTIMATION;
  p.EXTREME_DURATION = 400.0f;
  p.EXTREME_PERCENTILE = 0.57f;
  p.EXTREME_CASE_OUTPUT_COUNT = 0;
  UnitCapture manager(kManager);
  MANAGER_INTERFACE_UNIT = kManager;
  ASSERT_EQ(analyse(), 0) << listing();
  // The expected text ends at the start of row 2, because the estimate of case 2 is a fitted
  // number that this test leaves open; the next check takes up after it with the remark.
  const std::string rows_head = "     Maximum statisitcal utilisation,- all conditions\n"
                                "     ------------------------------------------------\n"
                                "\n"
                                "     load case   utilisation\n"
                                "\n"
                                "        1          ---          Zero response\n"
                                "        2        ";
  EXPECT_TRUE(listing_has(rows_head)) << listing();
  EXPECT_TRUE(listing_has("    Zero response in one or more conditions\n"
                          "        3        "))
      << listing();
  EXPECT_TRUE(listing_has("    One or more Weibul fits failed\n"));
  EXPECT_TRUE(listing_has("\n\n Reported statistical extremes are estimated as a specified\n"));
  // Each missing estimate with its reason: the zero responses with their standard deviation.
  EXPECT_TRUE(listing().ends_with(
      " of global response peaks \n\n"
      "  --- indicate that no statisitcal extreme value can\n"
      " establihed as the Weibull fit to the response peaks failed.\n"
      "\n"
      "     No statistical extreme value (---) for:\n"
      "     Load case    1, condition    1: zero response: the standard deviation of the "
      "utilisation, 0.000, is below the zero utilisation criterion, 0.1000E-01\n"
      "     Load case    1, condition    2: zero response: the standard deviation of the "
      "utilisation, 0.000, is below the zero utilisation criterion, 0.1000E-01\n"
      "     Load case    2, condition    2: zero response: the standard deviation of the "
      "utilisation, 0.000, is below the zero utilisation criterion, 0.1000E-01\n"
      "     Load case    3, condition    2: fewer than 4 peaks in the series: no Weibull fit\n"))
      << listing();
  // The first three checks require the heading and tables in the manager's copy; the last three
  // require that the notes and the list of reasons appear in the listing alone.
  const std::string copy = manager.text();
  EXPECT_NE(copy.find("     ------- Extreme analysis result summary ---------------\n"), std::string::npos);
  EXPECT_NE(copy.find("     Cross-sectional utilisation,- statistical extreme values\n"), std::string::npos);
  EXPECT_NE(copy.find("        1          ---          Zero response\n"), std::string::npos);
  EXPECT_EQ(copy.find("Reported statistical"), std::string::npos);
  EXPECT_EQ(copy.find("establihed"), std::string::npos);
  EXPECT_EQ(copy.find("No statistical extreme value"), std::string::npos);
}

// Only zero responses: no word of failed fits, and the criterion as the data give it.
TEST_F(ExtremeAnalysis, ZeroResponsesAloneAreNoFailedFits) {
  add_conditions({{0.5f}, {0.5f}});
  ExtremeParameters& p = EXTREME_PARAMETERS;
  p.ESTIMATION_METHOD = STATISTICAL_ESTIMATION;
  p.EXTREME_DURATION = 400.0f;
  p.EXTREME_PERCENTILE = 0.57f;
  p.ZERO_UTILISATION_CRITERION = 0.5f;  // above the series' 0.5 x sqrt(2) / 3
  p.EXTREME_CASE_OUTPUT_COUNT = 0;
  ASSERT_EQ(analyse(), 0) << listing();
  EXPECT_TRUE(listing_has("        1          ---          Zero response\n")) << listing();
  // This substring would match the remark on a table row as well as a reason in the closing list,
  // so neither may blame a fit when each "---" comes from a zero response.
  EXPECT_FALSE(listing_has("Weibul fit"));
  EXPECT_FALSE(listing_has("establihed"));
  // The series 0, 0.5, 0 has mean 1/6 and mean square 1/12, so its variance is 1/12 - 1/36 = 1/18
  // and its standard deviation 0.2357. The line for the last condition must also be the last of
  // the listing.
  EXPECT_TRUE(listing().ends_with(
      "     Load case    1, condition    2: zero response: the standard deviation of the "
      "utilisation, 0.2357, is below the zero utilisation criterion, 0.5000\n"))
      << listing();
}

}  // namespace

// The extreme load combination: tension classes over all conditions, the class extremes of
// the resultant curvature (samples and interpolated classes), the plot file and the result
// interface blocks.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/global_response_files.hpp"
#include "../../support/kept_condition_keys.hpp"
#include "capacity/extreme/extreme_load_combination.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/settings/interface_units.hpp"

namespace {

constexpr int kInterface = 61;

// The numbers of a free-format text, read as a free-format reader reads them.
std::vector<float> numbers(const std::string& text) {
  std::vector<float> v;
  std::istringstream in(text);
  for (float x; in >> x;) v.push_back(x);
  return v;
}

class ExtremeLoadCombination : public CapacityTestFolder {
 protected:
  void SetUp() override {
    CapacityTestFolder::SetUp();
    load_quarter_circle();
    RESULT_INTERFACE_UNIT = 0;
    // Case 1: tension over 0..100 in two conditions; classes of width 1. Condition 1 has the
    // tensions 0, 10.5, 14.5, 20.2 with curvatures 1, 2, 6, 6 (the y and z parts of them);
    // condition 2 the tensions 100, 99.9, 99.8 with curvatures 3, 4, 0.5. Case 2: a constant
    // tension of 50 in both conditions, the same curvatures.
    GlobalResponse c1;
    c1.identifiers = {"time", "ky", "kz", "te", "te_const"};
    c1.series = {{0, 1, 2, 3}, {0.6f, 2, 6, 3.6f}, {0.8f, 0, 0, 4.8f}, {0, 10.5f, 14.5f, 20.2f},
                 {50, 50, 50, 50}};
    write_global_response("c1", c1);
    GlobalResponse c2;
    c2.identifiers = {"time", "ky", "kz", "te", "te_const"};
    c2.series = {{0, 1, 2}, {3, 4, 0.5f}, {0, 0, 0}, {100, 99.9f, 99.8f}, {50, 50, 50}};
    write_global_response("c2", c2);
    set_extreme_data({"c1", "c2"}, {{"ky", "kz", "te"}, {"ky", "kz", "te_const"}});
  }

  // The combination with the conditions' key lists that the step's read keeps.
  int combine(std::vector<int> selected) {
    keep_condition_keys(EXTREME_INPUT_DATA);
    int status = -9;
    ExtremeConditionWork work;
    EXTREME_LOAD_COMBINATION(static_cast<int>(selected.size()), selected.data(), work, kListing,
                             status);
    return status;
  }
};

TEST_F(ExtremeLoadCombination, ClassesCollectTheCurvatureExtremesOfAllConditions) {
  UnitCapture interface(kInterface);
  RESULT_INTERFACE_UNIT = kInterface;
  ASSERT_EQ(combine({1, 2}), 0) << listing();
  const std::vector<std::string> lines = interface.lines();
  ASSERT_EQ(lines.size(), 7u + 11u + 3u + 2u * 103u);
  EXPECT_EQ(lines[0], "  EXTREME ANALYSIS CAPACITY CURVE");
  EXPECT_EQ(lines[1], " ** NTC, NCUF");
  EXPECT_EQ(numbers(lines[2]), (std::vector<float>{11, 2}));
  EXPECT_EQ(lines[3], "  ** utilisation factors uf(1:nuf)");
  EXPECT_EQ(numbers(lines[5]), (std::vector<float>{2, 1.0f}));
  EXPECT_EQ(lines[6], "  ** axfe , acurv(1:nuf)");
  EXPECT_EQ(numbers(lines[8]), (std::vector<float>{100.0f, 0.09797959f, 0.19899749f}));
  EXPECT_EQ(lines[18], "  EXTREME LOADING");
  EXPECT_EQ(lines[19], " ** NCASE, NCLAS");
  EXPECT_EQ(numbers(lines[20]), (std::vector<float>{2, 100}));
  EXPECT_EQ(lines[21], " ** ICASE ");
  EXPECT_EQ(numbers(lines[22]), (std::vector<float>{1}));
  EXPECT_EQ(lines[23], " ** te   , curv_min    curv_max");
  // Case 1, class c (1-based) on line 23 + c: mid-point c - 0.5.
  auto row = [&](int case_block, int c) { return numbers(lines[23 + 103 * case_block + c]); };
  EXPECT_EQ(row(0, 1), (std::vector<float>{0.5f, 1.0f, 1.0f}));        // the first sample
  EXPECT_NEAR(row(0, 5)[1], 1.0f + 4.5f / 10.5f, 1.0e-6);              // interpolated
  EXPECT_EQ(row(0, 11), (std::vector<float>{10.5f, 2.0f, 2.0f}));      // the second sample
  for (int c = 12; c <= 14; ++c) EXPECT_NEAR(row(0, c)[1], c - 9.0f, 2.0e-6) << c;  // 3, 4, 5
  EXPECT_EQ(row(0, 15), (std::vector<float>{14.5f, 6.0f, 6.0f}));
  EXPECT_EQ(row(0, 21), (std::vector<float>{20.5f, 6.0f, 6.0f}));
  EXPECT_EQ(row(0, 50), (std::vector<float>{49.5f, 0.0f, 0.0f}));      // never reached
  EXPECT_EQ(row(0, 100), (std::vector<float>{99.5f, 0.5f, 4.0f}));     // the top sample too
  // Case 2: all limits 50, every sample in class 100.
  EXPECT_EQ(numbers(lines[22 + 103]), (std::vector<float>{2}));
  EXPECT_EQ(row(1, 1), (std::vector<float>{50.0f, 0.0f, 0.0f}));
  EXPECT_EQ(row(1, 100), (std::vector<float>{50.0f, 0.5f, 6.0f}));
}

TEST_F(ExtremeLoadCombination, ThePlotFileDrawsEachCaseOverTheCapacityCurves) {
  ASSERT_EQ(combine({2, 1}), 0) << listing();
  const std::vector<std::string> lines = file_lines("extreme_loading.plo");
  // Per case: title, control line, 4 curves of 3 lines, 8 text lines.
  ASSERT_EQ(lines.size(), 2u * 22u);
  EXPECT_EQ(lines[0], "extreme loading/capacity curve, load case no    2");
  EXPECT_EQ(numbers(lines[1]), (std::vector<float>{4, 4, 8}));
  EXPECT_EQ(numbers(lines[2]), (std::vector<float>{11}));
  EXPECT_EQ(numbers(lines[3]).size(), 11u);
  EXPECT_EQ(numbers(lines[4])[3], 0.08f);
  EXPECT_EQ(numbers(lines[8]), (std::vector<float>{100}));
  EXPECT_EQ(numbers(lines[9]).size(), 100u);
  const std::vector<std::string> texts = {"extreme loading/capacity curve, case=    2",
                                          " Effective tension", " Curvature", "  ", "0.500",
                                          "1.000", " Mimimum curvature", " Maximum curvature"};
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(lines[14 + i], texts[i]) << i;
  EXPECT_EQ(lines[22], "extreme loading/capacity curve, load case no    1");
}

TEST_F(ExtremeLoadCombination, AConditionThatCannotBeReadWritesNothing) {
  EXTREME_INPUT_DATA.CONDITION_FILES[1] = "missing";
  EXPECT_EQ(combine({1}), -1);
  EXPECT_EQ(listing(),
            "\n     ** Error in routine EXTREME_LOAD_COMBINATION **\n"
            "     The global response key file has not been read\n     missing.key\n");
  EXPECT_FALSE(std::filesystem::exists("extreme_loading.plo"));
}

}  // namespace

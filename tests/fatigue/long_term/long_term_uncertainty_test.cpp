// The statistical uncertainty of the long-term damage at each case's critical point: from the
// conditions' short-term standard deviations, and from resampling the accumulated distribution.
#include <algorithm>
#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "long_term_fixture.hpp"

namespace long_term {
namespace {

using Lines = std::vector<std::string>;

// The damage in the accumulation time of result j's accumulated distribution with its ranges
// spread evenly over each class (times SF): the mean that resampling the distribution scatters
// about. Over a class from a to b the mean of S^3 is (b^4 - a^4) / (4 (b - a)).
double spread_class_damage(int j) {
  double d = 0.0;
  for (int k = 0; k < 4; ++k) {
    const double a = kSf * kLimits[static_cast<size_t>(k)],
                 b = kSf * kLimits[static_cast<size_t>(k) + 1];
    const double cycles = (0.5 * count(0, j, k) + 0.5 * count(1, j, k)) * kYear;
    d += cycles * (b * b * b * b - a * a * a * a) / (4.0 * (b - a)) / kSnA;
  }
  return d;
}

class UncertaintyTest : public DistributionConditionsTest {
 protected:
  // The long-term assessment with the samples and seed, over two conditions of two cases.
  void long_term_assessment(int samples, int seed) {
    FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
    cd.IUALT = 1;
    cd.LT_SAMPLE_COUNT = samples;
    cd.LT_RANDOM_SEED = seed;
    write_conditions(2, 1);
  }
  // The rows after the column titles that end in title_end.
  static Lines rows_after(const Lines& lines, const std::string& title_end, int n) {
    size_t k = std::find(lines.begin(), lines.end(), title_end) - lines.begin();
    if (k + 2 >= lines.size()) return {};
    return Lines(lines.begin() + static_cast<long>(k) + 2,
                 lines.begin() + static_cast<long>(k) + 2 + n);
  }
};

TEST_F(UncertaintyTest, ShortTermDeviationOfOneCondition) {
  // One condition, no box: the coefficient of variation is the deviation over the damage.
  set_data(2, 1);
  FATIGUE_INPUT_DATA.CYCLE_DISTRIBUTION = 0;
  FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
  write_sfd("sea", 600.0f, {{4e-9f, 10.0f, 1e-9f}, {8e-9f, 20.0f, -3e-9f}});
  add_condition("sea", 1.0f);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const std::string text = file_text("fatigue_analysis_results.lis");
  EXPECT_EQ(text.find("Statistical uncertainty assessment"), std::string::npos);
  const Lines rows =
      rows_after(file_lines("fatigue_analysis_results.lis"), "                St.dev.      .  ", 2);
  ASSERT_EQ(rows.size(), 2u);
  const double cov[2] = {0.25, 0.375};  // |s| / r
  const double d[2] = {4e-9 * kYear, 8e-9 * kYear};
  for (size_t c = 0; c < 2; ++c) {
    float damage, v;
    read_line(rows[c], damage, v);
    EXPECT_TRUE(near_rel(damage, d[c], 1e-3)) << rows[c];
    EXPECT_TRUE(near_rel(v, cov[c], 1e-3)) << rows[c];
    EXPECT_NE(rows[c].find("case" + std::to_string(c + 1) + "_layer2_component1_hotspot1"),
              std::string::npos);
  }
}

TEST_F(UncertaintyTest, ResampledDistributionWithTheShortTermDeviations) {
  long_term_assessment(200, 4711);
  // The same files with deviations, so that both assessments run.
  FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
  for (int i = 0; i < 2; ++i) {
    std::vector<SfdResult> results;
    for (int j = 0; j < 2; ++j) {
      double rate = 0.0;
      for (int k = 0; k < 4; ++k) rate += miner(count(i, j, k), kSf * mid(k));
      results.emplace_back(static_cast<float>(rate), 50.0f, static_cast<float>(0.1 * rate));
    }
    write_sfd("sea" + std::to_string(i + 1), 600.0f, results);
  }
  UnitCapture screen(6);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines listing = file_lines("fatigue_analysis_results.lis");
  EXPECT_TRUE(has_block(listing, {"     -------------------------------------------------------",
                                  "     ----- Statistical uncertainty assessment --------------"}));
  const Lines rows =
      rows_after(listing, "                St.dev.      Boots str.     Boots str.  ", 2);
  ASSERT_EQ(rows.size(), 2u);
  const Lines shown = screen.lines();
  for (int c = 1; c <= 2; ++c) {
    const std::string& row = rows[static_cast<size_t>(c - 1)];
    float d, st, mean, lt;
    read_line(row, d, st, mean, lt);
    // The damage at the critical point, the conditions' deviations (0.1 of rates r and 2r)
    // over it, sqrt(0.05^2 + 0.1^2) r / 1.5 r, and the resampled mean about the damage of the
    // ranges spread over their classes.
    double distribution_damage = 0.0;
    for (int k = 0; k < 4; ++k)
      distribution_damage +=
          miner((0.5 * count(0, c - 1, k) + 0.5 * count(1, c - 1, k)) * kYear, kSf * mid(k));
    EXPECT_TRUE(near_rel(d, distribution_damage, 1e-3)) << row;
    EXPECT_TRUE(near_rel(st, std::sqrt(0.05 * 0.05 + 0.1 * 0.1) / 1.5, 1e-3)) << row;
    EXPECT_TRUE(near_rel(mean, spread_class_damage(c - 1), 0.04)) << row;
    EXPECT_GT(lt, 0.0f);
    EXPECT_LT(lt, 0.3f);
    // The same four numbers on the screen, without the identifier.
    const std::string numbers = row.substr(0, 3 + 4 * 12);
    EXPECT_NE(std::find(shown.begin(), shown.end(), numbers + "   "), shown.end()) << row;
    EXPECT_NE(row.find("case" + std::to_string(c) + "_layer2_component1_hotspot1"),
              std::string::npos);
  }
}

TEST_F(UncertaintyTest, ResampledDistributionAlone) {
  long_term_assessment(50, 17);
  UnitCapture screen(6);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines rows = rows_after(file_lines("fatigue_analysis_results.lis"),
                                "                Boots str.     Boots str.  ", 2);
  ASSERT_EQ(rows.size(), 2u);
  float d, mean, lt;
  read_line(rows[0], d, mean, lt);
  EXPECT_TRUE(near_rel(mean, spread_class_damage(0), 0.04)) << rows[0];
}

// The resampling spreads the accumulated counts over the conditions' mean duration: damage
// files whose durations give none (0, from a file not written by an analysis) are an error,
// not a mean and a coefficient of variation of 0/0.
TEST_F(UncertaintyTest, ResamplingNeedsAPositiveDuration) {
  FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  cd.IUALT = 1;
  cd.LT_SAMPLE_COUNT = 20;
  cd.LT_RANDOM_SEED = 5;
  write_conditions(2, 1, "", "sea", 0.0f);
  UnitCapture screen(6);
  EXPECT_EQ(run_analysis(), -1);
  EXPECT_TRUE(has_block(printed(), {"", "     ** Error in LT_FPROS **",
                                    "     The damage files give the conditions no positive mean "
                                    "duration to resample over"}))
      << printed_text();
  EXPECT_EQ(file_text("fatigue_analysis_results.lis").find("NaN"), std::string::npos);
}

TEST_F(UncertaintyTest, NoDamageGivesNoCoefficientOfVariation) {
  set_data(1, 1);
  FATIGUE_INPUT_DATA.CYCLE_DISTRIBUTION = 0;
  FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
  write_sfd("sea", 600.0f, {{0.0f, 0.0f, 0.0f}});
  add_condition("sea", 1.0f);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines rows =
      rows_after(file_lines("fatigue_analysis_results.lis"), "                St.dev.      .  ", 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].substr(0, 27), "      0.000       0.000    ");
}

}  // namespace
}  // namespace long_term

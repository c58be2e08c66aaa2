// The precision recipes of the sample statistics, bit for bit against an independent
// gfortran reference (stats_oracle.txt, see oracle/): REAL sums where the routine sums in
// REAL, DOUBLE where it sums in DOUBLE, the REAL-rounded mean of MEAN_STDDEV_R.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/moments.hpp"

#include "../../support/oracle_sections.hpp"

namespace {

// Section title line -> the REAL values that follow it.
std::map<std::string, std::vector<float>> read_reference() {
  std::map<std::string, std::vector<float>> out;
  for (const auto& [title, words] :
       read_hex_sections(std::string(QUELTA_TEST_DATA_DIR) + "/stats_oracle.txt")) {
    for (const std::string& w : words) out[title].push_back(float_of_hex(w));
  }
  return out;
}

TEST(StatsReference, PrecisionRecipesMatchBitForBit) {
  const auto ref = read_reference();
  const auto& x = ref.at("x");
  const auto& y = ref.at("y");
  ASSERT_EQ(x.size(), 1000u);
  ASSERT_EQ(y.size(), 1000u);
  const int n = 1000;

  const auto& basic = ref.at("mean_x mean_y variance covariance");
  EXPECT_EQ(MEAN_R(x.data(), n), basic[0]);
  EXPECT_EQ(MEAN_R(y.data(), n), basic[1]);
  EXPECT_EQ(VARIANCE_R(x.data(), n), basic[2]);
  EXPECT_EQ(COVARIANCE_R(x.data(), y.data(), n), basic[3]);

  const auto& stddev = ref.at("stddev_sd stddev_mean");
  float sd, mean;
  MEAN_STDDEV_R(x.data(), n, sd, mean);
  EXPECT_EQ(sd, stddev[0]);
  EXPECT_EQ(mean, stddev[1]);

  const auto& c4 = ref.at("central4_mean m2 m3 m4");
  float m2, m3, m4;
  CENTRAL_MOMENTS4_R(x.data(), n, mean, m2, m3, m4);
  EXPECT_EQ(mean, c4[0]);
  EXPECT_EQ(m2, c4[1]);
  EXPECT_EQ(m3, c4[2]);
  EXPECT_EQ(m4, c4[3]);

  const auto& mm = ref.at("moments_about_mean_6");
  float rm[6];
  MOMENTS_ABOUT_MEAN_R(x.data(), n, 6, rm);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rm[k], mm[static_cast<size_t>(k)]) << "order " << k + 1;
  // The REAL sums differ from the DOUBLE ones on this sample: the recipes are visible.
  EXPECT_NE(MEAN_R(x.data(), n), stddev[1]);
}

}  // namespace

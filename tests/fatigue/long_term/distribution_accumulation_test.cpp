// Accumulation of the conditions' stress-range distributions, with fixed classes (counts
// summed class by class) and automatic classes (densities sampled on a common grid), checked
// against the weighted sums worked out by hand; and the failures of both.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "fatigue/long_term/distribution_accumulation.hpp"
#include "long_term_fixture.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"

namespace long_term {
namespace {

using Lines = std::vector<std::string>;
using Values = std::vector<float>;

struct Distribution {
  Values limits, counts;
};

// The accumulated file "acc.dis": its distributions.
std::vector<Distribution> accumulated(int& nclas) {
  int irecl, status, ndistr;
  OPEN_EXDAF2("acc.dis", 110, irecl, -1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(READ_DIS_HEADER(110, nclas, ndistr), 0);
  std::vector<Distribution> d(static_cast<size_t>(ndistr));
  for (int k = 1; k <= ndistr; ++k) {
    Distribution& x = d[static_cast<size_t>(k - 1)];
    x.limits.resize(static_cast<size_t>(nclas) + 1);
    x.counts.resize(static_cast<size_t>(nclas));
    READ_DISTRIBUTION(110, k, nclas, x.limits.data(), x.counts.data(), -1, status);
    EXPECT_EQ(status, 0);
  }
  recio::close_unit(110);
  return d;
}

void expect_near(const Values& got, const Values& expected, double tol = 1e-6) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t j = 0; j < got.size(); ++j) {
    EXPECT_NEAR(got[j], expected[j], tol * (1.0 + std::abs(expected[j]))) << "class " << j + 1;
  }
}

class Accumulation : public LongTermTest {
 protected:
  int fixed(const std::vector<std::string>& names, const Values& weights, int ndistr = 2) {
    int ierr = 99;
    SDACC1B(static_cast<int>(names.size()), weights.data(), names.data(), "acc.dis", ndistr, ierr,
            kPrint);
    return ierr;
  }
  int automatic(const std::vector<std::string>& names, const Values& weights, int nclas,
                int ndistr = 2) {
    int ierr = 99;
    SDACC2B(static_cast<int>(names.size()), weights.data(), names.data(), "acc.dis", nclas, ndistr,
            ierr, kPrint);
    return ierr;
  }
};

const Values kFixedLimits = {0, 10, 20, 30, 40};

TEST_F(Accumulation, FixedClassesSumTheWeightedCounts) {
  write_dis("a", {kFixedLimits, kFixedLimits}, {{1, 2, 3, 4}, {0.5f, 0, 0, 8}});
  // The second condition has no data for distribution 2.
  write_dis("b", {kFixedLimits, kFixedLimits}, {{10, 20, 30, 40}, {-1, 5, 5, 5}});
  ASSERT_EQ(fixed({"a_cycles", "b_cycles"}, {0.3f, 0.7f}), 0) << printed_text();
  int nclas;
  const std::vector<Distribution> d = accumulated(nclas);
  ASSERT_EQ(nclas, 4);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].limits, kFixedLimits);
  expect_near(d[0].counts, {0.3f * 1 + 0.7f * 10, 0.3f * 2 + 0.7f * 20, 0.3f * 3 + 0.7f * 30,
                            0.3f * 4 + 0.7f * 40});
  expect_near(d[1].counts, {0.3f * 0.5f, 0, 0, 0.3f * 8});
  // One condition alone: its counts times its weight on its limits.
  ASSERT_EQ(fixed({"a_cycles"}, {0.5f}), 0);
  const std::vector<Distribution> half = accumulated(nclas);
  expect_near(half[0].counts, {0.5f, 1, 1.5f, 2});
  EXPECT_EQ(half[1].limits, kFixedLimits);
}

TEST_F(Accumulation, AutomaticClassesSampleEachDensityOnTheCommonGrid) {
  // Condition a spans 0..10 in classes of 2, condition b 5..20 in classes of 3.
  const Values a_limits = {0, 2, 4, 6, 8, 10}, a_counts = {2, 4, 6, 8, 10};
  const Values b_limits = {5, 8, 11, 14, 17, 20}, b_counts = {3, 6, 9, 12, 15};
  write_dis("a", {a_limits, a_limits}, {a_counts, {-1, 0, 0, 0, 0}});
  write_dis("b", {b_limits, b_limits}, {b_counts, {-1, 0, 0, 0, 0}});
  const float wa = 0.4f, wb = 0.6f;
  ASSERT_EQ(automatic({"a_cycles", "b_cycles"}, {wa, wb}, 10), 0) << printed_text();
  int nclas;
  const std::vector<Distribution> d = accumulated(nclas);
  ASSERT_EQ(nclas, 10);
  // The grid 0..20 in classes of 2; the new class of mid-point m takes from a the density of
  // a's class holding m (0 beyond 10) and likewise from b (0 below 5).
  Values grid, expected;
  for (int j = 0; j <= 10; ++j) grid.push_back(2.0f * static_cast<float>(j));
  for (int j = 0; j < 10; ++j) {
    const double m = 2.0 * j + 1.0;
    double density = 0.0;
    if (m <= 10) density += wa * a_counts[static_cast<size_t>(m / 2.0)] / 2.0;
    if (m >= 5)
      density += wb * b_counts[std::min<size_t>(static_cast<size_t>((m - 5.0) / 3.0), 4)] / 3.0;
    expected.push_back(static_cast<float>(density * 2.0));
  }
  expect_near(d[0].limits, grid);
  expect_near(d[0].counts, expected, 1e-5);
  // No condition has data for distribution 2: 0..1 and no counts.
  expect_near(d[1].limits, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f});
  expect_near(d[1].counts, Values(10, 0.0f));
}

TEST_F(Accumulation, AutomaticClassesOfOneConditionKeepItsCounts) {
  const Values limits = {1.5f, 2.5f, 3.5f, 4.5f};
  write_dis("a", {limits, limits}, {{3, 0, 7}, {1, 1, 1}});
  ASSERT_EQ(automatic({"a_cycles"}, {0.25f}, 3), 0);
  int nclas;
  const std::vector<Distribution> d = accumulated(nclas);
  expect_near(d[0].limits, limits);
  expect_near(d[0].counts, {0.75f, 0, 1.75f}, 1e-5);
  // Without a number of classes, those of the condition file with the most.
  write_dis("b", {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}},
            {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}});
  ASSERT_EQ(automatic({"a_cycles", "b_cycles"}, {0.5f, 0.5f}, 0), 0);
  accumulated(nclas);
  EXPECT_EQ(nclas, 6);
}

TEST_F(Accumulation, AutomaticClassesOfOneClassEach) {
  // "CYCLE DISTRIBUTION" with one class: each condition's distribution is a single class, its
  // density count / width over the whole class. a: 4 cycles over 0..10, b: 3 over 5..20.
  write_dis("a", {{0, 10}, {0, 10}}, {{4}, {-1}});
  write_dis("b", {{5, 20}, {5, 20}}, {{3}, {-1}});
  const float wa = 0.25f, wb = 0.75f;
  ASSERT_EQ(automatic({"a_cycles"}, {wa}, 1), 0) << printed_text();
  int nclas;
  std::vector<Distribution> d = accumulated(nclas);
  ASSERT_EQ(nclas, 1);
  expect_near(d[0].limits, {0, 10});
  expect_near(d[0].counts, {wa * 4});
  // Two new classes over 0..20: mid-point 5 lies in both conditions' class, 15 in b's only.
  ASSERT_EQ(automatic({"a_cycles", "b_cycles"}, {wa, wb}, 2), 0) << printed_text();
  d = accumulated(nclas);
  ASSERT_EQ(nclas, 2);
  expect_near(d[0].limits, {0, 10, 20});
  expect_near(d[0].counts, {(wa * 4 / 10 + wb * 3 / 15) * 10, wb * 3 / 15 * 10});
}

// The distributions that the read of a condition taken from an earlier run kept take the place
// of its file: the accumulated file is the one the files give, and the condition's file is not
// read (it is gone).
TEST_F(Accumulation, KeptDistributionsTakeThePlaceOfTheirFiles) {
  const Values a_limits = {0, 2, 4, 6, 8}, b_limits = {5, 8, 11, 14, 17};
  const std::vector<Values> a_counts = {{2, 4, 6, 8}, {1, 0, 0, 3}};
  const std::vector<Values> b_counts = {{3, 6, 9, 12}, {-1, 0, 0, 0}};
  CycleDistributions b;
  b.nclas = 4;
  b.records = 5;
  for (size_t k = 0; k < 2; ++k) {
    b.limits.insert(b.limits.end(), b_limits.begin(), b_limits.end());
    b.counts.insert(b.counts.end(), b_counts[k].begin(), b_counts[k].end());
  }
  const std::vector<std::string> names = {"a_cycles", "b_cycles"};
  const Values weights = {0.4f, 0.6f};
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic classes" : "fixed classes");
    write_dis("a", {a_limits, a_limits}, a_counts);
    write_dis("b", {b_limits, b_limits}, b_counts);
    const auto accumulate = [&](const CycleDistributions* const* kept) {
      int ierr = 99;
      if (automatic) {
        SDACC2B(2, weights.data(), names.data(), "acc.dis", 6, 2, ierr, kPrint, kept);
      } else {
        SDACC1B(2, weights.data(), names.data(), "acc.dis", 2, ierr, kPrint, kept);
      }
      return ierr;
    };
    ASSERT_EQ(accumulate(nullptr), 0) << printed_text();
    const std::string from_files = file_text("acc.dis");
    std::filesystem::remove("b_cycles.dis");
    const CycleDistributions* kept[] = {nullptr, &b};
    ASSERT_EQ(accumulate(kept), 0) << printed_text();
    EXPECT_EQ(file_text("acc.dis"), from_files);
  }
}

TEST_F(Accumulation, Failures) {
  const Values l20 = [] {
    Values l;
    for (int j = 0; j <= 20; ++j) l.push_back(static_cast<float>(j));
    return l;
  }();
  write_dis("c20", {l20, l20}, {Values(20, 1.0f), Values(20, 1.0f)});
  write_dis("c10", {kFixedLimits, kFixedLimits}, {{1, 1, 1, 1}, {1, 1, 1, 1}});
  write_dis("c2", {{0, 1, 2}, {0, 1, 2}}, {{1, 1}, {1, 1}});
  write_dis("three", {kFixedLimits, kFixedLimits, kFixedLimits},
            {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
  write_dis("flat", {{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}}, {{1, 1, 1, 1}, {1, 1, 1, 1}});
  // A damaged header: the record count the smallest integer.
  write_dis("damaged", {kFixedLimits, kFixedLimits}, {{1, 1, 1, 1}, {1, 1, 1, 1}});
  {
    std::fstream f("damaged_cycles.dis", std::ios::in | std::ios::out | std::ios::binary);
    const int32_t smallest = std::numeric_limits<int32_t>::min();
    f.seekp(4);
    f.write(reinterpret_cast<const char*>(&smallest), 4);
  }
  // Record 1 announcing more than the file holds: classes by the billion (a record length word
  // of infinity's bits), or a file cut inside the counts of its last distribution. Each fails
  // at its open, before anything is sized by its classes.
  write_dis("huge", {kFixedLimits, kFixedLimits}, {{1, 1, 1, 1}, {1, 1, 1, 1}});
  {
    std::fstream f("huge_cycles.dis", std::ios::in | std::ios::out | std::ios::binary);
    const int32_t billions = 0x7F800000;
    f.write(reinterpret_cast<const char*>(&billions), 4);
  }
  write_dis("cut", {kFixedLimits, kFixedLimits}, {{1, 1, 1, 1}, {1, 1, 1, 1}});
  std::filesystem::resize_file("cut_cycles.dis", 4 * (4 * 5 + 3));
  const std::string c10_name = "c10_cycles.dis" + std::string(200 - 14, ' ');
  struct Case {
    const char* what;
    bool automatic;
    std::vector<std::string> names;
    Lines block;
  };
  const Case cases[] = {
      {"other classes after the first",
       false,
       {"c20_cycles", "c10_cycles"},
       {"     ** Error in SDACC1B**", "     Spec. inconsistent with previous data",
        "     File name..........: " + c10_name, "     Number of classes..:    20"}},
      {"fewer than three classes",
       false,
       {"c2_cycles"},
       {"     ** Error in SDACC1B**", "     File read Error", "     File Unit.....:    98",
        "     File name.....: c2_cycles.dis" + std::string(187, ' ')}},
      {"a missing file",
       false,
       {"c10_cycles", "none_cycles"},
       {"     ** Error in SDACC1B**", "     File open Error", "     File Unit.....:    98",
        "     File name.....: none_cycles.dis" + std::string(185, ' ')}},
      {"a missing file, automatic classes",
       true,
       {"c10_cycles", "none_cycles"},
       {"     ** Error in SDACC2B**", "     File open Error", "     File Unit.....:    98",
        "     File name.....: none_cycles.dis"}},
      {"the distributions of other results",
       false,
       {"c10_cycles", "three_cycles"},
       {"     ** Error in SDACC1B**", "     Inconsistent response identifiers",
        "     File name.....: three_cycles.dis" + std::string(184, ' ')}},
      {"the first file of other results",
       true,
       {"three_cycles"},
       {"     ** Error in SDACC2B**", "     Inconsistent response identifiers",
        "     File name.....: three_cycles.dis"}},
      {"a damaged record count",
       false,
       {"c10_cycles", "damaged_cycles"},
       {"     ** Error in SDACC1B**", "     Inconsistent response identifiers",
        "     File name.....: damaged_cycles.dis" + std::string(182, ' ')}},
      {"classes by the billion in the first file",
       false,
       {"huge_cycles", "c10_cycles"},
       {"     ** Error in SDACC1B**", "     File read Error", "     File Unit.....:    98",
        "     File name.....: huge_cycles.dis" + std::string(185, ' ')}},
      {"classes by the billion in a later file, automatic classes",
       true,
       {"c10_cycles", "huge_cycles"},
       {"     ** Error in SDACC2B**", "     File read Error", "     File Unit.....:    98",
        "     File name.....: huge_cycles.dis"}},
      {"a later file cut short",
       false,
       {"c10_cycles", "cut_cycles"},
       {"     ** Error in SDACC1B**", "     File open Error", "     File Unit.....:    98",
        "     File name.....: cut_cycles.dis" + std::string(186, ' ')}},
      {"classes of no width",
       true,
       {"c10_cycles", "flat_cycles"},
       {"     ** Error in SDACC2B**", "     File read Error", "     File Unit.....:    98",
        "     File name.....: flat_cycles.dis",
        "     Class limits of a distribution do not ascend"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = printed().size();
    const Values weights(c.names.size(), 0.5f);
    EXPECT_EQ(c.automatic ? automatic(c.names, weights, 4) : fixed(c.names, weights), -1);
    const Lines all = printed();
    EXPECT_TRUE(has_block(Lines(all.begin() + static_cast<long>(before), all.end()), c.block))
        << printed_text();
    EXPECT_FALSE(recio::unit_is_open(98) || recio::unit_is_open(99));
  }
  // After the class mismatch the accumulated file keeps record 1 and the first file's limits.
  fixed({"c20_cycles", "c10_cycles"}, {0.5f, 0.5f});
  int irecl, status, nclas, ndistr;
  OPEN_EXDAF2("acc.dis", 110, irecl, -1, status);
  ASSERT_EQ(READ_DIS_HEADER(110, nclas, ndistr), 0);
  EXPECT_EQ(nclas, 20);
  EXPECT_EQ(ndistr, 2);
  Values limits(21);
  RRAREC(4, 110, limits.data(), 21, -1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(limits, l20);
}

// Weighted counts that overflow the reals are a value error of their distribution, not a
// write error of the file.
TEST_F(Accumulation, CountsThatOverflowWhenSummedAreAValueError) {
  write_dis("a", {kFixedLimits, kFixedLimits}, {{1, 2, 3, 4}, {3.0e38f, 0, 0, 8}});
  write_dis("b", {kFixedLimits, kFixedLimits}, {{1, 2, 3, 4}, {3.0e38f, 0, 0, 8}});
  EXPECT_EQ(fixed({"a_cycles", "b_cycles"}, {1.0f, 1.0f}), -1);
  EXPECT_TRUE(has_block(printed(), {"     ** Error in SDACC1B**",
                                    "     The accumulated stress range distribution 2 holds a "
                                    "value that is not a finite number",
                                    "     File name.....: acc.dis" + std::string(193, ' ')}))
      << printed_text();
}

// The accumulated file goes out through its unit's buffer: a file that takes no data (a full
// disk) is a write error of the call, never a success.
TEST_F(Accumulation, AnAccumulatedFileThatTakesNoDataIsAWriteError) {
  write_dis("a", {kFixedLimits, kFixedLimits}, {{1, 2, 3, 4}, {0.5f, 0, 0, 8}});
  const std::vector<std::string> names = {"a_cycles"};
  const Values weights = {1.0f};
  struct Case {
    bool automatic;
    std::string name_field;
  };
  for (const Case& c : {Case{false, "/dev/full" + std::string(191, ' ')}, Case{true, "/dev/full"}}) {
    SCOPED_TRACE(c.automatic ? "SDACC2B" : "SDACC1B");
    const size_t before = printed().size();
    int ierr = 99;
    if (c.automatic) {
      SDACC2B(1, weights.data(), names.data(), "/dev/full", 4, 2, ierr, kPrint);
    } else {
      SDACC1B(1, weights.data(), names.data(), "/dev/full", 2, ierr, kPrint);
    }
    EXPECT_EQ(ierr, -1);
    const Lines all = printed();
    EXPECT_TRUE(has_block(Lines(all.begin() + static_cast<long>(before), all.end()),
                          {c.automatic ? "     ** Error in SDACC2B**" : "     ** Error in SDACC1B**",
                           "     File write Error", "     File Unit.....:    99",
                           "     File name.....: " + c.name_field}))
        << printed_text();
    EXPECT_FALSE(recio::unit_is_open(98) || recio::unit_is_open(99));
  }
}

}  // namespace
}  // namespace long_term

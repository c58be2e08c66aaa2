// The random generator against an independent gfortran reference (ran2_oracle.txt, see
// oracle/), the seed rules of the draws, and the double-precision generator.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "numerics/stats/drand.hpp"
#include "numerics/stats/random_numbers.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

// Scenario name -> lines of two words.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> read_oracle() {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> out;
  std::string current;
  for (const std::string& line : file_lines(std::string(QUELTA_TEST_DATA_DIR) + "/ran2_oracle.txt")) {
    std::istringstream words(line);
    std::string a, b;
    words >> a;
    if (!(words >> b)) {
      current = a;
      continue;
    }
    out[current].emplace_back(a, b);
  }
  return out;
}

uint32_t bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

class Random : public ::testing::Test {
 protected:
  void SetUp() override { reset_ran2_state(); }
  static const decltype(read_oracle())& oracle() {
    static const auto data = read_oracle();
    return data;
  }
};

TEST_F(Random, GeneratorMatchesTheReference) {
  for (const auto& [name, seed] : {std::pair<std::string, int>{"seed_minus_1", -1},
                                   {"first_call_4711", 4711}}) {
    SCOPED_TRACE(name);
    reset_ran2_state();
    const auto& lines = oracle().at(name);
    ASSERT_FALSE(lines.empty());
    int idum = seed;
    for (const auto& [hex, idum_after] : lines) {
      const float u = RAN2(idum);
      EXPECT_EQ(bits(u), std::stoul(hex, nullptr, 16));
      EXPECT_EQ(idum, std::stoi(idum_after));
      EXPECT_GE(u, 0.0f);
      EXPECT_LT(u, 1.0f);
    }
  }
}

TEST_F(Random, ResampleDrawsMatchTheReference) {
  // 4711 after unrelated use of the generator; 2,000,000 overflows the congruence on the
  // second draw (the reference shows idum -529707, which restarts on the third draw).
  struct Case {
    std::string name;
    int seed, n;
    bool warm_up;
  };
  for (const Case& c : {Case{"resample_4711_n10", 4711, 10, true},
                        Case{"resample_2000000_n6", 2000000, 6, false}}) {
    SCOPED_TRACE(c.name);
    reset_ran2_state();
    if (c.warm_up) {
      int other = -99;
      RAN2(other);
      RAN2(other);
    }
    const auto& lines = oracle().at(c.name);
    ASSERT_EQ(static_cast<int>(lines.size()), c.n);
    int idum = c.seed;
    for (int i = 1; i <= c.n; ++i) {
      const int k = RANDOM_INTEGER(1, c.n, i - 1, idum);
      EXPECT_EQ(k, std::stoi(lines[static_cast<size_t>(i - 1)].first));
      EXPECT_EQ(idum, std::stoi(lines[static_cast<size_t>(i - 1)].second));
    }
  }
}

TEST_F(Random, ResampleDependsOnlyOnAPositiveSeed) {
  const std::vector<float> a = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  std::vector<float> first(a.size()), second(a.size());
  int seed = 4711;
  RANDOM_RESAMPLE_R(a.data(), 10, seed, first.data());
  // Same values as the reference indices 3 1 8 2 2 1 8 3 2 7.
  EXPECT_EQ(first, (std::vector<float>{30, 10, 80, 20, 20, 10, 80, 30, 20, 70}));
  EXPECT_NE(seed, 4711);  // the later draws update the seed
  int again = 4711;
  int noise = -5;
  RAN2(noise);
  RANDOM_RESAMPLE_R(a.data(), 10, again, second.data());
  EXPECT_EQ(first, second);
  // One element: copied.
  float one = 7.5f, out = 0.0f;
  seed = 3;
  RANDOM_RESAMPLE_R(&one, 1, seed, &out);
  EXPECT_EQ(out, 7.5f);
  // n <= 0 does nothing.
  seed = 3;
  RANDOM_RESAMPLE_R(&one, 0, seed, &out);
  EXPECT_EQ(seed, 3);
}

TEST_F(Random, ResampleKeepsIndicesInsideTheArray) {
  // Seed -151019 on the first draw of the run starts the table from a negative value: the
  // reference draws index -7 first (outside the array), then restarts from the negative
  // seed on the second draw. The resample takes element 1 for that draw.
  const auto& lines = oracle().at("resample_minus_151019_n10");
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(std::stoi(lines[0].first), -7);
  const std::vector<float> a = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<float> b(10);
  int seed = -151019;
  RANDOM_RESAMPLE_R(a.data(), 10, seed, b.data());
  for (size_t i = 0; i < 10; ++i) {
    const int k = std::max(1, std::stoi(lines[i].first));
    EXPECT_EQ(b[i], a[static_cast<size_t>(k - 1)]) << i;
  }
  EXPECT_EQ(seed, std::stoi(lines[9].second));
}

TEST_F(Random, NegativeSeedRestartsAndRepeats) {
  int s1 = -777;
  std::vector<float> a, b;
  for (int i = 0; i < 50; ++i) a.push_back(RAN2(s1));
  int s2 = -777;
  for (int i = 0; i < 50; ++i) b.push_back(RAN2(s2));
  EXPECT_EQ(a, b);
  EXPECT_EQ(s1, s2);
}

TEST_F(Random, BetweenAndIntegerRules) {
  int seed = 5;
  const float v = RANDOM_BETWEEN_R(2.0f, 4.0f, 0, seed);
  EXPECT_EQ(seed, 5);
  EXPECT_GE(v, 2.0f);
  EXPECT_LT(v, 4.0f);
  RANDOM_BETWEEN_R(2.0f, 4.0f, 1, seed);
  EXPECT_NE(seed, 5);
  // A fresh start from seed 5 is RAN2 from -5.
  reset_ran2_state();
  int copy = -5;
  const float u = RAN2(copy);
  reset_ran2_state();
  seed = 5;
  EXPECT_EQ(RANDOM_BETWEEN_R(2.0f, 4.0f, 0, seed), 2.0f + u * (4.0f - 2.0f));
  // Dice: every face, never 0 or 7.
  int counts[8] = {};
  seed = 11;
  RANDOM_INTEGER(1, 6, 0, seed);
  for (int i = 0; i < 6000; ++i) {
    const int k = RANDOM_INTEGER(1, 6, 1, seed);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 6);
    ++counts[k];
  }
  for (int k = 1; k <= 6; ++k) EXPECT_GT(counts[k], 800) << k;
}

TEST_F(Random, LargestValueIsBelowOne) {
  // IY = M - 1 is the largest table value: (M - 1) * RM as a REAL stays below 1.
  EXPECT_LT(714024.0f * 1.4005112e-6f, 1.0f);
}

using RandomDeathTest = Random;

void first_call_with_160000() {
  int idum = 160000;
  RAN2(idum);
}

void resample_from_minus_200000() {
  float a[6] = {1, 2, 3, 4, 5, 6}, b[6];
  int seed = -200000;
  RANDOM_RESAMPLE_R(a, 6, seed, b);
}

// Runs f with the screen (file descriptor 1) sent to a file.
template <class F>
void with_screen_to(const std::string& path, F f) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(fd, 1);
  f();
}

TEST_F(RandomDeathTest, TableFromANegativeStartStopsTheProgram) {
  // The reference shows slot -30 on the first draw after a first call with 160000, and
  // slot -56 for a resample from seed -200000 on the first draw of the run.
  const ScratchFolder folder("ran2_screen");
  const std::string screen = folder.file("screen.txt");
  for (void (*f)() : {first_call_with_160000, resample_from_minus_200000}) {
    std::remove(screen.c_str());
    // One line on standard error as well: a batch run's only sign at the terminal.
    EXPECT_EXIT(with_screen_to(screen, f), ::testing::ExitedWithCode(1),
                "fatal error in routine RAN2, see .*log");
    EXPECT_EQ(file_text(screen), " ** Fatal error in routine RAN2 **\n");
  }
}

TEST(Drand, RestartsAndStaysInTheUnitInterval) {
  std::vector<double> a, b;
  a.push_back(DRAND(1));
  for (int i = 0; i < 1000; ++i) a.push_back(DRAND(0));
  b.push_back(DRAND(1));
  for (int i = 0; i < 1000; ++i) b.push_back(DRAND(0));
  EXPECT_EQ(a, b);
  double sum = 0.0;
  for (double u : a) {
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
    sum += u;
  }
  EXPECT_NEAR(sum / a.size(), 0.5, 0.05);
  // SplitMix64 from seed 0: first output 0xE220A8397B1DCDAF.
  EXPECT_EQ(DRAND(1), static_cast<double>(0xE220A8397B1DCDAFULL >> 11) * 0x1.0p-53);
  EXPECT_EQ(RANDOM_BETWEEN_D(1.0, 3.0, 1), 1.0 + DRAND(1) * 2.0);
}

}  // namespace

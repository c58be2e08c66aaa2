// List-directed reads of one text into four targets that start at -99, with the outcome,
// the status and the values expected (as gfortran reads them; a semicolon is no separator).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/list_input.hpp"

namespace {

using recio::ListOutcome;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Row {
  const char* text;
  ListOutcome outcome;
  int iostat;
  std::vector<double> values;  // the four targets afterwards
  size_t taken;
};

const Row kDoubleRows[] = {
    {"1 2 3 4", ListOutcome::AllRead, 0, {1, 2, 3, 4}, 4},
    {"1,2,3,4", ListOutcome::AllRead, 0, {1, 2, 3, 4}, 4},
    {"1,2 ,3 , 4", ListOutcome::AllRead, 0, {1, 2, 3, 4}, 4},
    {"1 2 3 4 5 6", ListOutcome::AllRead, 0, {1, 2, 3, 4}, 4},
    {"1 2 3 4 garbage", ListOutcome::AllRead, 0, {1, 2, 3, 4}, 4},
    {"1 2", ListOutcome::RanOut, recio::kEnd, {1, 2, -99, -99}, 2},
    {"", ListOutcome::RanOut, recio::kEnd, {-99, -99, -99, -99}, 0},
    {"   \t ", ListOutcome::RanOut, recio::kEnd, {-99, -99, -99, -99}, 0},
    {"1,,3,4", ListOutcome::AllRead, 0, {1, -99, 3, 4}, 4},
    {"1, ,3", ListOutcome::RanOut, recio::kEnd, {1, -99, 3, -99}, 3},
    {",,,", ListOutcome::RanOut, recio::kEnd, {-99, -99, -99, -99}, 3},
    {",2", ListOutcome::RanOut, recio::kEnd, {-99, 2, -99, -99}, 2},
    {"2*5 7", ListOutcome::RanOut, recio::kEnd, {5, 5, 7, -99}, 3},
    {"3*1.5, 9", ListOutcome::AllRead, 0, {1.5, 1.5, 1.5, 9}, 4},
    {"2* 7 8", ListOutcome::AllRead, 0, {-99, -99, 7, 8}, 4},
    {"4*", ListOutcome::AllRead, 0, {-99, -99, -99, -99}, 4},
    {"9*2", ListOutcome::AllRead, 0, {2, 2, 2, 2}, 4},
    {"0*5 1 2 3", ListOutcome::Bad, recio::kListSyntax, {-99, -99, -99, -99}, 0},
    {"*5 1 2 3", ListOutcome::Bad, recio::kListSyntax, {-99, -99, -99, -99}, 0},
    {"1 2 / 9 9", ListOutcome::AllRead, 0, {1, 2, -99, -99}, 2},
    {"1 2/", ListOutcome::AllRead, 0, {1, 2, -99, -99}, 2},
    {"/", ListOutcome::AllRead, 0, {-99, -99, -99, -99}, 0},
    {"1 abc 3", ListOutcome::Bad, recio::kListSyntax, {1, -99, -99, -99}, 1},
    {"1.5e3 -.5 +2 3.", ListOutcome::AllRead, 0, {1500, -0.5, 2, 3}, 4},
    {"1d3 1D-2 1.0E+05 1+5", ListOutcome::AllRead, 0, {1000, 0.01, 1e5, 1e5}, 4},
    {"1q2 2.5-1 +1.5E+1 -0", ListOutcome::AllRead, 0, {100, 0.25, 15, -0.0}, 4},
    {"1e 2", ListOutcome::Bad, recio::kListSyntax, {-99, -99, -99, -99}, 0},
    {"1.2.3 4", ListOutcome::Bad, recio::kListSyntax, {-99, -99, -99, -99}, 0},
    {"T 2 3 4", ListOutcome::Bad, recio::kListSyntax, {-99, -99, -99, -99}, 0},
    {"'txt' 2 3 4", ListOutcome::Bad, recio::kListSyntax, {-99, -99, -99, -99}, 0},
    {"inf nan -Infinity 0", ListOutcome::AllRead, 0, {kInf, kNaN, -kInf, 0}, 4},
    {"1.0E999 1 1 1", ListOutcome::AllRead, 0, {kInf, 1, 1, 1}, 4},
    {"1e-999 1 1 1", ListOutcome::AllRead, 0, {0, 1, 1, 1}, 4},
    {"1\t2\t3 4", ListOutcome::AllRead, 0, {1, 2, 3, 4}, 4},
    {"1;2;3;4", ListOutcome::Bad, recio::kListSyntax, {-99, -99, -99, -99}, 0},
    {"1.5,", ListOutcome::RanOut, recio::kEnd, {1.5, -99, -99, -99}, 1},
};

bool same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

TEST(ListInput, DoubleTargetsFollowTheListRules) {
  for (const Row& row : kDoubleRows) {
    SCOPED_TRACE(std::string("text: \"") + row.text + "\"");
    double v[4] = {-99, -99, -99, -99};
    const recio::ListReadResult r = recio::read_list(row.text, std::span<double>(v));
    EXPECT_EQ(r.outcome, row.outcome);
    EXPECT_EQ(r.iostat, row.iostat);
    EXPECT_EQ(r.values_taken, row.taken);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(same(v[k], row.values[k])) << "value " << k << ": " << v[k];
    if (row.outcome == ListOutcome::Bad) continue;
    // The targets left at -99 are those the text left out (a null value, a slash, its end).
    size_t given = 0, first_left_out = 4;
    for (size_t k = 0; k < 4; ++k) {
      if (row.values[k] != -99) {
        ++given;
      } else {
        first_left_out = std::min(first_left_out, k);
      }
    }
    EXPECT_EQ(r.values_given, given);
    EXPECT_EQ(r.first_left_out, first_left_out);
  }
}

struct IntRow {
  const char* text;
  int iostat;
  std::vector<int32_t> values;
};

TEST(ListInput, IntegerTargetsRejectPointsExponentsAndOverflow) {
  const IntRow rows[] = {
      {"+7 -8 0009", 0, {7, -8, 9}},
      {"3*4", 0, {4, 4, 4}},
      {"2147483647 -2147483648 0", 0, {2147483647, -2147483647 - 1, 0}},
      {"1.0 2 3", recio::kListSyntax, {-99, -99, -99}},
      {"1e2 2 3", recio::kListSyntax, {-99, -99, -99}},
      {"12abc 1 1", recio::kListSyntax, {-99, -99, -99}},
      {"5 2147483648 1", recio::kInputConversion, {5, -99, -99}},
      {"-2147483649 1 1", recio::kInputConversion, {-99, -99, -99}},
      {"- 1 1", recio::kListSyntax, {-99, -99, -99}},
  };
  for (const IntRow& row : rows) {
    SCOPED_TRACE(std::string("text: \"") + row.text + "\"");
    int32_t v[3] = {-99, -99, -99};
    const recio::ListReadResult r = recio::read_list(row.text, std::span<int32_t>(v));
    EXPECT_EQ(r.iostat, row.iostat);
    EXPECT_EQ(r.outcome, row.iostat == 0 ? ListOutcome::AllRead : ListOutcome::Bad);
    EXPECT_EQ(std::vector<int32_t>(v, v + 3), row.values);
  }
}

TEST(ListInput, MixedTargetsAndRepeatsAcrossThem) {
  int32_t n = 0;
  float x = 0;
  double d[2] = {0, 0};
  const auto r = recio::read_list("2*3 1.5 7 ", n, x, std::span<double>(d));
  EXPECT_EQ(r.outcome, ListOutcome::AllRead);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(d[0], 1.5);
  EXPECT_EQ(d[1], 7.0);
}

// The values are stored as read; the result names the first one stored as NaN or an
// infinity, by its text, whether it was written so or overflowed its target's type.
TEST(ListInput, TheFirstValueStoredNotFiniteIsNamed) {
  struct NotFiniteRow {
    const char* text;
    const char* named;  // "" when every value stored is finite
  };
  const NotFiniteRow rows[] = {
      {"1 2 3 4", ""},
      {"1 NaN 3 Inf", "NaN"},
      {"1 2 3*-inf", "-inf"},
      {"1 4e38 1e39 2", "1e39"},  // 4e38 fits the double, 1e39 overflows the float
      {"1 2 3 1d9017", "1d9017"},
      {"1 1e-50 1e-400 2", ""},  // underflow gives zero
      {"1 nan / Inf", "nan"},
      {"1 2 bad NaN", ""},  // stops at the bad value
  };
  for (const NotFiniteRow& row : rows) {
    SCOPED_TRACE(row.text);
    int32_t n = 0;
    double d = 0;
    float x = 0;
    double e = 0;
    EXPECT_EQ(recio::read_list(row.text, n, d, x, e).not_finite, row.named);
  }
}

TEST(ListInput, RealIsParsedStraightToFloat) {
  // Through double and a cast these round differently.
  float a = 0, b = 0;
  EXPECT_EQ(recio::read_list("7.038531e-26 1.00000017881393432617187499", a, b).outcome,
            ListOutcome::AllRead);
  EXPECT_EQ(std::bit_cast<uint32_t>(a), 0x15ae43fdu);
  EXPECT_EQ(std::bit_cast<uint32_t>(b), 0x3f800001u);
}

// Decimal numbers read into REAL and DOUBLE targets as the C library rounds them (strtof and
// strtod round correctly): tokens of 1 to 19 digits with a point anywhere, every exponent form
// (E, D, Q, a sign alone) and exponents around the powers of ten a float and a double hold
// exactly, so that short tokens and long ones, small powers and large ones all meet.
TEST(ListInput, NumbersReadAsTheCLibraryRoundsThem) {
  uint64_t state = 20261216;
  const auto next = [&state](uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % n;
  };
  static const char* const kLetters[] = {"e", "E", "d", "D", "q", "Q", ""};
  for (int k = 0; k < 200000; ++k) {
    std::string token = next(3) == 0 ? "-" : (next(6) == 0 ? "+" : "");
    const uint64_t digits = 1 + next(19), point = next(digits + 1);
    for (uint64_t i = 0; i < digits; ++i) {
      if (i == point) token += '.';
      token += static_cast<char>('0' + (i == 0 && next(3) == 0 ? 0 : next(10)));
    }
    std::string oracle = token;
    if (next(3) != 0) {
      const std::string letter = kLetters[next(std::size(kLetters))];
      const int exponent = static_cast<int>(next(60)) - 30;
      const std::string sign = exponent < 0 ? "-" : (letter.empty() || next(2) == 0 ? "+" : "");
      token += letter + sign + std::to_string(std::abs(exponent));
      oracle += "e" + sign + std::to_string(std::abs(exponent));
    }
    SCOPED_TRACE(token);
    float f = 0.0f;
    double d = 0.0;
    ASSERT_EQ(recio::read_list(token, f).outcome, ListOutcome::AllRead);
    ASSERT_EQ(recio::read_list(token, d).outcome, ListOutcome::AllRead);
    EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(std::strtof(oracle.c_str(), nullptr)));
    EXPECT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(std::strtod(oracle.c_str(), nullptr)));
  }
}

}  // namespace

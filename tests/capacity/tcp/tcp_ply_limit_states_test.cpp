// The ply limit states of the composite-pipe check, on a stress file written byte by byte:
// the LRFD arithmetic of the three load combinations and the safety class worked by hand for
// fibre tension, fibre compression and matrix shear (the larger of the two sides of the
// bend), the delamination rows, the switches and failures, and the ply table against
// gfortran's rendering.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "capacity/tcp/tcp_lrfd_files.hpp"
#include "capacity/tcp/tcp_ply_limit_states.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/model/layer_section_data.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kSteps = 3;
constexpr int kPly = 1;
constexpr int kLayer = 2;

// P, F and E(t) of the fibre (3) and shear (4) components of one record; 1 and 2 are zero.
struct RecordValues {
  float p3, f3, e3[kSteps];
  float p4, f4, e4[kSteps];
};

// The same values at every radial position: the tension side (location 2), the compression
// side (3) and the neutral axis (1, zero).
const RecordValues kTensionSide = {10.0f, 20.0f, {31.0f, -100.0f, 5.0f}, 1.0f, 2.0f, {3.0f, 4.0f, 5.0f}};
const RecordValues kCompressionSide = {10.0f, 20.0f, {-30.0f, -150.0f, 5.0f}, 1.0f, 2.0f, {-40.0f, 4.0f, 5.0f}};

class TcpPlyLimitStates : public CapacityTestFolder {
 protected:
  void SetUp() override {
    CapacityTestFolder::SetUp();
    namespace ls = layer_section;
    SectionRecord& s = LAYER_SECTION_DATA.section(kLayer);
    s(ls::FIBRE_TENSILE_CAPACITY) = 100.0;
    s(ls::FIBRE_COMPRESSION_CAPACITY) = 80.0;
    s(ls::MATRIX_SHEAR_CAPACITY) = 10.0;
    s(ls::DELAMINATION_SHEAR_CAPACITY) = 5.0;
    s(ls::DELAMINATION_TENSILE_CAPACITY) = 4.0;
    for (int p = 1; p <= 3; ++p)
      for (int a = 1; a <= 3; ++a) lrfd_record(index_.data(), p, a, kPly) = 3 * (p - 1) + a;
    open_stress_file(kTensionSide);
  }
  // Writes the stress file with these values on the tension side and opens it.
  void open_stress_file(const RecordValues& tension_side) {
    recio::close_unit(TCP_LRFD_STRESS_UNIT);
    write_stress_file(tension_side);
    recio::OpenOptions o;
    o.status = recio::FileStatus::Old;
    o.form = recio::FileForm::Unformatted;
    o.access = recio::FileAccess::Direct;
    o.recl_words = 4 * kSteps + 8;
    ASSERT_EQ(recio::open_unit(TCP_LRFD_STRESS_UNIT, "stress.dat", o), 0);
  }
  void TearDown() override {
    recio::close_unit(TCP_LRFD_STRESS_UNIT);
    CapacityTestFolder::TearDown();
  }

  // Nine records, radial position outer, angular location inner, as 4-byte reals.
  static void write_stress_file(const RecordValues& tension_side) {
    std::ofstream f("stress.dat", std::ios::binary);
    for (int p = 1; p <= 3; ++p) {
      for (int a = 1; a <= 3; ++a) {
        const RecordValues v = a == 2 ? tension_side : a == 3 ? kCompressionSide : RecordValues{};
        std::vector<float> r = {0, 0, v.p3, v.p4, 0, 0, v.f3, v.f4};
        for (int t = 0; t < kSteps; ++t) r.insert(r.end(), {0.0f, 0.0f, v.e3[t], v.e4[t]});
        f.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(4 * r.size()));
      }
    }
  }

  struct Result {
    float udet = -1.0f, ustat = -1.0f;
    int status = -9;
  };
  Result evaluate(int ls) {
    Result r;
    TCP_PLY_UTILIZATION(TCP_LRFD_STRESS_UNIT, index_.data(), kPly, kLayer, ls, kSteps, 1.0f, r.udet,
                        r.ustat, work_, kListing, r.status);
    return r;
  }

  std::vector<int> index_ = std::vector<int>(9, 0);
  TcpPlyWork work_;  // one for all the calls of a test, as the analysis keeps it
};

// Safety class HIGH: brittle factor 1.75, ductile 1.5. Combinations (GF, GE): (1.1, 1.3),
// (1/1.1, 1.3), (1.1, 1/1.3); the factored stress is GE E + GF F + P.
//  fibre tension, tension side, capacity 100: combination 1 at step 1,
//    1.75 (1.3 x 31 + 1.1 x 20 + 10) / 100 = 1.75 x 72.3 / 100 = 1.265250
//  fibre compression, compression side, capacity 80: combination 2 at step 2,
//    -1.75 (1.3 x -150 + 20 / 1.1 + 10) / 80 = 1.75 x 166.818182 / 80 = 3.649148
//  matrix shear, capacity 10: the compression side at step 1, combination 2,
//    |1.5 (1.3 x -40 + 2 / 1.1 + 1)| / 10 = 1.5 x 49.181818 / 10 = 7.377273
//    (the tension side alone would give 1.5 x (1.3 x 5 + 1.1 x 2 + 1) / 10 = 1.455)
TEST_F(TcpPlyLimitStates, TheUtilisationsFollowTheLrfdArithmeticByHand) {
  struct Case {
    int ls;
    double expected;
  };
  for (const Case& c : {Case{FIBRE_TENSILE_FAILURE, 1.265250}, Case{FIBRE_COMPRESSIVE_FAILURE, 3.649148},
                        Case{MATRIX_FAILURE, 7.377273}, Case{DELAMINATION, 0.0}}) {
    const Result r = evaluate(c.ls);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.udet, c.expected, 2.0e-6 * c.expected) << c.ls;
    EXPECT_EQ(r.ustat, r.udet) << c.ls;  // deterministic estimation
  }
  EXPECT_EQ(listing(), "");  // print level 0

  // Safety class LOW: brittle 1.3 instead of 1.75.
  TCP_EXTREME_PARAMETERS.SAFETY_CLASS = SAFETY_CLASS_LOW;
  EXPECT_NEAR(evaluate(FIBRE_TENSILE_FAILURE).udet, 1.3 * 72.3 / 100.0, 2.0e-6);
}

TEST_F(TcpPlyLimitStates, SeriesOfOneCombination) {
  std::vector<float> u(kSteps, -9.0f);
  int status = -9;
  const float gm = 1.0f;
  // Unit factors: (P + F + E) / capacity at every step; compression counts only where the
  // fibre stress is negative, as a positive utilisation; shear by its size.
  TCP_LRFD_LSF(TCP_LRFD_STRESS_UNIT, index_.data(), kPly, kLayer, 1, FIBRE_TENSILE_FAILURE, 1.0f,
               1.0f, gm, kSteps, u.data(), work_, kListing, status);
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(u[0], 61.0f / 100.0f);
  EXPECT_FLOAT_EQ(u[1], -70.0f / 100.0f);  // negative in compression
  TCP_LRFD_LSF(TCP_LRFD_STRESS_UNIT, index_.data(), kPly, kLayer, 2, FIBRE_COMPRESSIVE_FAILURE,
               1.0f, 1.0f, gm, kSteps, u.data(), work_, kListing, status);
  EXPECT_EQ(u, (std::vector<float>{0.0f, 120.0f / 80.0f, 0.0f}));
  TCP_LRFD_LSF(TCP_LRFD_STRESS_UNIT, index_.data(), kPly, kLayer, 3, MATRIX_FAILURE, 1.0f, 1.0f,
               gm, kSteps, u.data(), work_, kListing, status);
  EXPECT_EQ(u, (std::vector<float>{37.0f / 10.0f, 7.0f / 10.0f, 8.0f / 10.0f}));
  TCP_LRFD_LSF(TCP_LRFD_STRESS_UNIT, index_.data(), kPly, kLayer, 3, DELAMINATION, 1.0f, 1.0f,
               gm, kSteps, u.data(), work_, kListing, status);
  EXPECT_EQ(u, std::vector<float>(kSteps, 0.0f));
}

// A missing capacity switches the limit state off for the ply: zero, and no table whatever
// the print level; delamination needs both of its capacities.
TEST_F(TcpPlyLimitStates, AMissingCapacityGivesZeroWithoutATable) {
  TCP_EXTREME_PARAMETERS.PRINT_LEVEL = 1;
  LAYER_SECTION_DATA.section(kLayer)(layer_section::FIBRE_TENSILE_CAPACITY) = 0.0;
  LAYER_SECTION_DATA.section(kLayer)(layer_section::DELAMINATION_TENSILE_CAPACITY) = -1.0;
  for (const int ls : {FIBRE_TENSILE_FAILURE, DELAMINATION}) {
    const Result r = evaluate(ls);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.udet, 0.0f);
    EXPECT_EQ(r.ustat, 0.0f);
  }
  EXPECT_EQ(listing(), "");
}

// Header and nine rows (radial position outermost), as gfortran renders the layouts with
// the hand values: fibre tension rows per combination 1.265250, 1.198432 (1.75 x (40.3 +
// 20/1.1 + 10) / 100), 0.977308 (1.75 x (31/1.3 + 32) / 100), the same at every position.
TEST_F(TcpPlyLimitStates, ThePlyTableMatchesGfortran) {
  TCP_EXTREME_PARAMETERS.PRINT_LEVEL = 1;
  const Result r = evaluate(FIBRE_TENSILE_FAILURE);
  ASSERT_EQ(r.status, 0);
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  layout_cases::CaseList c;
  c.empty(2);
  c.layout("(5X,A)").t(std::string(55, '-'));
  c.layout("(5X,A,I6)").t("Layer number ........: ").i(kLayer);
  c.layout("(5X,A,I6)").t("Ply number...........: ").i(kPly);
  c.layout("(5X,A,A)").t("Limit state..........: ").t("Fibre tensile failure");
  c.layout("(5X,A)").t(std::string(55, '-'));
  c.empty(2);
  c.layout("(3X,5(2X,A))").t("Radial pos").t("LRDF comb ").t("Error code").t("Umax- det ").t("Umax- stat");
  c.empty(1);
  const double row[3] = {1.265250, 1.198432, 0.977308};
  for (int p = 1; p <= 3; ++p)
    for (int j = 1; j <= 3; ++j)
      c.layout("(3X,I8,4X,I8,4X,I8,4X,2X,G10.4,2X,G10.4)").i(p).i(j).i(0).d(row[j - 1]).d(row[j - 1]);
  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(layout_cases::first_difference(listing_lines(), expected), "");
}

// The statistical estimate of a series of three steps fails (too few peaks): its status
// shows in the row, and the estimate is what the fit leaves, never below zero.
TEST_F(TcpPlyLimitStates, AFailedStatisticalEstimateShowsInTheRowOnly) {
  TCP_EXTREME_PARAMETERS.PRINT_LEVEL = 1;
  TCP_EXTREME_PARAMETERS.ESTIMATION_METHOD = STATISTICAL_ESTIMATION;
  TCP_EXTREME_PARAMETERS.EXTREME_PERCENTILE = 0.57f;
  TCP_EXTREME_PARAMETERS.EXTREME_DURATION = 100.0f;
  const Result r = evaluate(FIBRE_TENSILE_FAILURE);
  EXPECT_EQ(r.status, 0);
  EXPECT_NEAR(r.udet, 1.265250, 3.0e-6);
  EXPECT_GE(r.ustat, 0.0f);
  const std::vector<std::string> lines = listing_lines();
  ASSERT_EQ(lines.size(), 20u);
  const std::string last = lines.back();
  EXPECT_EQ(last.substr(0, 27), std::string(10, ' ') + "3" + std::string(11, ' ') + "3" + std::string(4, ' '));
  EXPECT_NE(std::stoi(last.substr(27, 12)), 0) << last;
}

TEST_F(TcpPlyLimitStates, AMissingRecordIsAReadError) {
  lrfd_record(index_.data(), 2, 2, kPly) = 10;  // beyond the nine records
  const Result r = evaluate(FIBRE_TENSILE_FAILURE);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(listing(), "\n     ** Error in Routine TCP_LRFD_LSF **\n"
                       "\n     ** Read error from LRFD stress factorisation file**\n"
                       "\n     ** Error in Routine TCP_PLY_UTILIZATION **\n");
  EXPECT_NEAR(r.udet, 1.265250, 3.0e-6);  // the inner position before the failure
}

// A stress whose factored value overflows a REAL (1.3 x 3e38) has no finite utilisation: an
// error naming where it is, not a maximum of the other steps.
TEST_F(TcpPlyLimitStates, AUtilisationThatIsNotFiniteIsAnErrorNamingItsStep) {
  RecordValues huge = kTensionSide;
  huge.e3[1] = 3.0e38f;
  open_stress_file(huge);
  const Result r = evaluate(FIBRE_TENSILE_FAILURE);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(listing(), "\n     ** Error in Routine TCP_PLY_UTILIZATION **\n"
                       "     The utilisation is not a finite number\n"
                       "     Ply, layer..........: 1, 2\n"
                       "     Limit state.........: 1\n"
                       "     Radial position.....: 1\n"
                       "     Load combination....: 1\n"
                       "     Time step...........: 2\n");
}

}  // namespace

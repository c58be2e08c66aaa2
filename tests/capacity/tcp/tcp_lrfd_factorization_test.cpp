// The LRFD stress factorisation and the capacity check of a condition on a pipe of isotropic
// plies: the pressure component against Lamé's closed-ended tube, the functional component
// against the bar (tension over the wall area), the environmental component against the
// bar and the beam (E r kappa on the two sides of the bend), the record numbering and sizes,
// the three response methods alike, and the utilisation of the condition by the LRFD
// arithmetic by hand; fluid data equal to the model's own pressures change nothing, and QP
// is left as it was.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/kept_condition_keys.hpp"
#include "../../support/lame_cylinder.hpp"
#include "../../support/stop_check_counter.hpp"
#include "axisym/adistab.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tcp/tcp_capacity_check.hpp"
#include "capacity/tcp/tcp_lrfd_files.hpp"
#include "capacity/tcp/tcp_lrfd_stress_factorization.hpp"
#include "capacity/tcp/tcp_ply_setup.hpp"
#include "../capacity_test_folder.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/capacity/tcp_ply_data.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/io_status.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

constexpr double kE = 2.0e11, kNu = 0.3;
constexpr double kA = 0.1, kB = 0.11;  // the pipe's inner and outer radius
constexpr double kPressure = 1.0e7;    // inside the pipe
constexpr double kPi = 3.141592653589793;
const double kArea = kPi * (kB * kB - kA * kA);

// Three steps: tension (N) and curvatures about the two axes.
constexpr int kSteps = 3;
const float kFt = 2.0e5f;
const std::vector<float> kT = {2.0e5f, 4.0e5f, 1.0e5f};
const std::vector<float> kKy = {0.0f, 0.003f, 0.0f};
const std::vector<float> kKz = {0.0f, 0.004f, 0.001f};

class TcpFactorization : public CapacityTestFolder {
 protected:
  // A pipe of `plies` isotropic plies at angle 0 from kA to kB under the inner pressure.
  void build(int plies) {
    {
      ModelBuilder b;
      const double g = kE / (2.0 * (1.0 + kNu));
      const double h = (kB - kA) / plies;
      for (int k = 0; k < plies; ++k) b.orthotropic(kA + k * h, kA + (k + 1) * h, 0.0, kE, kE, kE, g, kNu, kNu, kNu);
      b.composite_pipe(1, plies);
      LAYER_SECTION_DATA.inner_pressure(1) = kPressure;
      b.finish();
    }
    new_listing();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    TCP_PLY_SETUP(1);
  }

  // Factorises the three steps; the stress file is read back record by record.
  int factorise(int method, int n = kSteps) {
    TCP_EXTREME_PARAMETERS.AXISYM_RESPONSE_METHOD = method;
    TCP_EXTREME_PARAMETERS.INTERPOLATION_LEVELS = 5;
    if (method == AXISYM_RESPONSE_TABULATION) {
      int status = -9;
      ADISTAB(0.0, 5.0e5, 6, kListing, status);
      EXPECT_EQ(status, 0);
    }
    irec.assign(9 * static_cast<size_t>(MODEL_SCALARS.nlay), 0);
    int status = -9;
    TCP_LRFD_STRESS_FACTORIZATION(n, kFt, kT.data(), kKy.data(), kKz.data(), TCP_LRFD_STRESS_UNIT,
                                  TCP_LRFD_STRAIN_UNIT, irec.data(), kListing, status);
    return status;
  }
  // Record rec of the stress (unit 90) or strain (91) file.
  static std::vector<float> record(int rec, int unit = TCP_LRFD_STRESS_UNIT, int n = kSteps) {
    std::vector<float> w(tcp_lrfd_record_words(n), -1.0f);
    EXPECT_EQ(recio::read_direct(unit, rec, std::span<float>(w)), recio::kOk) << rec;
    return w;
  }
  static void delete_files() {
    recio::close_unit(TCP_LRFD_STRESS_UNIT, true);
    recio::close_unit(TCP_LRFD_STRAIN_UNIT, true);
  }

  std::vector<int> irec;
};

TEST_F(TcpFactorization, ComponentsFollowLameTheBarAndTheBeam) {
  build(1);
  ASSERT_EQ(factorise(AXISYM_RESPONSE_DIRECT), 0) << listing();
  EXPECT_EQ(listing(), "");  // print level below 5
  const LameCylinder lame{kA, kB, kE, kNu, kPressure, 0.0};
  const double radius[3] = {kA, (kA + kB) * 0.5, kB};
  const double sin_theta[3] = {0.0, 1.0, -1.0};
  for (int p = 1; p <= 3; ++p) {
    const double r = radius[p - 1];
    for (int a = 1; a <= 3; ++a) {
      ASSERT_EQ(lrfd_record(irec.data(), p, a, 1), 3 * (p - 1) + a);
      const std::vector<float> w = record(lrfd_record(irec.data(), p, a, 1));
      const double p_expected[4] = {lame.radial(r), lame.hoop(r), lame.axial(), 0.0};
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(w[c], p_expected[c], 2.0e-6 * kPressure * 10) << p << a << c;
      const double f_expected[4] = {0.0, 0.0, kFt / kArea, 0.0};
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(w[4 + c], f_expected[c], 1.0e-5 * kFt / kArea) << p << a << c;
      for (int t = 0; t < kSteps; ++t) {
        const double kappa = std::hypot(kKy[t], kKz[t]);
        const double axial = (kT[t] - kFt) / kArea + kE * r * kappa * sin_theta[a - 1];
        const float* e = &w[8 + 4 * t];
        EXPECT_NEAR(e[2], axial, 1.0e-5 * kFt / kArea + 1.0e-6 * std::fabs(axial)) << p << a << t;
        EXPECT_NEAR(e[0], 0.0, 1.0e-6 * kFt / kArea) << p << a << t;
        EXPECT_NEAR(e[1], 0.0, 1.0e-6 * kFt / kArea) << p << a << t;
      }
    }
  }
  // The strains of the same states: the bar's axial strain tension / (E A).
  const std::vector<float> s = record(lrfd_record(irec.data(), 2, 1, 1), TCP_LRFD_STRAIN_UNIT);
  EXPECT_NEAR(s[6], kFt / (kE * kArea), 1.0e-5 * kFt / (kE * kArea));
  delete_files();
}

TEST_F(TcpFactorization, RecordsAreNumberedPlyByPlyAndSizedByTheSteps) {
  build(2);
  ASSERT_EQ(factorise(AXISYM_RESPONSE_DIRECT, 1), 0) << listing();
  EXPECT_EQ(lrfd_record(irec.data(), 2, 1, 1), 4);
  EXPECT_EQ(lrfd_record(irec.data(), 1, 3, 1), 3);
  EXPECT_EQ(lrfd_record(irec.data(), 1, 1, 2), 10);
  EXPECT_EQ(lrfd_record(irec.data(), 3, 3, 2), 18);
  recio::flush_unit(TCP_LRFD_STRESS_UNIT);
  // Eighteen records of 12 words, in both files.
  for (const char* name : {"tcp_local_stress_components_LRFD.dat", "tcp_local_strain_components_LRFD.dat"})
    EXPECT_EQ(std::filesystem::file_size(name), 18u * 12u * 4u) << name;
  // The working files of the responses are gone already.
  EXPECT_FALSE(std::filesystem::exists("axisymmetrical_response.dat"));
  EXPECT_FALSE(std::filesystem::exists("axisymmetrical_displacements.dat"));
  delete_files();
  EXPECT_FALSE(std::filesystem::exists("tcp_local_stress_components_LRFD.dat"));
}

// Straight steps give the same record at the three locations; the pipe responds linearly to
// tension, so interpolation and tabulation give the records of the direct solution.
TEST_F(TcpFactorization, LocationsAgreeWithoutCurvatureAndMethodsAgree) {
  build(1);
  std::vector<std::vector<float>> direct;
  ASSERT_EQ(factorise(AXISYM_RESPONSE_DIRECT), 0);
  for (int rec = 1; rec <= 9; ++rec) direct.push_back(record(rec));
  for (int p = 0; p < 3; ++p)
    for (int a = 1; a < 3; ++a)
      for (const int word : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})  // P, F and step 1 (straight)
        EXPECT_EQ(direct[3 * p + a][word], direct[3 * p][word]) << p << a << word;
  delete_files();
  for (const int method : {AXISYM_RESPONSE_INTERPOLATION, AXISYM_RESPONSE_TABULATION}) {
    ASSERT_EQ(factorise(method), 0) << method;
    for (int rec = 1; rec <= 9; ++rec) {
      const std::vector<float> w = record(rec);
      for (size_t k = 0; k < w.size(); ++k)
        EXPECT_NEAR(w[k], direct[rec - 1][k], 1.0e-4 * kFt / kArea) << method << " " << rec << " " << k;
    }
    delete_files();
  }
}

// Print level 5: the mid-wall tension-side components of every ply, as gfortran renders
// the layouts with the values of the records.
TEST_F(TcpFactorization, TheTestPrintMatchesGfortran) {
  build(2);
  TCP_EXTREME_PARAMETERS.PRINT_LEVEL = 5;
  ASSERT_EQ(factorise(AXISYM_RESPONSE_DIRECT), 0) << listing();
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  layout_cases::CaseList c;
  c.free().t(" ");
  c.free().t("      factorized mid-wall stress, 90 deg location ");
  c.free().t("      --------------------------------------------");
  c.free().t(" ");
  c.empty(1);
  c.layout("(3X,6(2X,A))").t("layer no  ").t("dof no    ").t("p-comp    ").t("f-comp    ").t("e-comp min").t("e-comp max");
  c.empty(1);
  for (int k = 1; k <= 2; ++k) {
    const std::vector<float> w = record(lrfd_record(irec.data(), 2, 2, k));
    c.free().t(" ");
    for (int m = 0; m < 4; ++m) {
      float lo = w[8 + m], hi = w[8 + m];
      for (int t = 1; t < kSteps; ++t) {
        lo = std::min(lo, w[8 + 4 * t + m]);
        hi = std::max(hi, w[8 + 4 * t + m]);
      }
      c.layout("(3X,I8,4X,I8,4X,4(2X,G10.4))").i(k).i(m + 1).r(w[m]).r(w[4 + m]).r(lo).r(hi);
    }
  }
  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(layout_cases::first_difference(listing_lines(), expected), "");
  delete_files();
}

TEST_F(TcpFactorization, AModelWithoutThePipeIsAnError) {
  build(1);
  TCP_EXTREME_PARAMETERS.CURRENT_TCP = 2;
  EXPECT_EQ(factorise(AXISYM_RESPONSE_DIRECT), -1);
  EXPECT_EQ(listing(), "\n     **Error in routine TCP_LRFD_STRESS_FACTORIZATION **\n"
                       "     The composite pipe is not in the model\n");
  EXPECT_FALSE(recio::unit_is_open(TCP_LRFD_STRESS_UNIT));
}

// A working file that cannot be opened (a folder stands in its place) fails the
// factorisation with the file named under the heading; no stress or strain file is left.
TEST_F(TcpFactorization, AWorkingFileThatCannotBeOpenedIsAnError) {
  for (const char* blocked : {"axisymmetrical_displacements.dat", "axisymmetrical_response.dat",
                              "tcp_local_strain_components_LRFD.dat"}) {
    build(1);
    std::filesystem::create_directory(blocked);
    EXPECT_EQ(factorise(AXISYM_RESPONSE_DIRECT), -1) << blocked;
    EXPECT_TRUE(listing().ends_with(std::string("\n     **Error in routine TCP_LRFD_STRESS_FACTORIZATION **\n"
                                                "     Open error of working file\n     ") +
                                    blocked + "\n"))
        << listing();
    EXPECT_FALSE(std::filesystem::exists("tcp_local_stress_components_LRFD.dat")) << blocked;
    std::filesystem::remove(blocked);
  }
}

// The step loops check for a stop once a block of steps at the least, whatever the speed of
// the machine: with a stop requested before every check, a factorisation over n steps checks
// 13 n / kStopCheckBlock times or more (the displacements of the steps, then at each radial
// position their states and the records of the three locations).
TEST_F(TcpFactorization, ItsStepLoopsCheckForAStopOnceABlockOfSteps) {
  build(1);
  const int n = static_cast<int>(4 * recio::kStopCheckBlock + 1);
  std::vector<float> t(static_cast<size_t>(n)), ky(t.size()), kz(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    t[i] = static_cast<float>(2.0e5 + 1.0e5 * std::sin(0.1 * static_cast<double>(i)));
    ky[i] = static_cast<float>(0.003 * std::sin(0.2 * static_cast<double>(i)));
    kz[i] = static_cast<float>(0.002 * std::cos(0.2 * static_cast<double>(i)));
  }
  TCP_EXTREME_PARAMETERS.AXISYM_RESPONSE_METHOD = AXISYM_RESPONSE_TABULATION;
  int status = -9;
  ADISTAB(0.0, 5.0e5, 6, kListing, status);
  ASSERT_EQ(status, 0);
  irec.assign(9 * static_cast<size_t>(MODEL_SCALARS.nlay), 0);
  {
    const StopCheckCounter counter;
    TCP_LRFD_STRESS_FACTORIZATION(n, kFt, t.data(), ky.data(), kz.data(), TCP_LRFD_STRESS_UNIT,
                                  TCP_LRFD_STRAIN_UNIT, irec.data(), kListing, status);
    EXPECT_GE(counter.checks(), 13 * int64_t{n} / recio::kStopCheckBlock);
  }
  EXPECT_EQ(status, 0) << listing();
  delete_files();
}

class TcpCapacityCheck : public TcpFactorization {
 protected:
  void SetUp() override {
    TcpFactorization::SetUp();
    build(1);
    LAYER_SECTION_DATA.section(1)(layer_section::FIBRE_TENSILE_CAPACITY) = 4.0e8;
    LAYER_SECTION_DATA.section(1)(layer_section::FIBRE_COMPRESSION_CAPACITY) = 3.0e8;
    GlobalResponse g;
    g.identifiers = {"time", "ky", "kz", "te"};
    g.series = {time_axis(kSteps, 1.0f), kKy, kKz, kT};
    write_global_response("sea", g);
    ExtremeInputData& d = EXTREME_INPUT_DATA;
    d.NCASE = 1;
    d.FUNCTIONAL_IDS = {"f"};
    d.YCURV_IDS = {"ky"};
    d.ZCURV_IDS = {"kz"};
    d.TENSION_IDS = {"te"};
    TCP_EXTREME_PARAMETERS.LIMIT_STATE_SWITCHES(2) = 1;
    entry_qp.assign(AXISYM_MODEL.QP.data(), AXISYM_MODEL.QP.data() + AXISYM_MODEL.NDOF);
  }
  int check(const std::vector<double>& base_qp, const std::vector<float>& fluid) {
    const std::vector<float> functional = {kFt, 0.0f, 0.0f};
    udet.assign(4, -1.0f);
    ustat.assign(4, -1.0f);
    keep_condition_keys(EXTREME_INPUT_DATA, "sea");  // as the step's read keeps it
    int status = -9;
    TCP_CAPACITY_CHECK("sea", functional.data(), base_qp.data(), fluid.data(), udet.data(),
                       ustat.data(), work, kListing, status);
    return status;
  }
  TcpConditionWork work;  // kept over the checks of a test, as the analysis keeps it
  std::vector<double> entry_qp;
  std::vector<float> udet, ustat;
};

// Class HIGH: brittle factor 1.75; combinations (GF, GE) (1.1, 1.3), (1/1.1, 1.3), (1.1, 1/1.3).
// Fibre tension peaks at the outer wall on the tension side of step 2 (kappa 0.005):
// P = Lamé's axial stress, F = Ft / A, E = (T - Ft) / A + E r kappa.
TEST_F(TcpCapacityCheck, TheUtilisationIsTheLrfdArithmeticByHand) {
  ASSERT_EQ(check(entry_qp, {0.0f, 0.0f}), 0) << listing();
  const LameCylinder lame{kA, kB, kE, kNu, kPressure, 0.0};
  const double p3 = lame.axial(), f3 = kFt / kArea;
  const double e_tension = (4.0e5 - kFt) / kArea + kE * kB * 0.005;
  const double e_compression = (4.0e5 - kFt) / kArea - kE * kB * 0.005;
  const double fibre = 1.75 * (1.3 * e_tension + 1.1 * f3 + p3) / 4.0e8;
  // Compression: the least axial stress; combination 2 lowers the functional tension.
  const double compression = -1.75 * (1.3 * e_compression + f3 / 1.1 + p3) / 3.0e8;
  EXPECT_NEAR(udet[0], fibre, 1.0e-5 * fibre);
  EXPECT_NEAR(udet[1], std::max(compression, 0.0), 1.0e-5);
  EXPECT_EQ(udet[2], 0.0f);  // not switched on
  EXPECT_EQ(ustat[0], udet[0]);
  for (int i = 1; i <= AXISYM_MODEL.NDOF; ++i) EXPECT_EQ(AXISYM_MODEL.QP(i), entry_qp[i - 1]);
  EXPECT_FALSE(std::filesystem::exists("tcp_local_stress_components_LRFD.dat"));
  EXPECT_FALSE(std::filesystem::exists("tcp_local_strain_components_LRFD.dat"));
}

// The pipe's own pressure taken out of the load vector and put back as the case's fluid
// pressure: the same loads, the same utilisation.
TEST_F(TcpCapacityCheck, FluidPressuresEqualToTheModelsChangeNothing) {
  ASSERT_EQ(check(entry_qp, {0.0f, 0.0f}), 0);
  const std::vector<float> plain = udet;
  std::vector<double> base = entry_qp;
  const AxisymModel& am = AXISYM_MODEL;
  base[static_cast<size_t>(am.MRDOF(1) - 1)] -= kA * 6.2831854820251465 * kPressure;
  base[static_cast<size_t>(am.IADOF - 1)] -= kA * kA * kPressure * 3.1415927410125732;
  TCP_EXTREME_PARAMETERS.FLUID_DATA_FLAG = 1;
  ASSERT_EQ(check(base, {static_cast<float>(kPressure), 0.0f}), 0) << listing();
  for (int ls = 0; ls < 2; ++ls) EXPECT_NEAR(udet[ls], plain[ls], 1.0e-6 * plain[ls]) << ls;
}

// Print level 1: the window of the condition, then per load case its banner and the
// statistics of its series before the plies' tables.
TEST_F(TcpCapacityCheck, PrintLevelOneListsTheConditionAndEachCase) {
  TCP_EXTREME_PARAMETERS.PRINT_LEVEL = 1;
  ASSERT_EQ(check(entry_qp, {0.0f, 0.0f}), 0) << listing();
  EXPECT_EQ(listing().find("\n     Time series information\n     -----------------------\n\n"
                           "     Generic file name ...........: sea\n"
                           "     No. of time steps ...........:        3\n"),
            0u)
      << listing();
  EXPECT_NE(listing().find("\n\n     -------------------------------------------------------\n"
                           "     ------  Condtion : sea\n"
                           "     ------  Case no  :      1\n"
                           "     -------------------------------------------------------\n\n\n"
                           "     Global response statistics\n"),
            std::string::npos)
      << listing();
  EXPECT_NE(listing().find("     Limit state..........: Fibre compressive failure\n"), std::string::npos);
}

// With fluid data the tabulation is made at each load case's own pressures: it gives what
// the direct solution of every step gives (the pipe responds linearly to tension), not the
// response to the model's own pressure.
TEST_F(TcpCapacityCheck, TheTabulationFollowsTheCasesFluidPressure) {
  TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  p.FLUID_DATA_FLAG = 1;
  const std::vector<float> fluid = {3.0e7f, 0.0f};  // three times the model's
  ASSERT_EQ(check(entry_qp, fluid), 0) << listing();
  const std::vector<float> direct = udet;
  p.AXISYM_RESPONSE_METHOD = AXISYM_RESPONSE_TABULATION;
  p.TABULATION_TENSION_LOW = 0.0;
  p.TABULATION_TENSION_HIGH = 5.0e5;
  p.INTERPOLATION_LEVELS = 4;
  ASSERT_EQ(check(entry_qp, fluid), 0) << listing();
  EXPECT_NEAR(udet[0], direct[0], 1.0e-5 * direct[0]);
}

// The analysis changes QP per load case with fluid data and gives it back its entry values,
// also when a condition fails; the ply matrices are freed.
TEST_F(TcpCapacityCheck, TheAnalysisLeavesQpAsItFoundIt) {
  TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  p.FLUID_DATA_FLAG = 1;
  p.FLUID_DATA(fluid::INTERNAL_PRESSURE) = 3.0e7f;
  RESULT_INTERFACE_UNIT = 0;  // no block
  TCP_FUNCTIONAL_LOAD_CASES = {{"f"}, {{0.0f, 2.0e5f, 0.0f, 0.0f}}};
  ExtremeInputData& d = EXTREME_INPUT_DATA;
  for (const char* condition : {"sea", "nowhere"}) {
    d.CONDITION_FILES = {condition};
    d.NCOND = 1;
    keep_condition_keys(d);  // none of "nowhere"
    int status = -9;
    TCP_EXTREME_ANALYSIS(kListing, 6, status);
    EXPECT_EQ(status, std::string(condition) == "sea" ? 0 : -1) << listing();
    for (int i = 1; i <= AXISYM_MODEL.NDOF; ++i) EXPECT_EQ(AXISYM_MODEL.QP(i), entry_qp[i - 1]) << i;
    EXPECT_EQ(TCP_PLY_DATA.NPLY, 0);
  }
}

// No limit state switched on: the block is its three head lines, the listing has no limit
// state, and the factorisation still ran (and left no working file).
TEST_F(TcpCapacityCheck, NoLimitStateGivesTheHeadOfTheBlockAlone) {
  TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  for (int ls = 1; ls <= TCP_LIMIT_STATES; ++ls) p.LIMIT_STATE_SWITCHES(ls) = 0;
  TCP_FUNCTIONAL_LOAD_CASES = {{"f"}, {{0.0f, 2.0e5f, 0.0f, 0.0f}}};
  EXTREME_INPUT_DATA.CONDITION_FILES = {"sea"};
  EXTREME_INPUT_DATA.NCOND = 1;
  keep_condition_keys(EXTREME_INPUT_DATA);
  UnitCapture block(RESULT_INTERFACE_UNIT);
  int status = -9;
  TCP_EXTREME_ANALYSIS(kListing, 6, status);
  EXPECT_EQ(status, 0) << listing();
  block.close();
  EXPECT_EQ(block.text(), " TCP ULS LRFD UTILIZATION\n  ** ncond    , ncase    nlsf\n"
                          "           1           1           0\n");
  EXPECT_EQ(listing().find("Limit state function"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("tcp_local_stress_components_LRFD.dat"));
}

TEST_F(TcpCapacityCheck, FailuresOfTheConditionAreReported) {
  struct Case {
    std::string name, expected;
  };
  for (const Case& c : {Case{"", "     No global response file specified\n"},
                        // No key list kept: the analysis reads no key file.
                        Case{"nowhere", "     The global response key file has not been read\n"
                                        "nowhere.key\n"}}) {
    new_listing();
    std::vector<float> functional = {kFt, 0.0f, 0.0f}, fluid = {0.0f, 0.0f};
    udet.assign(4, -1.0f);
    ustat.assign(4, -1.0f);
    int status = -9;
    TCP_CAPACITY_CHECK(c.name, functional.data(), entry_qp.data(), fluid.data(), udet.data(),
                       ustat.data(), work, kListing, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(listing(), "\n     ** Error in routine TCP_CAPACITY_CHECK**\n" + c.expected);
  }
  new_listing();
  EXTREME_INPUT_DATA.TENSION_IDS = {"Te"};  // letter case counts
  EXPECT_EQ(check(entry_qp, {0.0f, 0.0f}), -1);
  EXPECT_TRUE(listing().ends_with("     ** Error in routine TCP_CAPACITY_CHECK**\n"
                                  "     Error reading global response timeseries file\n"))
      << listing();
}

}  // namespace

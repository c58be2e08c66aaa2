// The check of one extreme condition: exact deterministic maxima against the quarter-circle
// capacity curve, the statistical extreme of a series whose peaks follow a known Weibull
// distribution, the utilisation series export read back through the time-series store, and
// each failure with its message.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/global_response_files.hpp"
#include "../../support/kept_condition_keys.hpp"
#include "capacity/extreme/extreme_capacity_check.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/input_lines.hpp"
#include "framework/settings/run_settings.hpp"
#include "numerics/distributions/weipex.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/units.hpp"

namespace {

// Utilisation of (T, k) against the quarter circle.
double circle(double t, double k) { return std::hypot(t / 1000.0, k / 0.2); }

// The turning condition with its curvature in 1/km (a factor 0.001 makes it 0.12 1/m) and
// its tension in kN (factor 1000), with two series more: the tension as a compression, and a
// z-curvature of three peaks of 100 (steps 11, 31 and 51).
GlobalResponse turning_condition() {
  GlobalResponse r = turning_response(120.0);
  r.identifiers.insert(r.identifiers.end(), {"te_compression", "kz_three_peaks"});
  std::vector<float> compression = r.series[3];
  for (float& t : compression) t = -t;
  std::vector<float> peaks(compression.size(), 0.0f);
  for (const size_t k : {10, 30, 50}) peaks[k] = 100.0f;
  r.series.push_back(compression);
  r.series.push_back(peaks);
  return r;
}

class ExtremeCapacityCheck : public CapacityTestFolder {
 protected:
  void SetUp() override {
    CapacityTestFolder::SetUp();
    load_quarter_circle();
    EXTREME_PARAMETERS.CURVATURE_FACTOR = 0.001f;
    EXTREME_PARAMETERS.TENSION_FACTOR = 1000.0f;
  }

  static void add_case(const std::string& y, const std::string& z, const std::string& t) {
    ExtremeInputData& d = EXTREME_INPUT_DATA;
    d.YCURV_IDS.push_back(y);
    d.ZCURV_IDS.push_back(z);
    d.TENSION_IDS.push_back(t);
    ++d.NCASE;
  }

  // Checks the condition, with its key list as the step's read keeps it; udet, ustat and
  // iecode get one value per case.
  int check(const std::string& name, std::string outname = "") {
    keep_condition_keys(EXTREME_INPUT_DATA, name);
    const size_t n = static_cast<size_t>(EXTREME_INPUT_DATA.NCASE);
    udet.assign(n, -9.0f);
    ustat.assign(n, -9.0f);
    iecode.assign(n, -99);
    usdev.assign(n, -9.0f);
    int status = -9;
    EXTREME_CAPACITY_CHECK(name, outname, work, udet.data(), ustat.data(), iecode.data(),
                           usdev.data(), kListing, status);
    return status;
  }

  // One work for all the checks of a test, as an analysis keeps it over its conditions.
  ExtremeConditionWork work;

  std::vector<float> udet, ustat, usdev;
  std::vector<int> iecode;
};

TEST_F(ExtremeCapacityCheck, TheDeterministicExtremeIsTheLargestUtilisationOfTheWindow) {
  write_global_response("turning", turning_condition());
  add_case("ky", "kz", "te");
  add_case("ky", "kz", "te_compression");  // tension enters by its size
  add_case("zero", "ZERO", "Zero");
  ASSERT_EQ(check("turning"), 0) << listing();
  EXPECT_NEAR(udet[0], circle(900.0, 0.12), 1.0e-6);
  EXPECT_NEAR(udet[1], circle(900.0, 0.12), 1.0e-6);
  EXPECT_EQ(udet[2], 0.0f);
  EXPECT_EQ(ustat[0], -9.0f);  // not written by the deterministic method
  EXPECT_EQ(iecode[0], -99);
  EXPECT_EQ(listing(), "");  // no extended print

  // The window from 5 s to 15 s holds steps 11 to 31, whose largest tension is 800 kN.
  EXTREME_PARAMETERS.TIME_WINDOW_FLAG = 1;
  EXTREME_PARAMETERS.TIME_WINDOW_START = 5.0f;
  EXTREME_PARAMETERS.TIME_WINDOW_END = 15.2f;
  ASSERT_EQ(check("turning"), 0);
  EXPECT_NEAR(udet[0], circle(800.0, 0.12), 1.0e-6);
}

// The work kept over conditions of other lengths and other key orders (the same number of
// identifiers, so that the key list is refilled in place) gives each condition its own extremes.
TEST_F(ExtremeCapacityCheck, AWorkKeptOverConditionsGivesEachConditionItsOwnExtremes) {
  write_global_response("long", turning_condition());
  GlobalResponse r;
  r.identifiers = {"time", "kz_three_peaks", "te", "ky", "te_compression", "kz"};
  r.series = {{0, 1, 2}, {7, 7, 7}, {0.1f, 0.2f, 0.3f}, {0, 60, 0}, {0, 0, 0}, {0, 0, 0}};
  write_global_response("short", r);
  add_case("ky", "kz", "te");
  EXTREME_PARAMETERS.ESTIMATION_METHOD = STATISTICAL_ESTIMATION;
  EXTREME_PARAMETERS.EXTREME_DURATION = 100.0f;
  EXTREME_PARAMETERS.EXTREME_PERCENTILE = 0.57f;
  const double long_extreme = circle(900.0, 0.12);
  const double short_extreme = circle(200.0, 0.06);
  std::vector<float> long_stat;
  for (const char* name : {"long", "short", "long", "short"}) {
    ASSERT_EQ(check(name), 0) << name << "\n" << listing();
    EXPECT_NEAR(udet[0], std::string(name) == "long" ? long_extreme : short_extreme, 1.0e-6) << name;
    if (std::string(name) == "long") long_stat.push_back(ustat[0]);
  }
  EXPECT_EQ(long_stat[0], long_stat[1]);  // the Weibull fit over the same peaks again
}

TEST_F(ExtremeCapacityCheck, TheExportIsATimeSeriesStoreNamedAfterTheConditionsLastComponent) {
  std::filesystem::create_directory("runs");
  write_global_response("runs/turning", turning_condition());
  add_case("ky", "kz", "te");
  add_case("ky", "ZERO", "te_compression");
  add_case("zero", "zero", "zero");
  EXTREME_PARAMETERS.UTILISATION_EXPORT = 1;
  EXTREME_PARAMETERS.TIME_WINDOW_FLAG = 1;
  EXTREME_PARAMETERS.TIME_WINDOW_START = 5.0f;
  EXTREME_PARAMETERS.TIME_WINDOW_END = 15.0f;
  ASSERT_EQ(check("runs/turning"), 0) << listing();
  EXPECT_FALSE(std::filesystem::exists("runs/util_turning.ts"));
  EXPECT_EQ(file_text("util_turning.key"),
            " time\nextreme_load_case_1\nextreme_load_case_2\nextreme_load_case_3\nEND\n");

  // Read back as any global response file: 21 steps, the window's times, one record a case.
  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  ASSERT_EQ(recio::open_unit(70, "util_turning.key", old), 0);
  int nid = 0, lines = 0, status = -9;
  NATLIN(70, nid, lines, 0, status);
  ASSERT_EQ(nid, 4);
  recio::rewind_unit(70);
  std::vector<std::string> ids(4, std::string(80, ' '));
  RATLIN(70, ids.data(), 4, nid, lines, 0, status);
  recio::close_unit(70);
  int nstep = 0;
  OPEN_EXDAF2("util_turning.ts", 71, nstep, kListing, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(nstep, 21);
  int32_t head[2] = {0, 0};
  ASSERT_EQ(recio::read_direct(71, 1, std::span<int32_t>(head, 2)), 0);
  EXPECT_EQ(head[1], 5);  // records, record 1 included
  std::vector<float> v(21);
  RTSDAF(ids.data(), 4, "time", 21, 71, v.data(), status, kListing);
  EXPECT_EQ(v.front(), 5.0f);
  EXPECT_EQ(v.back(), 15.0f);
  RTSDAF(ids.data(), 4, "extreme_load_case_2", 21, 71, v.data(), status, kListing);
  ASSERT_EQ(status, 0);
  for (int k = 10; k <= 30; ++k) {
    const double ky = 0.12 * std::cos(0.3 * k);
    EXPECT_NEAR(v[k - 10], circle(500.0 + 10.0 * k, ky), 1.0e-6) << k;
  }
  RTSDAF(ids.data(), 4, "extreme_load_case_3", 21, 71, v.data(), status, kListing);
  EXPECT_EQ(v, std::vector<float>(21, 0.0f));
  recio::close_unit(71);
}

TEST_F(ExtremeCapacityCheck, ExportsGoBehindTheFolderAndAOneStepWindowStillReadsBack) {
  write_global_response("turning", turning_condition());
  add_case("ky", "kz", "te");
  EXTREME_PARAMETERS.UTILISATION_EXPORT = 1;
  EXTREME_PARAMETERS.TIME_WINDOW_FLAG = 1;
  EXTREME_PARAMETERS.TIME_WINDOW_START = 39.9f;  // step 80 (39.5 s) alone
  EXTREME_PARAMETERS.TIME_WINDOW_END = 39.95f;
  FOLDER_PATH = "out";
  std::filesystem::create_directory("out");
  std::filesystem::copy("turning.key", "out/turning.key");
  std::filesystem::copy("turning.ts", "out/turning.ts");
  ASSERT_EQ(check("turning", "my export"), 0) << listing();
  int nstep = 0, status = -9;
  OPEN_EXDAF2("out/util_my export.ts", 71, nstep, kListing, status);
  ASSERT_EQ(status, 0) << listing();
  EXPECT_EQ(nstep, 1);
  std::vector<float> v(1);
  ASSERT_EQ(recio::read_direct(71, 3, std::span<float>(v)), 0);
  EXPECT_NEAR(v[0], circle(510.0, 0.12), 1.0e-6);
  recio::close_unit(71);
}

// Peaks of a known three-parameter Weibull distribution (location 0.4, scale 0.2, shape 1.8):
// the largest of the n peaks expected in the duration has the Gumbel distribution of location
// a + b (ln n)^(1/c) and inverse scale (c/b) (ln n)^((c-1)/c); its 0.5704 percentile is its
// mean (exp(-exp(-Euler's constant))). The estimate from 5000 peaks lies within three
// standard errors of that mean, the standard error being that of the fitted extreme's mean.
TEST_F(ExtremeCapacityCheck, TheStatisticalExtremeOfKnownWeibullPeaksLiesWithinItsStandardError) {
  const double a = 0.4, b = 0.2, c = 1.8;
  const size_t npeak = 5000;
  const std::vector<float> u = weibull_peak_series(20261214, npeak, 0.0, a, b, c);
  GlobalResponse r;
  r.identifiers = {"time", "ky", "te"};
  r.series = {time_axis(u.size(), 1.0f), u, std::vector<float>(u.size(), 0.0f)};
  for (float& k : r.series[1]) k *= 200.0f;  // 0.2 u in 1/km
  write_global_response("weibull", r);
  add_case("ky", "ZERO", "te");
  ExtremeParameters& p = EXTREME_PARAMETERS;
  p.ESTIMATION_METHOD = STATISTICAL_ESTIMATION;
  p.EXTREME_DURATION = 2000.0f;  // 1000 peaks of the mean period 2 s
  p.EXTREME_PERCENTILE = 0.5704f;
  ASSERT_EQ(check("weibull"), 0) << listing();
  ASSERT_EQ(iecode[0], 0);

  const double n = 1000.0;
  const double un = a + b * std::pow(std::log(n), 1.0 / c);
  const double an = (c / b) * std::pow(std::log(n), (c - 1.0) / c);
  const double exact = un - std::log(-std::log(0.5704)) / an;
  std::vector<float> work(u.size());
  float mean = 0, se = 0, stats[4], pstats[4], wpar[3];
  int nmax = 0, code = -9;
  WEIPEX(static_cast<int>(u.size()), u.data(), work.data(), 1, 0.0f, 1.0f, 2000.0f, mean, se, nmax,
         stats, pstats, wpar, 0, 0.01f, 0, code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(nmax, static_cast<int>(npeak));
  ASSERT_GT(se, 0.0f);
  EXPECT_NEAR(ustat[0], exact, 3.0 * se) << "standard error " << se;
  EXPECT_NEAR(ustat[0], mean, 1.0e-3);  // the percentile is the mean of the extreme
  EXPECT_NEAR(udet[0], *std::max_element(u.begin(), u.end()), 1.0e-6);
}

TEST_F(ExtremeCapacityCheck, FailedEstimatesReportTheWindowMaximumWithTheirCode) {
  write_global_response("turning", turning_condition());
  add_case("zero", "zero", "zero");              // no response
  add_case("ZERO", "kz_three_peaks", "ZERO");    // three peaks
  ExtremeParameters& p = EXTREME_PARAMETERS;
  p.ESTIMATION_METHOD = STATISTICAL_ESTIMATION;
  p.EXTREME_DURATION = 100.0f;
  p.EXTREME_PERCENTILE = 0.57f;
  p.EXTENDED_PRINT = 1;
  ASSERT_EQ(check("turning"), 0) << listing();
  EXPECT_EQ(iecode[0], 1);
  EXPECT_EQ(ustat[0], 0.0f);
  EXPECT_EQ(iecode[1], 2);
  EXPECT_NEAR(ustat[1], 0.5f, 1.0e-6);  // 0.1 / 0.2
  EXPECT_EQ(ustat[1], udet[1]);
  EXPECT_TRUE(listing_has("     Result summary\n"
                          "     --------------\n"
                          "\n"
                          "     Load case   Deterministic   Statistical   \n"
                          "     number      extreme value   extreme value \n"
                          "\n"
                          "         1        0.000          ---         zero response\n"
                          "         2       0.5000          ---         Weibul fit failed\n"))
      << listing();
  EXPECT_TRUE(listing_has("     Time series information\n"
                          "     -----------------------\n"
                          "\n"
                          "     Generic file name ...........: turning\n"
                          "     No. of time steps ...........:       81\n"
                          "     Time step ...................: 0.500000    \n"
                          "     Start time ..................:  0.00000    \n"
                          "     End time ....................:  40.0000    \n"));
  EXPECT_TRUE(listing_has("\n\n     Analysis Case no :      2\n     ==========================\n\n"));

  // A percentile the estimate cannot take (the reader refuses it) leaves the window maximum.
  p.EXTREME_PERCENTILE = 1.5f;
  p.EXTENDED_PRINT = 0;
  EXTREME_INPUT_DATA = {};
  add_case("ky", "kz", "te");
  ASSERT_EQ(check("turning"), 0);
  EXPECT_EQ(iecode[0], -12);
  EXPECT_EQ(ustat[0], udet[0]);
}

// Each condition fails with the heading and its detail lines.
TEST_F(ExtremeCapacityCheck, ConditionsThatCannotBeReadFail) {
  write_global_response("turning", turning_condition());
  GlobalResponse two_steps;
  two_steps.identifiers = {"time", "ky"};
  two_steps.series = {{0.0f, 1.0f}, {0.0f, 0.0f}};
  write_global_response("short", two_steps);
  write_file("nokeys.key", "** nothing\nEND\n");
  write_file("noseries.key", "time\nky\n");
  std::filesystem::create_directory("util_turning.ts");  // the export cannot be opened
  add_case("ky", "KZ", "te");  // the letter case of an identifier counts
  struct Case {
    const char* name;
    int export_switch;
    std::vector<std::string> detail;
  };
  // A condition whose key file or series file the step's read refuses keeps no key list: the
  // check reads no key file.
  const std::vector<Case> cases = {
      {"", 0, {"No global response file specified"}},
      {"missing", 0, {"The global response key file has not been read", "missing.key"}},
      {"nokeys", 0, {"The global response key file has not been read", "nokeys.key"}},
      {"short", 0, {"The global response key file has not been read", "short.key"}},
      {"noseries", 0, {"The global response key file has not been read", "noseries.key"}},
      {"turning", 0, {"Error reading global response timeseries file"}},
      {"turning", 1, {"Open error of utilisation timeseries export file", "", "util_turning.ts"}},
  };
  for (const Case& c : cases) {
    new_listing();
    EXTREME_PARAMETERS.UTILISATION_EXPORT = c.export_switch;
    EXPECT_EQ(check(c.name), -1) << c.name;
    std::string block = "\n     ** Error in routine EXTREME_CAPACITY_CHECK**\n";
    for (const std::string& line : c.detail) block += line.empty() ? "\n" : "     " + line + "\n";
    EXPECT_TRUE(listing().ends_with(block)) << c.name << "\n" << listing();
  }
  // The identifier that is not in the key list is named by the store's reader first.
  new_listing();
  EXTREME_PARAMETERS.UTILISATION_EXPORT = 0;
  EXPECT_EQ(check("turning"), -1);
  EXPECT_TRUE(listing_has("Response identifier not found")) << listing();
}

TEST_F(ExtremeCapacityCheck, UtilisationCellsAreTenCharacters) {
  std::string text;
  UTILISATION_TEXT(0, 0.7349999f, text);
  EXPECT_EQ(text, "0.7350    ");
  UTILISATION_TEXT(0, 12345.0f, text);
  EXPECT_EQ(text, "0.1234E+05");
  UTILISATION_TEXT(3, 0.5f, text);
  EXPECT_EQ(text, "  ---     ");
}

}  // namespace

// The short-term processing of the results of one analysis, called directly with series and
// cycles made up here: periods, damage and life, the distributions and their listing against
// counts and Miner's damage by hand, the life tables against gfortran's rendering, zero
// damage, the resampled damage under a stress factor, the files it refuses, and the files
// closed on every way out of a processing.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "fatigue/files/file_check_sums.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "fatigue/long_term/earlier_condition_files.hpp"
#include "fatigue/short_term/short_term_processing.hpp"
#include "framework/settings/progress_flag.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "platform/units.hpp"
#include "short_term_fixture.hpp"

namespace {

using Lines = std::vector<std::string>;

const char* const kIds[4] = {"case1_layer2_component1_location1_hotspot1",
                             "case1_layer2_component1_location1_hotspot2",
                             "case1_layer2_component1_location2_hotspot1",
                             "case1_layer2_component1_location2_hotspot2"};

// 9 steps of 0.5 s about the mean 0.5: two up-crossings of the mean (4.5 s / 2) and three
// local peaks (4.5 s / 3).
const std::vector<float> kSeries = {0.0f, 2.0f, 1.0f, 1.5f, -1.0f, 0.0f, 2.0f, -1.0f, 0.0f};
const std::vector<float> kTime = time_axis(9, 0.5f);

std::string real_literal(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9e", static_cast<double>(v));
  return text;
}

// The numbers of a line after its label (the text after the last ':' or the whole line).
std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line.substr(line.rfind(':') == std::string::npos ? 0 : line.rfind(':') + 1));
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

// One result of case 1 with the series kSeries; status returned.
int process(ShortTermProcessing& p, int ipos, int ihot, std::vector<float> ranges, float tcount,
            float damrate) {
  const int ncyc = static_cast<int>(ranges.size());
  ranges.resize(std::max<size_t>(ranges.size(), 1));
  const std::vector<float> means(ranges.size(), 0.0f);
  return p.ST_FPROS(kSeries.data(), {1, ipos, ihot, kIds[2 * (ipos - 1) + ihot - 1]},
                    {ranges.data(), means.data(), ncyc, tcount, damrate},
                    {kSeries.data(), kSeries.data(), kSeries.data(), nullptr, nullptr, nullptr});
}

class ShortTermProcessingTest : public ShortTermTest {
 protected:
  // The armour wire at two helix positions with two hot-spots, 4 fixed classes to 100 MPa,
  // the distribution listing and the life tables sorted by life.
  void SetUp() override {
    ShortTermTest::SetUp();
    ASSERT_TRUE(read_fatigue(fatigue_data(
        kArmourWire, "ky\nkz\nte\n",
        "HELIX ELEMENT POSITIONS\n2\nHOTSPOT SPECIFICATION\nGENERAL\n2\n0.01 0.0\n-0.01 0.0\n"
        "CYCLE DISTRIBUTION\n4 100.0\nPRINT SHORT-TERM CYCLE DISTRIBUTION\nSORTED RESULT SUMMARY\n")));
  }
  void TearDown() override {
    processing.abandon();
    ShortTermTest::TearDown();
  }
  // Opens the processing of the series kSeries; status returned.
  int open(const std::string& output = "st", float sf = 1.2f) {
    return processing.open({output, 9, 0.5f, kTime.data(), sf, kPrint});
  }
  int call(int ipos, int ihot, const std::vector<float>& ranges, float tcount, float damrate) {
    return process(processing, ipos, ihot, ranges, tcount, damrate);
  }
  // The four results, then the finish: the first with one range in each class, the top one
  // exactly on the top limit; the second with a range above it; the third without cycles;
  // the fourth shortest.
  void four_results(ShortTermProcessing& p) {
    ASSERT_EQ(p.open({"st", 9, 0.5f, kTime.data(), 1.2f, kPrint}), 0) << printed_text();
    ASSERT_EQ(process(p, 1, 1, {10.0f, 30.0f, 60.0f, 100.0f}, 3600.0f, 1.0e-9f), 0) << printed_text();
    ASSERT_EQ(process(p, 1, 2, {10.0f, 120.0f}, 3600.0f, 2.0e-9f), 0) << printed_text();
    ASSERT_EQ(process(p, 2, 1, {}, 3600.0f, 0.0f), 0) << printed_text();
    ASSERT_EQ(process(p, 2, 2, {50.0f}, 3600.0f, 5.0e-9f), 0) << printed_text();
    ASSERT_EQ(p.finish(), 0) << printed_text();
  }
  void four_results() { four_results(processing); }

  ShortTermProcessing processing;
};

TEST_F(ShortTermProcessingTest, PeriodsLifeAndTheDamageFile) {
  four_results();
  const FatigueInputData& d = f();
  EXPECT_FLOAT_EQ(d.TZ_TABLE[0], 2.25f);
  EXPECT_FLOAT_EQ(d.TC_TABLE[0], 1.5f);
  EXPECT_FLOAT_EQ(d.STRESS_MEAN_TABLE[0], 0.5f);
  EXPECT_FLOAT_EQ(d.LIFE_TABLE[0], 1.0f / (31536000.0f * 1.0e-9f));
  // No cycle: no periods, life 1e32.
  EXPECT_EQ(d.TZ_TABLE[2], 0.0f);
  EXPECT_EQ(d.LIFE_TABLE[2], 1.0e32f);
  const Lines log = printed();
  EXPECT_TRUE(has_block(log, {"     Mean up-crossing period, Tz ..:  2.25000    ",
                              "     Mean local peak period Tc ....:  1.50000    ",
                              "     Irregularity factor Tc/Tz ....: 0.666667    "}));
  EXPECT_TRUE(has_block(log, {"", "     Zero Fatigue damage (no calculation performed)", "",
                              "     Specified zero stress criterion (St.Dev):  0.00000    "}));
  EXPECT_TRUE(has_block(log, {"     Number of cycles........................:      0", ""}));
  // The warning of the second result only (the first one's top range lies on the limit).
  size_t warnings = 0;
  for (const std::string& line : log) warnings += line == "     ** Warning in ST_FPROS **";
  EXPECT_EQ(warnings, 1u);

  // The counted duration, then each result's identifier and its damage rate with the largest
  // range times the stress factor (0 for no cycle).
  const Lines sfd = file_lines("st.sfd");
  ASSERT_EQ(sfd.size(), 9u);
  EXPECT_EQ(numbers(sfd[0]), std::vector<double>{3600.0});
  for (int j = 0; j < 4; ++j) EXPECT_EQ(sfd[static_cast<size_t>(1 + 2 * j)], kIds[j]);
  const double rate[4] = {1.0e-9, 2.0e-9, 0.0, 5.0e-9}, largest[4] = {120.0, 144.0, 0.0, 60.0};
  for (int j = 0; j < 4; ++j) {
    const std::vector<double> v = numbers(sfd[static_cast<size_t>(2 + 2 * j)]);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], rate[j], 1e-6 * rate[j]);
    EXPECT_NEAR(v[1], largest[j], 1e-4);
  }
}

// The distribution records hold the nominal limits and the cycles per second; the listing the
// limits times the stress factor, the cycles per accumulation time (8760 times the counts of
// an hour in a year) and the class damage of Miner's rule at the class mid-point times SF.
TEST_F(ShortTermProcessingTest, DistributionsAgainstCountsByHand) {
  four_results();
  const Lines cycles = file_lines("st_cycles.lis");
  // The first result's table: the rows after the two heading lines and two empty lines.
  size_t at = 0;
  // Each heading right-adjusted in its 12 columns after two blanks.
  const std::string first_heading =
      std::string("     ") + "  Lower class " + "  Upper class " + "    Number of " + "  Damage      ";
  while (at < cycles.size() && cycles[at] != first_heading) ++at;
  ASSERT_LT(at + 11, cycles.size()) << file_text("st_cycles.lis");
  EXPECT_EQ(cycles[at + 1],
            std::string("     ") + "  limit (scf) " + "  limit (scf) " + "    cycles    " + "   (scf incl.)");
  const double mid[4] = {12.5, 37.5, 62.5, 87.5};
  double total = 0.0;
  for (int k = 0; k < 4; ++k) {
    const std::vector<double> row = numbers(cycles[at + 4 + static_cast<size_t>(k)]);
    ASSERT_EQ(row.size(), 4u) << cycles[at + 4 + static_cast<size_t>(k)];
    EXPECT_NEAR(row[0], 30.0 * k, 1e-4);
    EXPECT_NEAR(row[1], 30.0 * (k + 1), 1e-4);
    EXPECT_EQ(row[2], 8760.0);
    const double damage = 8760.0 / wire_air_cycles(1.2 * mid[k]);
    EXPECT_NEAR(row[3] / damage, 1.0, 1e-5) << k;
    total += damage;
  }
  EXPECT_NEAR(numbers(cycles[at + 9])[0] / total, 1.0, 1e-5) << cycles[at + 9];
  EXPECT_NEAR(numbers(cycles[at + 10])[0] * total, 1.0, 1e-5);
  EXPECT_NEAR(numbers(cycles[at + 11])[0], 1.0 / (31536000.0 * 1.0e-9), 1e-3);
  // The second result's block follows its warning; the zero-damage result has no block.
  const std::string text = file_text("st_cycles.lis");
  EXPECT_NE(text.find("     ** Warning in ST_FPROS **\n     Maximum stress range outside defined "
                      "class limits\n\n\n\n     =============================\n     Case number......:    1\n"
                      "     Hot-spot number..:    2\n     Location number..:    1\n"),
            std::string::npos)
      << text;
  size_t blocks = 0;
  for (size_t k = text.find("Case number......:"); k != std::string::npos;
       k = text.find("Case number......:", k + 1))
    ++blocks;
  EXPECT_EQ(blocks, 3u);

  // Records: the header, then per result the limits and the counts per second.
  const std::string dis = file_text("st_cycles.dis");
  ASSERT_EQ(dis.size(), 4u * 5u * 9u);
  const auto word = [&](int rec, int k) {
    float v;
    std::memcpy(&v, dis.data() + 4 * (5 * (rec - 1) + k), 4);
    return v;
  };
  const float per_second = 1.0f / 3600.0f;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(word(2, k), 25.0f * static_cast<float>(k));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(word(3, k), per_second) << k;
  EXPECT_EQ(word(5, 0), per_second);  // second result: 10 and the range above the top
  EXPECT_EQ(word(5, 3), per_second);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(word(7, k), 0.0f);  // no cycle
}

// The life tables: per position the hot-spots sorted by life, then each hot-spot's shortest
// life and its position; the layout as gfortran writes it, the order worked out by hand.
TEST_F(ShortTermProcessingTest, LifeTablesAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  four_results();
  const FatigueInputData& d = f();
  std::ostringstream src;
  src << "program life\n  implicit none\n  real :: tz(2,2), tc(2,2), sd(2,2), lf(2,2), pos(2)\n"
      << "  integer :: order(2,2), mpos(2), h, p, i\n";
  for (int j = 0; j < 4; ++j) {
    const std::string at = "(" + std::to_string(j % 2 + 1) + "," + std::to_string(j / 2 + 1) + ")";
    const size_t k = static_cast<size_t>(j);
    src << "  tz" << at << " = " << real_literal(d.TZ_TABLE[k]) << "\n  tc" << at << " = "
        << real_literal(d.TC_TABLE[k]) << "\n  sd" << at << " = "
        << real_literal(d.STRESS_STDDEV_TABLE[k]) << "\n  lf" << at << " = "
        << real_literal(d.LIFE_TABLE[k]) << "\n";
  }
  src << "  pos(1) = " << real_literal(d.hepos[0]) << "\n  pos(2) = " << real_literal(d.hepos[1])
      << "\n";
  // Position 1: hot-spot 2 has the shorter life; position 2: hot-spot 1 has none (1e32).
  // Shortest over the positions: hot-spot 1 at position 1, hot-spot 2 at position 2.
  src << R"f(  order(:,1) = (/ 2, 1 /)
  order(:,2) = (/ 2, 1 /)
  mpos = (/ 1, 2 /)
  write(*,'(/,/,5X,A,/,5X,A,/,5X,A,/,/)') repeat('-',47), &
    '-----    SHORT-TERM FATIGUE ANALYSIS     ------', repeat('-',47)
  write(*,'(5X,A,I3)') 'Helix layer number...........: ', 2
  write(*,'(5X,A,A)') 'Helix element identifier.....: ', 'Armour wire'
  write(*,'(5X,A,A)') 'SN-curve identifier..........: ', 'wire-air'
  write(*,'(5X,A,G14.8)') 'Stress cons. factor..........: ', 1.2
  write(*,'(A)') ''
  write(*,'(5X,A)') repeat('-',60)
  write(*,'(5X,A,I3)') 'Case number..................: ', 1
  write(*,'(5X,A,A)') 'Y-curvature identifier.......: ', 'ky'
  write(*,'(5X,A,A)') 'Z-curvature identifier.......: ', 'kz'
  write(*,'(5X,A,A)') 'Tension identifier...........: ', 'te'
  write(*,'(5X,A)') repeat('-',60)
  write(*,'(A)') ''
  do p = 1, 2
    write(*,'(A)') '', ''
    write(*,'(5X,A,I3)') 'Case number......................: ', 1
    write(*,'(5X,A,F9.3)') 'Helix element location (deg).....: ', pos(p) * 57.29578
    write(*,'(A)') '', ''
    write(*,'(3X,5(2X,A10))') 'Hot spot  ', 'Stress    ', 'Stress    ', 'Stress    ', &
      'Fatigue   '
    write(*,'(3X,5(2X,A10))') 'number    ', 'Tz        ', 'Tc        ', 's.dev     ', &
      'life      '
    write(*,'(A)') ''
    do i = 1, 2
      h = order(i, p)
      write(*,'(5X,I3,7X,4(2X,G10.4))') h, tz(h,p), tc(h,p), sd(h,p), lf(h,p)
    end do
  end do
  write(*,'(A)') '', ''
  write(*,'(5X,A)') 'Minimum fatigue life per hot-spot'
  write(*,'(5X,A)') repeat('-',33)
  write(*,'(A)') ''
  write(*,'(3X,6(2X,A10))') 'Hot spot  ', 'Stress    ', 'Stress    ', 'Stress    ', &
    'Fatigue   ', 'Helix loc.'
  write(*,'(3X,6(2X,A10))') 'number    ', 'Tz        ', 'Tc        ', 's.dev     ', &
    'life      ', '(deg)     '
  write(*,'(A)') ''
  do h = 1, 2
    p = mpos(h)
    write(*,'(5X,I3,7X,5(2X,G10.4))') h, tz(h,p), tc(h,p), sd(h,p), lf(h,p), pos(p) * 57.29578
  end do
end program
)f";
  ScratchFolder folder("life_gfortran");
  const GfortranRun run = run_gfortran(folder.path(), "life", src.str());
  ASSERT_TRUE(run.ok) << run.failure;
  // The file after its title banner: from the two empty lines before the first dashes.
  const std::string text = file_text("st_fatigue_life.lis");
  const size_t head = text.find("\n\n\n     " + std::string(47, '-'));
  ASSERT_NE(head, std::string::npos) << text;
  EXPECT_EQ(text.substr(head + 1), run.output);
}

// With the progress flag at 2 each position gets its head on the screen and each result its
// row (zero damage included); at 1 the screen gets nothing.
TEST_F(ShortTermProcessingTest, ProgressRowsOnTheScreenAtFlag2) {
  for (int flag : {1, 2}) {
    UnitCapture screen(6);
    PROGRESS_FLAG = flag;
    four_results();
    const Lines lines = screen.lines();
    if (flag == 1) {
      EXPECT_TRUE(lines.empty()) << screen.text();
      continue;
    }
    const Lines head = {"     Case number......................:   1",
                        "     Helix element location (deg).....:     0.000", "", "", "",
                        "     Hot spot    Stress      Stress      Stress      Fatigue   ",
                        "     number      Tz          Tc          s.dev       life      ", ""};
    EXPECT_TRUE(has_block(lines, head)) << screen.text();
    size_t rows = 0;
    for (const std::string& line : lines)
      rows += line.starts_with("       1       ") || line.starts_with("       2       ");
    EXPECT_EQ(rows, 4u) << screen.text();
    // The zero-damage result: periods 0, life 1e32 (I3, 7 blanks, then 2 blanks and G10.4 each).
    EXPECT_TRUE(has_block(lines, {std::string("       1") + "       " + "   0.000    " +
                                  "   0.000    " + "   1.173    " + "  0.1000E+33"}))
        << screen.text();
  }
  RESET_PROGRESS_FLAG();
}

TEST_F(ShortTermProcessingTest, ZeroDamageByTheCriterion) {
  // The criterion equal to the series' standard deviation still counts; just above it not.
  float sd, mean;
  MEAN_STDDEV_R(kSeries.data(), 9, sd, mean);
  FATIGUE_INPUT_DATA.ZERO_STRESS_CRITERION = sd;
  ASSERT_EQ(open(), 0);
  ASSERT_EQ(call(1, 1, {10.0f}, 3600.0f, 1.0e-9f), 0);
  EXPECT_GT(f().DAMAGE_TABLE[0], 0.0f);
  FATIGUE_INPUT_DATA.ZERO_STRESS_CRITERION = std::nextafter(sd, 2.0f * sd);
  ASSERT_EQ(open(), 0);
  ASSERT_EQ(call(1, 1, {10.0f}, 3600.0f, 1.0e-9f), 0);
  EXPECT_EQ(f().DAMAGE_TABLE[0], 0.0f);
  EXPECT_EQ(f().LIFE_TABLE[0], 1.0e32f);
}

// Counts scaled to the accumulation time are not cut to 32 bits: 50000 cycles in 3 hours
// over 20 years are 2,920,000,000 cycles.
TEST_F(ShortTermProcessingTest, LargeScaledCountsPrintInFull) {
  FATIGUE_INPUT_DATA.ACCUMULATION_TIME = 20.0f * 31536000.0f;
  ASSERT_EQ(open(), 0);
  ASSERT_EQ(call(1, 1, std::vector<float>(50000, 10.0f), 10800.0f, 1.0e-9f), 0) << printed_text();
  processing.abandon();  // the files closed as they stand
  EXPECT_NE(file_text("st_cycles.lis").find("  2920000000  "), std::string::npos)
      << file_text("st_cycles.lis") << printed_text();
}

// The resampled damage applies the stress factor to the ranges before the SN curve: with the
// same draws, a factor of 1.2 gives 1.2^3 times the damage of the factor 1 on the m = 3 part
// of the curve.
TEST_F(ShortTermProcessingTest, ResampledDamageTakesTheStressFactorBeforeTheCurve) {
  FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  cd.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
  cd.ST_RESAMPLE_COUNT = 20;
  cd.ST_SEED_OFFSET = 7;
  std::vector<float> ranges;
  for (int k = 0; k < 200; ++k) ranges.push_back(60.0f + static_cast<float>(k % 17));
  std::vector<double> mean;
  for (float sf : {1.0f, 1.2f}) {
    ASSERT_EQ(open("sf", sf), 0);
    ASSERT_EQ(call(1, 1, ranges, 3600.0f, 1.0e-9f), 0) << printed_text();
    processing.abandon();
    const Lines sfd = file_lines("sf.sfd");
    ASSERT_EQ(sfd.size(), 3u);
    const std::vector<double> v = numbers(sfd[2]);
    ASSERT_EQ(v.size(), 4u);
    ASSERT_GT(v[2], 0.0);
    mean.push_back(v[2]);
  }
  EXPECT_NEAR(mean[1] / mean[0], 1.2 * 1.2 * 1.2, 1e-4);
}

bool any_open(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (recio::file_is_open(name)) return true;
  return false;
}

// A result file that the run holds open on another unit, or that cannot be created, fails the
// open with its error block; the files opened before it are closed, and the processing opens
// again afterwards.
TEST_F(ShortTermProcessingTest, FilesItCannotOpenAreErrors) {
  ASSERT_EQ(recio::open_unit(40, "held.sfd", {.status = recio::FileStatus::Replace}), 0);
  EXPECT_EQ(open("held"), -1);
  recio::close_unit(40);
  EXPECT_NE(printed_text().find("     ** Error in routine ST_FPROS **\n     File open Error\n"),
            std::string::npos)
      << printed_text();
  EXPECT_NE(printed_text().find("The file is in use by the run"), std::string::npos);
  EXPECT_FALSE(processing.is_open());
  EXPECT_FALSE(any_open({"held_cycles.lis", "held_cycles.dis"}));
  EXPECT_EQ(open("no_such_folder/st"), -1);
  EXPECT_FALSE(any_open({"no_such_folder/st_cycles.lis", "no_such_folder/st_cycles.dis"}));
  four_results();
}

// A file that fails in the middle of the results (here the plot file of the second result,
// its name taken by a folder) ends the processing: every file is closed as it stands, without
// the life tables, and the next open starts afresh.
TEST_F(ShortTermProcessingTest, AFailedResultClosesEveryFile) {
  FatigueInputData& d = FATIGUE_INPUT_DATA;
  d.NDEBUG_PLOT = 1;
  d.DEBUG_PLOT_LIST = {1.0f, 1.0f, 2.0f};
  std::filesystem::create_directory("st_pf1.plo");
  ASSERT_EQ(open(), 0);
  ASSERT_EQ(call(1, 1, {10.0f}, 3600.0f, 1.0e-9f), 0);
  EXPECT_EQ(call(1, 2, {10.0f}, 3600.0f, 1.0e-9f), -1);
  EXPECT_TRUE(has_block(printed(), {"     ** Error in routine ST_FPROS **", "     File open Error",
                                    "     File Unit.....:    94",
                                    "     File name.....: st_pf1.plo"}))
      << printed_text();
  EXPECT_FALSE(processing.is_open());
  EXPECT_FALSE(any_open({"st.sfd", "st_cycles.dis", "st_cycles.lis"}));
  EXPECT_EQ(file_lines("st.sfd").size(), 3u);  // the duration and the first result
  EXPECT_EQ(processing.finish(), 0);           // nothing left to finish
  EXPECT_FALSE(std::filesystem::exists("st_fatigue_life.lis"));
  d.NDEBUG_PLOT = 0;
  four_results();
}

// A processing that goes without its finish, by an early return or an exception of its
// owner, closes its files as they stand: nothing stays open and no life tables are written.
TEST_F(ShortTermProcessingTest, AnUnfinishedProcessingClosesItsFilesWhenItGoes) {
  for (const bool by_exception : {false, true}) {
    SCOPED_TRACE(by_exception ? "exception" : "early return");
    const auto run = [&] {
      ShortTermProcessing p;
      if (p.open({"gone", 9, 0.5f, kTime.data(), 1.2f, kPrint}) != 0) return false;
      if (process(p, 1, 1, {10.0f, 30.0f}, 3600.0f, 1.0e-9f) != 0) return false;
      EXPECT_TRUE(recio::file_is_open("gone.sfd"));
      if (by_exception) throw std::runtime_error("the owner failed");
      return true;
    };
    try {
      EXPECT_TRUE(run()) << printed_text();
    } catch (const std::runtime_error&) {
      EXPECT_TRUE(by_exception);
    }
    EXPECT_FALSE(any_open({"gone.sfd", "gone_cycles.dis", "gone_cycles.lis"}));
    EXPECT_EQ(file_lines("gone.sfd").size(), 3u);
    EXPECT_FALSE(std::filesystem::exists("gone_fatigue_life.lis"));
  }
}

// What the processing hands on (the damage as a read of its file takes it, the identifiers and
// the files' check sums) is what the combining run's reads of its two files take, though the
// damage file's 8 digits do not keep the last bit of a damage rate; nothing is read back.
TEST_F(ShortTermProcessingTest, WhatItWroteIsWhatAReadOfItsFilesTakes) {
  const float rate = 0.010162231512367725f;  // 1.0162232E-02 reads back one bit higher
  ASSERT_EQ(open(), 0);
  ASSERT_EQ(call(1, 1, {10.0f, 30.0f, 60.0f, 100.0f}, 3600.0f, rate), 0) << printed_text();
  ASSERT_EQ(call(1, 2, {10.0f, 120.0f}, 3600.0f, 2.0e-9f), 0);
  ASSERT_EQ(call(2, 1, {}, 3600.0f, 0.0f), 0);
  ASSERT_EQ(call(2, 2, {50.0f}, 3600.0f, 5.0e-9f), 0);
  ASSERT_EQ(processing.finish(), 0) << printed_text();
  const ShortTermWritten written = processing.take_written();
  EXPECT_EQ(written.identifiers, std::vector<std::string>(kIds, kIds + 4));

  const std::vector<std::string> ids = FATIGUE_RESULT_IDENTIFIERS(f());
  ConditionDamage read;
  DamageFileSum damage_sum;
  ASSERT_EQ(READ_CONDITION_DAMAGE("st.sfd", ids, 2, read, &damage_sum), Lines{});
  EXPECT_EQ(written.damage.leading, read.leading);
  EXPECT_EQ(written.damage.nvalues, 2);
  EXPECT_EQ(written.damage.values, read.values);
  EXPECT_NE(written.damage.values[0], rate);
  TraceLine distribution_line;
  CycleDistributions cycles;
  ASSERT_EQ(READ_CONDITION_DISTRIBUTIONS("st_cycles.dis", "st.sfd", read, ids, f(), [&](const TraceLine& held) {
              distribution_line = held;
              return Lines{};
            }, cycles),
            Lines{});
  ASSERT_EQ(written.files.size(), 2u);
  EXPECT_EQ(TRACE_LINE_TEXT(written.files[0]), TRACE_LINE_TEXT(damage_sum.line()));
  EXPECT_EQ(TRACE_LINE_TEXT(written.files[1]), TRACE_LINE_TEXT(distribution_line));

  // Without the distribution file, the damage file's line alone.
  FATIGUE_INPUT_DATA.CYCLE_DISTRIBUTION = 0;
  four_results();
  EXPECT_EQ(processing.take_written().files.size(), 1u);
}

// The same results processed twice, by one object opened again after its finish and by a
// second object, give the same listing and the same files, byte for byte.
TEST_F(ShortTermProcessingTest, EveryRunOfTheSameResultsWritesTheSameFiles) {
  const std::vector<std::string> names = {"st.sfd", "st_cycles.dis", "st_cycles.lis",
                                          "st_fatigue_life.lis"};
  const auto outputs = [&] {
    std::vector<std::string> text;
    for (const std::string& name : names) text.push_back(file_text(name));
    return text;
  };
  four_results();
  const std::vector<std::string> first = outputs();
  const std::string listing = printed_text();
  four_results();
  EXPECT_EQ(outputs(), first);
  EXPECT_EQ(printed_text(), listing + listing);
  ShortTermProcessing other;
  four_results(other);
  EXPECT_EQ(outputs(), first);
  EXPECT_EQ(printed_text(), listing + listing + listing);
}

}  // namespace

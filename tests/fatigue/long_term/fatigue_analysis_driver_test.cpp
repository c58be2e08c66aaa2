// The fatigue analysis over conditions read from their damage files: the long-term damage is
// the probability-weighted sum of the conditions' Miner damages per unit time, scaled to the
// accumulation time; the files it keeps and removes; its failures.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/settings/progress_flag.hpp"
#include "long_term_fixture.hpp"

namespace long_term {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

bool working_files_gone() {
  return !fs::exists("fatigue_damage_contributions.dat") &&
         !fs::exists("fatigue_damage_uncertainty.dat");
}

// Two sea states of 600 s and 1200 s with the weights 0.25 and 0.75; two cases of two
// hot-spots. cycles[i][j]: the cycles (count, range) of result j in condition i; the last
// result has none.
struct Cycles {
  double n, s;
};
const double kDuration[2] = {600.0, 1200.0};
const float kWeight[2] = {0.25f, 0.75f};
const Cycles kCycles[2][4] = {{{200, 40}, {100, 20}, {50, 60}, {0, 0}},
                              {{300, 30}, {400, 50}, {10, 80}, {0, 0}}};

class DriverTest : public LongTermTest {
 protected:
  void SetUp() override {
    LongTermTest::SetUp();
    set_data(2, 2);
  }
  // Writes both conditions' damage files and returns the long-term damage of each result,
  // worked out by hand.
  std::vector<double> two_sea_states() {
    std::vector<double> expected(4, 0.0);
    for (int i = 0; i < 2; ++i) {
      const std::string name = "sea" + std::to_string(i + 1);
      std::vector<SfdResult> results;
      for (int j = 0; j < 4; ++j) {
        const double rate = miner(kCycles[i][j].n, kCycles[i][j].s) / kDuration[i];
        results.push_back({static_cast<float>(rate), static_cast<float>(kCycles[i][j].s)});
        expected[static_cast<size_t>(j)] += kWeight[i] * rate * kYear;
      }
      write_sfd(name, static_cast<float>(kDuration[i]), results);
      add_condition(name, kWeight[i]);
    }
    return expected;
  }
  static std::vector<std::string> lines_of(const std::string& name) { return file_lines(name); }
};

TEST_F(DriverTest, LongTermDamageIsTheWeightedSumOfTheConditionsDamageRates) {
  const std::vector<double> expected = two_sea_states();
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const std::vector<double> damage = interface_damage();
  ASSERT_EQ(damage.size(), 4u);
  for (size_t j = 0; j < 4; ++j)
    EXPECT_TRUE(near_rel(damage[j], expected[j])) << j << ": " << damage[j];
  EXPECT_EQ(damage[3], 0.0);

  // The accumulated damage file: the mean duration, then per result the mean damage rate and
  // the largest range of both conditions.
  const Lines sfd = lines_of("accumulated_fatigue_damage.sfd");
  ASSERT_EQ(sfd.size(), 9u);
  float leading;
  read_line(sfd[0], leading);
  EXPECT_EQ(leading, 900.0f);
  const std::vector<std::string> ids = identifiers();
  const float largest[4] = {40, 50, 80, 0};
  for (size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(sfd[1 + 2 * j], ids[j]);
    float rate, range;
    read_line(sfd[2 + 2 * j], rate, range);
    EXPECT_TRUE(near_rel(rate, expected[j] / kYear)) << j;
    EXPECT_EQ(range, largest[j]);
  }
  EXPECT_TRUE(working_files_gone());
  // Both damage files stay.
  EXPECT_TRUE(fs::exists("sea1.sfd") && fs::exists("sea2.sfd"));
}

// The listing's relative contributions (rows are conditions, columns cases) as numbers.
std::vector<std::vector<float>> contribution_rows(const Lines& lines, const std::string& title,
                                                  int nrow) {
  size_t k = 0;
  while (k < lines.size() && lines[k] != title) ++k;
  while (k < lines.size() && lines[k].find("Condition") == std::string::npos) ++k;
  std::vector<std::vector<float>> rows;
  for (k += 2; k < lines.size() && static_cast<int>(rows.size()) < nrow; ++k) {
    int i;
    float a, b;
    recio::read_list(lines[k], i, a, b);
    rows.push_back({a, b});
  }
  return rows;
}

TEST_F(DriverTest, CriticalPointsLivesAndShares) {
  const std::vector<double> d = two_sea_states();
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  // Case 1: hot-spot 2 holds the larger damage; case 2: hot-spot 1.
  ASSERT_GT(d[1], d[0]);
  ASSERT_GT(d[2], d[3]);
  const Lines results = lines_of("fatigue_analysis_results.lis");
  auto row = [&](const std::string& title, int k) {
    size_t at = 0;
    while (at < results.size() && results[at] != "     " + title) ++at;
    int c, h, p;
    float life, largest;
    read_line(results.at(at + 6 + static_cast<size_t>(k)), c, life, largest, h, p);
    return std::vector<double>{double(c), life, largest, double(h), double(p)};
  };
  const std::vector<double> case1 = row("Estimated Fatigue Life :", 0);
  const std::vector<double> case2 = row("Estimated Fatigue Life :", 1);
  EXPECT_EQ(case1[0], 1);
  EXPECT_TRUE(near_rel(case1[1], 1.0 / d[1], 1e-3));
  EXPECT_EQ(case1[2], 50.0);
  EXPECT_EQ(case1[3], 2);
  EXPECT_EQ(case1[4], 1);
  EXPECT_TRUE(near_rel(case2[1], 1.0 / d[2], 1e-3));
  EXPECT_EQ(case2[2], 80.0);
  EXPECT_EQ(case2[3], 1);
  // The sorted table starts with the shorter life.
  const int shorter = d[1] > d[2] ? 1 : 2;
  EXPECT_EQ(row("Estimated Fatigue Life - Sorted:", 0)[0], shorter);
  EXPECT_EQ(row("Estimated Fatigue Life - Sorted:", 1)[0], 3 - shorter);

  // Each condition's share of the damage at the case's critical point, in per cent.
  const auto shares =
      contribution_rows(printed(), "     Relative Contributions to Fatigue Damage (%)", 2);
  ASSERT_EQ(shares.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const double case1_share =
        100.0 * kWeight[i] * miner(kCycles[i][1].n, kCycles[i][1].s) / kDuration[i] * kYear / d[1];
    const double case2_share =
        100.0 * kWeight[i] * miner(kCycles[i][2].n, kCycles[i][2].s) / kDuration[i] * kYear / d[2];
    EXPECT_TRUE(near_rel(shares[static_cast<size_t>(i)][0], case1_share, 1e-3)) << i;
    EXPECT_TRUE(near_rel(shares[static_cast<size_t>(i)][1], case2_share, 1e-3)) << i;
  }
  EXPECT_NE(printed_text().find("\n     Relative contributions computed at critical hotspot\n"),
            std::string::npos);
}

// The critical point of a case is its first largest damage, hot-spots before positions; a
// case without damage keeps hot-spot 1 and position 1 with the life 1e32 and no shares; cases
// of equal life keep their order.
TEST_F(DriverTest, CriticalPointTiesAndCasesWithoutDamage) {
  set_data(4, 2, 2, 1);
  // Per case, in result order (hot-spot 1 and 2 at position 1, then at position 2).
  const float rates[4][4] = {{1e-9f, 1e-9f, 1e-9f, 1e-9f},
                             {1e-9f, 3e-9f, 3e-9f, 2e-9f},
                             {0.0f, 0.0f, 0.0f, 0.0f},
                             {1e-9f, 1e-9f, 1e-9f, 1e-9f}};
  std::vector<SfdResult> results;
  for (const auto& c : rates)
    for (float r : c) results.emplace_back(r, 10.0f);
  write_sfd("sea", 600.0f, results);
  add_condition("sea", 1.0f);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines listing = lines_of("fatigue_analysis_results.lis");
  auto rows = [&](const std::string& title) {
    size_t at = std::find(listing.begin(), listing.end(), "     " + title) - listing.begin();
    std::vector<std::vector<float>> r;
    for (size_t k = at + 6; k < at + 10 && k < listing.size(); ++k) {
      int c, h, p;
      float life, largest;
      read_line(listing[k], c, life, largest, h, p);
      r.push_back({float(c), life, float(h), float(p)});
    }
    return r;
  };
  const auto life = rows("Estimated Fatigue Life :");
  ASSERT_EQ(life.size(), 4u);
  const float expected_point[4][2] = {{1, 1}, {1, 2}, {1, 1}, {1, 1}};
  for (size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(life[c][2], expected_point[c][0]) << c + 1;
    EXPECT_EQ(life[c][3], expected_point[c][1]) << c + 1;
  }
  EXPECT_EQ(life[2][1], 1e32f);
  const auto sorted = rows("Estimated Fatigue Life - Sorted:");
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ((std::vector<float>{sorted[0][0], sorted[1][0], sorted[2][0], sorted[3][0]}),
            (std::vector<float>{2, 1, 4, 3}));
  // Case 3 has no share of any condition.
  const Lines log = printed();
  const size_t k = std::find(log.begin(), log.end(), "     Relative Contributions to Fatigue Damage (%)") -
                   log.begin();
  ASSERT_LT(k + 6, log.size());
  int i;
  float shares[4];
  read_line(log[k + 6], i, shares[0], shares[1], shares[2], shares[3]);
  EXPECT_EQ((std::vector<float>(shares, shares + 4)), (std::vector<float>{100, 100, 0, 100}));
}

TEST_F(DriverTest, AccumulatedDamageFileRunAloneGivesTheSameLongTermDamage) {
  two_sea_states();
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const std::vector<double> first = interface_damage();
  // A later run whose only condition is the accumulated file, read with weight 1.
  RESET_FATIGUE_CONDITION_DATA();
  add_condition("accumulated_fatigue_damage", 1.0f);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const std::vector<double> again = interface_damage();  // the second run's block
  ASSERT_EQ(again.size(), first.size());
  for (size_t j = 0; j < first.size(); ++j) EXPECT_TRUE(near_rel(again[j], first[j])) << j;
}

TEST_F(DriverTest, OneResultFitsTheWorkingFileRecords) {
  set_data(1, 1);
  write_sfd("only", 1000.0f, {{static_cast<float>(miner(500, 25) / 1000.0), 25.0f}});
  add_condition("only", 1.0f);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  ASSERT_EQ(interface_damage().size(), 1u);
  EXPECT_TRUE(near_rel(interface_damage()[0], miner(500, 25) / 1000.0 * kYear));
}

// Failures of the conditions' damage files end the analysis before the long-term processing;
// the working files are gone.
TEST_F(DriverTest, DamageFileFailures) {
  struct Case {
    const char* what;
    void (*prepare)();
    Lines block;  // the message lines after the routine's heading
  };
  const auto other_ids = [] {
    std::vector<std::string> ids;
    for (const char* id : {"case1_layer2_component1_hotspot1", "case1_layer2_component1_hotspot2",
                           "case1_layer2_component1_hotspot3", "case2_layer2_component1_hotspot1"})
      ids.emplace_back(id);
    return ids;
  };
  static std::vector<std::string> others;
  others = other_ids();
  const std::vector<SfdResult> four(4, SfdResult{1e-9f, 10.0f});
  static std::vector<SfdResult> results;
  results = four;
  const std::string pad = std::string(200 - 8, ' ');
  const Case cases[] = {
      {"a missing file",
       [] { write_sfd("sea1", 600.0f, results); },
       {"     File open Error", "     File name.....: sea2.sfd" + pad,
        "     System reason.: No such file or directory"}},
      {"a later file of other fatigue data",
       [] {
         write_sfd("sea1", 600.0f, results);
         write_sfd("sea2", 600.0f, results, others);
       },
       {"     Inconsistent response identifiers", "     File name.....: sea2.sfd" + pad,
        "     Line 6: the result case1_layer2_component1_hotspot3 stands where the fatigue data "
        "have case2_layer2_component1_hotspot1"}},
      {"the first file of other fatigue data",
       [] {
         write_sfd("sea1", 600.0f, results, others);
         write_sfd("sea2", 600.0f, results);
       },
       {"     Inconsistent response identifiers", "     File name.....: sea1.sfd" + pad,
        "     Line 6: the result case1_layer2_component1_hotspot3 stands where the fatigue data "
        "have case2_layer2_component1_hotspot1"}},
      {"a file that ends early",
       [] {
         write_sfd("sea1", 600.0f, results);
         write_file("sea2.sfd", "600.0\ncase1_layer2_component1_hotspot1\n1e-9 10\n");
       },
       {"     File read Error", "     File name.....: sea2.sfd" + pad, "     Read error in line 4"}},
      {"a value that is not finite",
       [] {
         write_sfd("sea1", 600.0f, results);
         write_file("sea2.sfd", "600.0\ncase1_layer2_component1_hotspot1\n1e-9 nan\n");
       },
       {"     File read Error", "     File name.....: sea2.sfd" + pad,
        "     Read error in line 3: The value nan is not a finite number"}},
      {"a value that cannot be read",
       [] {
         write_sfd("sea1", 600.0f, results);
         write_file("sea2.sfd", "600.0\ncase1_layer2_component1_hotspot1\n1e-9 x10\n");
       },
       {"     File read Error", "     File name.....: sea2.sfd" + pad,
        "     Read error in line 3: The value x10 cannot be read as a number"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* f : {"sea1.sfd", "sea2.sfd"}) fs::remove(f);
    RESET_FATIGUE_CONDITION_DATA();
    add_condition("sea1", 0.5f);
    add_condition("sea2", 0.5f);
    c.prepare();
    const size_t before = printed().size();
    EXPECT_EQ(run_analysis(), -1);
    const Lines all = printed();
    const Lines after(all.begin() + static_cast<long>(before), all.end());
    Lines block = {"", "     ** Error in routine FATIGUE_ANALYSIS **"};
    block.insert(block.end(), c.block.begin(), c.block.end());
    EXPECT_TRUE(has_block(after, block)) << printed_text();
    EXPECT_TRUE(working_files_gone());
    EXPECT_FALSE(fs::exists("fatigue_analysis_results.lis"));
  }
}

// Every output file is checked at its opening: a name taken by a folder cannot be written.
TEST_F(DriverTest, OutputFilesThatCannotBeOpened) {
  struct Case {
    const char* name;
    Lines block;
  };
  const Case cases[] = {
      {"fatigue_damage_contributions.dat",
       {"     ** Error in routine FATIGUE_ANALYSIS **", "     File open Error",
        "     File Unit.....:   109"}},
      {"fatigue_analysis_results.lis",
       {"     ** Error in LT_FPROS **", "     File open Error", "     File Unit.....:   112",
        "     File name.....: fatigue_analysis_results.lis"}},
      {"accumulated_fatigue_damage.sfd",
       {"     ** Error in LT_FPROS **", "     File open Error", "     File Unit.....:   108",
        "     File name.....: accumulated_fatigue_damage.sfd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RESET_FATIGUE_CONDITION_DATA();
    two_sea_states();
    fs::create_directory(c.name);
    EXPECT_EQ(run_analysis(), -1);
    EXPECT_TRUE(has_block(printed(), c.block)) << printed_text();
    fs::remove(c.name);
    EXPECT_TRUE(working_files_gone());
  }
}

TEST_F(DriverTest, NoConditionsIsAnError) {
  EXPECT_EQ(run_analysis(), -1);
  EXPECT_TRUE(has_block(printed(), {"", "     ** Error in routine FATIGUE_ANALYSIS **",
                                    "     No short-term fatigue conditions"}));
  EXPECT_TRUE(working_files_gone());
}

TEST_F(DriverTest, AnalysedConditionKeepsItsListingAndStopsOnTheAnalysisError) {
  // The condition's short-term analysis finds no model and no series here: it fails, and the
  // driver with it.
  add_condition("sea1", 1.0f, 1);
  EXPECT_EQ(run_analysis(), -1);
  const Lines log = file_lines("sea1.log");
  ASSERT_FALSE(log.empty());
  EXPECT_NE(file_text("sea1.log").find("HELIX_FATIGUE"), std::string::npos);
  // The condition's own message is in its listing, which the error names, with its reason.
  EXPECT_EQ(printed(),
            (Lines{"", "     ** Error in routine FATIGUE_ANALYSIS **",
                   "     The short-term analysis of the condition failed; the reason is in its listing",
                   "     File name.....: sea1.log" + std::string(192, ' '),
                   "     The global response key file has not been read", "     sea1.key"}));
  EXPECT_TRUE(working_files_gone());
}

TEST_F(DriverTest, AConditionListingMayNotReplaceAFileTheRunHoldsOpen) {
  ASSERT_EQ(recio::open_unit(30, "quelta.log", {.status = recio::FileStatus::Replace}), 0);
  recio::write(30, "(A)", "the run's log");
  recio::flush_unit(30);
  add_condition("quelta", 1.0f, 1);
  EXPECT_EQ(run_analysis(), -1);
  EXPECT_TRUE(has_block(printed(), {"     File open Error", "     File Unit.....:   108",
                                    "     File name.....: quelta.log" + std::string(190, ' '),
                                    "     The file is in use by the run"}))
      << printed_text();
  recio::close_unit(30);
  EXPECT_EQ(file_text("quelta.log"), "the run's log\n");
}

TEST_F(DriverTest, LongTermUncertaintyWithoutDistributionsIsRefusedBeforeAnyCondition) {
  FATIGUE_CONDITION_DATA.IUALT = 1;
  add_condition("sea1", 1.0f, 1);
  EXPECT_EQ(run_analysis(), -1);
  EXPECT_FALSE(fs::exists("sea1.log"));
  EXPECT_NE(printed_text().find("CYCLE DISTRIBUTION"), std::string::npos);
}

// A damage file written without the uncertainty values, read by a run that asks for them, is
// a read error of its first data line: no deviation of 0 stands for the values it lacks (nor
// that of the condition before it).
TEST_F(DriverTest, ADamageFileWithoutTheUncertaintyValuesIsAReadError) {
  set_data(1, 1);
  FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
  write_sfd("sea1", 600.0f, {{2e-9f, 10.0f, 5e-10f}});
  write_sfd("sea2", 600.0f, {{4e-9f, 12.0f}});
  add_condition("sea1", 0.5f);
  add_condition("sea2", 0.5f);
  EXPECT_EQ(run_analysis(), -1);
  EXPECT_NE(printed_text().find("     File name.....: sea2.sfd"), std::string::npos) << printed_text();
  EXPECT_NE(printed_text().find("     Read error in line 3: The line gives 2 values; 4 are needed"),
            std::string::npos)
      << printed_text();
  EXPECT_FALSE(fs::exists("fatigue_analysis_results.lis"));
  EXPECT_TRUE(working_files_gone());
}

TEST_F(DriverTest, ProgressRowsOnlyWhileTheFlagIsOne) {
  two_sea_states();
  capture_screen();
  ASSERT_EQ(run_analysis(), 0);
  EXPECT_TRUE(screen().empty());
  PROGRESS_FLAG = 1;
  ASSERT_EQ(run_analysis(), 0);
  const Lines rows = screen();
  ASSERT_GE(rows.size(), 8u);
  EXPECT_NE(rows[rows.size() - 4].find("sea1"), std::string::npos);
  EXPECT_NE(rows[rows.size() - 3].find("sea2"), std::string::npos);
  EXPECT_EQ(rows.back(), "     Long-term fatigue result processing");
}

}  // namespace
}  // namespace long_term

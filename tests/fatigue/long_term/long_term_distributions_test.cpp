// The accumulated stress-range distributions of the cases of shortest life: the class tables
// with their damage by Miner's rule at the class mid-ranges times the stress correction, the
// histograms, the result interface block; the files in the run's folder; the failures.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/settings/run_settings.hpp"
#include "long_term_fixture.hpp"

namespace long_term {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Values = std::vector<float>;

// Runs the long-term analysis on a few written conditions and checks its accumulated stress-range
// distributions against values worked out independently in the tests. Switches and the folder are
// set first, then write_conditions makes the input files, run_analysis processes them, and only
// then are the listing, the plot file and the interface block read back as lines. The two parsers
// find a criticality rank by its heading in the listing and read the numbers printed below it.
// Expected cycles are the mean of the two conditions' counts scaled by kYear, and expected damage
// is Miner's rule at the corrected class middle.
class DistributionsTest : public DistributionConditionsTest {
 protected:
  // The rows of the class table of one criticality rank in a listing.
  static std::vector<Values> class_rows(const Lines& lines, int rank) {
    // The listing prints the rank right-aligned in three columns, so these fixed blanks fit ranks
    // 1 to 9 only. With no match the search ends at lines.size() and the result is empty.
    const std::string head = "     Criticality ranking....:   " + std::to_string(rank);
    size_t k = std::find(lines.begin(), lines.end(), head) - lines.begin();
    while (k < lines.size() && lines[k].find("(scf incl.)") == std::string::npos) ++k;
    std::vector<Values> rows;
    // The first row stands three lines below the heading line with "(scf incl.)". At most four
    // rows are read, one for each class of the fixture, and a listing that ends early gives fewer,
    // so callers assert the size before they index.
    for (k += 3; k < lines.size() && rows.size() < 4; ++k) {
      Values v(4);
      read_line(lines[k], v[0], v[1], v[2], v[3]);
      rows.push_back(v);
    }
    return rows;
  }
  // Gives the number after the colon on the first line that starts with the label, searched from
  // the rank's heading on. The search does not stop at the next rank, so a label absent from this
  // block could be met in a later one.
  static float total_after(const Lines& lines, int rank, const std::string& label) {
    const std::string head = "     Criticality ranking....:   " + std::to_string(rank);
    size_t k = std::find(lines.begin(), lines.end(), head) - lines.begin();
    while (k < lines.size() && lines[k].rfind("     " + label, 0) != 0) ++k;
    // A label that is not found leaves 0, which cannot pass for the positive totals and lives
    // expected.
    float v = 0.0f;
    if (k < lines.size()) read_line(lines[k].substr(lines[k].find(':') + 1), v);
    return v;
  }
};

TEST_F(DistributionsTest, ClassTableOfTheMostCriticalCase) {
  write_conditions(3, 2);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines results = file_lines("fatigue_analysis_results.lis");
  // Case 3, hot-spot 2 (result 6) has the most damage: rank 1.
  EXPECT_TRUE(
      has_block(results, {"     =============================", "     Criticality ranking....:   1",
                          "     Case number............:   3", "     Hot-spot number........:   2",
                          "     Location number........:   1"}));
  const std::vector<Values> rows = class_rows(results, 1);
  ASSERT_EQ(rows.size(), 4u);
  double total = 0.0;
  for (int k = 0; k < 4; ++k) {
    // Index 5 is result 6, counted from zero: case 3 of two hot-spots each, (3 - 1) * 2 + 2 = 6.
    // Each of the two conditions weighs one half.
    const double cycles = (0.5 * count(0, 5, k) + 0.5 * count(1, 5, k)) * kYear;
    const double damage = miner(cycles, kSf * mid(k));
    total += damage;
    const Values& r = rows[static_cast<size_t>(k)];
    // Columns are lower limit, upper limit, cycles and damage; both limits have the stress
    // correction in them here.
    EXPECT_TRUE(near_rel(r[0], kSf * kLimits[static_cast<size_t>(k)], 1e-6)) << k;
    EXPECT_TRUE(near_rel(r[1], kSf * kLimits[static_cast<size_t>(k) + 1], 1e-6)) << k;
    EXPECT_TRUE(near_rel(r[2], cycles, 1e-5)) << k;
    EXPECT_TRUE(near_rel(r[3], damage, 1e-5)) << k;
  }
  EXPECT_TRUE(near_rel(total_after(results, 1, "Total fatigue damage"), total, 1e-5));
  // The life is the reciprocal of the damage summed over the four classes.
  EXPECT_TRUE(near_rel(total_after(results, 1, "Fatigue life  (from cycle"), 1.0 / total, 1e-5));
  // The damage files say the same, cycle by cycle.
  EXPECT_TRUE(
      near_rel(total_after(results, 1, "Fatigue life  (all individual"), 1.0 / total, 1e-5));
  // Three cases, three distributions; no mean stress note.
  EXPECT_EQ(std::count_if(
                results.begin(), results.end(),
                [](const std::string& l) { return l.rfind("     Criticality ranking", 0) == 0; }),
            3);
  EXPECT_EQ(file_text("fatigue_analysis_results.lis").find("Note : Mean stress"),
            std::string::npos);
}

TEST_F(DistributionsTest, NominalLimitsChangeOnlyThePrintedLimits) {
  FATIGUE_INPUT_DATA.SCF_CLASSES = 0;
  // The switch is on only to bring out the note checked at the end; the damage expected from the
  // classes stays the plain Miner sum.
  FATIGUE_INPUT_DATA.MEAN_STRESS_SWITCH = 1;
  write_conditions(3, 2);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines results = file_lines("fatigue_analysis_results.lis");
  const std::vector<Values> rows = class_rows(results, 1);
  ASSERT_EQ(rows.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    // The limits are now printed without kSf, while the damage below is still taken at the
    // corrected middle, kSf * mid(k).
    EXPECT_EQ(rows[static_cast<size_t>(k)][0], kLimits[static_cast<size_t>(k)]);
    const double cycles = (0.5 * count(0, 5, k) + 0.5 * count(1, 5, k)) * kYear;
    EXPECT_TRUE(near_rel(rows[static_cast<size_t>(k)][3], miner(cycles, kSf * mid(k)), 1e-5)) << k;
  }
  EXPECT_NE(file_text("fatigue_analysis_results.lis").find("limit (nom)   limit (nom)"),
            std::string::npos);
  EXPECT_TRUE(
      has_block(results, {"", "     Note : Mean stress correction not included in fatigue ",
                          "     life estimate from cycle distribution (not possible)", ""}));
}

TEST_F(DistributionsTest, TenCasesOfShortestLifeAreReported) {
  write_conditions(12, 1);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines results = file_lines("fatigue_analysis_results.lis");
  // The damage grows with the case: ranks 1 to 10 are cases 12 down to 3.
  for (int rank = 1; rank <= 10; ++rank) {
    // Rank 1 gives case 12 and rank 10 gives case 3; cases 2 and 1 fall outside the ten reported.
    const std::string c = std::to_string(13 - rank);
    EXPECT_TRUE(has_block(
        results, {"     Criticality ranking....: " +
                      std::string(3 - std::to_string(rank).size(), ' ') + std::to_string(rank),
                  "     Case number............: " + std::string(3 - c.size(), ' ') + c}))
        << rank;
  }
  EXPECT_EQ(std::count_if(
                results.begin(), results.end(),
                [](const std::string& l) { return l.rfind("     Criticality ranking", 0) == 0; }),
            10);
  // Two histograms a distribution.
  const Lines plot = file_lines("fatigue_histograms.plo");
  EXPECT_EQ(std::count(plot.begin(), plot.end(), "           1           1           3"), 20);
  EXPECT_EQ(std::count(plot.begin(), plot.end(), "number of cycles"), 10);
  EXPECT_EQ(std::count(plot.begin(), plot.end(), "fatigue damage"), 10);
  EXPECT_EQ(std::count(plot.begin(), plot.end(), "case12_layer2_component1_hotspot1"), 4);
}

// Case numbers of five digits are printed in full where their field has four or three.
TEST_F(DistributionsTest, CaseNumbersArePrintedInFull) {
  // The damage grows with the case, so the one case of five digits is also rank 1 and heads both
  // tables.
  write_conditions(10000, 1);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines results = file_lines("fatigue_analysis_results.lis");
  EXPECT_TRUE(has_block(
      results, {"     Criticality ranking....:   1", "     Case number............: 10000"}));
  // The sorted life table starts with the case of most damage.
  const size_t k =
      std::find(results.begin(), results.end(), "     Estimated Fatigue Life - Sorted:") -
      results.begin();
  // A missing title leaves k at the end of the lines, so this one check covers both that and a
  // table cut short.
  ASSERT_LT(k + 6, results.size());
  EXPECT_EQ(results[k + 6].substr(0, 15), "     10000     ");
}

TEST_F(DistributionsTest, ResultInterfaceBlock) {
  write_conditions(3, 2);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  const Lines lines = interface_lines();
  const size_t k =
      std::find(lines.begin(), lines.end(), " LONGTERM FATIGUE CYCLE DISTRIBUTION") - lines.begin();
  ASSERT_LT(k + 8, lines.size());
  EXPECT_EQ(lines[k + 1], " ** ndis ");
  EXPECT_EQ(lines[k + 2], "           3");
  EXPECT_EQ(lines[k + 3], " ** IDIS,ICASE,IHOT,IPOS, NOCLAS");
  // Distribution 1 is the most critical: case 3, hot-spot 2, position 1, with four classes.
  EXPECT_EQ(lines[k + 4], "           1           3           2           1           4");
  EXPECT_EQ(lines[k + 5], " ** Lower class , Upper class ,Number of ,Damage      ");
  EXPECT_EQ(lines[k + 6], " ** limit (scf)  ,limit (scf) ,cycles    ,(scf incl.)");
  float low, high, cycles, damage;
  read_line(lines[k + 7], low, high, cycles, damage);
  EXPECT_EQ(low, 0.0f);
  EXPECT_EQ(high, 12.5f);
  // The limits 0 to 12.5 include the correction, whereas 5.0 is the class middle before it, so kSf
  // must be applied here.
  EXPECT_TRUE(near_rel(damage, miner(cycles, kSf * 5.0), 1e-5));
}

TEST_F(DistributionsTest, LongConditionNamesAndTheFolder) {
  // Every file of the run in the folder; condition names longer than 80 characters are used
  // whole for their distribution files.
  fs::create_directory("out");
  FOLDER_PATH = recio::fixed("out", 200);
  const std::string stem(100, 's');
  write_conditions(3, 2, "out/", stem);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  for (const char* f : {"out/accumulated_distributions.dis", "out/fatigue_histograms.plo",
                        "out/fatigue_analysis_results.lis", "out/accumulated_fatigue_damage.sfd"})
    EXPECT_TRUE(fs::exists(f)) << f;
  // The contributions are a working file, gone after a successful run.
  EXPECT_FALSE(fs::exists("out/fatigue_damage_contributions.dat"));
  EXPECT_FALSE(fs::exists("accumulated_distributions.dis"));
}

TEST_F(DistributionsTest, AMissingDistributionFileEndsTheAnalysis) {
  write_conditions(3, 2);
  // Removed after the conditions are written and before the run, so the analysis meets the gap
  // only when it opens the file.
  fs::remove("sea2_cycles.dis");
  EXPECT_EQ(run_analysis(), -1);
  // The blocks run from the routine that failed out to its callers. The file name is printed in
  // its full field of 200 characters: 15 for the name and 185 blanks.
  EXPECT_TRUE(has_block(
      printed(),
      {"", "     ** Error in SDACC1B**", "     File open Error", "     File Unit.....:    98",
       "     File name.....: sea2_cycles.dis" + std::string(185, ' '),
       "     System reason.: No such file or directory", "", "     ** Error in LT_FPROS **", "", "     ** Error in routine FATIGUE_ANALYSIS **"}))
      << printed_text();
  // A failed run leaves neither a results listing nor the working file behind.
  EXPECT_FALSE(fs::exists("fatigue_analysis_results.lis"));
  EXPECT_FALSE(fs::exists("fatigue_damage_contributions.dat"));
}

TEST_F(DistributionsTest, AutomaticClassesAccumulateOnTheirOwnGrids) {
  FATIGUE_INPUT_DATA.CLASS_LIMIT_MODE = 2;
  write_conditions(3, 2);
  ASSERT_EQ(run_analysis(), 0) << printed_text();
  // Both conditions share their classes: the grid is theirs and the counts their mean.
  const std::vector<Values> rows = class_rows(file_lines("fatigue_analysis_results.lis"), 1);
  ASSERT_EQ(rows.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    // The expected cycles are those of the given classes; the limits are not compared here.
    const double cycles = (0.5 * count(0, 5, k) + 0.5 * count(1, 5, k)) * kYear;
    EXPECT_TRUE(near_rel(rows[static_cast<size_t>(k)][2], cycles, 1e-5)) << k;
  }
}

}  // namespace
}  // namespace long_term

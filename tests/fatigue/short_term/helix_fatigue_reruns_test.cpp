// Short-term helix fatigue analyses one after another in one process, with every result file
// asked for: an analysis that stops on an error in its second load case (its files open,
// results written) or at its life tables leaves no file open, and the analyses before and
// after it write the same listing and the same files, byte for byte.
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "platform/units.hpp"
#include "short_term_fixture.hpp"

namespace {

// Every file of the analysis "cond": damage, distributions and their listing, life tables,
// both exports and the plot of the one request.
const std::vector<std::string> kResultFiles = {
    "cond.sfd",      "cond_cycles.dis", "cond_cycles.lis", "cond_fatigue_life.lis",
    "cond_stress.ts", "cond_stress.key", "cond_resp.ts",   "cond_resp.key",
    "cond_pf1.plo"};

class HelixFatigueReruns : public ShortTermTest {
 protected:
  std::string model() const override { return fatigue_test_model_with_beam_layer(); }

  void SetUp() override {
    ShortTermTest::SetUp();
    constexpr int kSteps = 161;
    GlobalResponse g = harmonic_response(kSteps, 0.5f, 0.02, 10.0, 1.0e5, 2.0e4);
    for (int k = 0; k < kSteps; ++k)
      g.series[1][static_cast<size_t>(k)] = static_cast<float>(0.015 * std::cos(0.37 * k));
    write_global_response("cond", g);
  }

  // The armour layer as a beam layer under the helix model at two positions with two
  // hot-spots, two load cases; the second case's tension is named `tension2`.
  ::testing::AssertionResult read_data(const std::string& tension2) {
    return read_fatigue(fatigue_data(
        kArmourWire, "ky\nkz\nte\nkz\nky\n" + tension2 + "\n",
        "HELIX MODEL\n0\nHELIX ELEMENT POSITIONS\n2\nCIRCULAR ELEMENT HOTSPOTS\n2\n"
        "CYCLE DISTRIBUTION\n20 400.0\nPRINT SHORT-TERM CYCLE DISTRIBUTION\n"
        "SORTED RESULT SUMMARY\nDEBUG FATIGUE STRESS EXPORT\n"
        "LOCAL HELIX RESPONSE EXPORT\nresp\nSTRUCTURAL\n"
        "DEBUG FATIGUE STRESS PLOT FILE\n1\n2 1 2\n"));
  }

  static std::map<std::string, std::string> result_files() {
    std::map<std::string, std::string> files;
    for (const std::string& name : kResultFiles) files[name] = file_text(name);
    return files;
  }
  static void remove_result_files() {
    for (const std::string& name : kResultFiles) std::filesystem::remove(name);
  }

  // One analysis; what it printed, or the status and its listing on failure.
  std::string analysis(int expected_status) {
    const size_t before = printed_text().size();
    EXPECT_EQ(helix_fatigue("cond"), expected_status) << printed_text();
    return printed_text().substr(before);
  }

  static bool any_result_file_open() {
    for (const std::string& name : kResultFiles)
      if (recio::file_is_open(name)) return true;
    return false;
  }
};

TEST_F(HelixFatigueReruns, AFailedCaseLeavesNothingOpenAndTheNextRunsAsTheFirst) {
  ASSERT_TRUE(read_data("te"));
  const std::string listing = analysis(0);
  const std::map<std::string, std::string> files = result_files();
  for (const auto& [name, text] : files) EXPECT_FALSE(text.empty()) << name;

  // The second case names a series the response file does not hold, which the run's read of
  // the key file refuses; given the key list read for the data before, the analysis finds it
  // in its second case: the first case's four results are processed, then it stops.
  remove_result_files();
  Kept<ConditionKeys> keys;
  {
    DirectDataReads reads(kPrint);
    FatigueDataRead data;
    data.data = FATIGUE_INPUT_DATA;
    ASSERT_EQ(READ_GLOBAL_RESPONSE_KEYS("cond", &data, reads, keys), 0);
  }
  ASSERT_TRUE(read_data("tx"));
  const size_t before = printed_text().size();
  std::string name = "cond", output = "cond";
  int status = 99;
  HELIX_FATIGUE(name, output, kPrint, status, keys.get()->find("cond"));
  EXPECT_EQ(status, -1);
  const std::string failed = printed_text().substr(before);
  EXPECT_NE(failed.find("Error reading global response timeseries file"), std::string::npos)
      << failed;
  EXPECT_FALSE(any_result_file_open());
  EXPECT_FALSE(std::filesystem::exists("cond_fatigue_life.lis"));
  EXPECT_EQ(file_lines("cond.sfd").size(), 1u + 2u * 4u);  // the duration and case 1's results

  ASSERT_TRUE(read_data("te"));
  EXPECT_EQ(analysis(0), listing);
  EXPECT_EQ(result_files(), files);
  EXPECT_EQ(analysis(0), listing);
  EXPECT_EQ(result_files(), files);
}

// Life tables that cannot be written (their name taken by a folder) fail the analysis after
// every result: the error block of the file, then the analysis's error heading; the other
// files are closed as they stand and the next analysis runs as the first.
TEST_F(HelixFatigueReruns, LifeTablesThatCannotBeWrittenFailTheAnalysisAfterTheLastResult) {
  ASSERT_TRUE(read_data("te"));
  const std::string listing = analysis(0);
  const std::map<std::string, std::string> files = result_files();

  remove_result_files();
  std::filesystem::create_directory("cond_fatigue_life.lis");
  const std::string failed = analysis(-1);
  EXPECT_TRUE(has_block(text_lines(failed),
                        {"     ** Error in routine ST_FPROS **", "     File open Error",
                         "     File Unit.....:    93", "     File name.....: cond_fatigue_life.lis",
                         "", "     ** Error in routine HELIX_FATIGUE**"}))
      << failed;
  // Everything up to the life tables as in the analysis that succeeded.
  EXPECT_EQ(failed.substr(0, listing.size()), listing);
  EXPECT_FALSE(any_result_file_open());
  EXPECT_EQ(file_text("cond.sfd"), files.at("cond.sfd"));

  std::filesystem::remove("cond_fatigue_life.lis");
  EXPECT_EQ(analysis(0), listing);
  EXPECT_EQ(result_files(), files);
}

// Every file that the analysis of "cond" writes, with every result file asked for, is one
// that CONDITION_RESULT_FILE knows as a result of the condition (so that the files of a
// histogram class that is gone can be found), and so is its listing; names that merely begin
// like one are not.
TEST_F(HelixFatigueReruns, EveryFileTheAnalysisWritesIsKnownAsAResultOfItsCondition) {
  ASSERT_TRUE(read_data("te"));
  analysis(0);
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (const std::string name = entry.path().filename().string();
        name.starts_with("cond") && name != "cond.ts" && name != "cond.key")
      written.push_back(name);
  EXPECT_EQ(written.size(), kResultFiles.size());
  for (const std::string& name : written) EXPECT_TRUE(CONDITION_RESULT_FILE("cond", name)) << name;
  EXPECT_TRUE(CONDITION_RESULT_FILE("cond  ", "cond.log"));
  for (const char* name : {"cond.ts", "cond.key", "cond_pf01.plo", "cond_pf.plo", "cond_.ts", "condx.sfd",
                           "cond.sfd.bak", "cond_cycles.txt", "cond_notes.txt", "other.sfd", "con.sfd"})
    EXPECT_FALSE(CONDITION_RESULT_FILE("cond", name)) << name;
}

}  // namespace

// Whole runs of the fatigue analysis over conditions taken from their damage files: the
// long-term damage equals the probability-weighted sum of the conditions' Miner damages per
// unit time over the accumulation time; the listings, files and blocks of the run; the
// failures that end it through the error exit.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/fatigue_test_model.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../startup/run_quelta.hpp"

namespace {

using Lines = std::vector<std::string>;

constexpr double kYear = 31536000.0;
const double kLogA = 12.164;  // "wire-air": N = 10^12.164 S^-3 above its change of slope

// The armour wire of layer 2 at two helix positions with two hot-spots, one load case.
const char* const kFatigueData =
    "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.0\n"
    "HELIX ELEMENT POSITIONS\n2\nCIRCULAR ELEMENT HOTSPOTS\n2\n"
    "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\n";

// The results in result order: hot-spot fastest, then position.
const char* const kIds[4] = {
    "case1_layer2_component1_location1_hotspot1", "case1_layer2_component1_location1_hotspot2",
    "case1_layer2_component1_location2_hotspot1", "case1_layer2_component1_location2_hotspot2"};

// Miner's damage of n cycles of range s (MPa) above the change of slope.
double miner(double n, double s) { return n * s * s * s / std::pow(10.0, kLogA); }

// A damage file line: the values free-format.
std::string values(std::initializer_list<double> v) {
  std::ostringstream out;
  out.precision(9);
  for (double x : v) out << "  " << x;
  return out.str() + "\n";
}

class LongTermRunTest : public ScratchFolderTest {
 protected:
  // Two sea states of 600 s and 1800 s, weights 1 and 3 (normalised 0.25 and 0.75); result j
  // of sea state i has (10 + j) (i + 1) cycles of 60 + 10 j MPa. Returns the long-term damage
  // of each result, by hand.
  std::vector<double> two_sea_states(bool deviations = false) {
    const double duration[2] = {600.0, 1800.0}, weight[2] = {0.25, 0.75};
    std::vector<double> expected(4, 0.0);
    for (int i = 0; i < 2; ++i) {
      std::string sfd = values({duration[i]});
      for (int j = 0; j < 4; ++j) {
        const double rate = miner((10.0 + j) * (i + 1), 60.0 + 10.0 * j) / duration[i];
        expected[static_cast<size_t>(j)] += weight[i] * rate * kYear;
        sfd += std::string(kIds[j]) + "\n" +
               (deviations ? values({rate, 60.0 + 10.0 * j, rate, 0.2 * rate})
                           : values({rate, 60.0 + 10.0 * j}));
      }
      write_file("sea" + std::to_string(i + 1) + ".sfd", sfd);
    }
    return expected;
  }
  // Four classes up to 100 MPa; the result's cycles per second in the class of its range.
  void distributions() {
    const double duration[2] = {600.0, 1800.0};
    for (int i = 0; i < 2; ++i) {
      std::vector<float> words = {5.0f, 0.0f, 0.0f, 0.0f, 0.0f};
      std::vector<int32_t> head = {5, 9};
      for (int j = 0; j < 4; ++j) {
        const std::vector<float> limits = {0.0f, 25.0f, 50.0f, 75.0f, 100.0f};
        std::vector<float> counts(5, 0.0f);
        counts[static_cast<size_t>((60 + 10 * j) / 25)] =
            static_cast<float>((10.0 + j) * (i + 1) / duration[i]);
        words.insert(words.end(), limits.begin(), limits.end());
        words.insert(words.end(), counts.begin(), counts.end());
      }
      std::string bytes(words.size() * 4, '\0');
      std::memcpy(bytes.data(), words.data(), bytes.size());
      std::memcpy(bytes.data(), head.data(), 8);
      std::memset(bytes.data() + 8, 0, 12);
      write_file("sea" + std::to_string(i + 1) + "_cycles.dis", bytes);
    }
  }
  QueltaRun run_fatigue(const std::string& data, const std::string& conditions) {
    write_file("model.csd", kFatigueTestModel);
    write_file("sn.lib", kFatigueTestLibrary);
    write_file("fatigue.dat", data + "END\n");
    write_file("conditions.inp", conditions);
    write_file("main.inp",
               "CROSS SECTION DATA\nmodel.csd\n"
               "FATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nconditions.inp\nEND\n");
    return run({"-b", "main.inp"});
  }
  // The accumulated damage of every result from the last block " FATIGUE DAMAGE".
  std::vector<double> interface_damage() {
    const Lines lines = text_lines(file("Quelta_result_interface.txt"));
    size_t k = lines.size();
    while (k > 0 && lines[k - 1] != " ** icase  ipos   ihot    fdam") --k;
    std::vector<double> damage;
    for (; k > 0 && k < lines.size() && damage.size() < 4; ++k) {
      std::istringstream row(lines[k]);
      int c, p, h;
      double d;
      if (row >> c >> p >> h >> d) damage.push_back(d);
    }
    return damage;
  }
  void remove(const std::string& name) { std::filesystem::remove(folder_.path() / name); }
  bool working_files_gone() {
    return !exists("fatigue_damage_contributions.dat") && !exists("fatigue_damage_uncertainty.dat");
  }
};

const char* const kTwoConditions =
    "READ SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n1\nsea1\n3\nsea2\nEND SHORT TERM "
    "CONDITIONS\nEND\n";

TEST_F(LongTermRunTest, TwoSeaStatesGiveTheWeightedDamageOverAYear) {
  const std::vector<double> expected = two_sea_states();
  distributions();
  const QueltaRun r =
      run_fatigue(std::string(kFatigueData) + "CYCLE DISTRIBUTION\n4 100.0\n", kTwoConditions);
  ASSERT_EQ(r.exit_status, 0) << file("quelta.log");
  const std::vector<double> damage = interface_damage();
  ASSERT_EQ(damage.size(), 4u) << file("Quelta_result_interface.txt");
  for (size_t j = 0; j < 4; ++j) EXPECT_NEAR(damage[j], expected[j], 1e-6 * expected[j]) << j;

  // Damage files that come without the trace of the run that made them are taken with a
  // warning: the data they were made with cannot be checked.
  const std::string log = file("quelta.log");
  for (const char* text :
       {"\n     Accumulated Fatigue Damage :\n", "\n     Accumulated Fatigue Life :\n",
        "\n     Relative Contributions to Fatigue Damage (%)\n",
        "\n     The condition's damage comes without its trace: the data it was made with are not\n",
        "\n     Condition.....: sea2\n", "\n     WARNING :   Helix fatigue analysis\n"})
    EXPECT_NE(log.find(text), std::string::npos) << text;
  const std::string results = file("fatigue_analysis_results.lis");
  EXPECT_NE(results.find("\n     ----- Fatigue Analysis Results ------------------------\n"),
            std::string::npos);
  EXPECT_NE(results.find("\n     Estimated Fatigue Life - Sorted:\n"), std::string::npos);
  EXPECT_NE(results.find("\n     ----- Fatigue stress cycle distributions --------------\n"),
            std::string::npos);
  EXPECT_NE(file("Quelta_result_interface.txt").find("\n LONGTERM FATIGUE CYCLE DISTRIBUTION\n"),
            std::string::npos);
  for (const char* f : {"accumulated_fatigue_damage.sfd", "accumulated_distributions.dis",
                        "fatigue_histograms.plo"})
    EXPECT_TRUE(exists(f)) << f;
  EXPECT_TRUE(working_files_gone());

  // The class damage of the most critical result (the last: 13 and 26 cycles of 90 MPa) at
  // its class mid-range 87.5 MPa: the total from the distribution.
  const double cycles = (0.25 * 13.0 / 600.0 + 0.75 * 26.0 / 1800.0) * kYear;
  char total[80];
  std::snprintf(total, sizeof total, "%.6g", miner(cycles, 87.5));
  const size_t at = results.find("Total fatigue damage (from cycle distribution).. : ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(std::stod(results.substr(at + 51, 12)), std::stod(total), 1e-5 * std::stod(total));
}

// The long-term damage file of a run, kept under another name, read back as the one condition
// of a later run. Read back under its own name it would be overwritten by the run that reads
// it: that run is refused and the file stays as it is.
TEST_F(LongTermRunTest, TheAccumulatedDamageFileAloneGivesTheSameDamage) {
  two_sea_states();
  ASSERT_EQ(run_fatigue(kFatigueData, kTwoConditions).exit_status, 0) << file("quelta.log");
  const std::vector<double> first = interface_damage();
  const std::string accumulated = file("accumulated_fatigue_damage.sfd");
  const auto read_back = [](const std::string& condition) {
    return "READ SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n1\n" + condition +
           "\nEND SHORT TERM CONDITIONS\nEND\n";
  };
  EXPECT_EQ(run_fatigue(kFatigueData, read_back("accumulated_fatigue_damage")).exit_status, 1);
  EXPECT_EQ(file("accumulated_fatigue_damage.sfd"), accumulated);

  write_file("kept_damage.sfd", accumulated);
  ASSERT_EQ(run_fatigue(kFatigueData, read_back("kept_damage")).exit_status, 0) << file("quelta.log");
  const std::vector<double> again = interface_damage();
  ASSERT_EQ(again.size(), first.size());
  for (size_t j = 0; j < first.size(); ++j) EXPECT_NEAR(again[j], first[j], 1e-6 * first[j]) << j;
}

TEST_F(LongTermRunTest, UncertaintyAssessment) {
  two_sea_states(true);
  distributions();
  const QueltaRun r = run_fatigue(std::string(kFatigueData) + "CYCLE DISTRIBUTION\n4 100.0\n",
                                  std::string("SHORT TERM UNCERTAINTY ASSESSMENT\n100 7\n"
                                              "LONG TERM UNCERTAINTY ASSESSMENT\n50 12345\n") +
                                      kTwoConditions);
  ASSERT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_NE(file("fatigue_analysis_results.lis")
                .find("\n     ----- Statistical uncertainty assessment --------------\n"),
            std::string::npos);
  EXPECT_TRUE(working_files_gone());
}

// A damage or distribution file that the analysis would refuse ends the run at its check,
// before the analyses; a value that only the weighting makes too large ends it in the analysis.
TEST_F(LongTermRunTest, FailuresEndTheRunThroughTheErrorExit) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* message;
    const char* failed;  // the status text of the step that fails
  };
  const Case cases[] = {
      {"a missing damage file", [this] { remove("sea2.sfd"); }, "     File open Error",
       "Read short-term fatigue damage files"},
      {"a damage file of other results",
       [this] {
         std::string text = file("sea2.sfd");
         text.replace(text.find("location2_hotspot1"), 18, "location3_hotspot1");
         write_file("sea2.sfd", text);
       },
       "     Inconsistent response identifiers", "Read short-term fatigue damage files"},
      {"a damage file with a value that is no number",
       [this] {
         std::string text = file("sea1.sfd");
         const size_t at = text.find('\n', text.find("location1_hotspot2")) + 1;
         text.replace(at, text.find('\n', at) - at, "  x  90.0");
         write_file("sea1.sfd", text);
       },
       "     Read error in line 5: The value x cannot be read as a number",
       "Read short-term fatigue damage files"},
      {"a missing distribution file", [this] { remove("sea1_cycles.dis"); },
       "     Reason........: No such file or directory", "Read cycle distribution files"},
      {"a distribution file cut short",
       [this] { write_file("sea2_cycles.dis", file("sea2_cycles.dis").substr(0, 100)); },
       "     The cycle distribution file is cut short", "Read cycle distribution files"},
      // A damage rate near the largest real overflows when weighted over the year: a value
      // error naming the condition and the result.
      {"a damage that overflows when weighted",
       [this] {
         std::string text = file("sea2.sfd");
         const size_t at = text.find('\n', text.find("location2_hotspot1")) + 1;
         text.replace(at, text.find('\n', at) - at, "  3.0E38  90.0");
         write_file("sea2.sfd", text);
       },
       "     The weighted damage of a result is not a finite number\n"
       "     Condition.....: sea2\n"
       "     Result........: case1_layer2_component1_location2_hotspot1",
       "Helix fatigue analysis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    two_sea_states();
    distributions();
    c.spoil();
    const QueltaRun r =
        run_fatigue(std::string(kFatigueData) + "CYCLE DISTRIBUTION\n4 100.0\n", kTwoConditions);
    EXPECT_EQ(r.exit_status, 1);
    const std::string log = file("quelta.log");
    EXPECT_NE(log.find("\n" + std::string(c.message) + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\n     ** Error in program QUELTA **\n"), std::string::npos);
    EXPECT_EQ(log.find(kEndedBeforeAnalysesLog) != std::string::npos,
              std::string(c.failed) != "Helix fatigue analysis");
    const Lines status = text_lines(file("Quelta_result_interface.txt"));
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), "ERROR   :   " + std::string(c.failed));
    EXPECT_TRUE(working_files_gone());
  }
}

// With automatic classes each result's distribution spans its own ranges, up to its largest:
// the conditions' own files, taken from the run that made them, give its accumulated
// distributions, and another condition's distribution file under a condition's name is refused
// before the analyses: by the check sum of its trace, and without a trace by its ranges.
TEST(AutomaticClassesOfAnEarlierRun, AnotherConditionsDistributionFileIsRefused) {
  ScratchFolder folder("automatic_classes");
  const std::filesystem::path at = folder.path();
  write_gallery_entry_changed(gallery_folder() / "flexible_pipe", at, "riser_fatigue.fat",
                              "CYCLE DISTRIBUTION\n50 400.0\n", "CYCLE DISTRIBUTION\n50\n");
  ASSERT_EQ(run_quelta(at, {"-b", "riser_fatigue.inp"}).exit_status, 0) << file_text(at / "quelta.log");
  const std::string accumulated = file_text(at / "accumulated_distributions.dis");
  replace_line(at / "riser_conditions.inp", "SHORT TERM CONDITIONS",
               "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS");
  ASSERT_EQ(run_quelta(at, {"-b", "riser_fatigue.inp"}).exit_status, 0) << file_text(at / "quelta.log");
  EXPECT_EQ(log_status_lines(file_text(at / "quelta.log")).back(), "NORMAL  :   Helix fatigue analysis");
  EXPECT_EQ(file_text(at / "accumulated_distributions.dis"), accumulated);

  std::filesystem::copy_file(at / "hs3_tp10_cycles.dis", at / "hs2_tp8_cycles.dis",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(run_quelta(at, {"-b", "riser_fatigue.inp"}).exit_status, 1);
  const std::string traced = file_text(at / "quelta.log");
  EXPECT_EQ(log_status_lines(traced).back(), "ERROR   :   Read cycle distribution files");
  EXPECT_NE(traced.find("Line 14 of the trace: cycle distribution file (check sum of its values) = "), std::string::npos)
      << traced.substr(traced.size() > 2000 ? traced.size() - 2000 : 0);

  std::filesystem::remove(at / "hs2_tp8_trace.txt");
  EXPECT_EQ(run_quelta(at, {"-b", "riser_fatigue.inp"}).exit_status, 1);
  const std::string log = file_text(at / "quelta.log");
  EXPECT_EQ(log_status_lines(log).back(), "ERROR   :   Read cycle distribution files");
  for (const char* text : {"The cycle distribution file does not agree with its condition's damage file",
                           "File name.....: hs2_tp8_cycles.dis", "Damage file...: hs2_tp8.sfd",
                           "its distribution's classes, which end at the largest range, end at"})
    EXPECT_NE(log.find(text), std::string::npos) << text << "\n" << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
  EXPECT_EQ(file_text(at / "accumulated_distributions.dis"), accumulated);
}

}  // namespace

// Whole runs of the histogram converter: its status line, listing blocks and files, the
// fatigue analysis of the same run taking its conditions, and a class that is gone in a second
// run.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/fatigue_test_model.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/gallery_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

using Lines = std::vector<std::string>;
using HistogramRunTest = ScratchFolderTest;

const char* const kHistogram =
    "HISTOGRAM CONDITIONS\n2\n1000 -0.001 0.001 500000.0 0.0\n3000 -0.0005 0.0005 600000.0 45.0\n"
    "END HISTOGRAM CONDITIONS\nEND\n";

TEST_F(HistogramRunTest, TheHistogramConverterWritesSeriesAndConditions) {
  write_file("histo.dat", kHistogram);
  write_file("main.inp",
             "CROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nhisto.dat\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_NE(
      file("Quelta_result_interface.txt").find("NORMAL  :   Time series generation from histogram"),
      std::string::npos);
  const std::string log = file("quelta.log");
  for (const char* text : {"\n     ----- Histogram to time series conversion    ----------\n",
                           "\n     Histogram data\n", "\n     Histogram bin probabilities \n"})
    EXPECT_NE(log.find(text), std::string::npos) << text;
  for (const char* f : {"Cycle_Class1.ts", "Cycle_Class1.key", "Cycle_Class2.ts",
                        "Cycle_Class2.key", "fatigue_condition.inp"})
    EXPECT_TRUE(exists(f)) << f;
}

// Cycles to failure of the range s (MPa) on "wire-air": log10 a1 = 12.164 with m = 3 down to
// 1.0E7 cycles, then m = 5 (the textbook bi-linear curve, no cut-off).
double wire_air_cycles(double s) {
  const double a1 = std::pow(10.0, 12.164);
  const double knee = std::cbrt(a1 / 1.0e7);
  return s >= knee ? a1 * std::pow(s, -3.0) : 1.0e7 * std::pow(knee / s, 5.0);
}

// The round trip: the histogram's series analysed as the conditions of a fatigue analysis of
// the liner (outer radius 0.11, E = 3.0e8, SCF 1.2) give the yearly damage of the histogram's
// cycles by Miner's rule. A bin of curvature range dk about one axis gives the hot-spot in
// line with it the range 1.2 x 3.0e8 x 0.11 x dk x 1.0e-6 = 39.6 dk MPa, 1000 cycles of
// 39.6 MPa and 3000 of 19.8 MPa a year; the damage of the year is the sum of n / N(S). The
// analysis counts the ten cycles of a series over its counted duration, 999 of the 1000 steps
// that hold the ten periods: its damage is 1000 / 999 of the histogram's.
TEST_F(HistogramRunTest, TheFatigueAnalysisOfTheConvertedConditionsGivesTheHistogramsDamage) {
  write_file("histo.dat",
             "HISTOGRAM CONDITIONS\n2\n1000 -0.5 0.5 1000.0 0.0\n3000 -0.25 0.25 1000.0 0.0\n"
             "END HISTOGRAM CONDITIONS\nEND\n");
  write_file("model.csd", kFatigueTestModel);
  write_file("sn.lib", kFatigueTestLibrary);
  write_file("fatigue.dat",
             "FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.2\n"
             "FATIGUE LOAD CASES\ncy\ncz\nte\nEND FATIGUE LOAD CASES\nEND\n");
  write_file("main.inp",
             "CROSS SECTION DATA\nmodel.csd\nHISTOGRAM TIME SERIES CONVERTER\nhisto.dat\n"
             "FATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nfatigue_condition.inp\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  ASSERT_EQ(r.exit_status, 0) << file("quelta.log");
  const Lines status = text_lines(file("Quelta_result_interface.txt"));
  EXPECT_TRUE(has_block(status, {"NORMAL  :   Time series generation from histogram",
                                 "NORMAL  :   Read SN curve from file",
                                 "NORMAL  :   Read fatigue analysis data from file",
                                 "NORMAL  :   Read short-term fatigue conditions from file",
                                 "NORMAL  :   Helix fatigue analysis"}))
      << file("Quelta_result_interface.txt");
  // Each bin is a condition analysed on its own series.
  for (const char* f : {"Cycle_Class1.log", "Cycle_Class1.sfd", "Cycle_Class2.sfd",
                        "accumulated_fatigue_damage.sfd"})
    EXPECT_TRUE(exists(f)) << f;

  // The accumulated damage of the hot-spots, from the last block " FATIGUE DAMAGE".
  const Lines lines = status;
  size_t k = lines.size();
  while (k > 0 && lines[k - 1] != " ** icase  ipos   ihot    fdam") --k;
  ASSERT_GT(k, 0u) << file("Quelta_result_interface.txt");
  double largest = 0.0;
  int rows = 0;
  for (; k < lines.size(); ++k) {
    std::istringstream row(lines[k]);
    int c, p, h;
    double d;
    if (!(row >> c >> p >> h >> d)) break;
    ++rows;
    largest = std::max(largest, d);
  }
  EXPECT_EQ(rows, 8);
  const double by_hand = 1000.0 / wire_air_cycles(39.6) + 3000.0 / wire_air_cycles(19.8);
  EXPECT_NEAR(largest / by_hand, 1000.0 / 999.0, 1.0e-4) << largest << " against " << by_hand;
}

// The files of a folder whose names begin with "Cycle_Class<bin>" and go on with no digit.
std::set<std::string> class_files(const std::filesystem::path& folder, int bin) {
  const std::string base = "Cycle_Class" + std::to_string(bin);
  std::set<std::string> names;
  for (const auto& [name, bytes] : run_folder_files(folder))
    if (name.starts_with(base) && name.size() > base.size() && !std::isdigit(static_cast<unsigned char>(name[base.size()])))
      names.insert(name);
  return names;
}

// The gallery's histogram fatigue run with every result file of a condition asked for, run once
// with the histogram's eight bins and again with its last bin removed: the second run leaves
// no file of class 8, neither its series nor any result of its fatigue analysis, and its folder
// holds the files that a first run with seven bins leaves.
TEST(HistogramClasses, AClassThatIsGoneLeavesNoFile) {
  const GalleryRun gallery = {gallery_folder() / "flexible_pipe", "riser_histogram_fatigue.inp"};
  const auto prepare = [&](const std::filesystem::path& at) {
    for (const fuzz::File& f : gallery_entry_files(gallery.entry)) write_file(at / f.name, f.bytes);
    std::string data = file_text(at / "riser_histogram_fatigue.fat");
    const std::string accumulation = "FATIGUE DAMAGE ACCUMULATION TIME\n";
    ASSERT_NE(data.find(accumulation), std::string::npos);
    data.insert(data.find(accumulation),
                "CYCLE DISTRIBUTION\n50 400.0\nPRINT SHORT-TERM CYCLE DISTRIBUTION\n"
                "FATIGUE STRESS EXPORT\nDEBUG FATIGUE STRESS PLOT FILE\n1\n1 1 1\n");
    write_file(at / "riser_histogram_fatigue.fat", data);
  };
  const auto drop_last_bin = [](const std::filesystem::path& at) {
    std::string histogram = file_text(at / "curvature_histogram.dat");
    const std::string count = "HISTOGRAM CONDITIONS\n8\n";
    const std::string last_bin = "    300  -0.0040  0.0040  1450000.0  90.0\n";
    ASSERT_NE(histogram.find(count), std::string::npos);
    ASSERT_NE(histogram.find(last_bin), std::string::npos);
    histogram.replace(histogram.find(last_bin), last_bin.size(), "");
    histogram.replace(histogram.find(count), count.size(), "HISTOGRAM CONDITIONS\n7\n");
    write_file(at / "curvature_histogram.dat", histogram);
  };

  ScratchFolder folder("histogram_class_gone");
  ASSERT_NO_FATAL_FAILURE(prepare(folder.path()));
  ASSERT_EQ(run_quelta(folder.path(), {"-b", gallery.main_input}).exit_status, 0);
  const std::set<std::string> eighth = class_files(folder.path(), 8);
  for (const char* ending : {".ts", ".key", ".log", ".sfd", "_fatigue_life.lis", "_cycles.dis", "_cycles.lis",
                             "_stress.ts", "_stress.key", "_pf1.plo"})
    EXPECT_TRUE(eighth.contains(std::string("Cycle_Class8") + ending)) << ending;

  ASSERT_NO_FATAL_FAILURE(drop_last_bin(folder.path()));
  const QueltaRun second = run_quelta(folder.path(), {"-b", gallery.main_input});
  EXPECT_EQ(second.exit_status, 0) << second.errors;
  EXPECT_EQ(class_files(folder.path(), 8), std::set<std::string>{});
  EXPECT_EQ(class_files(folder.path(), 7).size(), eighth.size());

  ScratchFolder fresh("histogram_seven_classes");
  ASSERT_NO_FATAL_FAILURE(prepare(fresh.path()));
  ASSERT_NO_FATAL_FAILURE(drop_last_bin(fresh.path()));
  ASSERT_EQ(run_quelta(fresh.path(), {"-b", gallery.main_input}).exit_status, 0);
  std::set<std::string> after_second, after_fresh;
  for (const auto& [name, bytes] : run_folder_files(folder.path())) after_second.insert(name);
  for (const auto& [name, bytes] : run_folder_files(fresh.path())) after_fresh.insert(name);
  after_second.erase("QUELTA.MLG.bak");  // the earlier message log, which a second run keeps
  EXPECT_EQ(after_second, after_fresh);
}

}  // namespace

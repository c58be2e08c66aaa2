// Whole runs of the histogram converter: its status line, listing blocks and files, and the
// fatigue analysis of the same run taking its conditions.
#include <string>
#include <vector>

#include "../../support/fatigue_test_model.hpp"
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

TEST_F(HistogramRunTest, TheFatigueAnalysisOfTheSameRunTakesTheConvertedConditions) {
  write_file("histo.dat", kHistogram);
  write_file("model.csd", kFatigueTestModel);
  write_file("sn.lib", kFatigueTestLibrary);
  // The converter's series are "cy", "cz" and "te".
  write_file("fatigue.dat",
             "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.0\n"
             "FATIGUE LOAD CASES\ncy\ncz\nte\nEND FATIGUE LOAD CASES\nEND\n");
  write_file("main.inp",
             "CROSS SECTION DATA\nmodel.csd\n"
             "HISTOGRAM TIME SERIES CONVERTER\nhisto.dat\n"
             "FATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nfatigue_condition.inp\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  const Lines status = text_lines(file("Quelta_result_interface.txt"));
  EXPECT_TRUE(has_block(status, {"NORMAL  :   Time series generation from histogram",
                                 "NORMAL  :   Read SN curve from file",
                                 "NORMAL  :   Read fatigue analysis data from file",
                                 "NORMAL  :   Read short-term fatigue conditions from file",
                                 "NORMAL  :   Helix fatigue analysis"}))
      << file("Quelta_result_interface.txt");
  // Each bin is a condition analysed on its own series.
  for (const char* name : {"Cycle_Class1.log", "Cycle_Class1.sfd", "Cycle_Class2.sfd",
                           "accumulated_fatigue_damage.sfd"})
    EXPECT_TRUE(exists(name)) << name;
  EXPECT_NE(file("Cycle_Class2.log").find("Generic file name ..............: Cycle_Class2"),
            std::string::npos);
}

}  // namespace

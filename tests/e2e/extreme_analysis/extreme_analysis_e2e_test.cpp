// The extreme response analysis run by the built program in a scratch folder, on global
// response files made by the test generator and the quarter-circle capacity curve: the log,
// the files and the interface blocks of a run, and the error exit of a reader error and of an
// identifier that is not in a condition's store.
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/global_response_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

const char* const kQuarterCircle =
    "** utilisation = sqrt((T/1000)^2+(k/0.2)^2)\n11\n2\n0.5 1.0\n0 0 0.1 0.2\n"
    "100 100 0.09797959 0.19899749\n200 200 0.091651514 0.19595918\n300 300 0.08 0.19078784\n"
    "400 400 0.06 0.18330303\n500 500 0 0.17320508\n600 600 0 0.16\n700 700 0 0.14282857\n"
    "800 800 0 0.12\n900 900 0 0.087177979\n1000 1000 0 0\n";

class ExtremeAnalysisRun : public ScratchFolderTest {
 protected:
  // Condition "sea_a": the curvature turns with a constant size of 0.12 while the tension
  // (kN) rises to 900 and falls: largest utilisation sqrt(0.81 + 0.36) = 1.082. Condition
  // "sea_b": 2000 curvature peaks of a Weibull distribution, tension 0 (the statistical case).
  void write_conditions() {
    write_global_response(folder_.path() / "sea_a", turning_response(0.12));
    const std::vector<float> u = weibull_peak_series(4, 2000, 0.0, 0.3, 0.1, 2.0);
    GlobalResponse b;
    b.identifiers = {"time", "ky", "kz", "te"};
    b.series = {time_axis(u.size(), 1.0f), u, std::vector<float>(u.size(), 0.0f),
                std::vector<float>(u.size(), 0.0f)};
    for (float& k : b.series[1]) k *= 0.2f;
    write_global_response(folder_.path() / "sea_b", b);
    write_file("capacity.dat", kQuarterCircle);
  }

  void write_data(const std::string& cases) {
    write_file("extreme.dat",
               "** extreme analysis of two sea states\n"
               "TENSION CONVERSION FACTOR\n1000.0\n"
               "STATISTICAL EXTREME RESPONSE ESTIMATION\n2000.0  0.57\n"
               "EXTREME LOAD CASES\n" + cases + "END EXTREME LOAD CASES\n"
               "EXTREME CONDITIONS\nsea_a\nsea_b\nEND EXTREME CONDITIONS\n"
               "CROSS SECTION CAPACITY CURVE\ncapacity.dat\n"
               "UTILISATION TIMESERIES EXPORT\nEND\n");
    write_file("run.inp", "CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\nextreme.dat\nEND\n");
  }

  // The data in the main input file: one load case of the three series, the conditions
  // (lines) and further data lines.
  void write_main_input_data(const std::string& conditions, const std::string& more = "") {
    write_file("run.inp",
               "CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\n\n"
               "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
               "TENSION CONVERSION FACTOR\n1000.0\n" + more +
               "EXTREME CONDITIONS\n" + conditions + "END EXTREME CONDITIONS\n"
               "CROSS SECTION CAPACITY CURVE\ncapacity.dat\nEND\n");
  }
};

TEST_F(ExtremeAnalysisRun, TwoSeaStatesGiveTheirExtremesFilesAndBlocks) {
  write_conditions();
  write_data("ky\nkz\nte\n");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("     ---------   E X T R E M E   A N A L Y S I S  ----------\n"), std::string::npos);
  EXPECT_NE(log.find("     ------- Extreme analysis result summary ---------------\n"), std::string::npos);
  // sea_a: 1.082 exactly as the circle gives it; sea_b: the largest of its peaks.
  EXPECT_NE(log.find("      1   1.082      "), std::string::npos) << log;
  EXPECT_NE(log.find("     Maximum deterministic utilisation,- all conditions\n"
                     "     --------------------------------------------------\n"
                     "\n"
                     "     load case   utilisation\n"
                     "\n"
                     "        1         1.082    \n"),
            std::string::npos)
      << log;
  // The statistical extreme of sea_a fails (too few peaks), that of sea_b does not.
  EXPECT_NE(log.find("     Maximum statisitcal utilisation,- all conditions\n"), std::string::npos);
  EXPECT_NE(log.find("    One or more Weibul fits failed\n"), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with("     NORMAL  :   Read main input file\n"
                            "     NORMAL  :   Read extreme analysis data from file\n"
                            "     NORMAL  :   Extreme analysis\n"))
      << log.substr(log.size() - 300);
  for (const char* name : {"extreme_loading.plo", "util_sea_a.ts", "util_sea_a.key",
                           "util_sea_b.ts", "util_sea_b.key"})
    EXPECT_TRUE(exists(name)) << name;
  const std::string blocks = file("Quelta_result_interface.txt");
  for (const char* block : {"\n EXTREME ANALYSIS\n", "  EXTREME ANALYSIS CAPACITY CURVE\n",
                            "\n  EXTREME LOADING\n"})
    EXPECT_NE(blocks.find(block), std::string::npos) << block;
  EXPECT_EQ(file("util_sea_a.key"), " time\nextreme_load_case_1\nEND\n");
}

// A step whose curvature squares beyond the range of a REAL has no finite utilisation: the
// analysis names the condition, load case and step instead of reporting the largest of the
// other steps.
TEST_F(ExtremeAnalysisRun, AStepWithoutAFiniteUtilisationEndsTheRunNamingIt) {
  write_conditions();
  GlobalResponse a = turning_response(0.12);
  a.series[1][30] = 1.0e20f;  // step 31
  write_global_response(folder_.path() / "sea_a", a);
  write_data("ky\nkz\nte\n");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("     ** Error in routine EXTREME_CAPACITY_CHECK**\n"
                     "     The utilisation is not a finite number\n"
                     "     Global response file: sea_a\n"
                     "     Load case number....: 1\n"
                     "     Time step...........: 31\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("     ERROR   :   Extreme analysis\n")) << log.substr(log.size() - 300);
}

// Two steady sea states, whose utilisation (never below 0.25) varies less than the default
// zero utilisation criterion, get no statistical estimate: the log says so with each one's
// standard deviation and the criterion, and speaks of no failed fit.
TEST_F(ExtremeAnalysisRun, SteadySeaStatesAreZeroResponsesNotFailedFits) {
  write_conditions();
  for (const auto& [name, seed] : {std::pair{"calm_1", 21u}, std::pair{"calm_2", 22u}}) {
    GlobalResponse calm;
    calm.identifiers = {"time", "ky", "kz", "te"};
    calm.series = {time_axis(2000, 1.0f), std::vector<float>(2000, 0.0f),
                   std::vector<float>(2000, 0.0f), irregular_series(seed, 2000, 1.0, 0.3, 0.008)};
    write_global_response(folder_.path() / name, calm);
  }
  write_main_input_data("sea_b\ncalm_1\ncalm_2\n", "STATISTICAL EXTREME RESPONSE ESTIMATION\n2000.0  0.57\n");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("    Zero response in one or more conditions\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Weibul fit"), std::string::npos) << log;
  EXPECT_EQ(log.find("establihed"), std::string::npos) << log;
  // The tension's standard deviation of 4 N (in the series' unit of 1000 N) is one of about
  // 0.004 in the utilisation T / 1000 N of the quarter-circle curve.
  for (const std::string condition : {"2", "3"}) {
    const std::string row = "     Load case    1, condition    " + condition +
                            ": zero response: the standard deviation of the utilisation, ";
    const size_t at = log.find(row);
    ASSERT_NE(at, std::string::npos) << row << "\n" << log;
    char* end = nullptr;
    const double sd = std::strtod(log.c_str() + at + row.size(), &end);
    EXPECT_NEAR(sd, 0.004, 0.001) << log.substr(at, 200);
    EXPECT_TRUE(std::string(end).starts_with(", is below the zero utilisation criterion, 0.1000E-01\n"))
        << log.substr(at, 200);
  }
  EXPECT_TRUE(log.ends_with("     NORMAL  :   Extreme analysis\n")) << log.substr(log.size() - 300);
}

TEST_F(ExtremeAnalysisRun, DataInTheMainInputFileAreReadFromIt) {
  write_conditions();
  write_main_input_data("sea_a\n");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  EXPECT_NE(file("quelta.log").find("        1         1.082    \n"), std::string::npos);
}

// A window after the end of the series is not used: each condition's whole series is, with a
// warning block naming its file, and the analysis ends at the warning level with the results
// of the whole series.
TEST_F(ExtremeAnalysisRun, AWindowAfterTheSeriesIsWarnedOfAndTheStepIsAWarning) {
  write_conditions();
  write_main_input_data("sea_a\nsea_b\n", "ANALYSIS TIME WINDOW\n1.0E6 2.0E6\n");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  for (const auto& [series, span] : {std::pair{"sea_a.ts", "0 to 40"}, std::pair{"sea_b.ts", "0 to 4000"}})
    EXPECT_NE(log.find(std::string("     ** Warning in routine TIME_WINDOW_INDICES **\n"
                                   "     The analysis time window lies outside the time series: the "
                                   "whole series is used\n"
                                   "     Analysis time window: 1e+06 to 2e+06\n"
                                   "     Series time span....: ") +
                       span + "\n     File name.....: " + series + "\n"),
              std::string::npos)
        << series << log;
  EXPECT_NE(log.find("        1         1.082    \n"), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with("     WARNING :   Extreme analysis\n")) << log.substr(log.size() - 300);
}

TEST_F(ExtremeAnalysisRun, AReaderErrorEndsTheRunThroughTheErrorExit) {
  write_conditions();
  write_data("");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n"
                     "     File name.....: extreme.dat\n"
                     "     Read error in line     6 on input file\n"
                     "     No/incufficient extreme load case data:\n"
                     "     the group EXTREME LOAD CASES of this line gives none\n"
                     "\n     ** Error in program QUELTA **\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("     ERROR   :   Read extreme analysis data from file\n"));
  EXPECT_FALSE(exists("extreme_loading.plo"));
}

// The step's read looks every load case's identifiers up in every key file: one that a key
// file lacks ends the run before its analyses, naming the key file, the identifier and the
// load case.
TEST_F(ExtremeAnalysisRun, AnIdentifierThatIsNotInTheStoreEndsTheRunBeforeItsAnalyses) {
  write_conditions();
  write_data("ky\nkz\ntension\n");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("     ** Error in routine EXTREME_ANALYSIS **\n"
                     "     Identifier not found in global response key file\n"
                     "     File name.....: sea_a.key\n"
                     "     Identifier....: tension\n"
                     "     Asked for by..: load case 1, tension\n"
                     "     Named in......: line 9 of extreme.dat\n"
                     "\n     ** Error in program QUELTA **\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(kEndedBeforeAnalysesLog), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with("     NORMAL  :   Read extreme analysis data from file\n"
                            "     ERROR   :   Read global response key files\n"))
      << log;
  EXPECT_FALSE(exists("extreme_loading.plo"));
}

}  // namespace

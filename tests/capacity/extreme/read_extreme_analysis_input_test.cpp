// The extreme analysis reader: the data areas and the echo of a complete file, data in the
// main input file, the keywords' edge cases, the curve from a file or from memory, and every
// way the read fails.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/capacity_step_reads.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/capacity_curve_files.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kInputUnit = 12;

// The tests share one path: write the files, read them through read_extreme_step, then look at the
// global data areas and the listing. read() takes an existing file as it is, while read_body()
// adds the curve and the closing END to a body, so that a test need only give the lines it is
// about.
class ReadExtremeInput : public CapacityTestFolder {
 protected:
  // Reads the file (flag 1) or the main input (flag 0) of that name; returns the status.
  // The conditions' files are left to the analysis, as those that a step of the run writes.
  int read(const std::string& name, int flag = 1) {
    DirectDataReads reads(kListing, is_condition_file);
    const int status = read_extreme_step(DataFile{name, flag}, reads, kListing);
    // This runs after failed reads too, so an error path that leaves the input unit connected is
    // caught in whichever test takes it.
    EXPECT_FALSE(recio::unit_is_open(kInputUnit));
    return status;
  }
  // A file of the given body with the quarter-circle curve file named at its end.
  int read_body(const std::string& body) {
    write_file("qc.dat", kQuarterCircleCurve);
    // The added lines go after the body, so line numbers in the body are those of the file. The
    // body must end with a line break, or its last line would run into the keyword.
    write_file("ext.dat", body + "CROSS SECTION CAPACITY CURVE\nqc.dat\nEND\n");
    return read("ext.dat");
  }
};

// Two load cases in eight lines. A case is three lines in the order y-curvature, z-curvature,
// tension, and ZERO stands where the second has its z-curvature identifier.
const std::string kCases =
    "EXTREME LOAD CASES\nky_a\nkz_a\nte_a\nky_b\nZERO\nte_b\nEND EXTREME LOAD CASES\n";
const std::string kConditions = "EXTREME CONDITIONS\nhs5_tp10\nhs7_tp12\nEND EXTREME CONDITIONS\n";

TEST_F(ReadExtremeInput, ACompleteFileFillsTheDataAreasAndIsEchoed) {
  write_file("qc.dat", kQuarterCircleCurve);
  // The values differ from the defaults (factors 1, criterion 0.01, 20 load cases of output), so a
  // keyword that is passed over shows. CASE adds a third load case to the two of the group, and
  // one condition name has a slash and a blank in it.
  write_file("ext.dat",
             "** extreme analysis data\n"
             "ANALYSIS TIME WINDOW\n100.0  10900.0\n"
             "TENSION CONVERSION FACTOR\n1000.0\n"
             "CURVATURE CONVERSION FACTOR\n0.5\n"
             "ZERO UTILISATION CRITERION\n0.02\n"
             "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\n"
             "OUTPUT OF EXTREME LOAD CASES\n5\n"
             "GENERIC OUTPUT FILE\nnot used\n" +
                 kCases +
                 "CASE\nky_sag\nZERO\nte_sag\n"
                 "EXTREME CONDITIONS\nhs5_tp10\nruns/hs7 Tp12\nEND EXTREME CONDITIONS\n"
                 "CROSS SECTION CAPACITY CURVE\nqc.dat\n"
                 "PRINT POLAR CAPACITY CURVE\nEXTENDED RESULT PRINT\nUTILISATION TIMESERIES EXPORT\n"
                 "END\n");
  ASSERT_EQ(read("ext.dat"), 0) << listing();
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  EXPECT_EQ(p.ESTIMATION_METHOD, STATISTICAL_ESTIMATION);
  EXPECT_EQ(p.EXTREME_DURATION, 10800.0f);
  EXPECT_EQ(p.EXTREME_PERCENTILE, 0.57f);
  EXPECT_EQ(p.TIME_WINDOW_FLAG, 1);
  EXPECT_EQ(p.TIME_WINDOW_START, 100.0f);
  EXPECT_EQ(p.TIME_WINDOW_END, 10900.0f);
  EXPECT_EQ(p.TENSION_FACTOR, 1000.0f);
  EXPECT_EQ(p.CURVATURE_FACTOR, 0.5f);
  EXPECT_EQ(p.ZERO_UTILISATION_CRITERION, 0.02f);
  EXPECT_EQ(p.EXTREME_CASE_OUTPUT_COUNT, 5);
  EXPECT_EQ(p.EXTENDED_PRINT, 1);
  EXPECT_EQ(p.UTILISATION_EXPORT, 1);
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  ASSERT_EQ(d.NCASE, 3);
  EXPECT_EQ(d.ZCURV_IDS[1], "ZERO");
  EXPECT_EQ(d.YCURV_IDS[2], "ky_sag");
  EXPECT_EQ(d.TENSION_IDS[2], "te_sag");
  ASSERT_EQ(d.NCOND, 2);
  EXPECT_EQ(d.CONDITION_FILES[1], "runs/hs7 Tp12");
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NUF, 2);

  // The figures show the precision of the stored values. The percentile is a float, so 0.57 is
  // held as about 0.569999993 and prints as 0.56999999 at eight digits, while the factors are
  // written with six. A value below 0.1 takes an exponent, as 0.02 does.
  const std::string echo =
      "\n\n"
      "     -------------------------------------------------------\n"
      "     ---------   E X T R E M E   A N A L Y S I S  ----------\n"
      "     -------------------------------------------------------\n"
      "\n\n\n\n"
      "     Extreme analysis parameters\n"
      "     ---------------------------\n"
      "\n"
      "     Extreme value estimation.....: Statistical\n"
      "     Extreme duration ............:  10800.000    \n"
      "     Extreme value percentile.....: 0.56999999    \n"
      "     Time window , lower value... :  100.00000    \n"
      "     Time window, upper value.....:  10900.000    \n"
      "     Zero utilisation criterion...: 0.200000E-01\n"
      "     Tension scaling factor ......:  1000.00    \n"
      "     Curvature scaling factor ....: 0.500000    \n"
      "\n\n"
      "     Extreme analysis cases\n"
      "     ----------------------\n"
      "\n\n"
      "     Extreme load case number.....:    1\n"
      "     Y-curvature identifier ......: ky_a\n"
      "     Z-curvature identifier.......: kz_a\n"
      "     Tension identifier...........: te_a\n";
  EXPECT_EQ(listing().substr(0, echo.size()), echo);
  EXPECT_TRUE(listing_has("     Extreme load conditions\n"
                          "     -----------------------\n"
                          "\n"
                          "     Condition   Generic file name\n"
                          "     number    \n"
                          "\n"
                          "         1       hs5_tp10\n"
                          "         2       runs/hs7 Tp12\n"
                          "\n\n"
                          "     ----------------------------------------------------------\n"
                          "     Capacity curve input file.: qc.dat\n"
                          "     Tension representation....:  Effective tension on cross section\n"))
      << listing();
  EXPECT_TRUE(listing_has("     Effective            Usage factor  \n"));
  EXPECT_TRUE(listing_has("     Normalised polar capacity curve - allowable polar radius \n"));
  EXPECT_TRUE(listing_has("     Curvature normalisation factor..:  5.00000    \n"));
}

TEST_F(ReadExtremeInput, DefaultsHoldWhereTheFileSaysNothing) {
  // The window line gives only its start, so its end must come from the default. No other keyword
  // that sets a parameter is present.
  ASSERT_EQ(read_body("ANALYSIS TIME WINDOW\n50.0\n" + kCases + kConditions), 0) << listing();
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  EXPECT_EQ(p.ESTIMATION_METHOD, DETERMINISTIC_ESTIMATION);
  EXPECT_EQ(p.TIME_WINDOW_FLAG, 1);
  EXPECT_EQ(p.TIME_WINDOW_START, 50.0f);
  // The default end is 1.0E12 in single precision. Floats of that size lie 65536 apart, and
  // 999999995904 is the nearest to it, which the echo rounds to 0.10000000E+13.
  EXPECT_EQ(p.TIME_WINDOW_END, 999999995904.0f);
  EXPECT_EQ(p.TENSION_FACTOR, 1.0f);
  EXPECT_EQ(p.CURVATURE_FACTOR, 1.0f);
  EXPECT_EQ(p.ZERO_UTILISATION_CRITERION, 0.009999999776482582f);
  EXPECT_EQ(p.EXTREME_CASE_OUTPUT_COUNT, 20);
  // One unbroken text from the method to the window, so it also holds that a deterministic read
  // lists neither the duration nor the percentile, which the statistical echo has between these
  // lines.
  EXPECT_TRUE(listing_has("     Extreme value estimation.....: Deterministic\n"
                          "     Time window , lower value... :  50.000000    \n"
                          "     Time window, upper value.....: 0.10000000E+13\n"));
  EXPECT_FALSE(listing_has("Normalised polar"));
}

// A keyword given twice, its second line blank: the defaults, not the earlier values.
TEST_F(ReadExtremeInput, ValuesLeftOutTakeTheirDefaults) {
  // The blank line after the second keyword counts as its data line and sets the values anew. If
  // it were skipped, the next keyword would stand where the data are due; if it were ignored, the
  // 5, the 2 and the window from 10 to 20 would stay.
  ASSERT_EQ(read_body("OUTPUT OF EXTREME LOAD CASES\n5\nOUTPUT OF EXTREME LOAD CASES\n\n"
                      "CURVATURE CONVERSION FACTOR\n2\nCURVATURE CONVERSION FACTOR\n\n"
                      "ANALYSIS TIME WINDOW\n10 20\nANALYSIS TIME WINDOW\n\n" +
                      kCases + kConditions),
            0)
      << listing();
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  EXPECT_EQ(p.EXTREME_CASE_OUTPUT_COUNT, 20);
  EXPECT_EQ(p.CURVATURE_FACTOR, 1.0f);
  EXPECT_EQ(p.TIME_WINDOW_START, 0.0f);
  EXPECT_EQ(p.TIME_WINDOW_END, 999999995904.0f);
  EXPECT_EQ(p.TIME_WINDOW_FLAG, 1);
}

// The end lines close their groups in any letter case; in place of an identifier a keyword is
// a read error (BadDataFailTheReadWithTheirMessage).
TEST_F(ReadExtremeInput, CaseBlocksAndCaseKeywordsAccumulate) {
  // Load cases are numbered in file order whichever way they are given: the first group gives
  // entry 0, CASE entry 1 and kCases entries 2 and 3. Conditions add up likewise, 2 and then 1, so
  // hs9 is entry 2.
  ASSERT_EQ(read_body("EXTREME LOAD CASES\n"
                      "ky_a\nkz, a\nte_a\n"
                      "end extreme load cases\n"
                      "CASE\nky_s\nzero\nte_s\n" +
                      kConditions + kCases + "extreme conditions\nhs9\nEnd Extreme Conditions\n"),
            0)
      << listing();
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  ASSERT_EQ(d.NCASE, 4);
  // An identifier is the whole line, so a comma and a blank stay inside it, and zero below keeps
  // the letter case it was written in.
  EXPECT_EQ(d.ZCURV_IDS[0], "kz, a");
  EXPECT_EQ(d.YCURV_IDS[1], "ky_s");
  EXPECT_EQ(d.ZCURV_IDS[1], "zero");
  EXPECT_EQ(d.YCURV_IDS[3], "ky_b");
  ASSERT_EQ(d.NCOND, 3);
  EXPECT_EQ(d.CONDITION_FILES[2], "hs9");
}

// Data in the main input file: the reader reads it from its first line, passes over the main
// program's keywords without a word and stops at the first line "END".
TEST_F(ReadExtremeInput, DataInTheMainInputFileAreReadFromItsTop) {
  write_file("cases/qc.dat", kQuarterCircleCurve);
  // Four lines that belong to the main program come first, one of them blank; in a data file of
  // its own, unknown lines are warned of and fail the read. After END stands a complete CASE,
  // which would make the count 3 if the reader went on.
  write_file("main.inp",
             "CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\n\n" + kCases + kConditions +
                 "CROSS SECTION CAPACITY CURVE\nqc.dat\nEND\nCASE\nnot\nread\nhere\n");
  FOLDER_PATH = "cases";  // for the curve file; the main input is opened where it was
  ASSERT_EQ(read("main.inp", 0), 0) << listing();
  EXPECT_EQ(EXTREME_INPUT_DATA.NCASE, 2);
  EXPECT_FALSE(listing_has("Warning"));
}

TEST_F(ReadExtremeInput, FolderPathGoesInFrontOfTheDataFileAndTheCurveFile) {
  // Both files are written only under cases, so a read that left the folder out for either could
  // not open it.
  write_file("cases/qc.dat", kQuarterCircleCurve);
  write_file("cases/ext.dat", kCases + kConditions + "CROSS SECTION CAPACITY CURVE\nqc.dat\nEND\n");
  FOLDER_PATH = "cases";
  ASSERT_EQ(read("ext.dat"), 0) << listing();
  EXPECT_TRUE(listing_has("     Capacity curve input file.: cases\\qc.dat\n")) << listing();
}

TEST_F(ReadExtremeInput, TheCurveOfTheStressTabulationIsUsedWhenNoFileIsNamed) {
  // Puts the curve in memory. This and the function below are both needed: with the function alone
  // the read fails for want of curve data, as the end of AMissingFileOrCurveFails shows.
  load_quarter_circle();
  write_file("ext.dat", kCases + kConditions + "END\n");
  // The run's stress tabulation writes its curve.
  DirectDataReads reads(kListing, [](std::string_view path) {
    // Naming the capacity curve file as one the run writes tells the read that a stress tabulation
    // provides the curve, so a data file without CROSS SECTION CAPACITY CURVE is accepted.
    return is_condition_file(path) || path == kCrossSectionCapacityCurveFile;
  });
  ASSERT_EQ(read_extreme_step(DataFile{"ext.dat", 1}, reads, kListing), 0) << listing();
  EXPECT_FALSE(listing_has("Capacity curve input file"));
  EXPECT_TRUE(listing_has("     Capacity curve - allowable curvature\n"));
}

// Misspelt keywords in a file of their own are warned of at once with their file and line, the
// rest is read, and the read then fails naming the file and the lines.
TEST_F(ReadExtremeInput, UnknownLinesOfADataFileAreWarnedOfAndFailTheRead) {
  // The file names no curve either, yet the failure reported is that of the unknown lines, which
  // the last check of this test requires to end the listing.
  write_file("ext.dat", kCases + "EXTREME CONDITONS\n\n" + kConditions + "END\n");
  EXPECT_EQ(read("ext.dat"), -1);
  {
    // What the read kept: the rest of the file.
    DirectDataReads reads(-1);
    // The file is read a second time into a local Kept to look at what was gathered in spite of
    // the failure. The unit -1 stands where the other reads have the listing unit, as the listing
    // checked below must stay as the first read left it.
    Kept<ExtremeRead> data;
    READ_EXTREME_ANALYSIS_INPUT(DataFile{"ext.dat", 1}, reads, data);
    EXPECT_EQ(data.get()->data.NCASE, 2);
    EXPECT_EQ(data.get()->data.NCOND, 2);
  }
  const int line = static_cast<int>(std::count(kCases.begin(), kCases.end(), '\n')) + 1;
  const std::string warning = "\n     ** Warning in READ_EXTREME_ANALYSIS_INPUT **\n"
                              "     Unknown data group identifier : ";
  const auto place = [](int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%5d", n);
    return "     File name.....: ext.dat\n     Line number...: " + std::string(number);
  };
  // The unknown line is shown padded to 80 characters: the misspelt keyword has 17, so 63 blanks
  // follow.
  EXPECT_TRUE(listing_has(warning + "EXTREME CONDITONS" + std::string(63, ' ') + "\n" +
                          place(line) + "\n"))
      << listing();
  EXPECT_TRUE(listing_has(warning + std::string(80, ' ') + "\n" + place(line + 1) +
                          " (a blank line)\n"));
  // The failure comes after the rest of the file has been read, so one error gathers both lines, 9
  // and 10.
  EXPECT_TRUE(listing().ends_with("\n     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n"
                                  "     File name.....: ext.dat\n"
                                  "     Lines with an unknown data group identifier: " +
                                  std::to_string(line) + ", " + std::to_string(line + 1) + "\n"))
      << listing();
}

// Each file fails with the heading and its detail line; the read-error lines name the line.
TEST_F(ReadExtremeInput, BadDataFailTheReadWithTheirMessage) {
  // The body goes in front of the lines the loop adds. Each text in expected may stand anywhere in
  // the listing, so an entry can leave out the heading or check two messages apart.
  struct Case {
    const char* what;
    std::string body;  // without the curve and the end
    std::vector<std::string> expected;
  };
  const std::string heading = "     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n";
  const std::vector<Case> cases = {
      // A group left out: a read error of the data's END.
      {"no load case", kConditions,
       {heading + "     File name.....: ext.dat\n     Read error in line     7 on input file\n"
                  "     No/incufficient extreme load case data:\n"
                  "     the data end with no group EXTREME LOAD CASES\n"}},
      {"no condition", kCases,
       {heading + "     File name.....: ext.dat\n     Read error in line    11 on input file\n"
                  "     No/incufficient extreme load condition data:\n"
                  "     the data end with no group EXTREME CONDITIONS\n"}},
      // A group left empty: a read error of its keyword line.
      {"an empty group of load cases", "EXTREME LOAD CASES\nEND EXTREME LOAD CASES\n" + kConditions,
       {heading + "     File name.....: ext.dat\n     Read error in line     1 on input file\n"
                  "     No/incufficient extreme load case data:\n"
                  "     the group EXTREME LOAD CASES of this line gives none\n"}},
      {"a word for a number",
       kCases + kConditions + "TENSION CONVERSION FACTOR\nkN\n",
       {heading + "     File name.....: ext.dat\n     Read error in line    14 on input file\n"}},
      {"the statistical line without its percentile",
       kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0\n",
       {"     Read error in line    14 on input file\n"
        "     The line gives 1 value; 2 are needed: the percentile is missing\n"}},
      {"a percentile of 0",
       kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0 0.0\n",
       {"     Read error in line    14 on input file\n"
        "     The extreme value percentile must be above 0 and below 1; the line gives 0\n"}},
      {"a percentile of 1",
       kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0 1.0\n",
       {"The extreme value percentile must be above 0 and below 1; the line gives 1\n"}},
      {"a percentile above 1",
       kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0 57\n",
       {"The extreme value percentile must be above 0 and below 1; the line gives 57\n"}},
      // Values that are no finite numbers of their precision never reach the analysis.
      {"a tension factor beyond single precision",
       kCases + kConditions + "TENSION CONVERSION FACTOR\n1.0E40\n",
       {heading + "     File name.....: ext.dat\n     Read error in line    14 on input file\n"}},
      {"a curvature factor that is no number", kCases + kConditions + "CURVATURE CONVERSION FACTOR\nNaN\n",
       {"     Read error in line    14 on input file\n     The value NaN is not a finite number\n"}},
      {"an infinite window end", kCases + kConditions + "ANALYSIS TIME WINDOW\n0.0 Inf\n",
       {"     Read error in line    14 on input file\n"}},
      {"an infinite zero criterion", kCases + kConditions + "ZERO UTILISATION CRITERION\n-Infinity\n",
       {"     Read error in line    14 on input file\n"}},
      {"an infinite duration", kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n1E39 0.57\n",
       {"     Read error in line    14 on input file\n"
        "     The value 1E39 is beyond the range of the number it is read into\n"}},
      {"a duration of 0", kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n0 0.57\n",
       {"     Read error in line    14 on input file\n"
        "     The extreme value duration must be above 0; the line gives 0\n"}},
      {"a negative duration",
       kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n-10800 0.57\n",
       {"The extreme value duration must be above 0; the line gives -10800\n"}},
      // A keyword is never an identifier or a name: the error names it and its group.
      {"the end of the group where an identifier stands",
       "EXTREME LOAD CASES\nky_a\nend extreme load cases\nte_a\nEND EXTREME LOAD CASES\n" +
           kConditions,
       {"     Read error in line     3 on input file\n"
        "     The line is the keyword END EXTREME LOAD CASES, where EXTREME LOAD CASES (line 1) "
        "expects the z-curvature identifier of the load case\n"}},
      {"a keyword where a condition stands",
       kCases + "EXTREME CONDITIONS\nhs5_tp10\nPRINT POLAR CAPACITY CURVE\nEND EXTREME CONDITIONS\n",
       {"     Read error in line    11 on input file\n"
        "     The line is the keyword PRINT POLAR CAPACITY CURVE, where EXTREME CONDITIONS (line 9) "
        "expects the generic name of a condition, or END EXTREME CONDITIONS\n"}},
      {"a load case cut short by the end of the file", "EXTREME LOAD CASES\nky\nkz\n",
       {"     ** Error in routine RECOLINE **\n", heading + "     File name.....: ext.dat\n"}},
  };
  for (const Case& c : cases) {
    new_listing();
    write_file("qc.dat", kQuarterCircleCurve);
    // False only for the entry whose body begins with the group cut off after kz. With the closing
    // lines added, the keyword CROSS SECTION CAPACITY CURVE would stand where the tension
    // identifier is due, and the file would no longer end inside the load case.
    const bool ends = c.body.find("EXTREME LOAD CASES\nky\nkz\n") != 0;
    write_file("ext.dat", c.body + (ends ? "CROSS SECTION CAPACITY CURVE\nqc.dat\nEND\n" : ""));
    EXPECT_EQ(read("ext.dat"), -1) << c.what;
    for (const std::string& text : c.expected)
      EXPECT_TRUE(listing_has(text)) << c.what << "\n" << listing();
  }
}

TEST_F(ReadExtremeInput, AMissingFileOrCurveFails) {
  EXPECT_EQ(read("nowhere.dat"), -1);
  const std::string run_folder = std::filesystem::current_path().string() + " (the run's folder)";
  EXPECT_TRUE(listing().ends_with("\n     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n"
                                  "     File name.....: nowhere.dat\n"
                                  "     Open error of input extreme analysis input file\n"
                                  "     System reason.: No such file or directory\n"
                                  "     Folder searched: " + run_folder + "\n"))
      << listing();

  new_listing();
  write_file("ext.dat", kCases + kConditions + "CROSS SECTION CAPACITY CURVE\nnocurve.dat\nEND\n");
  EXPECT_EQ(read("ext.dat"), -1);
  EXPECT_TRUE(listing().ends_with("     ** Error in routine READ_CC_CAPACITY_CURVE_DATAFILE **\n"
                                  "     File open Error\n"
                                  "     File name.....: nocurve.dat\n"
                                  "     Error code....:    -1\n"
                                  "     System reason.: No such file or directory\n"
                                  "     Folder searched: " + run_folder + "\n"
                                  "     Named in......: line 14 of ext.dat\n"
                                  "\n     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n"))
      << listing();

  // No curve file and no stress tabulation in the run: the read names the data file.
  new_listing();
  write_file("ext.dat", kCases + kConditions + "END\n");
  EXPECT_EQ(read("ext.dat"), -1);
  EXPECT_TRUE(listing().ends_with("\n     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n"
                                  "     No/incufficient capacity curve data\n"
                                  "     File name.....: ext.dat\n"
                                  "     The data name no CROSS SECTION CAPACITY CURVE, and the run "
                                  "has no stress tabulation to give one\n"))
      << listing();

  // A stress tabulation that left no curve in memory.
  new_listing();
  // Here the run is said to write the curve file, but this test has put no curve in memory as
  // load_quarter_circle() does, so the read gets past the previous failure and stops at the curve
  // data. ext.dat is still the file written above.
  DirectDataReads reads(kListing, [](std::string_view path) {
    return is_condition_file(path) || path == kCrossSectionCapacityCurveFile;
  });
  EXPECT_EQ(read_extreme_step(DataFile{"ext.dat", 1}, reads, kListing), -1);
  EXPECT_TRUE(listing().ends_with("\n     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n"
                                  "     No/incufficient capacity curve data\n"));
}

TEST_F(ReadExtremeInput, TheTenThousandthCaseIsTheLast) {
  std::string many = "EXTREME LOAD CASES\n";
  // The cases all have the same three identifiers, so repeats are allowed and only the count
  // matters. The keyword and the cases take 1 + 3 * 10000 = 30001 lines.
  for (int i = 0; i < MAX_EXTREME_CASES; ++i) many += "y\nz\nt\n";
  ASSERT_EQ(read_body(many + "END EXTREME LOAD CASES\n" + kConditions), 0) << listing();
  EXPECT_EQ(EXTREME_INPUT_DATA.NCASE, MAX_EXTREME_CASES);

  new_listing();
  EXPECT_EQ(read_body(many + "CASE\ny\nz\nt\n" + kConditions), -1);
  EXPECT_TRUE(listing().ends_with("\n     ** Error in READ_EXTREME_ANALYSIS_INPUT **\n"
                                  "     File name.....: ext.dat\n"
                                  "     Read error in line 30002 on input file\n"
                                  "     Maximum number of extreme load cases exceeded\n"
                                  "     Maximum : 10000\n"))
      << listing().substr(listing().size() - 300);
}

}  // namespace

// The histogram converter: every bin becomes ten harmonic cycles at the histogram's mean
// period (checked against the closed-form sine), stored as a global response pair that the
// store reads back by identifier, and the conditions file that the conditions reader takes;
// its listing against gfortran's rendering; its errors; the folder, the groups and the
// series of an earlier run.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/layout_case_file.hpp"
#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/fixed_text.hpp"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using layout_cases::CaseList;

constexpr int kInput = 12;
constexpr double kPi = 3.14159265358979323846;

const char* const kTwoBins =
    "HISTOGRAM CONDITIONS\n2\n1000 -0.001 0.001 500000.0 0.0\n3000 -0.0005 0.0005 600000.0 45.0\n"
    "END HISTOGRAM CONDITIONS\nEND\n";

class HistogramTest : public FatigueTest {
 protected:
  int convert(const std::string& text, int ifile = 1) {
    write("histo.dat", text);
    std::string name = recio::fixed("histo.dat", 200);
    int status = 99;
    HISTOGRAM_TO_TIMESERIES(kInput, kPrint, ifile, name, kScreen, status);
    return status;
  }
  // The series of one pair, read through the store by its identifier.
  static std::vector<float> series(const std::string& generic, const std::string& id) {
    std::vector<std::string> ids;
    for (const std::string& line : file_lines(generic + ".key"))
      ids.push_back(recio::fixed(line, 80));
    int irecl, status;
    OPEN_EXDAF2(generic + ".ts", 81, irecl, -1, status);
    EXPECT_EQ(status, 0);
    std::vector<float> v(static_cast<size_t>(irecl));
    RTSDAF(ids.data(), static_cast<int>(ids.size()), id, irecl, 81, v.data(), status, -1);
    EXPECT_EQ(status, 0) << generic << " " << id;
    recio::close_unit(81);
    return v;
  }
};

TEST_F(HistogramTest, TwoBinsBecomeTwoPairsAndTheirConditions) {
  ASSERT_EQ(convert(kTwoBins), 0) << printed_text();
  // 4000 cycles a year: the period 7884 s, steps of 78.84 s.
  const double period = 31536000.0 / 4000.0, step = period / 100.0;
  for (int bin = 1; bin <= 2; ++bin) {
    const std::string generic = "Cycle_Class" + std::to_string(bin);
    EXPECT_EQ(file_lines(generic + ".key"), (Lines{"time", "te", "cy", "cz", "end"}));
    EXPECT_EQ(fs::file_size(generic + ".ts"), 5u * 4000u);
    const std::vector<float> t = series(generic, "time");
    const std::vector<float> te = series(generic, "te");
    const std::vector<float> cy = series(generic, "cy");
    const std::vector<float> cz = series(generic, "cz");
    ASSERT_EQ(t.size(), 1000u);
    EXPECT_NEAR(t[0], 0.01 * step, 1e-6);
    EXPECT_NEAR(t[999], 999.01 * step, 1e-2);
    // The curvature runs between the bin's minimum and maximum along its direction.
    const double direction = bin == 1 ? 0.0 : 45.0 * kPi / 180.0;
    const double amplitude = bin == 1 ? 0.001 : 0.0005;
    // The phase, up to 20 pi, is formed in single precision: within 1e-5 of its exact value.
    for (size_t k = 0; k < 1000; ++k) {
      const double s = std::sin(2.0 * kPi * t[k] / period);
      EXPECT_NEAR(cy[k], amplitude * std::cos(direction) * s, 1e-5 * amplitude) << k;
      EXPECT_NEAR(cz[k], amplitude * std::sin(direction) * s, 1e-5 * amplitude) << k;
      EXPECT_EQ(te[k], bin == 1 ? 500000.0f : 600000.0f);
    }
    if (bin == 1) {
      for (float z : cz) EXPECT_EQ(z, 0.0f);
    }
  }
  // The conditions file as the conditions reader takes it.
  const Lines conditions = file_lines("fatigue_condition.inp");
  ASSERT_EQ(conditions.size(), 22u);
  EXPECT_EQ(conditions.back(), "");
  EXPECT_EQ(conditions[14], "  0.250000000000");
  EXPECT_EQ(conditions[15], recio::fixed("Cycle_Class1", 200));
  EXPECT_EQ(conditions[16], "  0.750000000000");
  std::string name = recio::fixed("fatigue_condition.inp", 200);
  int status;
  READ_FATIGUE_CONDITIONS(kInput, kPrint, name, 1, kScreen, status);
  ASSERT_EQ(status, 0) << printed_text();
  const FatigueConditionData& c = FATIGUE_CONDITION_DATA;
  ASSERT_EQ(c.NCOND, 2);
  EXPECT_EQ(recio::trim_right(c.CONDITION_NAME[1]), "Cycle_Class2");
  EXPECT_EQ(c.CONDITION_WEIGHT[0], 0.25f);
  EXPECT_EQ(c.CONDITION_WEIGHT[1], 0.75f);
  EXPECT_EQ(c.CONDITION_MODE[0], 1);
}

TEST_F(HistogramTest, EqualCurvaturesGiveConstantSeries) {
  ASSERT_EQ(convert("HISTOGRAM CONDITIONS\n1\n10 0.002 0.002 1.0 90.0 7.0\nEND\n"), 1)
      << printed_text();
  // The sixth value is warned of and passed over; at 90 degrees the curvature lies along z.
  EXPECT_NE(printed_text().find("     ** Warning in routine HISTOGRAM TO TIMESERIES **\n"
                                "     Value not used\n     File name.....: histo.dat\n"
                                "     Line number...:     3\n     The text 7.0 from column 25 on "
                                "is not used: the line gives more than the 5 values read\n"),
            std::string::npos)
      << printed_text();
  for (float z : series("Cycle_Class1", "cz")) EXPECT_FLOAT_EQ(z, 0.002f);
  for (float y : series("Cycle_Class1", "cy")) EXPECT_NEAR(y, 0.0, 1e-10);
}

TEST_F(HistogramTest, ListingAgainstGfortran) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  ASSERT_EQ(convert(kTwoBins), 0);
  const float period = static_cast<float>(31536000.0 / 4000.0), step = period / 100.0f;
  CaseList c;
  c.empty(2);
  c.layout("(5X,A)").t(std::string(55, '-'));
  c.layout("(5X,A)").t("----- Histogram to time series conversion    ----------");
  c.layout("(5X,A)").t(std::string(55, '-'));
  c.empty(2);
  c.empty(1);
  c.layout("(5X,A)").t("Histogram data");
  c.layout("(5X,A)").t("--------------");
  c.empty(1);
  c.layout("(5X,'Number of bins .....................: ',I10)").i(2);
  c.layout("(5X,'Total number of cycles (all bins)...: ',I10)").i(4000);
  c.layout("(5X,'Average cycle period................: ',G12.6)").r(period);
  c.empty(1);
  c.layout("(5X,A)").t("Time series data");
  c.layout("(5X,A)").t("---------------");
  c.empty(1);
  c.layout("(5X,'Number of time steps................: ',I7)").i(1000);
  c.layout("(5X,'Time step  .........................: ',G12.6)").r(step);
  c.layout("(5X,'Lenght of timeseries................: ',G12.6)").r(1000.0f * step);
  c.layout("(5X,'Number of cycles....................: ',I7)").i(10);
  c.layout("(5X,'Cycle period........................: ',G12.6)").r(period);
  const float bins[2][5] = {{1000, -0.001f, 0.001f, 500000.0f, 0.0f},
                            {3000, -0.0005f, 0.0005f, 600000.0f, 45.0f}};
  for (int b = 1; b <= 2; ++b) {
    const float* v = bins[b - 1];
    c.empty(1);
    c.layout("(5X,'Histogram data for bin no : ',I5)").i(b);
    c.layout("(5X,A)").t(std::string(37, '-'));
    c.empty(1);
    c.layout("(5X,'Number of cycles per year..........: ',I0)").i(static_cast<int>(v[0]));
    c.layout("(5X,'Minimum curvature..................: ',G12.6)").r(v[1]);
    c.layout("(5X,'Maximum curvature .................: ',G12.6)").r(v[2]);
    c.layout("(5X,'Curvature axis direction...........: ',G12.6)").r(v[4]);
    c.layout("(5X,'Effective tension .................: ',G12.6)").r(v[3]);
    // The extremes of the series as written.
    const std::string generic = "Cycle_Class" + std::to_string(b);
    const std::vector<float> cy = series(generic, "cy"), cz = series(generic, "cz");
    c.empty(1);
    c.layout("(5X,'Time series data for bin no : ',I5)").i(b);
    c.layout("(5X,A)").t(std::string(37, '-'));
    c.empty(1);
    c.layout("(5X,'Minimum y-curvature................: ',G12.6)")
        .r(*std::min_element(cy.begin(), cy.end()));
    c.layout("(5X,'Maximum y-curvature ...............: ',G12.6)")
        .r(*std::max_element(cy.begin(), cy.end()));
    c.layout("(5X,'Minimum Z-curvature................: ',G12.6)")
        .r(*std::min_element(cz.begin(), cz.end()));
    c.layout("(5X,'Maximum Z-curvature ...............: ',G12.6)")
        .r(*std::max_element(cz.begin(), cz.end()));
  }
  c.empty(1);
  c.layout("(5X,A)").t("Histogram bin probabilities ");
  c.layout("(5X,A)").t(std::string(27, '-'));
  c.empty(1);
  c.layout("(5X,'Bin number',2X,'Probability')");
  c.empty(1);
  c.layout("(8X,I4,5X,G12.6)").i(1).r(0.25f);
  c.layout("(8X,I4,5X,G12.6)").i(2).r(0.75f);
  std::string error;
  const Lines rendered = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(layout_cases::first_difference(printed(), rendered), "");
}

TEST_F(HistogramTest, Errors) {
  const std::string heading = "     ** Error in routine HISTOGRAM TO TIMESERIES **";
  struct Case {
    const char* what;
    std::string text;
    Lines block;  // after the heading
  };
  const Case cases[] = {
      {"no END",
       "HISTOGRAM CONDITIONS\n1\n10 0 1 1 0\n",
       {"     Read error in line     4 on input file"}},
      {"too few bin lines",
       "HISTOGRAM CONDITIONS\n2\n10 0 1 1 0\nEND HISTOGRAM CONDITIONS\nEND\n",
       {"     Read error in line     4 on input file"}},
      {"cycles that are not whole",
       "HISTOGRAM CONDITIONS\n1\n1000.5 0 1 1 0\nEND\n",
       {"     Read error in line     3 on input file"}},
      {"a short bin line",
       "HISTOGRAM CONDITIONS\n1\n1000 0 1 1\nEND\n",
       {"     Read error in line     3 on input file"}},
      {"no bins",
       "HISTOGRAM CONDITIONS\n0\nEND\n",
       {"     Read error in line     2 on input file",
        "     The number of bins must be 1 to 100000; the line gives 0"}},
      {"too many bins",
       "HISTOGRAM CONDITIONS\n100001\nEND\n",
       {"     Read error in line     2 on input file",
        "     The number of bins must be 1 to 100000; the line gives 100001"}},
      {"no cycles",
       "HISTOGRAM CONDITIONS\n2\n0 0 1 1 0\n0 0 1 1 0\nEND\n",
       {"     Read error in line     4 on input file",
        "     The bins of the histogram hold no cycles"}},
      // A value that is no finite number would end in every value of the bin's series.
      {"a tension that is not finite",
       "HISTOGRAM CONDITIONS\n2\n10 0 1 1 0\n1000 0 1 Inf 0\nEND\n",
       {"     Read error in line     4 on input file", "     The value Inf is not a finite number"}},
      {"a curvature that is not a number",
       "HISTOGRAM CONDITIONS\n1\n1000 NaN 1 1 0\nEND\n",
       {"     Read error in line     3 on input file", "     The value NaN is not a finite number"}},
      {"negative cycles",
       "HISTOGRAM CONDITIONS\n1\n-5 0 1 1 0\nEND\n",
       {"     Read error in line     3 on input file",
        "     The number of cycles per year must be 0 or more; the line gives -5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* f : {"Cycle_Class1.ts", "Cycle_Class1.key", "fatigue_condition.inp"})
      fs::remove(f);
    const size_t before = printed().size();
    EXPECT_EQ(convert(c.text), -1);
    const Lines all = printed();
    Lines block = {"", heading, "     File name.....: histo.dat"};
    block.insert(block.end(), c.block.begin(), c.block.end());
    EXPECT_TRUE(has_block(Lines(all.begin() + static_cast<long>(before), all.end()), block))
        << printed_text();
    // The file is read whole before any group is converted: nothing is written.
    EXPECT_FALSE(fs::exists("Cycle_Class1.ts"));
    EXPECT_FALSE(fs::exists("fatigue_condition.inp"));
  }
}

// A histogram of the most bins has more lines than five digits count: the line of a read error
// there is numbered in full.
TEST_F(HistogramTest, AReadErrorBeyondLine99999IsNumberedInFull) {
  std::string text = "HISTOGRAM CONDITIONS\n100000\n";
  for (int i = 1; i < 100000; ++i) text += "10 0 1 1 0\n";
  text += "10 0 one 1 0\nEND\n";
  EXPECT_EQ(convert(text), -1);
  EXPECT_TRUE(has_block(printed(), {"", "     ** Error in routine HISTOGRAM TO TIMESERIES **",
                                    "     File name.....: histo.dat",
                                    "     Read error in line 100002 on input file"}))
      << printed_text().substr(0, 2000);
}

TEST_F(HistogramTest, AnOutputThatCannotBeWrittenIsAnError) {
  fs::create_directory("fatigue_condition.inp");
  EXPECT_EQ(convert(kTwoBins), -1);
  EXPECT_TRUE(
      has_block(printed(), {"", "     ** Error in routine HISTOGRAM TO TIMESERIES **",
                            "     File open Error", "     File name.....: fatigue_condition.inp"}))
      << printed_text();
}

// An output named like a file the run holds open is refused and the open file left as it
// is: the histogram read from a file named like the conditions file or like a bin's series.
TEST_F(HistogramTest, AnOutputMayNotReplaceAFileTheRunHoldsOpen) {
  for (const std::string input : {"fatigue_condition.inp", "Cycle_Class2.key", "Cycle_Class1.ts"}) {
    write(input, kTwoBins);
    std::string name = recio::fixed(input, 200);
    int status = 99;
    HISTOGRAM_TO_TIMESERIES(kInput, kPrint, 1, name, kScreen, status);
    EXPECT_EQ(status, -1) << input;
    EXPECT_TRUE(has_block(printed(), {"     ** Error in routine HISTOGRAM TO TIMESERIES **",
                                      "     File open Error", "     File name.....: " + input,
                                      "     The file is in use by the run"}))
        << printed_text();
    EXPECT_EQ(file_text(input), kTwoBins) << input;
    EXPECT_FALSE(recio::file_is_open(input));
    fs::remove(input);
  }
}

TEST_F(HistogramTest, OpenErrorAndItsScreenCopy) {
  capture_screen();
  PROGRESS_FLAG = 1;
  std::string name = recio::fixed("missing.dat", 200);
  int status;
  HISTOGRAM_TO_TIMESERIES(kInput, kPrint, 1, name, kScreen, status);
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(has_block(printed(), {"", "     ** Error in routine HISTOGRAM TO TIMESERIES **",
                                    "     File name.....: missing.dat",
                                    "     Open error of input fatigue data file",
                                    "     System reason.: No such file or directory"}));
  EXPECT_EQ(screen(), (Lines{"", "     ** Error in routine HISTOGRAM TO TIMESERIES **",
                             "     File name.....: missing.dat",
                             "     Open error of input fatigue data file"}));
}

TEST_F(HistogramTest, OnlyEndAndUnknownLines) {
  EXPECT_EQ(convert("END\n"), 0);
  EXPECT_FALSE(fs::exists("fatigue_condition.inp"));
  EXPECT_EQ(printed_text().find("Histogram data"), std::string::npos);
  // Unknown lines warn in a file of its own and pass silently in the main input; keywords in
  // any letter case, with blanks around them, comments between the bin lines.
  const std::string text =
      "Some line\n  histogram Conditions  \n1\n** a comment\n10 0 1 1 0\nEND\n";
  const size_t before = printed().size();
  EXPECT_EQ(convert(text), 1);  // the conversion's status: a warning
  EXPECT_TRUE(
      has_block(printed(), {"", "     ** Warning in routine HISTOGRAM TO TIMESERIES **",
                            "     Unkown data group Identifier: ",
                            "     Specified identifier: " + recio::fixed("SOME LINE", 80),
                            "     File name.....: histo.dat", "     Line number...:     1", ""}));
  EXPECT_TRUE(fs::exists("Cycle_Class1.ts"));
  const size_t warnings = printed().size() - before;
  const size_t before_silent = printed().size();
  EXPECT_EQ(convert(text, 0), 0);
  EXPECT_EQ(printed().size() - before_silent, warnings - 7);
}

// The series and conditions go where the fatigue analysis looks for them; each group counts
// its own cycles; pairs of an earlier run beyond the new bins are removed.
TEST_F(HistogramTest, FolderGroupsAndEarlierSeries) {
  fs::create_directory("out");
  FOLDER_PATH = recio::fixed("out", 200);
  write_file("out/Cycle_Class3.ts", "old");
  write_file("out/Cycle_Class3.key", "old");
  write_file("out/Cycle_Class12.key", "old");
  write_file("out/Cycle_Class_notes.txt", "kept");
  write("out/histo.dat",
        "HISTOGRAM CONDITIONS\n3\n10 0 1 1 0\n10 0 1 1 0\n20 0 1 1 0\n"
        "HISTOGRAM CONDITIONS\n2\n100 0 1 1 0\n300 0 1 1 0\nEND\n");
  std::string name = recio::fixed("histo.dat", 200);
  int status;
  HISTOGRAM_TO_TIMESERIES(kInput, kPrint, 1, name, kScreen, status);
  ASSERT_EQ(status, 0) << printed_text();
  for (const char* f : {"out/Cycle_Class1.ts", "out/Cycle_Class2.key", "out/fatigue_condition.inp"})
    EXPECT_TRUE(fs::exists(f)) << f;
  for (const char* f :
       {"out/Cycle_Class3.ts", "out/Cycle_Class3.key", "out/Cycle_Class12.key", "Cycle_Class1.ts"})
    EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(fs::exists("out/Cycle_Class_notes.txt"));
  // The second group's probabilities from its own 400 cycles.
  const Lines conditions = file_lines("out/fatigue_condition.inp");
  EXPECT_EQ(conditions[14], "  0.250000000000");
  EXPECT_EQ(conditions[16], "  0.750000000000");
  EXPECT_TRUE(has_block(printed(), {"     Total number of cycles (all bins)...:        400"}));
}

}  // namespace

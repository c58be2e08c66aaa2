// The modal damping analysis as a whole: an eigenmode file and the modal damping input in, its
// listings and plot files out, in a scratch working folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/direct_data_reads.hpp"
#include "../../support/file_text.hpp"
#include "../../support/unit_capture.hpp"
#include "../../support/working_folder.hpp"
#include "bending/bending_analyses.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kLog = 16;
constexpr double kPi = 3.141592653589793;

// One mode of three levels 1 apart, the file giving shape, slope and curvature: a bump of
// height 2 whose middle curves by -4 (-2 once normalised), slopes 1 and -1 at the ends.
const char* kHandMadeMode =
    "** hand-made mode\n"
    "1 3 1 3\n"
    "0.0 10.0\n"
    "1.0 10.0\n"
    "2.0 10.0\n"
    "12.5\n"
    "0.0 1.0 0.0\n"
    "2.0 0.0 -4.0\n"
    "0.0 -1.0 0.0\n";

// nmode modes without tension whose only curvature, -k for mode k, is at the middle level.
std::string middle_bends(int nmode) {
  std::ostringstream s;
  s << nmode << " 3 1 3\n0 0\n1 0\n2 0\n";
  for (int k = 1; k <= nmode; ++k) s << 10.0 / k << "\n0 0 0\n1 0 " << -k << "\n0 0 0\n";
  return s.str();
}

std::vector<double> numbers(const std::string& line) {
  std::istringstream s(line);
  std::vector<double> v;
  for (double x; s >> x;) v.push_back(x);
  return v;
}

// The run state is reset before the fixture connects its units.
struct FreshRunState {
  FreshRunState() { reset_run_state(); }
  ~FreshRunState() { reset_run_state(); }
};

class ModalDampingTest : public testing::Test, private FreshRunState {
 protected:
  // The input of every case, changed as a case needs it.
  void SetUp() override {
    ModalDampingInput& in = in_;
    in = ModalDampingInput{};
    in.EI_STICK = 100.0f;
    in.EI_SLIP = 10.0f;
    in.NTAB = 1;
    in.TAB_SLIP_CURVATURE[0] = 1.0f;
    in.NAMP = 2;
    in.AD_MAX = 1.0f;
    in.DIAMETER = 1.0f;
  }

  // The step's read of the eigenmode file, then the analysis when the read passed: -1 after a
  // read that failed, else the analysis' status.
  int run(const std::string& eigenmode_text, std::string name = "modes.dat") {
    if (!eigenmode_text.empty()) write_file(folder_.path() / "modes.dat", eigenmode_text);
    name.resize(200, ' ');
    DirectDataReads reads(kLog);
    Kept<EigenmodeData> modes;
    READ_EIGENMODES(name, in_, "main.inp", reads, modes);
    reads_ = reads.reads;
    if (reads.failed()) return -1;
    int status = 99;
    MODAL_DAMPING(in_, modes.get(), kLog, status);
    return status;
  }
  std::string file(const std::string& name) const { return file_text(folder_.path() / name); }
  std::vector<std::string> lines(const std::string& name) const {
    return file_lines(folder_.path() / name);
  }
  // The files of the working folder other than the eigenmode file.
  std::set<std::string> outputs() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_.path()))
      if (e.path().filename() != "modes.dat") names.insert(e.path().filename().string());
    return names;
  }

  ModalDampingInput in_;  // the main input's values of the case
  WorkingFolder folder_{"modal"};
  UnitCapture log_{kLog};
  std::vector<std::pair<std::string, int>> reads_;  // of the last run
};

const std::set<std::string> kAllOutputs = {"modal_damping.lis", "modal_damping.plo",
                                           "mode_curvature.plo", "mode_displacement.plo",
                                           "mode_slope.plo", "modes.lis"};

TEST_F(ModalDampingTest, AHandMadeModeGivesItsEnergiesAndDampingInTheListings) {
  ModalDampingInput& in = in_;
  in.NPLOT_MODES = 1;
  in.PLOT_MODES[0] = 1;
  in.MODES_LIST_FLAG = 1;
  in.MODES_PLOT_FLAG = 1;
  EXPECT_EQ(run(kHandMadeMode), 0);
  EXPECT_EQ(log_.text(), "");
  EXPECT_EQ(outputs(), kAllOutputs);  // "temp_modes.dat" is gone
  EXPECT_FALSE(recio::unit_is_open(101));

  const std::string heading =
      "\n  ----------------------------------------------\n"
      "  Eigen vector number ..............:    1\n"
      "  Eigen period .....................: 0.125000E+02\n"
      "  -----------------------------------------------\n\n";
  EXPECT_EQ(file("modes.lis"),
            heading +
                "     Level    Length-coord    Mode shape         Slope     Curvature\n"
                "                            (normalized)\n\n\n"
                "       1      0.000000E+00  0.000000E+00  0.500000E+00  0.000000E+00\n"
                "       2      0.100000E+01  0.100000E+01  0.000000E+00  -.200000E+01\n"
                "       3      0.200000E+01  0.000000E+00  -.500000E+00  0.000000E+00\n");

  // Amplitude 0.5 bends the middle exactly to the slip curvature 1: stick, 0.5 EI kappa^2 = 50.
  // Amplitude 1 bends it to 2: loop area 4 c (kappa - c) (EI_STICK - EI_SLIP) = 360, secant
  // energy 0.5 (90 c + 10 kappa) kappa = 110; the end slopes 0.5 under tension 10 add 2.5.
  const std::vector<std::string> listing = lines("modal_damping.lis");
  ASSERT_GT(listing.size(), 15u);
  std::string after_banner;
  for (size_t i = 15; i < listing.size(); ++i) after_banner += listing[i] + "\n";
  EXPECT_EQ(after_banner,
            "\n     Slip curvature\n     ---------------\n\n"
            "          Effective         Slip     \n"
            "          tension           curvature\n  \n"
            "       0.100000E+02    0.100000E+01\n"
            "       0.100000E+02    0.100000E+01\n"
            "       0.100000E+02    0.100000E+01\n" +
                heading +
                "     A/D - amplitude    Modal damping\n  \n"
                "       0.500000E+00    0.000000E+00\n"
                "       0.100000E+01    0.254648E+00\n  \n"
                "     A/D - amplitude    Hysteresis       Tension         Bending       \n"
                "                        dissipation      pot. energy     pot. energy   \n  \n"
                "       0.500000E+00    0.000000E+00    0.625000E+00    0.500000E+02\n"
                "       0.100000E+01    0.360000E+03    0.250000E+01    0.110000E+03\n");
  EXPECT_NEAR(360.0 / (4.0 * kPi * 112.5), 0.254648, 5e-7);

  const std::vector<std::string> plot = lines("modal_damping.plo");
  ASSERT_EQ(plot.size(), 2u + 3 + 5 + 3 * 8);
  EXPECT_EQ(plot[0], "   modal damping");
  EXPECT_EQ(numbers(plot[1]), (std::vector<double>{1, 1, 5}));
  EXPECT_EQ(numbers(plot[2]), (std::vector<double>{3}));
  EXPECT_EQ(numbers(plot[3]), (std::vector<double>{0.0, 0.5, 1.0}));
  EXPECT_NEAR(numbers(plot[4])[2], 25.4648, 1e-4);
  EXPECT_EQ(plot[9], "mode    1");
  // Then the shape, slope and curvature blocks of the plotted mode.
  EXPECT_EQ(plot[10], "  Mode no :           1");
  EXPECT_EQ(plot[11], " 1  1  3");
  EXPECT_EQ(numbers(plot[14]), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(plot[17], " Dispalcement*.");
  EXPECT_EQ(numbers(plot[22]), (std::vector<double>{0.5, 0, -0.5}));
  EXPECT_EQ(plot[25], " Slope*.");
  EXPECT_EQ(numbers(plot[30]), (std::vector<double>{0, -2, 0}));
  EXPECT_EQ(plot[33], " Curvature*.");
  // The mode plot files hold the same blocks, one file per quantity.
  EXPECT_EQ(lines("mode_displacement.plo"), std::vector<std::string>(plot.begin() + 10, plot.begin() + 18));
  EXPECT_EQ(lines("mode_slope.plo"), std::vector<std::string>(plot.begin() + 18, plot.begin() + 26));
  EXPECT_EQ(lines("mode_curvature.plo"), std::vector<std::string>(plot.begin() + 26, plot.end()));
}

TEST_F(ModalDampingTest, OneBendingPointDampsAsAMasingLoopAndCurvesFollowTheModeOrder) {
  // Without tension each mode is one bilinear point: EI ratio 0.1, amplitude 2 bends mode k
  // to 2k times the slip curvature.
  ModalDampingInput& in = in_;
  in.NAMP = 1;
  in.AD_MAX = 2.0f;
  in.NPLOT_MODES = 2;
  in.PLOT_MODES[0] = 3;
  in.PLOT_MODES[1] = 1;
  EXPECT_EQ(run(middle_bends(3)), 0);
  auto masing = [](double a, double m) {
    return 2 * (1 - a) * (m - 1) / (kPi * m * (1 + a * (m - 1)));
  };
  const std::vector<std::string> plot = lines("modal_damping.plo");
  EXPECT_EQ(numbers(plot[1]), (std::vector<double>{2, 2, 6}));
  // The curve of mode 1 comes first, the legend of mode 3 first.
  EXPECT_NEAR(numbers(plot[4])[1], 100 * masing(0.1, 2), 1e-4);
  EXPECT_NEAR(numbers(plot[7])[1], 100 * masing(0.1, 6), 1e-4);
  EXPECT_EQ(plot[12], "mode    3");
  EXPECT_EQ(plot[13], "mode    1");
  EXPECT_EQ(plot[14], "  Mode no :           3");
  EXPECT_EQ(plot[22], "  Mode no :           1");
  const std::string listing = file("modal_damping.lis");
  for (const int k : {1, 2, 3}) {
    std::ostringstream row;
    row.precision(6);
    row << "       0.200000E+01    0." << static_cast<long>(std::lround(masing(0.1, 2 * k) * 1e6))
        << "E+00\n";
    EXPECT_NE(listing.find(row.str()), std::string::npos) << row.str();
  }
}

TEST_F(ModalDampingTest, APlottedModeBeyondTheFileIsAReadErrorOfThePlotLine) {
  ModalDampingInput& in = in_;
  in.NPLOT_MODES = 2;
  in.PLOT_MODES[0] = 2;
  in.PLOT_MODES[1] = 3;
  in.plot_place = {"main.inp", 17};
  UnitCapture log(kLog);
  EXPECT_EQ(run(middle_bends(2)), -1);
  EXPECT_EQ(reads_, (std::vector<std::pair<std::string, int>>{
                        {"Read eigenmodes from file", 0},
                        {"Check of the analysis data of the main input file", -1}}));
  EXPECT_TRUE(log.text().ends_with("     File name.....: main.inp\n"
                                   "     Read error in line    17 on input file\n"
                                   "     MODAL DAMPING PLOT asks for mode 3; the eigenmode file "
                                   "modes.dat has 2 modes\n"))
      << log.text();
  EXPECT_EQ(outputs(), std::set<std::string>{});
}

TEST_F(ModalDampingTest, ThePlotListOfTheAnalysisKeepsOnlyModesOfTheFile) {
  // The read refuses such a list; the analysis keeps only the modes it has all the same.
  ModalDampingInput& in = in_;
  write_file(folder_.path() / "modes.dat", middle_bends(2));
  std::string name = "modes.dat";
  name.resize(200, ' ');
  DirectDataReads reads(kLog);
  Kept<EigenmodeData> modes;
  READ_EIGENMODES(name, in_, "main.inp", reads, modes);
  ASSERT_FALSE(reads.failed());
  in.NPLOT_MODES = 3;
  in.PLOT_MODES[0] = 0;
  in.PLOT_MODES[1] = 2;
  in.PLOT_MODES[2] = 9;
  int status = 99;
  MODAL_DAMPING(in_, modes.get(), kLog, status);
  EXPECT_EQ(status, 0);
  const std::vector<std::string> plot = lines("modal_damping.plo");
  EXPECT_EQ(numbers(plot[1]), (std::vector<double>{1, 1, 5}));
  EXPECT_EQ(plot[9], "mode    2");
}

TEST_F(ModalDampingTest, WithoutAmplitudesTheTablesAreEmptyAndTheCurveIsTheOrigin) {
  ModalDampingInput& in = in_;
  in.NAMP = 0;
  in.DIAMETER = 0.0f;  // not used without amplitudes
  in.NPLOT_MODES = 1;
  in.PLOT_MODES[0] = 1;
  EXPECT_EQ(run(kHandMadeMode), 0);
  const std::string listing = file("modal_damping.lis");
  EXPECT_TRUE(listing.ends_with(
      "     A/D - amplitude    Modal damping\n  \n  \n"
      "     A/D - amplitude    Hysteresis       Tension         Bending       \n"
      "                        dissipation      pot. energy     pot. energy   \n  \n"))
      << listing;
  const std::vector<std::string> plot = lines("modal_damping.plo");
  EXPECT_EQ(numbers(plot[2]), (std::vector<double>{1}));
  EXPECT_EQ(numbers(plot[3]), (std::vector<double>{0}));
  EXPECT_EQ(numbers(plot[4]), (std::vector<double>{0}));
}

TEST_F(ModalDampingTest, AnEquidistantGridReplacesUnevenLevelsUnlessTheFileAllowsThem) {
  in_.MODES_LIST_FLAG = 1;
  const std::string file_text = "1 3 %d 3\n0 0\n1 0\n4 0\n1\n0 1 0\n1 0 -1\n0 -1 0\n";
  for (const auto& [flag, first_column] :
       {std::pair{0, std::vector<double>{1, 0, 2, 4}}, std::pair{1, std::vector<double>{1, 0, 1, 4}}}) {
    SCOPED_TRACE(flag);
    std::string text = file_text;
    text.replace(text.find("%d"), 2, std::to_string(flag));
    EXPECT_EQ(run(text), 0);
    const std::vector<std::string> listing = lines("modes.lis");
    ASSERT_EQ(listing.size(), 13u);
    std::vector<double> coords;
    for (size_t i = 10; i < 13; ++i) coords.push_back(numbers(listing[i])[1]);
    EXPECT_EQ(std::vector<double>(first_column.begin() + 1, first_column.end()), coords);
  }
}

TEST_F(ModalDampingTest, AnUnknownModeFormReadsOneValuePerLevelAndLaterValuesAreIgnored) {
  in_.MODES_LIST_FLAG = 1;
  EXPECT_EQ(run("1 3 1 2 77\n0 0 9\n1 0 9\n2 0 9\n12.5 9\n0 9 9\n-2 9 9\n0 9 9\n"), 0);
  const std::vector<std::string> listing = lines("modes.lis");
  ASSERT_EQ(listing.size(), 13u);
  // The spline through (0, 0), (1, -2), (2, 0) normalised: the middle -1, slope 0 there.
  EXPECT_EQ(numbers(listing[11]), (std::vector<double>{2, 1, -1, 0, 3}));
}

TEST_F(ModalDampingTest, AMissingEigenmodeFileIsNamedWithItsFolderAndNothingIsWritten) {
  FOLDER_PATH = "data";
  FOLDER_PATH.resize(200, ' ');
  in_.MODES_LIST_FLAG = 1;
  EXPECT_EQ(run("", "missing.dat"), -1);
  EXPECT_EQ(log_.text(),
            "\n     ** Error in routine MODAL_DAMPING **\n\n"
            "     Open error of eignemode file :data\\missing.dat\n"
            "     System reason.: No such file or directory\n"
            "     Folder searched: " + (std::filesystem::current_path() / "data").string() + " (FOLDER data)\n");
  EXPECT_EQ(reads_, (std::vector<std::pair<std::string, int>>{{"Read eigenmodes from file", -1}}));
  EXPECT_EQ(outputs(), std::set<std::string>{});
  // The same name in that folder is found.
  write_file(folder_.path() / "data" / "missing.dat", kHandMadeMode);
  EXPECT_EQ(run("", "missing.dat"), 0);
}

TEST_F(ModalDampingTest, ABadEigenmodeFileIsAReadErrorWithItsLineAndWritesNothing) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    std::string explanation;  // after the standard lines; "" for none
  };
  const std::string levels = "0 0\n1 0\n2 0\n";
  // The error of a file whose data lines are not those that the first line's counts (1 mode of
  // `levels` levels) ask for: the first line's, the lines the file has, then the error met at
  // line `at` with its explanation.
  const auto counts = [](int64_t levels, int given, int at, const std::string& met) {
    const std::string n = std::to_string(levels);
    return "     The counts of this line, 1 mode of " + n + " levels, ask for " +
           std::to_string(1 + levels + (1 + levels)) + " data lines with it\n     (1 + " + n +
           " level lines + 1 x (1 + " + n + ") mode lines); the file has " + std::to_string(given) +
           ", so a level or shape\n     line too many or too few puts every line after it in the "
           "wrong place. At line " + std::to_string(at) + ":\n     " + met + "\n";
  };
  const Case cases[] = {
      {"short header after a comment", "! modes\n1 3\n" + levels, 2,
       "     The line gives 2 values; 4 are needed: the grid flag is missing\n"},
      {"a value that is no number", "1 3 1 1\n0 0\n1 x\n", 3,
       "     The value x cannot be read as a number\n"},
      {"file ends inside the last mode", "1 3 1 1\n" + levels + "1.5\n0\n1\n", 1,
       counts(3, 7, 8, "  the line cannot be read, or the file ends there")},
      {"a short mode line", "1 3 1 3\n" + levels + "1.5\n0 0 0\n1 0\n0 0 0\n", 7,
       "     The line gives 2 values; 3 are needed: the curvature is missing\n"},
      // A slash leaves the period out: no 0 for it.
      {"a period line ended by a slash", "1 3 1 1\n" + levels + "/\n0\n1\n0\n", 5,
       "     The line gives 0 values; 1 is needed: the eigen period is missing\n"},
      {"levels that do not increase", "1 3 1 1\n0 0\n1 0\n1 0\n1.5\n0\n1\n0\n", 4,
       "     The level coordinates must increase; 1 follows 1\n"},
      {"one level", "1 1 1 1\n0 0\n", 1,
       "     The number of levels must be 2 or more; the line gives 1\n"},
      {"negative mode count", "-1 3 1 1\n", 1,
       "     The number of modes must be 1 or more; the line gives -1\n"},
      {"no mode", "0 3 1 1\n" + levels, 1,
       "     The number of modes must be 1 or more; the line gives 0\n"},
      {"a period of 0", "1 3 1 1\n" + levels + "0.0\n0\n1\n0\n", 5,
       "     The eigen period must be above 0; the line gives 0\n"},
      {"a negative period", "1 3 1 1\n" + levels + "-2.5\n0\n1\n0\n", 5,
       "     The eigen period must be above 0; the line gives -2.5\n"},
      // A level more than the first line counts: every line after it is read one place early,
      // and the last is left over; the first line's counts are at fault, as they are for a
      // line after the last mode.
      {"a level beyond the count", "1 3 1 1\n" + levels + "3 0\n1.5\n0\n1\n0\n0\n", 1,
       counts(3, 10, 9, "  The first line gives 1 mode of 3 levels; the file goes on beyond them")},
      {"a line after the last mode", "1 3 1 1\n" + levels + "1.5\n0\n1\n0\n0\n", 1,
       counts(3, 9, 9, "  The first line gives 1 mode of 3 levels; the file goes on beyond them")},
      {"a mode without displacement", "1 3 1 1\n" + levels + "1.5\n0\n0\n0\n", 8,
       "     The shape of mode 1 is zero at every grid point\n"},
      // Counts far beyond the lines of the file end at the file's end, with no memory taken
      // for the counts first.
      {"a level count beyond the file", "1 2147483647 1 1\n" + levels, 1,
       counts(2147483647, 4, 5, "  the line cannot be read, or the file ends there")},
      {"a mode count beyond the file", "715827882 3 1 1\n" + levels + "1.5\n0\n1\n0\n", 1,
       "     The counts of this line, 715827882 modes of 3 levels, ask for 2863311532 data lines "
       "with it\n     (1 + 3 level lines + 715827882 x (1 + 3) mode lines); the file has 8, so a "
       "level or shape\n     line too many or too few puts every line after it in the wrong "
       "place. At line 9:\n       the line cannot be read, or the file ends there\n"},
      // Values that are not finite numbers name themselves.
      {"a tension that is not a number", "1 3 1 1\n0 0\n1 NaN\n2 0\n", 3,
       "     The value NaN is not a finite number\n"},
      {"an exponent past the range", "1 3 1 1\n0 0\n1 0.3d9017\n2 0\n", 3,
       "     The value 0.3d9017 is beyond the range of the number it is read into\n"},
      {"an infinite period", "1 3 1 1\n" + levels + "Inf\n0\n1\n0\n", 5,
       "     The value Inf is not a finite number\n"},
      {"a shape value beyond a real", "1 3 1 1\n" + levels + "1.5\n0\n1e39\n0\n", 7,
       "     The value 1e39 is beyond the range of the number it is read into\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitCapture log(kLog);
    EXPECT_EQ(run(c.text), -1);
    char line[7];
    std::snprintf(line, sizeof line, "%6d", c.line);
    const std::string block = "\n     ** Error in routine MODAL_DAMPING **\n\n"
                              "     Read error from eignemode file\n"
                              "     File name....:modes.dat\n"
                              "     Line number..:" +
                              std::string(line) + "\n" + c.explanation;
    EXPECT_TRUE(log.text().ends_with(block)) << log.text();
    EXPECT_EQ(outputs(), std::set<std::string>{});
    EXPECT_FALSE(recio::unit_is_open(101));
  }
}

TEST_F(ModalDampingTest, TheEndOfTheFileComesWithTheLineReadersMessageFirst) {
  EXPECT_EQ(run("1 3 1 1\n0 0\n1 0\n2 0\n1.5\n0\n1\n"), -1);
  const std::string log = log_.text();
  const size_t eof = log.find("End of file detected");
  ASSERT_NE(eof, std::string::npos) << log;
  EXPECT_LT(eof, log.find("Read error from eignemode file"));
}

TEST_F(ModalDampingTest, AModeWithoutPotentialEnergyEndsTheAnalysis) {
  // Shape given, slope and curvature zero, no tension: no energy at any amplitude.
  EXPECT_EQ(run("1 2 1 3\n0 0\n1 0\n1\n1 0 0\n1 0 0\n"), -1);
  EXPECT_EQ(log_.text(),
            "\n     ** Error in routine MODAL_DAMPING **\n\n"
            "     Mode 1 has no potential energy at amplitude 1: its damping ratio is undefined\n");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "temp_modes.dat"));
  EXPECT_FALSE(recio::unit_is_open(103) || recio::unit_is_open(104));
}

}  // namespace

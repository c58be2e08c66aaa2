// The frame of the short-term helix fatigue analysis: the global response file, the checks of
// the element, the listing heads, the names of the result files and the working file.
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "data/fatigue/fatigue_time_steps.hpp"
#include "short_term_fixture.hpp"

namespace {

using Lines = std::vector<std::string>;

class HelixFatigueFrame : public ShortTermTest {
 protected:
  // The liner under a harmonic Z-curvature: 41 steps of 0.5 s.
  void liner_case(const std::string& more = "") {
    ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nZERO\n", more)));
    write_global_response("cond", harmonic_response(41, 0.5f, 0.5, 10.0));
  }
  bool printed_lines(const Lines& lines) const { return has_block(printed(), lines); }
};

TEST_F(HelixFatigueFrame, HeadTimeSeriesBlockAndCaseBanner) {
  liner_case();
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();
  EXPECT_TRUE(printed_lines({"", "", "     " + std::string(52, '-'),
                             "     -----   SHORT-TERM HELIX FATIGUE ANALYSIS     ------",
                             "     " + std::string(52, '-'), "", "", "",
                             "     Time series information", "     -----------------------", "",
                             "     Generic file name ..............: cond",
                             "     No. of time steps ..............:    41",
                             "     Time step ......................: 0.500000    ",
                             "     Start time .....................:  0.00000    ",
                             "     End time .......................:  20.0000    "}))
      << printed_text();
  EXPECT_TRUE(printed_lines({"     " + std::string(55, '-'),
                             "     ------- Analysis Case no :      1  --------------------",
                             "     " + std::string(55, '-'), "", "", "",
                             "     Global response statistics", "     --------------------------",
                             "", "     Axial force :", ""}));
  // The parameter summary and the hot-spot table come before the first case.
  const std::string text = printed_text();
  EXPECT_LT(text.find("Fatigue analysis parameters"), text.find("Analysis Case no"));
  EXPECT_LT(text.find("Hotspots for fatigue damage calculation"), text.find("Analysis Case no"));
  // The working file is gone, the result files are there.
  EXPECT_FALSE(std::filesystem::exists("axisymmetrical_response.dat"));
  EXPECT_TRUE(std::filesystem::exists("cond.sfd"));
  EXPECT_TRUE(std::filesystem::exists("cond_fatigue_life.lis"));
  EXPECT_FALSE(std::filesystem::exists("cond_cycles.dis"));
}

TEST_F(HelixFatigueFrame, ABlankOutputNameBecomesTheGenericName) {
  liner_case();
  std::string output(200, ' ');
  ASSERT_EQ(helix_fatigue("cond", output), 0);
  EXPECT_EQ(output.substr(0, 5), "cond ");
  EXPECT_TRUE(std::filesystem::exists("cond.sfd"));
  std::string other = "other";
  ASSERT_EQ(helix_fatigue("cond", other), 0);
  EXPECT_EQ(other, "other");
  EXPECT_TRUE(std::filesystem::exists("other.sfd"));
}

// More steps than five digits: the count is printed in full; the window selects steps while
// the time step is that of the whole file, and the time axis is record 2 whatever its name.
TEST_F(HelixFatigueFrame, TimeWindowAndLongSeries) {
  ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nZERO\n",
                                        "ANALYSIS TIME WINDOW\n1000.0 40000.0\n")));
  GlobalResponse r = harmonic_response(120001, 0.5f, 0.5, 10.0);
  r.identifiers[0] = "seconds";
  r.series[0][120000] = 70000.0f;  // a last step that stretches the mean time step
  write_global_response("long", r);
  ASSERT_EQ(helix_fatigue("long"), 0) << printed_text();
  EXPECT_TRUE(printed_lines({"     No. of time steps ..............: 78001",
                             "     Time step ......................: 0.583333    ",
                             "     Start time .....................:  1000.00    ",
                             "     End time .......................:  40000.0    "}))
      << printed_text();
  EXPECT_EQ(FATIGUE_TIME_STEPS, 78001);

  GlobalResponse all = harmonic_response(120001, 0.5f, 0.5, 10.0);
  write_global_response("all", all);
  ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nZERO\n")));
  ASSERT_EQ(helix_fatigue("all"), 0);
  EXPECT_TRUE(printed_lines({"     No. of time steps ..............: 120001"})) << printed_text();
}

struct FrameError {
  const char* name;
  std::string element;  // fatigue data element lines
  std::string cases;
  std::string more;
  void (*files)();       // writes the global response files
  std::string generic;
  Lines detail;          // after "** Error in routine HELIX_FATIGUE**"
};

void harmonic_files() { write_global_response("cond", harmonic_response(41, 0.5f, 0.5, 10.0)); }

const std::vector<FrameError>& frame_errors() {
  static const std::vector<FrameError> cases = {
      // Read as a run reads it: the key file of a blank name.
      {"no generic name", kLiner, "ZERO\nkz\nZERO\n", "", harmonic_files, " ",
       {"     Open error of global response key file", "", "     .key"}},
      {"missing key file", kLiner, "ZERO\nkz\nZERO\n", "", harmonic_files, "nothing",
       {"     Open error of global response key file", "", "     nothing.key"}},
      {"key file of END alone", kLiner, "ZERO\nkz\nZERO\n", "",
       [] {
         harmonic_files();
         write_file("cond.key", "END\n");
       },
       "cond", {"     Empty global response data file"}},
      {"two time steps", kLiner, "ZERO\nkz\nZERO\n", "",
       [] { write_global_response("cond", harmonic_response(2, 0.5f, 0.5, 10.0)); }, "cond",
       {"     Empty global response data file"}},
      {"missing series file", kLiner, "ZERO\nkz\nZERO\n", "",
       [] {
         harmonic_files();
         std::filesystem::remove("cond.ts");
       },
       "cond", {"     Open error of global response timeseries file", "", "     cond.ts"}},
      {"unknown series identifier", kLiner, "ZERO\nkx\nZERO\n", "", harmonic_files, "cond",
       {"     Identifier not found in global response key file", "     File name.....: cond.key"}},
      {"time axis that does not ascend", kLiner, "ZERO\nkz\nZERO\n", "",
       [] {
         GlobalResponse r = harmonic_response(41, 0.5f, 0.5, 10.0);
         r.series[0].back() = 0.0f;
         write_global_response("cond", r);
       },
       // Found by the read of the pair, before the analysis.
       "cond",
       {"     Time axis of global response timeseries file does not increase", "", "     cond.ts",
        "     The time of step 41 (record 2), 0, does not follow that of step 40, 19.5"}},
      {"window of two steps", kLiner, "ZERO\nkz\nZERO\n", "ANALYSIS TIME WINDOW\n5.0 5.6\n",
       harmonic_files, "cond", {"     Fewer than 3 time steps in the analysis time window"}},
  };
  return cases;
}

TEST_F(HelixFatigueFrame, ErrorsEndTheAnalysisWithTheirDetail) {
  for (const FrameError& c : frame_errors()) {
    SCOPED_TRACE(c.name);
    fresh();
    ASSERT_TRUE(read_fatigue(fatigue_data(c.element, c.cases, c.more)));
    c.files();
    FATIGUE_TIME_STEPS = 7;
    EXPECT_EQ(helix_fatigue(c.generic), -1);
    Lines expected = {"", "     ** Error in routine HELIX_FATIGUE**"};
    expected.insert(expected.end(), c.detail.begin(), c.detail.end());
    EXPECT_TRUE(printed_lines(expected)) << printed_text();
    EXPECT_EQ(FATIGUE_TIME_STEPS, 7);
    EXPECT_FALSE(std::filesystem::exists("axisymmetrical_response.dat"));
  }
}

// Checks of the element against the model, made on fatigue data that the reader accepted for
// another model: each stops the analysis before the parameter summary.
TEST_F(HelixFatigueFrame, AnElementTheModelDoesNotHoldIsRefused) {
  struct Case {
    const char* name;
    void (*spoil)(FatigueInputData&);
    const char* detail;
  };
  const Case cases[] = {
      {"layer 0", [](FatigueInputData& d) { d.LAYER = 0; }, "     Error, iconsistent data structure"},
      {"layer above the model", [](FatigueInputData& d) { d.LAYER = 4; },
       "     Error, iconsistent data structure"},
      {"no hot-spot", [](FatigueInputData& d) { d.NHOT = 0; }, "     No hotspots specified"},
      {"a cylinder on a helix layer", [](FatigueInputData& d) { d.LAYER = 2; },
       "     Error, iconsistent data structure"},
      {"stress method 0 without a cylinder", [](FatigueInputData& d) { d.CYLINDER_SWITCH = 0; },
       "     Error, iconsistent data structure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    liner_case();
    c.spoil(FATIGUE_INPUT_DATA);
    EXPECT_EQ(helix_fatigue("cond"), -1);
    EXPECT_TRUE(printed_lines({"     ** Error in routine HELIX_FATIGUE**", c.detail})) << printed_text();
    // The time series block comes first; no parameters, no case.
    EXPECT_NE(printed_text().find("Time series information"), std::string::npos);
    EXPECT_EQ(printed_text().find("Fatigue analysis parameters"), std::string::npos);
    EXPECT_EQ(printed_text().find("Analysis Case no"), std::string::npos);
  }
}

TEST_F(HelixFatigueFrame, AResultingElementNeedsAStressSpecification) {
  ASSERT_TRUE(read_fatigue(fatigue_data(
      "FATIGUE ANALYSIS HELIX ELEMENT\n3 Power core\nwire-air\n1.0\n", "ZERO\nkz\nZERO\n",
      "HELIX FATIGUE STRESS SPECIFICATION\nTUBE 0.03 2.1e11\n")));
  write_global_response("cond", harmonic_response(41, 0.5f, 0.01, 10.0));
  FATIGUE_INPUT_DATA.HELIX_STRESS_SPEC = 0;
  EXPECT_EQ(helix_fatigue("cond"), -1);
  EXPECT_TRUE(printed_lines({"     ** Error in routine HELIX_FATIGUE**",
                             "     Fatigue stress not specified for RESULTING helix element"}))
      << printed_text();
}

// Two analyses in a row each make and remove the working file.
TEST_F(HelixFatigueFrame, EveryCallStartsAfresh) {
  liner_case();
  ASSERT_EQ(helix_fatigue("cond"), 0);
  const std::string first = file_text("cond.sfd");
  ASSERT_EQ(helix_fatigue("cond"), 0);
  EXPECT_EQ(file_text("cond.sfd"), first);
  EXPECT_FALSE(std::filesystem::exists("axisymmetrical_response.dat"));
}

}  // namespace

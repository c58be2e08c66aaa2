// The capacity curve file of the stress tabulation read back by a later run: for a steel tube
// under bore pressure, outside pressure, both and neither, the extreme analysis of the run
// that tabulated the curve and that of a later run given its file (with no model) report the
// same deterministic and statistical utilisations, loading curves and capacity curve.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/global_response_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

namespace fs = std::filesystem;

// The tube of radius 0.10 to 0.11 m of the tabulation tests, with its inner and outer pressure.
std::string tube(const std::string& pressures) {
  return "THIN CYLINDER BEAM LAYER\nSteel tube\n0.10 0.01 2.1e11 0.3 2.728e8\n" + pressures +
         "\nEND\n";
}

// One sea state of 2000 steps: tension (kN) about 400 and curvatures about both axes.
GlobalResponse sea_state() {
  const size_t n = 2000;
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series = {time_axis(n, 0.5f), irregular_series(11, n, 0.5, 0.0, 0.004),
              irregular_series(12, n, 0.5, 0.0, 0.002), irregular_series(13, n, 0.5, 400.0, 200.0)};
  return r;
}

// The extreme data, with the curve file when one is named.
std::string extreme_data(const std::string& curve_file) {
  return "TENSION CONVERSION FACTOR\n1000.0\n"
         "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\n"
         "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
         "EXTREME CONDITIONS\nsea\nEND EXTREME CONDITIONS\n" +
         (curve_file.empty() ? "" : "CROSS SECTION CAPACITY CURVE\n" + curve_file + "\n") +
         "END\n";
}

// The part of a text from the first line that begins with `from` to the one that begins with
// `to` (empty when either is missing).
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const std::string lines = "\n" + text;
  const size_t a = lines.find("\n" + from);
  const size_t b = a == std::string::npos ? a : lines.find("\n" + to, a + 1);
  return b == std::string::npos ? "" : lines.substr(a, b - a);
}

class CapacityCurveRoundTrip : public ScratchFolderTest {};

TEST_F(CapacityCurveRoundTrip, AnExtremeAnalysisGivesTheSameUtilisationsFromTheFile) {
  struct Case {
    const char* name;
    const char* pressures;  // inner and outer (Pa)
    bool negative_true_tension;
  };
  const std::vector<Case> cases = {{"bore pressure only", "1.0e7 0.0", false},
                                   {"outside pressure only", "0.0 1.0e6", true},
                                   {"both pressures", "1.0e7 1.0e6", false},
                                   {"no pressure", "0.0 0.0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path writing = folder_.path() / (std::string(c.name) + " writing");
    const fs::path reading = folder_.path() / (std::string(c.name) + " reading");
    fs::create_directories(writing);
    fs::create_directories(reading);
    ::write_file(writing / "tube.csd", tube(c.pressures));
    ::write_file(writing / "extreme.dat", extreme_data(""));
    ::write_file(writing / "run.inp",
                 "CROSS SECTION DATA\ntube.csd\nAXIS-SYMMETRICAL ANALYSIS\nSTRESS TABULATION\n"
                 "41 0.0 1.8E6\n13 0.0 0.015\n2\n2\n0.5 1.0\nEXTREME ANALYSIS\nextreme.dat\nEND\n");
    write_global_response(writing / "sea", sea_state());
    const QueltaRun first = run_quelta(writing, {"-b", "run.inp"}, nullptr);
    ASSERT_EQ(first.exit_status, 0) << first.errors;

    const std::string curve = file_text(writing / "cross_section_capacity_curve.dat");
    // The first row: effective tension 0 and its true tension, the end cap of the pressures.
    const size_t row = curve.find("\n     ", curve.find("\n**\n", curve.find("Usage factor")));
    ASSERT_NE(row, std::string::npos) << curve;
    EXPECT_EQ(std::strtod(curve.c_str() + row + 17, nullptr) < 0.0, c.negative_true_tension) << curve;
    ::write_file(reading / "curve.dat", curve);
    ::write_file(reading / "extreme.dat", extreme_data("curve.dat"));
    ::write_file(reading / "run.inp", "CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\nextreme.dat\nEND\n");
    write_global_response(reading / "sea", sea_state());
    const QueltaRun second = run_quelta(reading, {"-b", "run.inp"}, nullptr);
    ASSERT_EQ(second.exit_status, 0) << second.errors << file_text(reading / "quelta.log");

    // The blocks of the extreme analysis: the capacity curve, the loading, the utilisations.
    const std::string blocks_first = between(file_text(writing / "Quelta_result_interface.txt"),
                                             "  EXTREME ANALYSIS CAPACITY CURVE", " QUELTA EXECUTION STATUS");
    const std::string blocks_second = between(file_text(reading / "Quelta_result_interface.txt"),
                                              "  EXTREME ANALYSIS CAPACITY CURVE", " QUELTA EXECUTION STATUS");
    ASSERT_NE(blocks_first.find("\n EXTREME ANALYSIS\n"), std::string::npos) << blocks_first;
    EXPECT_EQ(blocks_first, blocks_second);
    // The summary of the log: deterministic and statistical extremes (a fitted estimate).
    const std::string summary_first = between(file_text(writing / "quelta.log"),
                                              "     ------- Extreme analysis result summary",
                                              " Reported statistical extremes");
    EXPECT_NE(summary_first.find("Maximum statisitcal utilisation"), std::string::npos);
    EXPECT_EQ(summary_first.find("---     "), std::string::npos) << summary_first;
    EXPECT_EQ(summary_first, between(file_text(reading / "quelta.log"),
                                     "     ------- Extreme analysis result summary",
                                     " Reported statistical extremes"));
    EXPECT_EQ(file_text(writing / "extreme_loading.plo"), file_text(reading / "extreme_loading.plo"));
  }
}

}  // namespace

// Two faults of a line that its message would otherwise hide, in copies of gallery runs: a line
// longer than the longest a reader keeps is refused as too long, naming the limit, in every kind
// of input file; a NUL character, which the log shows as a blank (no byte 0 in it), is named at
// its column where it joins two values into one word, leaves a line a value short or stands in
// a file name (which the system would cut at it). Each ends the run before its analyses, every
// earlier result as it was. A line with a NUL that a reader warns of and passes over is quoted
// the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "../../support/broken_rule.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kTimeSeries = gallery("flexible_pipe", "flexible_pipe_ts_bending.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kHistogram = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
const GalleryRun kUmbilical = gallery("umbilical", "umbilical.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kTcpExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

const std::string kTooLong = "The line is longer than 1048576 characters, the most that a line of an input file may hold";

// The line as it stands, after blanks that make its record one character longer than a
// reader keeps.
std::string beyond_the_limit(const std::string& line) { return std::string(size_t{1} << 20, ' ') + line; }

BrokenRule too_long(const char* what, const GalleryRun& run, const std::string& file, const std::string& line,
                    const std::string& read) {
  return broken_line(what, run, file, line, beyond_the_limit(line), kTooLong, read);
}

// The same line after the file's last one, where the readers look for blank lines alone.
BrokenRule too_long_at_the_end(const char* what, const GalleryRun& run, const std::string& file,
                               const std::string& read) {
  BrokenRule rule{what, run, file, {}, 0, kTooLong, read};
  rule.spoil = [file](const std::filesystem::path& at) {
    write_file(at / file, file_text(at / file) + beyond_the_limit("x") + "\n");
    return static_cast<int>(file_lines(at / file).size());
  };
  return rule;
}

class LongLineTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(LongLineTest, IsRefusedAsTooLongNamingTheLimit) { expect_broken_rule_refused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    EveryInputFile, LongLineTest,
    ::testing::Values(
        too_long("MainInput", kRiser, "flexible_pipe.inp", "1.0E6 0.0", ""),
        too_long("CrossSection", kRiser, "flexible_pipe.csd", "2.0e7 0.0", "Read cross-section data from file"),
        too_long("ThermalLoads", kThermal, "flexible_pipe_thermal.dat", "1.6E-5  40.0",
                 "Read thermal loads from file"),
        too_long("HelixTimeSeries", kTimeSeries, "riser_bending_series.ts",
                 "     0.500   1.051881e+06   1.733794e-02  -4.230596e-03", "Read time series from file"),
        too_long("SnLibrary", kRiserFatigue, "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0", "Read SN curve from file"),
        too_long("FatigueData", kRiserFatigue, "riser_fatigue.fat", "1.15", "Read fatigue analysis data from file"),
        too_long("FatigueConditions", kRiserFatigue, "riser_conditions.inp", "0.33",
                 "Read short-term fatigue conditions from file"),
        too_long("Histogram", kHistogram, "curvature_histogram.dat", "1200000  -0.0004  0.0004   950000.0   0.0",
                 "Read histogram from file"),
        too_long("ComponentCapacityCurve", kTabulation, "sd_tube_capacity.dat", "-2549.5 0.0 0.32725 0.47478",
                 "Read capacity curves of helix components"),
        too_long("ExtremeData", kExtreme, "extreme.dat", "10800.0  0.57", "Read extreme analysis data from file"),
        too_long("CapacityCurve", kExtreme, "riser_capacity.dat", "0.0 391000.0 0.33500 0.50000",
                 "Read extreme analysis data from file"),
        too_long("TcpExtremeData", kTcpExtreme, "composite_pipe_extreme.dat", "1 1 1 0",
                 "Read TCP LRFD extreme analysis data from file"),
        too_long("FunctionalLoadCases", kTcpExtreme, "riser_functional.flc", "0.0  150.0  0.0  0.0",
                 "Read functional load cases from file"),
        too_long("Eigenmodes", kDamping, "riser_modes.dat", "    5.0      205000.0", "Read eigenmodes from file"),
        too_long_at_the_end("ThermalLoadsAfterTheEntries", kThermal, "flexible_pipe_thermal.dat",
                            "Read thermal loads from file"),
        too_long_at_the_end("CapacityCurveAfterTheRows", kExtreme, "riser_capacity.dat",
                            "Read extreme analysis data from file"),
        too_long_at_the_end("EigenmodesAfterTheModes", kDamping, "riser_modes.dat", "Read eigenmodes from file")),
    [](const auto& info) { return std::string(info.param.what); });

const std::string kNul(1, '\0');

std::string nul_note(int column) {
  return "Column " + std::to_string(column) +
         " of the line holds a NUL character (byte 0), which separates nothing: remove it, or type a blank";
}

class NulTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(NulTest, IsNamedAtItsColumn) {
  const std::string log = expect_broken_rule_refused(GetParam());
  EXPECT_EQ(log.find('\0'), std::string::npos) << "the log holds a byte 0";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NulTest,
    ::testing::Values(
        // Between two values it joins them into one word that is no number.
        broken_line("JoiningTwoValues", kRiser, "flexible_pipe.csd", "0.0832 0.008 3.0e8 0.45 2.5e7",
                    "0.0832 0.008" + kNul + "3.0e8 0.45 2.5e7",
                    "The value 0.008 3.0e8 cannot be read as a number\n     " + nul_note(13),
                    "Read cross-section data from file"),
        broken_line("InTheMainInput", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1.0E6" + kNul + "0.0",
                    "The value 1.0E6 0.0 cannot be read as a number\n     " + nul_note(6), ""),
        // Joining the last two values, it leaves the line a value short.
        broken_line("LeavingTooFewValues", kUmbilical, "umbilical.csd", "0.0324 0.001 1.0e9 0.4",
                    "0.0324 0.001 1.0e9" + kNul + "0.4",
                    "The line gives 3 values; 4 are needed: the Poisson's ratio is missing\n     " + nul_note(19),
                    "Read cross-section data from file"),
        // The system would open the file named before it.
        broken_line("InAFileName", kRiser, "flexible_pipe.inp", "flexible_pipe.csd", "flexible_pipe.csd" + kNul + "x",
                    "A file name cannot hold a NUL character\n     " + nul_note(18), "")),
    [](const auto& info) { return std::string(info.param.what); });

// A line of an unknown group with a NUL in it, which the cross-section reader warns of and
// passes over: the run ends well under WARNING, the warning quotes the line with a blank for the
// NUL and names its column, and nothing that people read of the run (the log, the message log,
// standard output and error) holds a byte 0.
TEST(NulInAWarnedLine, IsQuotedAsABlankAndNamed) {
  ScratchFolder folder("nul_warned");
  const std::filesystem::path at = finished_run(folder, kRiser);
  const std::string csd = file_text(at / "flexible_pipe.csd");
  const size_t end = csd.rfind("END");
  ASSERT_NE(end, std::string::npos);
  write_file(at / "flexible_pipe.csd", csd.substr(0, end) + "NO SUCH" + kNul + "GROUP\n" + csd.substr(end));
  const QueltaRun r = run_quelta(at, {"-b", kRiser.main_input});
  const std::string log = file_text(at / "quelta.log");
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  EXPECT_NE(log.find("Specified identifier: NO SUCH GROUP"), std::string::npos) << log;
  EXPECT_NE(log.find(nul_note(8)), std::string::npos) << log;
  for (const auto& [what, text] : {std::pair<std::string, std::string>{"quelta.log", log},
                                   {"QUELTA.MLG", file_text(at / "QUELTA.MLG")},
                                   {"standard output", r.screen},
                                   {"standard error", r.errors}})
    EXPECT_EQ(text.find('\0'), std::string::npos) << what << " holds a byte 0";
}

}  // namespace

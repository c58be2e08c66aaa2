// Lines after a file's END are warned of, in every kind of file that ends at END, in copies of
// gallery runs: a stray END inside the data, or a second file joined after the first. The
// warning names the file, the first such line, END's line and how many such lines follow; the
// read (or the analysis whose read it is) ends at WARNING, and every result is that of the file
// cut after its END. Blank and comment lines after END earn nothing.
#include <gtest/gtest.h>

#include <string>

#include "../../support/warned_run.hpp"

namespace {

const GalleryRun kPipe = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kTimeSeries = gallery("flexible_pipe", "flexible_pipe_ts_bending.inp");
const GalleryRun kFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kHistogram = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kTcpExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");

constexpr const char* kProgram = "** Warning in program QUELTA **";

// The text of a file of a gallery entry.
std::string entry_text(const GalleryRun& run, const std::string& name) {
  for (const fuzz::File& f : gallery_entry_files(run.entry))
    if (f.name == name) return f.bytes;
  ADD_FAILURE() << "no " << name << " in " << run.entry;
  return {};
}

// The warning of `count` lines after END in line `end` of the file, the first in line `first`.
Warning after_end(const char* heading, const std::string& file, int end, int first, int count) {
  const std::string end_line = "END in line " + std::to_string(end);
  if (count == 1)
    return {heading, file, first,
            "1 line that is neither blank nor a comment follows " + end_line +
                ": this line, which is not read",
            "Line after END not read"};
  return {heading, file, first,
          std::to_string(count) + " lines that are neither blank nor comments follow " + end_line +
              ", from this line on: none of them is read",
          "Lines after END not read"};
}

// A stray END before the first line of the file that reads `line`: the run is the one of the
// file cut after it.
WarnedRun stray_end(const char* what, const GalleryRun& run, const std::string& file,
                    const std::string& line, const char* status, Warning warning) {
  const std::string text = entry_text(run, file);
  const std::string from = "\n" + line + "\n";
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << line;
  return {what, run, {{file, {{from, "\nEND" + from}}}},
          {{file, {{text.substr(at == std::string::npos ? 0 : at), "\nEND\n"}}}}, status,
          {std::move(warning)}};
}

// Lines added after the file's last line, END: the run is the gallery's.
FileEdits joined(const std::string& file, const std::string& lines) {
  return {{file, {{"\nEND\n", "\nEND\n" + lines}}}};
}

class LinesAfterEndTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(LinesAfterEndTest, AreWarnedOfAtTheirLineAndTheRunIsTheOneOfTheLinesBeforeEnd) {
  expect_warned_run(GetParam());
}

// The cross-section data standing in the main input file (its file name line blank), with the
// lines after END that `after` gives: the main input's END ends them too.
FileEdits cross_section_in_main_input(const std::string& after) {
  std::string groups = entry_text(kPipe, "flexible_pipe.csd");
  groups.erase(groups.rfind("END\n"));
  return {{"flexible_pipe.inp",
           {{"\nEND\n", "\nEND\n" + after}, {"\nflexible_pipe.csd\n", "\n\n" + groups}}}};
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinesAfterEndTest,
    ::testing::Values(
        // The series of 1200 steps run on one.
        stray_end("ASeriesCutShortByAStrayEnd", kTimeSeries, "riser_bending_series.ts",
                  "     0.500   1.051881e+06   1.733794e-02  -4.230596e-03",
                  "Helix element bending timeseries analysis",
                  after_end("** Warning in routine HELIX_TS_BENDING **", "riser_bending_series.ts", 4,
                            5, 1200)),
        // Two series joined, each ending at END: the second half, its two comment lines aside.
        WarnedRun{"TwoSeriesJoined", kTimeSeries,
                  joined("riser_bending_series.ts", entry_text(kTimeSeries, "riser_bending_series.ts")),
                  {}, "Helix element bending timeseries analysis",
                  {after_end("** Warning in routine HELIX_TS_BENDING **", "riser_bending_series.ts",
                             1203, 1206, 1201)}},
        stray_end("MainInput", kTimeSeries, "flexible_pipe_ts_bending.inp",
                  "HELIX ELEMENT BENDING TIMESERIES ANALYSIS", "Read main input file",
                  after_end(kProgram, "flexible_pipe_ts_bending.inp", 13, 14, 6)),
        // Warned of once, by the main input's read, not again by the reader of the data in it.
        WarnedRun{"CrossSectionStandingInTheMainInput", kPipe,
                  cross_section_in_main_input("** a second run\nAXIS-SYMMETRICAL ANALYSIS\n"),
                  cross_section_in_main_input(""), "Read main input file",
                  {after_end(kProgram, "flexible_pipe.inp", 65, 67, 1)}},
        stray_end("CrossSection", kPipe, "flexible_pipe.csd", "** layer 8: outer sheath, 10 bar external pressure",
                  "Read cross-section data from file",
                  after_end("** Warning in routine READ_CROSS_SECTION **", "flexible_pipe.csd", 50, 52, 5)),
        WarnedRun{"FatigueData", kFatigue, joined("riser_fatigue.fat", "SORTED RESULT SUMMARY\nEND\n"), {},
                  "Read fatigue analysis data from file",
                  {after_end("** Warning in READ_FATIGUE_INPUT **", "riser_fatigue.fat", 48, 49, 2)}},
        // The fatigue data use the first curve alone.
        stray_end("SnLibrary", kFatigue, "riser_sn_curves.lib", "GENERAL SN FATIGUE CURVE",
                  "Read SN curve from file",
                  after_end("** Warning in READ_SN_LIBRARY **", "riser_sn_curves.lib", 12, 13, 6)),
        WarnedRun{"FatigueConditions", kFatigue,
                  joined("riser_conditions.inp",
                         "SHORT TERM CONDITIONS\n0.5\nhs1_tp6\nEND SHORT TERM CONDITIONS\nEND\n"),
                  {}, "Read short-term fatigue conditions from file",
                  {after_end("** Warning in routine READ_FATIGUE_CONDITIONS **", "riser_conditions.inp", 13, 14,
                             5)}},
        WarnedRun{"Histogram", kHistogram,
                  joined("curvature_histogram.dat",
                         "HISTOGRAM CONDITIONS\n1\n1000  -0.001  0.001  900000.0  0.0\nEND\n"),
                  {}, "Time series generation from histogram",
                  {after_end("** Warning in routine HISTOGRAM TO TIMESERIES **", "curvature_histogram.dat",
                             16, 17, 4)}},
        // The key file read with the data that name it.
        WarnedRun{"KeyFile", kExtreme, joined("sea_1.key", "** the second half\nky\nte\nEND\n"), {},
                  "Read extreme analysis data from file", {after_end(kProgram, "sea_1.key", 5, 7, 3)}},
        stray_end("ExtremeData", kExtreme, "extreme.dat", "UTILISATION TIMESERIES EXPORT",
                  "Read extreme analysis data from file",
                  after_end("** Warning in READ_EXTREME_ANALYSIS_INPUT **", "extreme.dat", 26, 27, 2)),
        WarnedRun{"TcpExtremeData", kTcpExtreme,
                  joined("composite_pipe_extreme.dat", "EXTREME CONDITIONS\nhs4_tp9\nEND EXTREME CONDITIONS\nEND\n"),
                  {}, "Read TCP LRFD extreme analysis data from file",
                  {after_end("** Warning in READ_TCP_EXTREME_ANALYSIS_INPUT **", "composite_pipe_extreme.dat", 33,
                             34, 4)}},
        WarnedRun{"FunctionalLoadCases", kTcpExtreme,
                  joined("riser_functional.flc", "hang_off\n0.0  150.0  0.0  0.0\nEND\n"), {},
                  "Read TCP LRFD extreme analysis data from file",
                  {after_end("** Warning in routine TCP_EXTREME_ANALYSIS **", "riser_functional.flc", 7, 8,
                             3)}},
        // Blank lines (a tab is a blank) and comment lines after END are no one's data.
        WarnedRun{"BlankAndCommentLinesAfterASeries", kTimeSeries,
                  joined("riser_bending_series.ts", "\n\t\n** a note\n   ! another\n  ' and another"), {},
                  "", {}},
        WarnedRun{"BlankAndCommentLinesAfterAKeyFile", kExtreme,
                  joined("sea_1.key", "\r\n  \n** the second half\n"), {}, "", {}},
        WarnedRun{"BlankAndCommentLinesAfterTheMainInput", kPipe,
                  joined("flexible_pipe.inp", "\n** the end\n"), {}, "", {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

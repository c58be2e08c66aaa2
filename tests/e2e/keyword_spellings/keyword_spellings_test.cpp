// Every alternative spelling of an input keyword against its twin (or the default it names),
// and tabs in place of blanks in every input file:
// a gallery run is made twice, once with each text in place of a passage of one of its
// input files, and everything the two runs write must be the same, run dates and times
// aside. A spelling that stopped being recognised, or that switched something else, makes
// the runs differ or fail. Where a keyword's effect can be foreseen, the run of the spelling
// is also checked against that expectation, worked out apart from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// The outputs of a run, with the lines that carry run dates and times removed.
using Outputs = std::map<std::string, std::string>;

// A check of the run of a spelling against an expectation of its own; the example run as it
// stands is given beside it.
using Effect = void (*)(const Outputs& spelling, const Outputs& example);

struct Spelling {
  std::string entry;       // folder of examples/
  std::string main_input;  // the run
  std::string file;        // the input file that is changed
  std::string passage;     // text of that file that each run replaces
  std::string twin;        // the twin spelling, or the default, in its place
  std::string spelling;    // the spelling under test in its place
  // The run of the spelling must differ from the example run as it stands (a switch that
  // takes effect).
  bool changes_results = false;
  // Both runs follow a run of the example as it stands in the same folder (whose files the
  // spelling reads back).
  bool after_example_run = false;
  // What the spelling's run must show (none when null).
  Effect effect = nullptr;
};

void PrintTo(const Spelling& s, std::ostream* os) {
  *os << s.file << ": " << s.spelling.substr(0, s.spelling.find('\n'));
}

Outputs outputs(const fs::path& folder, const std::string& changed_file) {
  static const std::regex clock(
      "Access time|Run date and time|run time\\.\\.|CPU time\\.\\.|Elapsed|[0-9][0-9]:[0-9][0-9]:[0-9][0-9]");
  Outputs out;
  for (const auto& f : fs::directory_iterator(folder)) {
    const std::string name = f.path().filename().string();
    if (!f.is_regular_file() || name == changed_file || name.starts_with(".")) continue;
    std::string kept;
    for (const std::string& line : file_lines(f.path()))
      if (!std::regex_search(line, clock)) kept += line + "\n";
    out[name] = kept;
  }
  return out;
}

class GalleryRuns : public ::testing::Test {
 protected:
  // Runs the gallery run of s in a new folder with `text` in place of the passage (the
  // example as it stands when text is null) and returns what it wrote. `series`, when given,
  // describes the global response series of the run in place of the entry's
  // "global_response_series.txt", and the series are generated from it.
  Outputs run(const Spelling& s, const std::string* text, const std::string* series = nullptr) {
    const fs::path entry = gallery_folder() / s.entry;
    folders_.emplace_back(std::make_unique<ScratchFolder>("spelling"));
    const fs::path& folder = folders_.back()->path();
    for (const fuzz::File& f : gallery_entry_files(entry)) write_file(folder / f.name, f.bytes);
    if (series != nullptr) {
      write_file(folder / "global_response_series.txt", *series);
      write_gallery_series(folder, folder);
    }
    if (s.after_example_run || text == nullptr) {
      const QueltaRun r = run_quelta(folder, {"-b", s.main_input});
      EXPECT_EQ(r.exit_status, 0) << s.main_input << " as it stands";
    }
    if (text != nullptr) {
      std::string input = file_text(folder / s.file);
      const size_t at = input.find(s.passage);
      EXPECT_NE(at, std::string::npos) << s.file << " has no [" << s.passage << "]";
      if (at == std::string::npos) return {};
      input.replace(at, s.passage.size(), *text);
      write_file(folder / s.file, input);
      const QueltaRun r = run_quelta(folder, {"-b", s.main_input});
      EXPECT_EQ(r.exit_status, 0) << "[" << *text << "]\n" << file_text(folder / "quelta.log");
    }
    return outputs(folder, s.file);
  }

  std::vector<std::unique_ptr<ScratchFolder>> folders_;
};

class KeywordSpellings : public GalleryRuns, public ::testing::WithParamInterface<Spelling> {};

void expect_same(const Outputs& twin, const Outputs& spelling, const std::string& what) {
  ASSERT_FALSE(twin.empty()) << what;
  for (const auto& [name, text] : twin) {
    const auto it = spelling.find(name);
    if (it == spelling.end()) {
      ADD_FAILURE() << what << ": no " << name;
      continue;
    }
    EXPECT_TRUE(it->second == text) << what << ": " << name << " differs";
  }
  for (const auto& [name, text] : spelling)
    EXPECT_TRUE(twin.count(name)) << what << ": " << name << " written only by the spelling";
}

constexpr double kPi = 3.141592653589793;

// The lines of a text after its first line that holds `from`, up to the first that holds `to`.
std::vector<std::string> lines_between(const std::string& text, const std::string& from,
                                       const std::string& to) {
  std::vector<std::string> lines;
  bool in_block = false;
  for (const std::string& line : text_lines(text)) {
    if (in_block && line.find(to) != std::string::npos) break;
    if (in_block) lines.push_back(line);
    if (line.find(from) != std::string::npos) in_block = true;
  }
  return lines;
}

// The last number of the first line of the text that holds the label (NaN when none).
double value_of(const std::string& text, const std::string& label) {
  for (const std::string& line : text_lines(text)) {
    if (line.find(label) == std::string::npos) continue;
    const std::vector<double> numbers = numbers_of(line);
    return numbers.empty() ? std::nan("") : numbers.back();
  }
  return std::nan("");
}

// The rows of numbers of the utilisations of a composite-pipe extreme run in its result
// interface file: condition, load case, deterministic and statistical utilisation.
std::vector<std::vector<double>> utilisation_rows(const Outputs& run) {
  std::vector<std::vector<double>> rows;
  const std::string& file = run.at("Quelta_result_interface.txt");
  for (const std::string& line :
       lines_between(file, "TCP ULS LRFD UTILIZATION", "QUELTA EXECUTION STATUS"))
    if (const std::vector<double> row = numbers_of(line); row.size() == 4) rows.push_back(row);
  return rows;
}

// The composite pipe's layers carry the true tension: the effective tension of the spelling's
// run, 3.0E5 N, and the end cap of the 300 bar bore pressure on the liner's inner radius of
// 0.092 m (composite_pipe.csd). The axial forces of the log's table of the forces acting on
// the layers, summed here, must balance it.
void layers_carry_the_true_tension(const Outputs& spelling, const Outputs&) {
  const double true_tension = 3.0e5 + 3.0e7 * kPi * 0.092 * 0.092;
  double sum = 0.0;
  int layers = 0;
  for (const std::string& line :
       lines_between(spelling.at("quelta.log"), "Forces acting on layers", "Sum of all layers")) {
    // Layer number, axial force, torsional moment and radial force.
    if (const std::vector<double> v = numbers_of(line); v.size() == 4) {
      sum += v[1];
      ++layers;
    }
  }
  EXPECT_EQ(layers, 4);
  EXPECT_NEAR(sum, true_tension, 1e-5 * true_tension);
}

// The composite pipe answers its tension linearly (its liner, plies and cover stay in
// contact), so that a response tabulated over any range of tensions is the solved one: the
// utilisations are those of the example, which interpolates between ten solved tensions of
// each series, while the log shows the tabulation over the range given.
void tabulation_keeps_the_linear_response(const Outputs& spelling, const Outputs& example) {
  const std::string& log = spelling.at("quelta.log");
  EXPECT_NE(log.find("Axis-symmetrical response................: Response tabulation"),
            std::string::npos);
  EXPECT_EQ(value_of(log, "Effective tension, lower value"), 0.0);
  EXPECT_EQ(value_of(log, "Effective tension, upper value"), 6.0e5);
  const std::vector<std::vector<double>> rows = utilisation_rows(spelling);
  const std::vector<std::vector<double>> expected = utilisation_rows(example);
  ASSERT_EQ(rows.size(), 12u);  // three limit states, two conditions, two load cases
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(rows[i][k], expected[i][k], 1e-5) << "row " << i;
}

const std::string kRingLayer =
    "COMPUTE 1.5\n1\n3 Power core 95mm2\n0.2 0.2 0.2\n1.0e5\n";
const std::string kContactLayer =
    "HELIX CONTACT LAYER\nCOMPUTE 1.5\n1\n3 Power core 95mm2\n0.2 0.2 0.2\n"
    "COMPONENT MATERIAL MODEL\nCOMPONENT RESULTS\n8.0e8 0.45\n4\n1.0e3 5.0e3 1.0e4 5.0e4\n";
const std::string kTabulated = " RESPONSE\n3 0\n0.0 0.0 0.0 0.0\n1.0e6 2.0e7 1.0e8 0.0\n2.0e6 4.0e7 2.0e8 0.0\n";

const std::vector<Spelling> kSpellings = {
    // Main input.
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.inp", "AXIS-SYMMETRICAL ANALYSIS\n",
     "AXIS-SYMMETRICAL ANALYSIS\n", "AXI-SYMMETRICAL ANALYSIS\n"},
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.inp", "AXIS-SYMMETRICAL ANALYSIS\n",
     "AXI-SYMMETRICAL LOCAL BENDING_MODEL\n1\nAXIS-SYMMETRICAL ANALYSIS\n",
     "AXIS-SYMMETRICAL LOCAL BENDING_MODEL\n1\nAXIS-SYMMETRICAL ANALYSIS\n", true},
    {"umbilical", "umbilical.inp", "umbilical.inp", "BENDING ANALYSIS\n0.002\n", "NO BENDING ANALYSIS\n",
     "NO CROSS SECTION BENDING ANALYSIS\n", true},
    {"flexible_pipe", "riser_data_check.inp", "riser_data_check.inp", "DATA CHECK\n", "DATA CHECK\n",
     "NO CALCULATION\n"},
    {"flexible_pipe", "flexible_pipe_helix_bending.inp", "flexible_pipe_helix_bending.inp",
     "HELIX ELEMENT BENDING ANALYSIS\n", "HELIX ELEMENT BENDING ANALYSIS\n",
     "HELIX BENDING ANALYSIS\n"},
    {"flexible_pipe", "flexible_pipe_ts_bending.inp", "flexible_pipe_ts_bending.inp",
     "HELIX ELEMENT BENDING TIMESERIES ANALYSIS\n", "HELIX ELEMENT BENDING TIMESERIES ANALYSIS\n",
     "HELIX BENDING TIMESERIES ANALYSIS\n"},
    {"umbilical", "umbilical_bitumen_bending.inp", "umbilical_bitumen_bending.inp",
     "HELIX ELEMENT BITUMEN BENDING ANALYSIS\n", "HELIX ELEMENT BITUMEN BENDING ANALYSIS\n",
     "HELIX BENDING BITUMEN ANALYSIS\n"},
    {"composite_pipe", "composite_pipe_extreme.inp", "composite_pipe_extreme.inp",
     "TCP EXTREME ANALYSIS\n", "TCP EXTREME ANALYSIS\n", "COMPOSITE PIPE EXTREME ANALYSIS\n"},
    {"composite_pipe", "composite_pipe.inp", "composite_pipe.inp",
     "AXI-SYMMETRICAL LOADS\n1.0E5 0.0\n", "AXI-SYMMETRICAL LOADS\n3.0E5 0.0\n",
     "AXIS-SYMMETRICAL LOADS\n3.0E5 0.0\n", true, false,
     layers_carry_the_true_tension},
    // Cross-section data.
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.csd", "HELIX COMPONENT\n", "HELIX COMPONENT\n",
     "VERERUL COMPONENT\n"},
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.csd", "HELIX LAYER\n", "HELIX LAYER\n",
     "VERERUL LAYER\n"},
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.csd", "HELIX LAYER\n", "HELIX LAYER\n",
     "HELIX BEAM LAYER\n"},
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.csd", "HELIX LAYER\n", "HELIX LAYER\n",
     "VERERUL BEAM LAYER\n"},
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.csd", "HELIX TENDON LAYER\n",
     "HELIX TENDON LAYER\n", "VERERUL TENDON LAYER\n"},
    {"umbilical", "umbilical.inp", "umbilical.csd", "HELIX PITCH LAYER\n", "HELIX PITCH LAYER\n",
     "VERERUL PITCH LAYER\n"},
    {"umbilical", "umbilical.inp", "umbilical.csd", "HELIX CONTACT LAYER\n", "HELIX CONTACT LAYER\n",
     "VERERUL CONTACT LAYER\n"},
    {"umbilical", "umbilical.inp", "umbilical.csd", kContactLayer, "HELIX RING STIFFNESS LAYER\n" + kRingLayer,
     "VERERUL RING STIFFNESS LAYER\n" + kRingLayer},
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.csd", "\nEND\n",
     "\nHELIX RING STIFFNESS\n3 2.0e5 0.2\nEND\n", "\nVERERUL RING STIFFNESS\n3 2.0e5 0.2\nEND\n"},
    {"flexible_pipe", "flexible_pipe.inp", "flexible_pipe.csd", "\nEND\n",
     "\nHELIX CIRCUMFERENTIAL STIFFNESS\n3 2.0e5 0.2\nEND\n",
     "\nVERERUL CIRCUMFERENTIAL STIFFNESS\n3 2.0e5 0.2\nEND\n"},
    // Extreme analysis and composite-pipe extreme analysis.
    {"extreme_analysis", "riser_extreme.inp", "extreme.dat", "TENSION CONVERSION FACTOR\n",
     "GENERIC OUTPUT FILE\nriser_generic.out\nTENSION CONVERSION FACTOR\n",
     "GENERIC EXTREME OUTPUT FILE\nriser_generic.out\nTENSION CONVERSION FACTOR\n"},
    {"composite_pipe", "composite_pipe_extreme.inp", "composite_pipe_extreme.dat", "LIMIT STATES\n",
     "GENERIC OUTPUT FILE\npipe_generic.out\nLIMIT STATES\n",
     "GENERIC EXTREME OUTPUT FILE\npipe_generic.out\nLIMIT STATES\n"},
    {"extreme_analysis", "riser_extreme.inp", "extreme.dat",
     "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\n", "",
     "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\nDETERMINISTIC EXTREME RESPONSE ESTIMATION\n",
     true},
    {"composite_pipe", "composite_pipe_extreme.inp", "composite_pipe_extreme.dat",
     "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\n", "",
     "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\nDETERMINISTIC EXTREME RESPONSE ESTIMATION\n",
     true},
    {"composite_pipe", "composite_pipe_extreme.inp", "composite_pipe_extreme.dat",
     "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n", "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n",
     "AXIS SYMMETRICAL RESPONSE INTERPOLATION\n"},
    {"composite_pipe", "composite_pipe_extreme.inp", "composite_pipe_extreme.dat",
     "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10\n",
     "AXIS SYMMETRICAL RESPONSE TABULATION\n0.0 6.0E5 7\n",
     "AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 6.0E5 7\n", true, false,
     tabulation_keeps_the_linear_response},
    {"composite_pipe", "composite_pipe_extreme.inp", "composite_pipe_extreme.dat", "SAFETY CLASS\nNORMAL\n",
     "", "SAFETY CLASS\nHIGH\n", true},
    // Fatigue input. The riser's response is linear in its tension, so that the interpolated
    // response is the solved one and no output shows the interpolation switch: that both
    // spellings set it is shown by the reader's keyword test.
    {"flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat", "FATIGUE LOAD CASES\n",
     "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10\nFATIGUE LOAD CASES\n",
     "AXIS SYMMETRICAL RESPONSE INTERPOLATION\n10\nFATIGUE LOAD CASES\n"},
    {"flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat", "FATIGUE ANALYSIS HELIX ELEMENT\n",
     "FATIGUE ANALYSIS HELIX ELEMENT\n", "FATIGUE ANALYSIS ELEMENT\n"},
    {"flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat", "FATIGUE LOAD CASES\n",
     "HELIX FATIGUE STRESS SPECIFICATION\nEQUIVALENT TUBE 0.8 0.004 2.07e11\nFATIGUE LOAD CASES\n",
     "HELIX FATIGUE STRESS SPECIFICATION\nEQUIVALENT PIPE 0.8 0.004 2.07e11\nFATIGUE LOAD CASES\n"},
    {"flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat", "FATIGUE LOAD CASES\n",
     "HELIX FATIGUE STRESS SPECIFICATION\nTUBE 0.004 2.07e11\nFATIGUE LOAD CASES\n",
     "HELIX FATIGUE STRESS SPECIFICATION\nPIPE 0.004 2.07e11\nFATIGUE LOAD CASES\n"},
    {"flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat", "FATIGUE LOAD CASES\n",
     "TABULATED AXI-SYMMETRIC" + kTabulated + "FATIGUE LOAD CASES\n",
     "TABULATED AXIS-SYMMETRIC" + kTabulated + "FATIGUE LOAD CASES\n"},
    // Fatigue conditions.
    {"flexible_pipe", "riser_fatigue.inp", "riser_conditions.inp", "SHORT TERM CONDITIONS\n",
     "ANALYSE SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n",
     "ANALYSE SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n"},
    {"flexible_pipe", "riser_fatigue.inp", "riser_conditions.inp", "SHORT TERM CONDITIONS\n",
     "READ SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n",
     "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n", false, true},
};

TEST_P(KeywordSpellings, TheSpellingDoesWhatItsTwinDoes) {
  const Spelling& s = GetParam();
  const std::string what = s.file + ": " + s.spelling.substr(0, s.spelling.find('\n'));
  const Outputs spelling = run(s, &s.spelling);
  expect_same(run(s, &s.twin), spelling, what);
  if (s.changes_results || s.effect != nullptr) {
    const Outputs example = run(s, nullptr);
    if (s.changes_results) {
      EXPECT_NE(example, spelling) << what << " changed nothing";
    }
    if (s.effect != nullptr) s.effect(spelling, example);
  }
}

INSTANTIATE_TEST_SUITE_P(AllSpellings, KeywordSpellings, ::testing::ValuesIn(kSpellings));

// Tabs as blanks: a gallery run whose every text input file has a tab in place of each blank
// and before and after each line writes what the run as it stands writes. Between them the
// runs below meet every reader: the main input, cross-section data (with a capacity-curve
// file and contact, pitch and cylinder layers), thermal loads, fatigue data, SN library,
// conditions, histogram, the key files of the series, extreme and composite-pipe extreme
// data, functional load cases, capacity curves, eigenmodes and a helix bending time series.
struct TabbedRun {
  const char* entry;
  const char* main_input;
};

void PrintTo(const TabbedRun& r, std::ostream* os) { *os << r.main_input; }

const TabbedRun kTabbedRuns[] = {
    {"flexible_pipe", "flexible_pipe_thermal.inp"},  {"flexible_pipe", "flexible_pipe_ts_bending.inp"},
    {"flexible_pipe", "riser_fatigue.inp"},          {"flexible_pipe", "riser_histogram_fatigue.inp"},
    {"umbilical", "umbilical.inp"},                  {"extreme_analysis", "riser_extreme.inp"},
    {"composite_pipe", "composite_pipe_extreme.inp"}, {"modal_damping", "riser_damping.inp"},
};

std::string with_tabs(const std::string& text) {
  std::string tabbed;
  for (std::string line : text_lines(text)) {
    for (char& c : line)
      if (c == ' ') c = '\t';
    tabbed += "\t" + line + "\t\n";
  }
  return tabbed;
}

class TabbedInputs : public GalleryRuns, public ::testing::WithParamInterface<TabbedRun> {
 protected:
  // The outputs of the run, its text inputs tabbed or not.
  Outputs run_tabbed(bool tabbed) {
    const TabbedRun& c = GetParam();
    folders_.emplace_back(std::make_unique<ScratchFolder>("tabs"));
    const fs::path& folder = folders_.back()->path();
    const fuzz::Input inputs = gallery_entry_files(gallery_folder() / c.entry);
    for (const fuzz::File& f : inputs) {
      const bool text = f.bytes.find('\0') == std::string::npos;  // the binary series stay
      write_file(folder / f.name, tabbed && text ? with_tabs(f.bytes) : f.bytes);
    }
    const QueltaRun r = run_quelta(folder, {"-b", c.main_input});
    EXPECT_EQ(r.exit_status, 0) << (tabbed ? "tabbed: " : "") << file_text(folder / "quelta.log");
    EXPECT_EQ(r.errors, "");
    Outputs out = outputs(folder, "");
    for (const fuzz::File& f : inputs) out.erase(f.name);
    return out;
  }
};

TEST_P(TabbedInputs, TabsReadAsBlanksInEveryInputFile) {
  expect_same(run_tabbed(false), run_tabbed(true), GetParam().main_input);
}

INSTANTIATE_TEST_SUITE_P(GalleryRuns, TabbedInputs, ::testing::ValuesIn(kTabbedRuns));

// The series description with the amplitude of every curvature series (identifiers ky...
// and kz...) times two: each value of such a series, the sum of cosines times its
// amplitude about a mean of 0, is then exactly twice as large.
std::string doubled_curvatures(const std::string& description, int& doubled) {
  std::string out;
  doubled = 0;
  for (const std::string& line : text_lines(description)) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    // SERIES store identifier seed steps step mean amplitude period_low period_high
    if (w.size() != 10 || w[0] != "SERIES" || !(w[2].starts_with("ky") || w[2].starts_with("kz"))) {
      out += line + "\n";
      continue;
    }
    char amplitude[32];
    std::snprintf(amplitude, sizeof amplitude, "%.17g", 2.0 * std::stod(w[7]));
    w[7] = amplitude;
    for (const std::string& word : w) out += word + " ";
    out += "\n";
    ++doubled;
  }
  return out;
}

class KeywordEffects : public GalleryRuns {};

// "CURVATURE CONVERSION FACTOR" (no other spelling): the composite pipe's extreme run with a
// factor of 2 on its curvature series gives the utilisations of the run as it stands on
// series whose curvatures are twice as large where they are made, and not those of the
// example.
TEST_F(KeywordEffects, CurvatureConversionFactorScalesTheCurvatureSeries) {
  const Spelling s{"composite_pipe", "composite_pipe_extreme.inp", "composite_pipe_extreme.dat",
                   "TENSION CONVERSION FACTOR\n", "",
                   "CURVATURE CONVERSION FACTOR\n2.0\nTENSION CONVERSION FACTOR\n"};
  int doubled = 0;
  const std::string series = doubled_curvatures(
      file_text(gallery_folder() / s.entry / "global_response_series.txt"), doubled);
  ASSERT_EQ(doubled, 8);  // y and z at two places in two sea states
  const Outputs factor = run(s, &s.spelling);
  const Outputs at_source = run(s, nullptr, &series);
  const Outputs example = run(s, nullptr);
  ASSERT_EQ(utilisation_rows(factor).size(), 12u);
  EXPECT_EQ(utilisation_rows(factor), utilisation_rows(at_source));
  EXPECT_NE(utilisation_rows(factor), utilisation_rows(example));
  // The log's tables of utilisations as well.
  const auto tables = [](const Outputs& run) {
    return lines_between(run.at("quelta.log"), "Functional and pressure loads",
                         "Runtime Statistics");
  };
  EXPECT_EQ(tables(factor), tables(at_source));
}

}  // namespace

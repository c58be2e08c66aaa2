// Every alternative spelling of an input keyword against its twin (or the default it names):
// a gallery run is made twice, once with each text in place of a passage of one of its
// input files, and everything the two runs write must be the same, run dates and times
// aside. A spelling that stopped being recognised, or that switched something else, makes
// the runs differ or fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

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
};

void PrintTo(const Spelling& s, std::ostream* os) {
  *os << s.file << ": " << s.spelling.substr(0, s.spelling.find('\n'));
}

// The outputs of a run, with the lines that carry run dates and times removed.
using Outputs = std::map<std::string, std::string>;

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

class KeywordSpellings : public ::testing::TestWithParam<Spelling> {
 protected:
  // Runs the gallery run of s in a new folder with `text` in place of the passage (the
  // example as it stands when text is null) and returns what it wrote.
  Outputs run(const Spelling& s, const std::string* text) {
    const fs::path entry = gallery_folder() / s.entry;
    folders_.emplace_back(std::make_unique<ScratchFolder>("spelling"));
    const fs::path& folder = folders_.back()->path();
    for (const fuzz::File& f : gallery_entry_files(entry)) write_file(folder / f.name, f.bytes);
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
  if (s.changes_results) {
    EXPECT_NE(run(s, nullptr), spelling) << what << " changed nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(AllSpellings, KeywordSpellings, ::testing::ValuesIn(kSpellings));

}  // namespace

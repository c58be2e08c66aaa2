// The input reference (docs/input-reference.md) stays true to the program: every keyword of
// the readers' keyword tables is in it, every main input among its examples runs to a normal
// end without a warning on the example files beside it, the defaults it states for values
// left out are those the runs take, and the figures it gives of its strand are the program's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "capacity/capacity_analyses.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "main/keyword_loop.hpp"
#include "model/model_readers.hpp"

namespace {

const std::filesystem::path kReference =
    std::filesystem::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

// The execution-status lines at the end of a log ("NORMAL  :   ...").
std::vector<std::string> status_lines(const std::string& log) {
  std::vector<std::string> lines;
  const size_t start = log.find("Quelta execution status");
  if (start == std::string::npos) return lines;
  for (const std::string& line : text_lines(log.substr(start)))
    if (line.find(":   ") != std::string::npos) lines.push_back(line);
  return lines;
}

TEST(InputReference, NamesEveryKeywordOfEveryReaderTable) {
  const std::string reference = file_text(kReference);
  ASSERT_FALSE(reference.empty()) << kReference;
  const std::vector<std::pair<const char*, std::vector<std::string_view>>> tables = {
      {"main input", MAIN_INPUT_KEYWORDS()},
      {"cross-section data", CROSS_SECTION_KEYWORDS()},
      {"contact layer sub-group", CONTACT_LAYER_SUBGROUP_KEYWORDS()},
      {"fatigue data", FATIGUE_DATA_KEYWORDS()},
      {"SN library", SN_LIBRARY_KEYWORDS()},
      {"fatigue conditions", FATIGUE_CONDITIONS_KEYWORDS()},
      {"histogram", HISTOGRAM_KEYWORDS()},
      {"extreme analysis data", EXTREME_DATA_KEYWORDS()},
      {"composite-pipe extreme analysis data", TCP_EXTREME_DATA_KEYWORDS()},
  };
  for (const auto& [file_kind, keywords] : tables) {
    EXPECT_GE(keywords.size(), 2u) << file_kind;
    for (std::string_view keyword : keywords)
      EXPECT_NE(reference.find("`" + std::string(keyword) + "`"), std::string::npos)
          << file_kind << " keyword " << keyword << " is not in " << kReference;
  }
}

TEST(InputReference, EveryExampleMainInputRunsToANormalEnd) {
  const std::map<std::string, std::string> examples = markdown_examples(file_text(kReference));
  ScratchFolder folder("input_reference");
  std::vector<std::string> main_inputs;
  for (const auto& [name, text] : examples) {
    write_file(folder.path() / name, text);
    if (name.ends_with(".inp")) main_inputs.push_back(name);
  }
  ASSERT_GE(main_inputs.size(), 5u);
  for (const std::string& input : main_inputs) {
    std::filesystem::remove(folder.path() / "quelta.log");
    const QueltaRun run = run_quelta(folder.path(), {"-b", input});
    const std::string log = file_text(folder.path() / "quelta.log");
    EXPECT_EQ(run.exit_status, 0) << input << ": " << run.errors;
    EXPECT_EQ(log.find("** Error"), std::string::npos) << input << " has an error in its log";
    const std::vector<std::string> status = status_lines(log);
    // A data check writes no execution status.
    const bool data_check = examples.at(input).find("\nDATA CHECK\n") != std::string::npos;
    if (!data_check) {
      EXPECT_GE(status.size(), 2u) << input << " has no execution status";
    }
    // Its models are consistent and its files have no line that a reader passes over: no
    // step ends at WARNING, and standard error stays empty.
    for (const std::string& line : status)
      EXPECT_NE(line.find("NORMAL"), std::string::npos) << input << ": " << line;
    EXPECT_EQ(run.errors, "") << input;
  }
}

// A default that the reference states beside a group: "values left out take `0 0`" (or "a
// value left out takes `1`") in a table row of a section, for each keyword of the row's first
// cell (its other names in "(also ...)" aside).
struct StatedDefault {
  std::string section;  // the "## " heading above the row
  std::string keyword;
  std::string values;
};

std::vector<StatedDefault> stated_defaults(const std::string& reference) {
  const std::regex statement(R"((?:values left out take|a value left out takes) `([^`]*)`)");
  const std::regex keyword("`([^`]+)`");
  std::vector<StatedDefault> defaults;
  std::string section;
  for (const std::string& line : text_lines(reference)) {
    if (line.starts_with("## ")) section = line.substr(3);
    std::smatch m;
    if (!line.starts_with("| `") || !std::regex_search(line, m, statement)) continue;
    const std::string values = m[1];
    std::string first = row_cells(line).at(0);
    first = first.substr(0, first.find("(also"));
    for (std::sregex_iterator k(first.begin(), first.end(), keyword), end; k != end; ++k)
      defaults.push_back({section, (*k)[1], values});
  }
  return defaults;
}

// The examples shown in each "## " section of the reference, in their order.
std::map<std::string, std::vector<std::string>> examples_by_section(const std::string& reference) {
  std::map<std::string, std::vector<std::string>> names;
  std::string section;
  for (const std::string& line : text_lines(reference)) {
    if (line.starts_with("## ")) section = line.substr(3);
    if (line.starts_with("```example ")) names[section].push_back(line.substr(11));
  }
  return names;
}

// Every stated default is tried on an example of its section, run through a main input among
// the examples: the group's line written out with the stated values and the same line left
// blank give the same log and result interface (dates aside). An example that does not hold
// the group gets it at its head.
TEST(InputReference, EveryStatedDefaultOfAValueLeftOutIsTheOneTheRunTakes) {
  const std::string reference = file_text(kReference);
  const std::map<std::string, std::string> examples = markdown_examples(reference);
  const std::map<std::string, std::vector<std::string>> by_section = examples_by_section(reference);
  const std::vector<StatedDefault> defaults = stated_defaults(reference);
  ASSERT_GE(defaults.size(), 20u);
  ScratchFolder folder("input_reference_defaults");
  for (const StatedDefault& d : defaults) {
    SCOPED_TRACE(d.section + ": " + d.keyword + " " + d.values);
    // The example of the section that a main input runs (a main input of the main input's
    // section runs itself), preferably one that holds the group.
    const bool main_section = d.section == "Main input file";
    std::string example, main_input;
    for (const std::string& name : by_section.at(d.section)) {
      if (name.ends_with(".inp") != main_section) continue;
      std::string runner = main_section ? name : "";
      for (const auto& [input, text] : examples)
        if (runner.empty() && input.ends_with(".inp") && text.find("\n" + name + "\n") != std::string::npos)
          runner = input;
      if (runner.empty()) continue;
      const bool holds = ("\n" + examples.at(name)).find("\n" + d.keyword + "\n") != std::string::npos;
      if (example.empty() || holds) {
        example = name;
        main_input = runner;
      }
      if (holds) break;
    }
    ASSERT_FALSE(example.empty()) << "no example of the section is run";
    // The example with the group's line given as `line`.
    const auto with_line = [&](const std::string& line) {
      std::vector<std::string> lines = text_lines(examples.at(example));
      const auto at = std::find(lines.begin(), lines.end(), d.keyword);
      if (at == lines.end() || at + 1 == lines.end()) {
        lines.insert(lines.begin(), {d.keyword, line});
      } else {
        *(at + 1) = line;
      }
      std::string text;
      for (const std::string& l : lines) text += l + "\n";
      return text;
    };
    const auto run_with = [&](const std::string& line) {
      for (const auto& [name, text] : examples) write_file(folder.path() / name, text);
      write_file(folder.path() / example, with_line(line));
      const QueltaRun run = run_quelta(folder.path(), {"-b", main_input});
      EXPECT_EQ(run.exit_status, 0) << run.errors;
      EXPECT_EQ(run.errors, "");
      return without_dates(file_text(folder.path() / "quelta.log")) +
             without_dates(file_text(folder.path() / "Quelta_result_interface.txt"));
    };
    EXPECT_EQ(run_with(d.values), run_with("")) << example << " run by " << main_input;
  }
}

// The value after the last line of the log that begins with label (after its indent).
double last_logged_value(const std::string& log, const std::string& label) {
  double value = 0.0;
  bool found = false;
  for (const std::string& line : text_lines(log)) {
    const size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos || line.compare(at, label.size(), label) != 0) continue;
    value = std::stod(line.substr(at + label.size()));
    found = true;
  }
  EXPECT_TRUE(found) << "no line \"" << label << "\" in the log";
  return value;
}

TEST(InputReference, StrandFiguresOfTheLocalBendingModelAreThoseOfTheRun) {
  // The table of the local bending model: its free axial stiffness (MN) and held torque
  // (N m per kN) of the strand example at 10 kN under each model.
  const std::string reference = file_text(kReference);
  const std::regex row(R"(\| ([01]) \| ([0-9.]+) MN \| ([0-9.]+) N m/kN \|)");
  struct Figures {
    int model;
    double stiffness, torque;
  };
  std::vector<Figures> table;
  for (const std::string& line : text_lines(reference))
    if (std::smatch m; std::regex_match(line, m, row))
      table.push_back({std::stoi(m[1]), std::stod(m[2]), std::stod(m[3])});
  ASSERT_EQ(table.size(), 2u) << "the strand's table of the local bending model";

  ScratchFolder folder("input_reference_strand");
  write_file(folder.path() / "strand.csd", markdown_examples(reference).at("strand.csd"));
  // The log value of one run at 10 kN: the axial stiffness with free ends, or the torsional
  // reaction moment with the twist held.
  const auto logged = [&](int model, bool twist_held, const std::string& label) {
    write_file(folder.path() / "strand.inp",
               std::string("CROSS SECTION DATA\nstrand.csd\n") +
                   "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 " + (twist_held ? "1" : "0") +
                   "\nAXI-SYMMETRICAL LOADS\n1.0E4 0.0\nAXI-SYMMETRICAL LOCAL BENDING_MODEL\n" +
                   std::to_string(model) + "\nEND\n");
    EXPECT_EQ(run_quelta(folder.path(), {"-b", "strand.inp"}).exit_status, 0);
    return last_logged_value(file_text(folder.path() / "quelta.log"), label);
  };
  for (const Figures& f : table) {
    SCOPED_TRACE("local bending model " + std::to_string(f.model));
    EXPECT_NEAR(logged(f.model, false, "Axial stiffness ...................:") / 1.0e6,
                f.stiffness, 0.005);
    EXPECT_NEAR(logged(f.model, true, "Torsional reaction moment..:") / 10.0, f.torque, 0.0005);
  }
}

// A value at the edge of its range is read, and the result it makes that no file can hold
// ends the analysis with the error the reference quotes.
TEST(InputReference, AResultNoFileCanHoldEndsTheAnalysisWithTheQuotedError) {
  const std::string reference = file_text(kReference);
  std::smatch quoted;
  ASSERT_TRUE(std::regex_search(
      reference, quoted,
      std::regex(R"re(with 1e300 as the inner friction coefficient of layer 2 of `pipe.csd`,\s+the axi-symmetric analysis ends with "([^"]+)")re")));
  const std::string message = std::regex_replace(quoted[1].str(), std::regex(R"(\s+)"), " ");

  ScratchFolder folder("input_reference_range");
  const std::map<std::string, std::string> examples = markdown_examples(reference);
  std::string model = examples.at("pipe.csd");
  model.replace(model.find("0.1 0.1\n"), 8, "1e300 0.1\n");  // layer 2, the first helix layer
  write_file(folder.path() / "pipe.csd", model);
  write_file(folder.path() / "pipe.inp", examples.at("pipe.inp"));
  const QueltaRun run = run_quelta(folder.path(), {"-b", "pipe.inp"});
  EXPECT_EQ(run.exit_status, 1);
  const std::string log = file_text(folder.path() / "quelta.log");
  EXPECT_NE(log.find("\n     " + message + "\n"), std::string::npos) << message;
  EXPECT_TRUE(log.ends_with("     ERROR   :   Axis-symmetrical analysis\n"));
}

}  // namespace

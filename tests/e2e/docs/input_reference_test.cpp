// The input reference (docs/input-reference.md) stays true to the program: every keyword of
// the readers' keyword tables is in it, and every main input among its examples runs to a
// normal end on the example files beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../../support/file_text.hpp"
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

// The example files of the reference: each fenced block opened by "```example <name>",
// its lines up to the closing fence.
std::map<std::string, std::string> reference_examples(const std::string& text) {
  std::map<std::string, std::string> files;
  const std::vector<std::string> lines = text_lines(text);
  constexpr std::string_view kOpening = "```example ";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with(kOpening)) continue;
    const std::string name = lines[i].substr(kOpening.size());
    EXPECT_FALSE(files.contains(name)) << "two examples are named " << name;
    std::string body;
    for (++i; i < lines.size() && lines[i] != "```"; ++i) body += lines[i] + "\n";
    EXPECT_LT(i, lines.size()) << "the example " << name << " has no closing fence";
    files[name] = body;
  }
  return files;
}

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
  const std::map<std::string, std::string> examples = reference_examples(file_text(kReference));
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
    for (const std::string& line : status)
      EXPECT_TRUE(line.find("NORMAL") != std::string::npos ||
                  line.find("WARNING") != std::string::npos)
          << input << ": " << line;
  }
}

}  // namespace

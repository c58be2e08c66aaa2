// A blank line where a value without a default is expected is a read error of that line that
// names the file, the line and the value, in every reader; a blank line where the value has a
// default keeps it.
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

struct BlankCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // name, text; main.inp first
  std::vector<std::string> block;                          // consecutive lines of the log
};

std::string example(const std::string& name) {
  return file_text(std::string(QUELTA_SOURCE_DIR) + "/examples/flexible_pipe/" + name);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The riser's fatigue files without the axi-symmetric analysis, one of them changed.
std::vector<std::pair<std::string, std::string>> riser_fatigue(const std::string& changed,
                                                               const std::string& text) {
  std::vector<std::pair<std::string, std::string>> files = {
      {"main.inp", "CROSS SECTION DATA\nflexible_pipe.csd\nNO AXIS-SYMMETRICAL ANALYSIS\n"
                   "FATIGUE ANALYSIS\nriser_fatigue.fat\nriser_sn_curves.lib\nriser_conditions.inp\nEND\n"}};
  for (const char* name : {"flexible_pipe.csd", "riser_fatigue.fat", "riser_sn_curves.lib",
                           "riser_conditions.inp"})
    files.emplace_back(name, name == changed ? text : example(name));
  return files;
}

std::vector<BlankCase> cases() {
  return {
      {"a condition's probability",
       riser_fatigue("riser_conditions.inp",
                     replaced(example("riser_conditions.inp"), "\n0.33\n", "\n\n")),
       {"     ** Error in routine READ_FATIGUE_CONDITIONS **", "     File name.....: riser_conditions.inp",
        "     Read error in line     6 on input file",
        "     The line is blank; it must give the probability of the condition"}},
      {"the helix model of the fatigue data",
       riser_fatigue("riser_fatigue.fat", replaced(example("riser_fatigue.fat"), "HELIX MODEL\n2\n",
                                                   "HELIX MODEL\n\n")),
       {"     Read error in line    12 on input file",
        "     The line is blank; it must give the helix model number k"}},
      {"the load cases of the main input",
       {{"main.inp", "CYLINDER STRESS COMPONENTS\n\n1. 2. 3. 4.\nDATA CHECK\nEND\n"}},
       {"     ** Error in program QUELTA **", "     File name.....: main.inp",
        "     Read error in line     2 on input file",
        "     The line is blank; it must give the number of load cases"}},
  };
}

using BlankValueTest = ScratchFolderTest;

TEST_F(BlankValueTest, ABlankLineForAValueWithoutDefaultIsAReadErrorNamingIt) {
  for (const BlankCase& c : cases()) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, text] : c.files) write_file(name, text);
    const QueltaRun r = run({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 1);
    // The main input's name stands padded to its field in the block.
    std::vector<std::string> log = text_lines(file("quelta.log"));
    for (std::string& line : log) line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_TRUE(has_block(log, c.block)) << file("quelta.log");
  }
}

// A blank line keeps the default where the reference gives one: the loads 0 0.
TEST_F(BlankValueTest, ABlankLineForValuesWithADefaultKeepsIt) {
  write_file("model.csd", "THICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\nEND\n");
  write_file("main.inp", "CROSS SECTION DATA\nmodel.csd\nAXI-SYMMETRICAL LOADS\n\n"
                         "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_EQ(r.errors, "");
}

}  // namespace

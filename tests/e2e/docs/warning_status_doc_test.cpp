// docs/outputs.md's table of the steps that can end with the status WARNING, against runs of
// the input reference's examples: a torque given for an end held against twist, a singular
// axi-symmetric model, a stress tabulation whose
// cross-section curve reaches beyond its curvatures, and composite-pipe data that ask for the
// delamination limit state end their step with WARNING and the message the table quotes; the
// run goes on and exits with 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kOutputs = fs::path(QUELTA_SOURCE_DIR) / "docs" / "outputs.md";
const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

// The second cell of the table row whose first cell names the status line, with the texts it
// quotes.
std::vector<std::string> quoted_causes(const std::string& status) {
  const std::vector<std::vector<std::string>> rows =
      table_rows(file_text(kOutputs), {"status line", "`WARNING` when"});
  for (const std::vector<std::string>& row : rows) {
    if (row.size() < 2 || row[0] != "\"" + status + "\"") continue;
    std::vector<std::string> quotes;
    const std::regex quoted("\"([^\"]+)\"");
    for (std::sregex_iterator m(row[1].begin(), row[1].end(), quoted), end; m != end; ++m)
      quotes.push_back((*m)[1]);
    return quotes;
  }
  return {};
}

// The text with `from` replaced by `to`, which it must hold.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(WarningStatusDoc, EachStepEndsWithWarningForTheCauseTheTableGives) {
  ScratchFolder folder("warning_status");
  const std::map<std::string, std::string> examples =
      write_markdown_examples(kReference, folder.path());
  struct Case {
    std::string status;  // the step's status line
    std::string input;   // the main input of the run
  };
  // Two armour layers with nothing inside them; the tabulation of pipe_tabulation.inp up to a
  // curvature below its allowable ones (about 0.01 1/m); the checks of tcp.inp with
  // delamination asked for.
  write_file(folder.path() / "armour.csd",
             "HELIX COMPONENT\nwire\nRECTANGULAR 0.012 0.004 2.07e11 7.96e10\n"
             "HELIX TENDON LAYER\n0.0989 35.0\n1\n40 wire\n0.15 0.15\n"
             "HELIX TENDON LAYER\n0.1029 -35.0\n1\n42 wire\n0.15 0.15\nEND\n");
  write_file(folder.path() / "delamination.dat",
             replaced(examples.at("tcp_extreme.dat"), "LIMIT STATES\n1 1 1 0\n", "LIMIT STATES\n1 1 1 1\n"));
  const std::vector<Case> cases = {
      {"Read main input file",
       replaced(examples.at("pipe.inp"), "0 0\nAXI-SYMMETRICAL LOADS\n5.0E5 0.0\n",
                "0 1\nAXI-SYMMETRICAL LOADS\n5.0E5 1.0E3\n")},
      {"Axis-symmetrical analysis", "CROSS SECTION DATA\narmour.csd\nAXI-SYMMETRICAL LOADS\n1.0E5 0.0\nEND\n"},
      {"Stress tabulation & capacity curve",
       replaced(examples.at("pipe_tabulation.inp"), "11 0.0 0.5\n", "11 0.0 0.005\n")},
      {"Read TCP LRFD extreme analysis data from file",
       replaced(examples.at("tcp.inp"), "tcp_extreme.dat\n", "delamination.dat\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const std::vector<std::string> quotes = quoted_causes(c.status);
    ASSERT_FALSE(quotes.empty()) << "the table has no row of \"" << c.status << "\"";
    write_file(folder.path() / "case.inp", c.input);
    const QueltaRun r = run_quelta(folder.path(), {"-b", "case.inp"});
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    const std::string log = file_text(folder.path() / "quelta.log");
    EXPECT_NE(log.find("     WARNING :   " + c.status + "\n"), std::string::npos)
        << log.substr(log.size() > 800 ? log.size() - 800 : 0);
    EXPECT_NE(r.errors.find("the run ended with the status WARNING (" + c.status), std::string::npos)
        << r.errors;
    // The first message the row quotes is the one the run wrote.
    EXPECT_NE(log.find(quotes.front()), std::string::npos) << quotes.front();
  }
}

}  // namespace

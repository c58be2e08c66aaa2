// docs/outputs.md on the bitumen bending's summary table, against runs of the input
// reference's pipe_helix_bending.inp: SSMAX and SFMAX are the largest values of the "Full
// stick" and "Bitumen model" curves of bitumen_bending_stress2.plo over every step, the first
// period included, and the figures the document gives, for the example and for a slow
// interlayer whose largest stress comes from the start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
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

// The two curves of a comparison block of bitumen_bending_stress2.plo: full stick, and the
// model's axial stress.
struct Comparison {
  std::string title;
  std::vector<double> full_stick, model;
};

std::vector<double> numbers(const std::string& line) {
  std::vector<double> values;
  std::istringstream in(line);
  for (double v; in >> v;) values.push_back(v);
  return values;
}

std::vector<Comparison> comparisons(const fs::path& plot) {
  const std::vector<std::string> lines = file_lines(plot);
  std::vector<Comparison> blocks;
  // A block: title, control line "2 2 6", two curves of three lines, six text lines.
  for (size_t i = 0; i + 14 <= lines.size(); i += 14) {
    Comparison c;
    c.full_stick = numbers(lines[i + 4]);
    c.model = numbers(lines[i + 7]);
    c.title = lines[i + 8];
    blocks.push_back(c);
  }
  return blocks;
}

// The summary row of the position at the angle (degrees) on standard output: APOS, SSMAX,
// SFMAX and their ratio.
std::vector<double> summary_row(const std::string& screen, double angle) {
  for (const std::string& line : text_lines(screen)) {
    const std::vector<double> row = numbers(line);
    if (row.size() == 4 && std::abs(row[0] - angle) < 1e-3) return row;
  }
  return {};
}

// A pattern of a sentence that the document may wrap at any blank.
std::regex wrapped(const std::string& pattern) {
  return std::regex(std::regex_replace(pattern, std::regex(" "), R"(\s+)"));
}

double largest(const std::vector<double>& x, size_t first, size_t last) {
  return *std::max_element(x.begin() + static_cast<std::ptrdiff_t>(first),
                           x.begin() + static_cast<std::ptrdiff_t>(last));
}

TEST(BitumenSummaryDoc, TheLargestStressesOverEveryStepTheStartUpIncluded) {
  const std::string outputs = file_text(kOutputs);
  std::smatch example, slow;
  ASSERT_TRUE(std::regex_search(
      outputs, example,
      wrapped(R"(gives at 90 degrees SSMAX ([0-9.E+]+) and SFMAX ([0-9.E+]+) \(ratio ([0-9.]+)\))")));
  ASSERT_TRUE(std::regex_search(
      outputs, slow,
      wrapped(R"(with a viscosity of 3\.6E8 and three periods SFMAX is ([0-9.E+]+), from the first period, where the last period's largest stress is ([0-9.E+]+)\.)")));

  ScratchFolder folder("bitumen_summary");
  const std::map<std::string, std::string> examples =
      write_markdown_examples(kReference, folder.path());
  const std::string bitumen_line = "10.0 50 2 3.6E7 3.6E7\n";
  struct Case {
    std::string line;
    int periods;
  };
  for (const Case& c : {Case{bitumen_line, 2}, Case{"10.0 50 3 3.6E7 3.6E8\n", 3}}) {
    SCOPED_TRACE(c.line);
    std::string input = examples.at("pipe_helix_bending.inp");
    ASSERT_NE(input.find(bitumen_line), std::string::npos);
    input.replace(input.find(bitumen_line), bitumen_line.size(), c.line);
    write_file(folder.path() / "bitumen.inp", input);
    const QueltaRun r = run_quelta(folder.path(), {"-b", "bitumen.inp"});
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    const std::vector<double> row = summary_row(r.screen, 90.0);
    ASSERT_EQ(row.size(), 4u) << r.screen;

    const std::vector<Comparison> blocks = comparisons(folder.path() / "bitumen_bending_stress2.plo");
    const auto at_90 = std::find_if(blocks.begin(), blocks.end(), [](const Comparison& b) {
      return b.title.find("Bitumen model, helix position :") != std::string::npos &&
             b.title.find(" 90.0") != std::string::npos;
    });
    ASSERT_NE(at_90, blocks.end());
    const size_t steps = at_90->model.size(), period = steps / static_cast<size_t>(c.periods);
    ASSERT_EQ(steps, 50u * static_cast<size_t>(c.periods));
    // SSMAX and SFMAX: the largest values over every step.
    EXPECT_NEAR(row[1], largest(at_90->full_stick, 0, steps), 5e-6 * row[1]);
    EXPECT_NEAR(row[2], largest(at_90->model, 0, steps), 5e-6 * row[2]);
    EXPECT_NEAR(row[3], row[2] / row[1], 5e-6);
    if (c.periods == 2) {
      EXPECT_NEAR(row[1], std::stod(example[1]), 5e-6 * row[1]);
      EXPECT_NEAR(row[2], std::stod(example[2]), 5e-6 * row[2]);
      EXPECT_NEAR(row[3], std::stod(example[3]), 1e-6);
    } else {
      // The slow interlayer: the largest stress is the first period's, above the last's.
      EXPECT_NEAR(row[2], std::stod(slow[1]), 5e-6 * row[2]);
      EXPECT_EQ(largest(at_90->model, 0, period), largest(at_90->model, 0, steps));
      EXPECT_NEAR(largest(at_90->model, steps - period, steps), std::stod(slow[2]), 5e-4 * row[2]);
      EXPECT_GT(row[2], largest(at_90->model, steps - period, steps));
    }
  }
}

}  // namespace

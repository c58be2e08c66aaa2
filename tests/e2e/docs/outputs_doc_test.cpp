// docs/outputs.md against runs of the input reference's examples: the cross section's bending
// curve stands in the result interface and the plot file with the points it says, and the
// cycle distribution listing of a fatigue condition has the blocks and classes it says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/bending_performance.hpp"
#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";
const fs::path kOutputs = fs::path(QUELTA_SOURCE_DIR) / "docs" / "outputs.md";

// The whole first match of the pattern in the text and its groups (empty when none).
std::vector<std::string> first_match(const std::string& text, const std::string& pattern) {
  std::smatch m;
  std::regex_search(text, m, std::regex(pattern));
  return std::vector<std::string>(m.begin(), m.end());
}

TEST(OutputsDoc, TheBendingCurveIsInTheResultInterfaceAndThePlotFile) {
  const std::vector<std::string> stated =
      first_match(file_text(kOutputs), R"(([0-9]+)\s+points\s+up\s+to\s+([0-9.]+)\s+1/m)");
  ASSERT_EQ(stated.size(), 3u) << "outputs.md states the points of pipe.inp's bending curve";
  ScratchFolder folder("outputs_bending");
  write_markdown_examples(kReference, folder.path());
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "pipe.inp"}).exit_status, 0);

  const std::vector<std::vector<double>> points =
      bending_performance(file_text(folder.path() / "Quelta_result_interface.txt"));
  ASSERT_EQ(points.size(), std::stoul(stated[1]));
  EXPECT_EQ(points.front(), (std::vector<double>{0.0, points.front()[1], 0.0}));
  EXPECT_NEAR(points.back()[0], std::stod(stated[2]), 1e-7);
  // The moment: the integral of the tangent stiffness, rising with the curvature.
  for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i][2], points[i - 1][2]);
  // The plot file's block of the moment has the same curvatures; the log has no curve.
  const std::string plot = file_text(folder.path() / "quelta.plo");
  const size_t block = plot.find(" Cross sectional bending performance\n");
  ASSERT_NE(block, std::string::npos);
  const std::vector<std::string> lines = text_lines(plot.substr(block));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::stoul(lines[2]), points.size());
  std::istringstream curvatures(lines[3]);
  size_t n = 0;
  for (double k; curvatures >> k; ++n) EXPECT_NEAR(k, points[n][0], 1e-6 * points.back()[0]);
  EXPECT_EQ(n, points.size());
  EXPECT_EQ(file_text(folder.path() / "quelta.log").find("bending performance"), std::string::npos);

  // With its data line left out, "BENDING ANALYSIS" runs up to the default 0.001 1/m.
  write_file(folder.path() / "default.inp", "CROSS SECTION DATA\npipe.csd\nBENDING ANALYSIS\nEND\n");
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "default.inp"}).exit_status, 0);
  EXPECT_NEAR(bending_performance(file_text(folder.path() / "Quelta_result_interface.txt"))
                  .back()[0],
              0.001, 1e-9);
}

// The blocks of a cycle distribution listing: per block its class rows (lower and upper limit,
// cycles, damage) and its total damage and life of the table.
struct DistributionBlock {
  std::vector<std::vector<double>> classes;
  double total = 0.0, life = 0.0;
};

std::vector<DistributionBlock> distribution_blocks(const std::string& listing) {
  std::vector<DistributionBlock> blocks;
  bool in_table = false;
  for (const std::string& line : text_lines(listing)) {
    if (line.find("Case number......:") != std::string::npos) blocks.emplace_back();
    if (blocks.empty()) continue;
    if (line.find("limit (scf)") != std::string::npos || line.find("limit (nom)") != std::string::npos) {
      in_table = true;
      continue;
    }
    const size_t colon = line.find(": ");
    if (line.find("Total fatigue damage (from cycle distribution)") != std::string::npos) {
      in_table = false;
      blocks.back().total = std::stod(line.substr(colon + 2));
    } else if (line.find("Fatigue life  (from cycle distribution)") != std::string::npos) {
      blocks.back().life = std::stod(line.substr(colon + 2));
    } else if (in_table) {
      std::istringstream in(line);
      std::vector<double> row;
      for (double v; in >> v;) row.push_back(v);
      if (row.size() == 4) blocks.back().classes.push_back(row);
    }
  }
  return blocks;
}

TEST(OutputsDoc, TheCycleDistributionListingOfEachCondition) {
  const std::vector<std::string> stated = first_match(
      file_text(kOutputs),
      R"(has ([0-9]+) blocks \(the results with damage of its ([0-9]+)\) of ([0-9]+) classes from 0 to ([0-9.]+))");
  ASSERT_EQ(stated.size(), 5u) << "outputs.md states the blocks of pipe_fatigue.fat's listing";
  ScratchFolder folder("outputs_cycles");
  write_markdown_examples(kReference, folder.path());
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "pipe_fatigue.inp"}).exit_status, 0);

  for (const char* condition : {"Cycle_Class1", "Cycle_Class2"}) {
    SCOPED_TRACE(condition);
    const std::string listing = file_text(folder.path() / (std::string(condition) + "_cycles.lis"));
    const std::vector<DistributionBlock> blocks = distribution_blocks(listing);
    ASSERT_EQ(blocks.size(), std::stoul(stated[1]));
    // The results: the hot-spot rows of the life tables (number, Tz, Tc, standard deviation,
    // life), those without damage at a life of 1E32.
    size_t results = 0, with_damage = 0;
    const std::regex hotspot_row(R"( +[0-9]+( +[-0-9.E+]+){4} *)");
    for (const std::string& line :
         file_lines(folder.path() / (std::string(condition) + "_fatigue_life.lis"))) {
      if (!std::regex_match(line, hotspot_row)) continue;
      ++results;
      std::istringstream values(line);
      double number = 0, tz = 0, tc = 0, sd = 0, life = 0;
      values >> number >> tz >> tc >> sd >> life;
      if (life < 1e32) ++with_damage;
    }
    EXPECT_EQ(results, std::stoul(stated[2]));
    EXPECT_EQ(with_damage, blocks.size());
    for (const DistributionBlock& b : blocks) {
      ASSERT_EQ(b.classes.size(), std::stoul(stated[3]));
      EXPECT_EQ(b.classes.front()[0], 0.0);
      EXPECT_NEAR(b.classes.back()[1], std::stod(stated[4]), 1e-3);
      double total = 0.0;
      for (const std::vector<double>& c : b.classes) total += c[3];
      EXPECT_NEAR(total, b.total, 1e-4 * b.total);
      EXPECT_NEAR(b.life, 1.0 / b.total, 1e-4 * b.life);
    }
  }
}

}  // namespace

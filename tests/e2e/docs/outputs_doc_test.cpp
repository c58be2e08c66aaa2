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

// The value after the first line of the listing that holds the label, below "Main results".
double main_result(const std::string& log, const std::string& label) {
  const size_t results = log.find("Main results");
  const size_t at = log.find(label, results);
  if (results == std::string::npos || at == std::string::npos) {
    ADD_FAILURE() << "no " << label << " in the main results";
    return std::nan("");
  }
  return std::stod(log.substr(at + label.size(), log.find('\n', at) - at - label.size()));
}

// "Axial stiffness" is the true axial force over the axial strain of the load state, as the
// outputs reference and the README say, with the figures they give of the README's riser at
// 0, 1000 and 2000 kN effective tension and the tangent between the last two.
TEST(OutputsDoc, TheAxialStiffnessIsTheTrueForceOverTheStrainOfTheLoadState) {
  const std::vector<std::string> outputs = first_match(
      one_line(file_text(kOutputs)),
      R"(gives ([0-9.E+]+) at 1000 kN effective tension, ([0-9.E+]+) at 2000 kN, and the change )"
      R"(of Tt over the change of ε between them is ([0-9.E+]+))");
  ASSERT_EQ(outputs.size(), 4u) << "outputs.md gives the riser's axial stiffnesses";
  const std::vector<std::string> readme = first_match(
      one_line(file_text(fs::path(QUELTA_SOURCE_DIR) / "README.md")),
      R"(gives ([0-9.E+]+) N, at 2000 kN ([0-9.E+]+) N; the tangent,[^,]+, is ([0-9.E+]+) N)");
  ASSERT_EQ(readme.size(), 4u) << "the README gives the riser's axial stiffnesses";

  ScratchFolder folder("outputs_axial_stiffness");
  const fs::path entry = fs::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe";
  fs::copy_file(entry / "flexible_pipe.csd", folder.path() / "flexible_pipe.csd");
  const std::string input = file_text(entry / "flexible_pipe.inp");
  struct State {
    double true_force, strain, stiffness;
  };
  std::vector<State> states;
  for (const char* tension : {"0.0", "1.0E6", "2.0E6"}) {
    std::string changed = input;
    const size_t loads = changed.find("1.0E6 0.0\n");
    ASSERT_NE(loads, std::string::npos) << "the riser's loads";
    changed.replace(loads, 5, tension);
    write_file(folder.path() / "flexible_pipe.inp", changed);
    ASSERT_EQ(run_quelta(folder.path(), {"-b", "flexible_pipe.inp"}).exit_status, 0);
    const std::string log = file_text(folder.path() / "quelta.log");
    State s{main_result(log, "True axial force (Tt)..............:"),
            main_result(log, "Axial displacement.................:"),
            main_result(log, "Axial stiffness ...................:")};
    // The log's six digits of each.
    EXPECT_NEAR(s.stiffness, s.true_force / s.strain, 1e-5 * s.stiffness) << tension;
    states.push_back(s);
  }
  // The pressures' end cap: a true force and a strain at 0 effective tension too.
  EXPECT_GT(states[0].true_force, 0.0);
  EXPECT_GT(states[0].strain, 0.0);
  const double tangent =
      (states[2].true_force - states[1].true_force) / (states[2].strain - states[1].strain);
  // The figures as the documents round them.
  const auto stated = [](const std::string& text, double value) {
    EXPECT_NEAR(std::stod(text), value, last_digit_tolerance(text)) << text;
  };
  stated(outputs[1], states[1].stiffness);
  stated(outputs[2], states[2].stiffness);
  stated(outputs[3], tangent);
  stated(readme[1], states[0].stiffness);
  stated(readme[2], states[2].stiffness);
  stated(readme[3], tangent);
  EXPECT_LT(tangent, states[2].stiffness) << "no tangent stiffness: the secant of the state";
}

}  // namespace

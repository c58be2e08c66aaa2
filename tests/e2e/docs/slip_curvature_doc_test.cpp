// The input reference's table of friction and slip of the helix layers: its contact forces,
// available friction and slip curvatures are those the runs list, and they follow the
// reference's formulas: both faces and both ring neighbours count, and the full slip curvature
// is pi/2 times the initial one, pi/3 for the three cores of a first contact layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>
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
const fs::path kUmbilical = fs::path(QUELTA_SOURCE_DIR) / "examples" / "umbilical";

// A row of a listing table: the layer (columns 1-10), the component (17-46), the values after.
struct ListingRow {
  int layer = 0;
  std::vector<double> values;
};

// The rows of the listing table under its title line, up to the first line that is no row.
std::vector<ListingRow> listing_rows(const std::string& log, const std::string& title) {
  const std::vector<std::string> lines = text_lines(log);
  size_t i = 0;
  while (i < lines.size() && lines[i].find(title) == std::string::npos) ++i;
  std::vector<ListingRow> rows;
  for (i += 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    ListingRow row;
    std::istringstream layer(line.substr(0, std::min<size_t>(10, line.size())));
    if (line.size() <= 46 || !(layer >> row.layer)) {
      if (rows.empty()) continue;  // the heading lines
      break;
    }
    std::istringstream values(line.substr(46));
    for (double v; values >> v;) row.values.push_back(v);
    rows.push_back(row);
  }
  return rows;
}

const ListingRow& layer_row(const std::vector<ListingRow>& rows, int layer) {
  for (const ListingRow& r : rows)
    if (r.layer == layer) return r;
  throw std::runtime_error("no row of layer " + std::to_string(layer));
}

// Equal to the digits the document gives: within half a unit of the last of six digits.
void expect_figure(double documented, double computed, const std::string& what) {
  EXPECT_NEAR(computed, documented, 5e-6 * std::fabs(documented) + 1e-12) << what;
}

// Half a unit of the last digit of a figure, also of one in exponent form ("3.985E-4").
double figure_tolerance(const std::string& figure) {
  const size_t e = figure.find_first_of("Ee");
  if (e == std::string::npos) return last_digit_tolerance(figure);
  return last_digit_tolerance(figure.substr(0, e)) * std::pow(10.0, std::stod(figure.substr(e + 1)));
}

// The log of a run of the main input in the folder.
std::string run_log(const fs::path& folder, const std::string& input) {
  const QueltaRun run = run_quelta(folder, {"-b", input});
  EXPECT_EQ(run.exit_status, 0) << input << ": " << run.errors;
  return file_text(folder / "quelta.log");
}

TEST(SlipCurvatureDoc, TheTableIsWhatTheRunsListAndFollowsTheFormulas) {
  const std::vector<std::vector<std::string>> table =
      table_rows(file_text(kReference), {"run", "layer", "μi, μo, μc"});
  ASSERT_EQ(table.size(), 3u) << "the table of friction and slip in " << kReference;

  ScratchFolder reference("slip_reference");
  write_markdown_examples(kReference, reference.path());
  ScratchFolder umbilical("slip_umbilical");
  for (const auto& f : fs::directory_iterator(kUmbilical))
    fs::copy_file(f.path(), umbilical.path() / f.path().filename());
  const std::string pipe_log = run_log(reference.path(), "pipe.inp");
  const std::string umbilical_log = run_log(umbilical.path(), "umbilical.inp");

  for (const std::vector<std::string>& row : table) {
    ASSERT_EQ(row.size(), 9u);
    SCOPED_TRACE(row[0] + " layer " + row[1]);
    const std::string& log = row[0] == "`pipe.inp`" ? pipe_log : umbilical_log;
    const int layer = std::stoi(row[1]);
    double mu_in = 0, mu_out = 0, mu_ring = 0;
    char comma = 0;
    std::istringstream(row[2]) >> mu_in >> comma >> mu_out >> comma >> mu_ring;
    const double fi = std::stod(row[3]), fo = std::stod(row[4]), fc = std::stod(row[5]);
    const double q = std::stod(row[6]), k_initial = std::stod(row[7]), k_full = std::stod(row[8]);

    // The run's listing: the axi-symmetric forces (a ring layer adds its column of Fc), and
    // the cross-section bending's slip curvatures and friction.
    const std::vector<ListingRow> force_rows = listing_rows(log, "Helix component forces");
    const std::vector<double>& forces = layer_row(force_rows, layer).values;
    ASSERT_EQ(forces.size(), mu_ring > 0 ? 5u : 4u);
    expect_figure(fi, forces[1], "inner contact force");
    expect_figure(fo, forces[2], "outer contact force");
    if (mu_ring > 0) expect_figure(fc, forces[3], "circumferential contact force");
    expect_figure(q, forces.back(), "available friction");
    const std::vector<ListingRow> slip_rows =
        listing_rows(log, "Bending stiffness - Vererul components");
    const std::vector<double>& slip = layer_row(slip_rows, layer).values;
    ASSERT_EQ(slip.size(), 5u);
    expect_figure(k_initial, slip[2], "initial slip curvature");
    expect_figure(k_full, slip[3], "full slip curvature");
    expect_figure(q, slip[4], "available friction of the bending analysis");

    // The formulas: both faces and both neighbours in the ring count.
    EXPECT_NEAR(mu_in * fi + mu_out * fo + 2.0 * mu_ring * fc, q, 1e-5 * q);
    // The umbilical's cores are the three elements of its first layer, a contact layer.
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(k_full / k_initial, (mu_ring > 0 ? pi / 3.0 : pi / 2.0), 1e-5);
    if (mu_ring == 0) {
      // The armour of pipe.csd: 10 x 3 mm steel wires (E 2.07E11 Pa) at 30 degrees.
      const double ea = 2.07e11 * 0.010 * 0.003, alpha = pi / 6.0;
      const double cos_alpha = std::cos(alpha);
      EXPECT_NEAR(q / (ea * std::sin(alpha) * cos_alpha * cos_alpha), k_initial, 1e-5 * k_initial);
    }
  }
}

// The modal damping's slip curvature of pipe.inp, the corner of its bilinear bending law: the
// figures the reference gives are those of the run's bending curve, its last point lies on the
// full slip line, and the corner lies between the layers' initial and full slip curvatures.
TEST(SlipCurvatureDoc, TheModalDampingSlipCurvatureOfPipeIsTheCornerOfItsBendingCurve) {
  const std::string reference = file_text(kReference);
  std::smatch stated;
  ASSERT_TRUE(std::regex_search(
      reference, stated,
      std::regex(R"(EI stick ([0-9]+) N m2, EI slip ([0-9]+) N m2\s+and M ([0-9.]+) Nm at ([0-9.]+) 1/m give c = ([0-9.E-]+) 1/m, between the slip curvatures of its two\s+armour layers \(([0-9.E-]+) to ([0-9.E-]+) and ([0-9.E-]+) to ([0-9.E-]+) 1/m)")));
  ScratchFolder folder("slip_modal");
  write_markdown_examples(kReference, folder.path());
  const std::string log = run_log(folder.path(), "pipe.inp");
  const std::string interface = file_text(folder.path() / "Quelta_result_interface.txt");

  const std::string head = "** Bstick ,   bslip\n";
  const size_t at = interface.find(head, interface.find("CRSBEN GENERAL"));
  ASSERT_NE(at, std::string::npos);
  double stick = 0.0, slip = 0.0;
  std::istringstream(interface.substr(at + head.size())) >> stick >> slip;
  expect_figure(std::stod(stated[1]), stick, "full stick bending stiffness");
  expect_figure(std::stod(stated[2]), slip, "full slip bending stiffness");
  const std::vector<std::vector<double>> curve = bending_performance(interface);
  ASSERT_GE(curve.size(), 2u);
  const std::vector<double>& last = curve.back();
  const std::vector<double>& before = curve[curve.size() - 2];
  expect_figure(std::stod(stated[3]), last[2], "bending moment");
  EXPECT_NEAR(last[0], std::stod(stated[4]), 1e-9);
  // The last stretch of the curve has the full slip stiffness: its point is on the slip line.
  EXPECT_NEAR((last[2] - before[2]) / (last[0] - before[0]), slip, 1e-3 * slip);
  const double corner = (last[2] - slip * last[0]) / (stick - slip);
  EXPECT_NEAR(corner, std::stod(stated[5]), figure_tolerance(stated[5]));

  const std::vector<ListingRow> rows = listing_rows(log, "Bending stiffness - Vererul components");
  const std::vector<double>& inner = layer_row(rows, 2).values;
  const std::vector<double>& outer = layer_row(rows, 3).values;
  for (const auto& [figure, value] : std::vector<std::pair<std::string, double>>{
           {stated[6], outer[2]}, {stated[7], outer[3]}, {stated[8], inner[2]}, {stated[9], inner[3]}})
    EXPECT_NEAR(value, std::stod(figure), figure_tolerance(figure)) << figure;
  EXPECT_GT(corner, std::min(inner[2], outer[2]));
  EXPECT_LT(corner, std::max(inner[3], outer[3]));
}

}  // namespace

// The input reference's section on what the modal damping computes, against runs: the damping
// ratio of a sine mode of a pinned span over the ratio of the span integrals of its energies
// (in closed form) at the grid points its table gives, and the ratio a fraction in the listing
// and a percentage in the plot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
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

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

// The span of the section's example: a pinned span of length L at the tension T, its first
// mode sin(pi x / L) at the amplitude a, the bilinear bending law (EI stick, EI slip, slip
// curvature c).
struct Span {
  double length = 100.0, tension = 2.0e5, ei_stick = 5.0e6, ei_slip = 5.0e4, slip = 1.5e-4;
  double amplitude = 0.4;  // a/D = 1 on a diameter of 0.4 m
};

// The damping ratio of the span integrals of the energies per metre: with k = pi/L and the
// curvature amplitude K sin(kx), K = a k^2, the span slips where sin(kx) > c/K, from x1 to
// L - x1, and the integrals of sin and sin^2 over that part are closed forms.
double span_integral_ratio(const Span& s) {
  const double k = std::numbers::pi / s.length;
  const double curvature = s.amplitude * k * k;
  const double x1 = std::asin(s.slip / curvature) / k;
  const double slipping = s.length - 2.0 * x1;
  const double sin_slip = 2.0 / k * std::sqrt(1.0 - std::pow(s.slip / curvature, 2));
  const double sin2_slip = slipping / 2.0 + std::sin(2.0 * k * x1) / (2.0 * k);
  const double sin2_stick = s.length / 2.0 - sin2_slip;
  const double delta = s.ei_stick - s.ei_slip;
  const double dissipation = 4.0 * s.slip * delta * (curvature * sin_slip - s.slip * slipping);
  const double bending = 0.5 * s.ei_stick * curvature * curvature * sin2_stick +
                         0.5 * delta * s.slip * curvature * sin_slip +
                         0.5 * s.ei_slip * curvature * curvature * sin2_slip;
  const double tension = 0.25 * s.tension * std::pow(s.amplitude * k, 2) * s.length;
  return dissipation / (4.0 * std::numbers::pi * (bending + tension));
}

// The eigenmode file of the span's first mode at 1601 levels, with its slope and curvature
// (mode form 3): the grids of 41, 81, 161 and 1601 points lie on levels.
std::string sine_mode_file(const Span& s) {
  const int levels = 1601;
  const double k = std::numbers::pi / s.length;
  std::ostringstream text;
  text << "1 " << levels << " 1 3\n";
  char line[120];
  for (int i = 0; i < levels; ++i) {
    std::snprintf(line, sizeof line, "%.4f %.1f\n", s.length * i / (levels - 1), s.tension);
    text << line;
  }
  text << "5.0\n";
  for (int i = 0; i < levels; ++i) {
    const double x = s.length * i / (levels - 1);
    std::snprintf(line, sizeof line, "%.9e %.9e %.9e\n", std::sin(k * x), k * std::cos(k * x),
                  -k * k * std::sin(k * x));
    text << line;
  }
  return text.str();
}

// The damping ratios of the listing's first mode, in the order of its amplitudes.
std::vector<double> listed_ratios(const std::string& listing) {
  std::vector<double> ratios;
  const std::vector<std::string> lines =
      text_lines(listing.substr(listing.find("A/D - amplitude    Modal damping")));
  for (size_t i = 2; i < lines.size(); ++i) {
    std::istringstream row(lines[i]);
    double ad = 0.0, ratio = 0.0;
    if (!(row >> ad >> ratio)) break;
    ratios.push_back(ratio);
  }
  return ratios;
}

TEST(ModalDampingDoc, TheRatioOfTheGridSumsOverThatOfTheSpanIntegrals) {
  const std::string reference = file_text(kReference);
  const std::vector<std::vector<std::string>> table =
      table_rows(reference, {"grid points", "damping ratio over that of the span integrals"});
  ASSERT_GE(table.size(), 3u);
  std::smatch stated;
  ASSERT_TRUE(std::regex_search(
      reference, stated,
      std::regex(R"(([0-9.]+) from the span integrals, ([0-9.]+) from 41 grid\s+points)")));

  const Span span;
  const double integral = span_integral_ratio(span);
  EXPECT_NEAR(integral, std::stod(stated[1]), last_digit_tolerance(stated[1]));
  ScratchFolder folder("modal_damping_grid");
  write_file(folder.path() / "sine.dat", sine_mode_file(span));
  for (const std::vector<std::string>& row : table) {
    SCOPED_TRACE(row[0] + " grid points");
    write_file(folder.path() / "span.inp",
               "CROSS SECTION DATA\nNONE\nMODAL DAMPING\nsine.dat\n" + row[0] +
                   "\n5.0E6 5.0E4\n1\n2.0E5\n1.5E-4\n1 1.0 0.4\nEND\n");
    const QueltaRun r = run_quelta(folder.path(), {"-b", "span.inp"});
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    const std::vector<double> ratios = listed_ratios(file_text(folder.path() / "modal_damping.lis"));
    ASSERT_EQ(ratios.size(), 1u);
    EXPECT_NEAR(ratios[0] / integral, std::stod(row[1]), last_digit_tolerance(row[1]));
    // The tension energy dominates: the ratio is near (N - 1) / (N + 1).
    const double n = std::stod(row[0]);
    EXPECT_NEAR(ratios[0] / integral, (n - 1.0) / (n + 1.0), 1e-3);
    if (row[0] == "41") {
      EXPECT_NEAR(ratios[0], std::stod(stated[2]), last_digit_tolerance(stated[2]));
    }
  }
}

TEST(ModalDampingDoc, TheListingGivesAFractionAndThePlotAPercentage) {
  ScratchFolder folder("modal_damping_units");
  write_markdown_examples(kReference, folder.path());
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "span_damping.inp"}).exit_status, 0);
  const std::vector<double> ratios = listed_ratios(file_text(folder.path() / "modal_damping.lis"));
  ASSERT_EQ(ratios.size(), 10u);
  // The plot's one curve: the origin, then the ratio of each amplitude times 100.
  const std::vector<std::string> plot = file_lines(folder.path() / "modal_damping.plo");
  ASSERT_GT(plot.size(), 4u);
  std::istringstream percentages(plot[4]);
  double origin = -1.0;
  percentages >> origin;
  EXPECT_EQ(origin, 0.0);
  bool damped = false;
  for (const double ratio : ratios) {
    double percent = -1.0;
    percentages >> percent;
    EXPECT_NEAR(percent, 100.0 * ratio, 1e-5 * percent + 1e-12);
    damped = damped || ratio > 0.0;
  }
  EXPECT_TRUE(damped);
}

}  // namespace

// The cylinder and ply printout against mechanics: a thick tube against Lamé, a thin one
// against Barlow, a heated tube held axially against the restrained bar, an isotropic
// orthotropic layer against Lamé and the rotation into its material axes; which layers are
// reported where, the order of the interface rows and the composite-pipe plots.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../support/lame_cylinder.hpp"
#include "../support/ply_rotation_oracle.hpp"
#include "axi_printouts.hpp"
#include "axisym/print_axi_cylinder.hpp"
#include "model_builder.hpp"

namespace {

constexpr double kE = 2.1e11, kNu = 0.3;
const AxisymModel& am = AXISYM_MODEL;

const char* const kCylinders = "--- AXIS-SYMMETRICAL ANALYSIS : Cylinder stress/strains --";
const char* const kPipes = "--- AXIS-SYMMETRICAL ANALYSIS : Composite pipe stress/strain --";
const char* const kBlock = "AXI CYLINDER RESPONSE";
const char* const kLocations[3] = {"Inner", "Mid", "Outer"};

using Values8 = std::array<double, 8>;  // stress(1:4), strain(1:4)

class CylinderPrintout : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

// The listing of layer l from its header on.
std::vector<std::string> layer_listing(const std::vector<std::string>& log, int l) {
  std::string n = std::to_string(l);
  return lines_after(log, "Layer number ........: " + std::string(6 - n.size(), ' ') + n);
}

// Printed values carry 4 significant digits; scale is the size of the row's largest value
// (the thermal loads' pi differs from the stiffnesses' by 3e-8 of it).
void expect_values(const std::vector<double>& printed, const Values8& expected, double stress_scale,
                   double strain_scale, const std::string& what) {
  ASSERT_EQ(printed.size(), 8u) << what;
  for (int i = 0; i < 8; ++i) {
    const double scale = i < 4 ? stress_scale : strain_scale;
    EXPECT_NEAR(printed[i], expected[i], 6e-4 * std::fabs(expected[i]) + 1e-7 * scale)
        << what << " value " << i + 1;
  }
}

// Interface rows of a layer: position code, then the 8 values.
std::vector<std::vector<double>> interface_rows(const std::vector<std::string>& file, int l) {
  std::vector<std::vector<double>> rows;
  for (const std::string& line : lines_after(file, "** layer, pos(inner,mid, outer")) {
    const std::vector<double> v = numbers(line);
    if (v.size() == 10 && v[0] == l) rows.push_back(std::vector<double>(v.begin() + 1, v.end()));
  }
  return rows;
}

// A closed tube under inner and outer pressure: Lamé's stresses at the inner, mid and outer
// wall, Hooke's strains, no shear.
TEST_F(CylinderPrintout, ThickCylinderFollowsLame) {
  const double a = 0.10, b = 0.13, pi = 2.0e7, po = 1.0e6;
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, a, b, kE, kNu, pi, po);
  m.finish();
  const AxiOutputs o = run_with_outputs(0, 0.0, 0.0, 0, 0);
  ASSERT_EQ(o.status, 0);
  const LameCylinder lame{a, b, kE, kNu, pi, po};
  const std::vector<std::string> listing = layer_listing(o.log, 1);
  ASSERT_NE(listing.at(0).find("Layer identifier"), std::string::npos);
  EXPECT_EQ(listing.at(1), "     Type of layer........: Thick cylinder");
  const std::vector<std::vector<double>> rows = interface_rows(o.interface_file, 1);
  ASSERT_EQ(rows.size(), 3u);
  const double radii[3] = {a, (a + b) / 2, b};
  for (int k = 0; k < 3; ++k) {
    const double r = radii[k];
    const Values8 expected = {lame.radial(r),        lame.hoop(r),        lame.axial(),        0.0,
                              lame.radial_strain(r), lame.hoop_strain(r), lame.axial_strain(), 0.0};
    const std::string line = row_line(listing, "Location", kLocations[k]);
    expect_values(numbers(line, 16), expected, pi, pi / kE, kLocations[k]);
    EXPECT_EQ(rows[k][0], k + 1);
    expect_values(std::vector<double>(rows[k].begin() + 1, rows[k].end()), expected, pi, pi / kE,
                  std::string("interface ") + kLocations[k]);
  }
  EXPECT_EQ(lines_after(o.interface_file, kBlock).at(1), "           1           3");
}

// A thin tube under inner pressure with closed ends: Barlow's hoop stress p a / t and the
// end cap over the wall, p a^2 / (2 rm t), at the mean radius, in the first two columns.
TEST_F(CylinderPrintout, ThinCylinderFollowsBarlow) {
  const double a = 0.10, b = 0.102, p = 1.0e6, t = b - a, rm = (a + b) / 2;
  ModelBuilder m;
  m.cylinder(layer_type::THIN_CYLINDER, a, b, kE, kNu, p);
  m.finish();
  const AxiOutputs o = run_with_outputs(0, 0.0, 0.0, 0, 0);
  ASSERT_EQ(o.status, 0);
  const double hoop = p * a / t, axial = p * a * a / (2 * rm * t);
  const Values8 expected = {
      hoop, axial, 0.0, 0.0, (hoop - kNu * axial) / kE, (axial - kNu * hoop) / kE, 0.0, 0.0};
  const std::vector<std::string> listing = layer_listing(o.log, 1);
  EXPECT_EQ(listing.at(1), "     Type of layer........: Thin cylinder");
  std::vector<double> printed;
  for (const std::string& line : lines_after(listing, "Strain_23"))
    if (numbers(line).size() == 8) {
      printed = numbers(line);
      break;
    }
  expect_values(printed, expected, hoop, hoop / kE, "thin row");
  const std::vector<std::vector<double>> rows = interface_rows(o.interface_file, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], 2) << "the mid wall";
}

// A heated tube held axially and free radially: the restrained bar's axial stress -E a dT at
// every wall position, no radial or hoop stress, the strains the stresses cause.
TEST_F(CylinderPrintout, HeatedTubeHeldAxially) {
  const double cte = 1.2e-5, dt = 40.0, bar = -kE * cte * dt;
  for (const int type : {layer_type::THICK_CYLINDER, layer_type::THIN_CYLINDER}) {
    reset_run_state();
    ModelBuilder m;
    const int l = m.cylinder(type, 0.10, 0.12, kE, kNu);
    m.cylinder_thermal(l, cte, dt);
    m.finish();
    const AxiOutputs o = run_with_outputs(0, 0.0, 0.0, 1, 0);
    ASSERT_EQ(o.status, 0);
    const std::vector<std::vector<double>> rows = interface_rows(o.interface_file, 1);
    ASSERT_EQ(rows.size(), type == layer_type::THICK_CYLINDER ? 3u : 1u);
    for (const std::vector<double>& row : rows) {
      const std::vector<double> v(row.begin() + 1, row.end());
      if (type == layer_type::THICK_CYLINDER)
        expect_values(v, {0, 0, bar, 0, kNu * cte * dt, kNu * cte * dt, -cte * dt, 0}, -bar,
                      cte * dt, "thick");
      else
        expect_values(v, {0, bar, 0, 0, kNu * cte * dt, -cte * dt, 0, 0}, -bar, cte * dt, "thin");
    }
  }
}

// An orthotropic layer of isotropic constants under inner pressure: Lamé in cylinder axes,
// and the same stresses and strains turned into its material axes; at angle 0 the two agree.
// Its interface rows alternate cylinder and material axes.
TEST_F(CylinderPrintout, OrthotropicLayerInBothAxes) {
  const double a = 0.10, b = 0.13, p = 2.0e7, g = kE / (2 * (1 + kNu));
  for (const double angle : {0.4, 0.0}) {
    reset_run_state();
    ModelBuilder m;
    const int l = m.orthotropic(a, b, angle, kE, kE, kE, g, kNu, kNu, kNu);
    LAYER_SECTION_DATA.inner_pressure(l) = p;
    m.finish();
    const AxiOutputs o = run_with_outputs(0, 0.0, 0.0, 0, 0);
    ASSERT_EQ(o.status, 0);
    const LameCylinder lame{a, b, kE, kNu, p, 0.0};
    const std::vector<std::string> global = lines_after(layer_listing(o.log, 1), "Global cylinder");
    const std::vector<std::string> local =
        lines_after(global, "Local cylinder stress/strain components, direction :");
    const std::vector<std::vector<double>> rows = interface_rows(o.interface_file, 1);
    ASSERT_EQ(rows.size(), 6u);
    const double radii[3] = {a, (a + b) / 2, b};
    for (int k = 0; k < 3; ++k) {
      const double r = radii[k];
      const Vec4 sig = {lame.radial(r), lame.hoop(r), lame.axial(), 0.0};
      const Vec4 eps = {lame.radial_strain(r), lame.hoop_strain(r), lame.axial_strain(), 0.0};
      const Vec4 sigl = stress_to_material(sig, angle), epsl = strain_to_material(eps, angle);
      const Values8 cyl = {sig[0], sig[1], sig[2], sig[3], eps[0], eps[1], eps[2], eps[3]};
      const Values8 mat = {sigl[0], sigl[1], sigl[2], sigl[3], epsl[0], epsl[1], epsl[2], epsl[3]};
      const std::string what = "angle " + std::to_string(angle) + " " + kLocations[k];
      expect_values(numbers(row_line(global, "Location", kLocations[k]), 16), cyl, p, p / kE, what);
      expect_values(numbers(row_line(local, "Location", kLocations[k]), 16), mat, p, p / kE, what);
      EXPECT_EQ(rows[2 * k][0], k + 1);
      EXPECT_EQ(rows[2 * k + 1][0], k + 11);
      expect_values(std::vector<double>(rows[2 * k + 1].begin() + 1, rows[2 * k + 1].end()), mat, p,
                    p / kE, "interface " + what);
    }
  }
}

// A liner, two plies of a composite pipe and a cover: the cylinders first, then the pipe;
// the plies' interface rows after the cylinders'; four plot blocks of six points, the radii
// of ply 1 then ply 2, the ordinates those of the rows.
TEST_F(CylinderPrintout, CompositePipeAfterTheCylinders) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.095, 0.10, 3.0e8, 0.4, 3.0e7);
  m.orthotropic(0.10, 0.1025, 0.96, 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02);
  m.orthotropic(0.1025, 0.105, -0.96, 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02);
  m.composite_pipe(2, 3);
  m.cylinder(layer_type::THICK_CYLINDER, 0.105, 0.108, 3.0e8, 0.4);
  m.finish();
  const AxiOutputs o = run_with_outputs(1, 1.0e5, 0.0, 0, 0);
  ASSERT_EQ(o.status, 0);
  ASSERT_EQ(count_lines(o.log, kCylinders), 1);
  ASSERT_EQ(count_lines(o.log, kPipes), 1);
  EXPECT_EQ(count_lines(lines_after(o.log, kCylinders), "Layer number ........:"), 2);

  const std::vector<std::string> block = lines_after(o.interface_file, kBlock);
  ASSERT_GE(block.size(), 5u);
  EXPECT_EQ(block[1], "           1           3");
  EXPECT_EQ(block[2], "           2           6");
  EXPECT_EQ(block[3], "           3           6");
  EXPECT_EQ(block[4], "           4           3");
  std::vector<int> order;
  for (const std::string& line : lines_after(block, "** layer, pos")) {
    const std::vector<double> v = numbers(line);
    if (v.size() == 10) order.push_back(static_cast<int>(v[0]) * 100 + static_cast<int>(v[1]));
  }
  EXPECT_EQ(order, (std::vector<int>{101, 102, 103, 401, 402, 403, 201, 211, 202, 212, 203, 213,
                                     301, 311, 302, 312, 303, 313}));

  // Plot blocks: title, control line, count, radii, ordinates, three texts.
  ASSERT_EQ(o.plot.size() >= 32u, true);
  const std::vector<std::string> plots = lines_after(o.plot, " Radial displacement*.");
  ASSERT_EQ(plots.size(), 32u);
  const std::vector<double> radii = numbers(plots[3]);
  const double expected_radii[6] = {0.10,   (0.10 + 0.1025) * 0.5,  0.1025,
                                    0.1025, (0.1025 + 0.105) * 0.5, 0.105};
  ASSERT_EQ(radii.size(), 6u);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(static_cast<float>(radii[static_cast<size_t>(k)]),
              static_cast<float>(expected_radii[k]))
        << k;
  const std::vector<std::vector<double>> ply1 = interface_rows(o.interface_file, 2);
  const std::vector<std::vector<double>> ply2 = interface_rows(o.interface_file, 3);
  const char* const titles[4] = {
      "  Composite pipe -local stress 33", "  Composite pipe -global stress 11",
      "  Composite pipe -global stress 22", "  Composite pipe -global stress 33"};
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(plots[8 * b], titles[b]);
    EXPECT_EQ(plots[8 * b + 1], "           1           1           3");
    EXPECT_EQ(plots[8 * b + 2], "           6");
    const std::vector<double> y = numbers(plots[8 * b + 4]);
    ASSERT_EQ(y.size(), 6u);
    for (int k = 0; k < 3; ++k) {
      // Block 1: the fibre stress, material axes; blocks 2-4: stresses 1-3, cylinder axes.
      const int column = b == 0 ? 3 : b;
      const std::vector<double>& r1 = ply1[static_cast<size_t>(2 * k + (b == 0 ? 1 : 0))];
      const std::vector<double>& r2 = ply2[static_cast<size_t>(2 * k + (b == 0 ? 1 : 0))];
      EXPECT_NEAR(y[static_cast<size_t>(k)], r1[static_cast<size_t>(column)],
                  6e-4 * std::fabs(y[k]))
          << b;
      EXPECT_NEAR(y[static_cast<size_t>(k + 3)], r2[static_cast<size_t>(column)],
                  6e-4 * std::fabs(y[k + 3]))
          << b;
    }
  }
  EXPECT_EQ(plots[5], " Composite pipe -local stress 33*.");
  EXPECT_EQ(plots[13], " Composite pipe -global stress 11.");
  EXPECT_EQ(plots[14], " Pipe radius*.");
  EXPECT_EQ(plots[31], " Global stress 33 (axial direction)*.");
}

// What each model writes: only plies - no cylinder printout, the block's head still first;
// only thin cylinder beams and general cylinders - nothing; the manager copy - the listing
// without the block; plot unit 0 - no plot block.
TEST_F(CylinderPrintout, WhatEachModelWrites) {
  {
    ModelBuilder m;
    m.orthotropic(0.10, 0.1025, 0.96, 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02);
    m.orthotropic(0.1025, 0.105, -0.96, 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02);
    m.composite_pipe(1, 2);
    LAYER_SECTION_DATA.inner_pressure(1) = 1.0e6;
    m.finish();
    const AxiOutputs o = run_with_outputs(0, 0.0, 0.0, 0, 0, 0, true);
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(count_lines(o.log, kCylinders), 0);
    EXPECT_EQ(count_lines(o.log, kPipes), 1);
    EXPECT_EQ(count_lines(o.manager, kPipes), 1);
    EXPECT_EQ(count_lines(o.manager, kBlock), 0);
    const std::vector<std::string> block = lines_after(o.interface_file, kBlock);
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[1], "           1           6");
    EXPECT_EQ(block[2], "           2           6");
    EXPECT_EQ(block[3], " ** layer, pos(inner,mid, outer, >10 local),   stress(1:4), strain(1:4)");
    EXPECT_EQ(interface_rows(o.interface_file, 1).size(), 6u);

    UnitCapture log(kOutLog), plot(kOutPlot);
    PRINT_AXI_CYLINDER(am.X.data(), nullptr, kOutLog, 0);
    EXPECT_EQ(count_lines(log.lines(), kPipes), 1);
    EXPECT_TRUE(plot.lines().empty());
  }
  reset_run_state();
  ModelBuilder m;
  m.cylinder(layer_type::THIN_CYLINDER_BEAM, 0.10, 0.11, kE, kNu, 1.0e6);
  const std::array<double, 16> k = {1e9, 0, 0, 0, 0, 1e9, 0, 0, 0, 0, 1e9, 0, 0, 0, 0, 1e9};
  m.general(0.11, 0.12, std::vector<double>(k.begin(), k.end()));
  m.finish();
  const AxiOutputs o = run_with_outputs(1, 1.0e5, 0.0, 0, 0);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(count_lines(o.log, "Cylinder stress/strains"), 0);
  EXPECT_EQ(count_lines(o.interface_file, kBlock), 0);
}

}  // namespace

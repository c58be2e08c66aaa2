// Axial stress of a cylinder layer from the states stored in the response file, against the
// closed-ended tube (end cap and axial force over the wall area, the same at every radius for
// Lame's tube, Barlow's axial stress for a thin one) and the thermal bar (free: no stress;
// held: -E alpha dT); and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/unit_capture.hpp"
#include "axisym/axsyresp_file.hpp"
#include "axisym/cylinder_astress.hpp"
#include "response_file_fixture.hpp"

namespace {

using CylinderAstress = ResponseFileTest;

constexpr double kA = 0.10, kB = 0.115, kE = 2.1e11, kNu = 0.3, kP = 1.5e7;
constexpr double kPi = 3.141592653589793;

// Stores a reference state and the states fa in the response file (records 1, 2..).
void store(double reference, const std::vector<double>& fa) {
  int irec = 0, ierr = 9;
  AXSYRESP_FILE(1, &reference, kResponseUnit, irec, ierr, kAxiLogUnit);
  AXSYRESP_FILE(static_cast<int>(fa.size()), fa.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
}

// Each kind of cylinder, alone under inner pressure, carries the end cap and the axial force
// of each state with a uniform axial stress; the reference state in record 1 is not read.
TEST_F(CylinderAstress, AxialStressOfEachStoredState) {
  const int types[] = {layer_type::THIN_CYLINDER, layer_type::THICK_CYLINDER, layer_type::THIN_CYLINDER_BEAM};
  for (const int type : types) {
    ModelBuilder m;
    m.cylinder(type, kA, kB, kE, kNu, kP);
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0, 0, 1).status, 0);
    open_file();
    const std::vector<double> fa = {0.0, 4.0e5, -2.0e5};
    store(9.0e6, fa);
    std::vector<double> s(3, -1.0);
    int ierr = 9;
    CYLINDER_ASTRESS(3, 1, s.data(), kResponseUnit, kAxiLogUnit, ierr);
    EXPECT_EQ(ierr, 0) << type;
    for (size_t k = 0; k < fa.size(); ++k) {
      const double closed_end = (fa[k] + kPi * kA * kA * kP) / (kPi * (kB * kB - kA * kA));
      EXPECT_NEAR(s[k], closed_end, 1e-6 * closed_end) << type << " state " << k;
    }
  }
}

// States that repeat (a series of few tensions) each keep their own stress: the closed-ended
// tube's, also where the state before was the same.
TEST_F(CylinderAstress, RepeatedStatesKeepTheirStress) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, kA, kB, kE, kNu, kP);
  m.finish();
  ASSERT_EQ(run_axisym(1, 0.0, 0.0, 0, 1).status, 0);
  open_file();
  const std::vector<double> fa = {4.0e5, 4.0e5, 4.0e5, -2.0e5, -2.0e5, 4.0e5, 0.0, 0.0};
  store(9.0e6, fa);
  std::vector<double> s(fa.size(), -1.0);
  int ierr = 9;
  CYLINDER_ASTRESS(static_cast<int>(fa.size()), 1, s.data(), kResponseUnit, kAxiLogUnit, ierr);
  ASSERT_EQ(ierr, 0);
  for (size_t k = 0; k < fa.size(); ++k) {
    const double closed_end = (fa[k] + kPi * kA * kA * kP) / (kPi * (kB * kB - kA * kA));
    EXPECT_NEAR(s[k], closed_end, 1e-6 * closed_end) << "state " << k;
  }
}

// A layer under a temperature change: free, it expands without stress (the thin cylinder
// beam too: its thermal part is removed like the others'); held axially, it carries
// -E alpha dT.
TEST_F(CylinderAstress, ThermalStressOfAFreeAndOfAHeldLayer) {
  const double cte = 1.2e-5, dt = 50.0, held = -kE * cte * dt;
  const int types[] = {layer_type::THIN_CYLINDER, layer_type::THICK_CYLINDER, layer_type::THIN_CYLINDER_BEAM};
  for (const int type : types) {
    for (const int axial_bc : {0, 1}) {
      ModelBuilder m;
      const int l = m.cylinder(type, kA, kB, kE, kNu);
      m.cylinder_thermal(l, cte, dt);
      m.finish();
      ASSERT_EQ(run_axisym(1, 0.0, 0.0, axial_bc, 1).status, 0);
      open_file();
      store(0.0, {0.0});
      double s = 1.0;
      int ierr = 9;
      CYLINDER_ASTRESS(1, 1, &s, kResponseUnit, kAxiLogUnit, ierr);
      EXPECT_EQ(ierr, 0);
      EXPECT_NEAR(s, axial_bc == 1 ? held : 0.0, 1e-6 * -held) << type << " axial bc " << axial_bc;
    }
  }
}

TEST_F(CylinderAstress, RefusesOtherLayersAndMissingStates) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, kA, kB, kE, kNu, kP);
  m.orthotropic(kB, 0.12, 0.5, 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02);
  const int wire = m.component(0.004, 1.2e-5, 1.0e-11, 2.0e-11, 2.07e11, 7.96e10, element_type::CIRCULAR);
  m.helix(layer_type::HELIX_TENDON, 0.12, 0.6, {{40, wire}});
  m.finish();
  ASSERT_EQ(run_axisym(1, 0.0, 0.0, 0, 1).status, 0);
  open_file();
  store(0.0, {1.0e5, 2.0e5, 3.0e5});

  const std::vector<std::string> heading = {"", "     ** Error in routine CYLINDER_ASTRESS **"};
  auto layer_lines = [&](const std::string& number) {
    std::vector<std::string> v = heading;
    for (const std::string& line : {std::string(), std::string("     Impossible cylinder layer specification "),
                                    std::string(), "     Layer number.............: " + number})
      v.push_back(line);
    return v;
  };
  std::vector<std::string> read_lines = heading;
  for (const std::string& line : {std::string(), std::string("     Error reading Axi-symmetric solution from file"), std::string()})
    read_lines.push_back(line);

  struct Case {
    const char* what;
    int nstep, ilay;
    std::vector<std::string> lines;
    std::vector<double> s;  // -1: s as it was; otherwise the stress of that stored state
  };
  const Case cases[] = {
      {"orthotropic layer", 3, 2, layer_lines("       2"), {-1, -1, -1, -1, -1}},
      {"helix layer", 3, 3, layer_lines("       3"), {-1, -1, -1, -1, -1}},
      {"layer 0", 3, 0, layer_lines("       0"), {-1, -1, -1, -1, -1}},
      {"beyond the last layer", 3, 4, layer_lines("       4"), {-1, -1, -1, -1, -1}},
      {"no states", 0, 1, read_lines, {-1, -1, -1, -1, -1}},
      {"a state not stored", 5, 1, read_lines, {1, 2, 3, -1, -1}},
  };
  std::vector<double> stored(3);  // the stresses of the three stored states
  int status = 9;
  CYLINDER_ASTRESS(3, 1, stored.data(), kResponseUnit, kAxiLogUnit, status);
  ASSERT_EQ(status, 0);
  for (const Case& c : cases) {
    std::vector<double> s(5, -1.0);
    int ierr = 9;
    UnitCapture log(kAxiLogUnit);
    CYLINDER_ASTRESS(c.nstep, c.ilay, s.data(), kResponseUnit, kAxiLogUnit, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    EXPECT_EQ(log.lines(), c.lines) << c.what;
    for (size_t k = 0; k < 5; ++k) {
      if (c.s[k] < 0.0) {
        EXPECT_EQ(s[k], -1.0) << c.what << " " << k;
      } else {
        EXPECT_EQ(s[k], stored[k]) << c.what << " " << k;
      }
    }
  }
}

}  // namespace

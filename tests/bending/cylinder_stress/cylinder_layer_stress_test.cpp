// Wall stresses of one cylinder layer per load level against the mechanics of a tube: Lamé's
// thick cylinder, Barlow's membrane hoop stress, the end-cap force, beam bending at the outer
// and inner fibre, free thermal expansion; and the errors that leave every output 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/lame_cylinder.hpp"
#include "bending/cylinder_stress/cylinder_layer_stress.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Equivalent stress of three principal stresses in its invariant form.
double von_mises(double a, double b, double c) {
  return std::sqrt(a * a + b * b + c * c - a * b - b * c - c * a);
}

struct Result {
  double svm = 7.0, fax = 7.0;
  double sig[6] = {7, 7, 7, 7, 7, 7};
  int ierr = 7;
  std::string log;
};

Result cylinder_stress(double t, double m, double curv, int layer) {
  Result r;
  UnitCapture log(kAxiLogUnit);
  CYLINDER_STRESS(t, m, curv, layer, r.svm, r.fax, r.sig, kAxiLogUnit, r.ierr);
  log.close();
  r.log = log.text();
  return r;
}

class CylinderStress : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

// One tube of each type alone, free at its ends, under inner and outer pressure, an axial
// force, a torque and a curvature. The tube's stresses are Lamé's (the thin cylinder's hoop
// stress Barlow's over its wall, the same at both walls), the axial stress the end-cap force
// and the axial force over the wall area; the bending stress E r curv at each wall adds to
// and subtracts from it; the torque's shear enters nowhere. A temperature change stands in
// the records but the model has no thermal entries, so it must not act.
TEST_F(CylinderStress, SingleTubesFollowLameBarlowAndBeamBending) {
  struct Case {
    const char* name;
    int type;
    double a, b, e, nu, p_in, p_out;
  };
  const Case cases[] = {
      {"thick", layer_type::THICK_CYLINDER, 0.10, 0.13, 2.1e11, 0.3, 2.0e7, 5.0e6},
      {"thin", layer_type::THIN_CYLINDER, 0.10, 0.102, 1.0e9, 0.4, 2.0e6, 1.0e6},
      {"beam", layer_type::THIN_CYLINDER_BEAM, 0.10, 0.11, 2.1e11, 0.3, 1.0e7, 2.0e6},
  };
  const double t = 3.0e5, torque = 4.0e4;
  for (const Case& c : cases) {
    for (double curv : {0.0, 0.05}) {
      SCOPED_TRACE(std::string(c.name) + " curvature " + std::to_string(curv));
      ModelBuilder m;
      const int l = m.cylinder(c.type, c.a, c.b, c.e, c.nu, c.p_in, c.p_out);
      LAYER_SECTION_DATA.section(l)(layer_section::THERMAL_EXPANSION) = 1.0e-5;
      LAYER_SECTION_DATA.section(l)(layer_section::TEMPERATURE_CHANGE) = 80.0;
      m.finish();
      ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
      const Result r = cylinder_stress(t, torque, curv, l);
      ASSERT_EQ(r.ierr, 0) << r.log;
      EXPECT_EQ(r.log, "");

      const LameCylinder lame{c.a, c.b, c.e, c.nu, c.p_in, c.p_out};
      const double area = kPi * (c.b * c.b - c.a * c.a);
      const double axial = lame.axial() + t / area;
      const double scale = std::max({std::fabs(lame.hoop(c.a)), std::fabs(axial), c.e * c.b * curv});
      const double tol = 1e-7 * scale;
      EXPECT_NEAR(r.fax, axial * area, 1e-7 * std::fabs(axial * area));

      double expected[6];
      if (c.type == layer_type::THICK_CYLINDER) {
        const double at[6] = {lame.radial(c.b), lame.hoop(c.b), axial,
                              lame.radial(c.a), lame.hoop(c.a), axial};
        std::copy(at, at + 6, expected);
      } else if (c.type == layer_type::THIN_CYLINDER) {
        const double barlow = (c.p_in * c.a - c.p_out * c.b) / (c.b - c.a);
        const double at[6] = {-c.p_out, barlow, axial, -c.p_in, barlow, axial};
        std::copy(at, at + 6, expected);
      } else {
        const double at[6] = {0.0, 0.0, axial, 0.0, 0.0, axial};
        std::copy(at, at + 6, expected);
      }
      for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.sig[i], expected[i], tol) << "sig " << i + 1;

      // Every wall and both sides of the bending axis: a thin cylinder keeps its membrane
      // hoop stress at both walls, the others have Lamé's at each.
      double svm = 0.0;
      for (double radius : {c.a, c.b}) {
        const double radial = radius == c.a ? -c.p_in : -c.p_out;
        const double hoop = c.type == layer_type::THIN_CYLINDER ? expected[1] : lame.hoop(radius);
        for (double side : {1.0, -1.0})
          svm = std::max(svm, von_mises(radial, hoop, axial + side * c.e * radius * curv));
      }
      EXPECT_NEAR(r.svm, svm, tol);
    }
  }
}

// A layer free to expand carries no stress: the thermal part holds the expansion back again,
// for the beam too, whose element force still holds its free expansion.
TEST_F(CylinderStress, FreeThermalExpansionLeavesNoStress) {
  const double cte = 1.2e-5, dt = 60.0;
  for (int type : {layer_type::THIN_CYLINDER, layer_type::THICK_CYLINDER,
                   layer_type::THIN_CYLINDER_BEAM}) {
    SCOPED_TRACE(type);
    ModelBuilder m;
    const int l = m.cylinder(type, 0.1, 0.11, 2.1e11, 0.3);
    m.cylinder_thermal(l, cte, dt);
    m.finish();
    ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
    const Result r = cylinder_stress(0.0, 0.0, 0.0, l);
    ASSERT_EQ(r.ierr, 0) << r.log;
    const double scale = 2.1e11 * cte * dt;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.sig[i], 0.0, 1e-6 * scale) << "sig " << i + 1;
    EXPECT_NEAR(r.svm, 0.0, 1e-6 * scale);
  }
}

// A layer in a cross section takes its own share: a thick sheath and a thin tape in contact
// under the sheath's bore pressure carry the axial force in proportion to their axial
// stiffness when the pressure's Poisson effects are small, and the pressure the tape feels
// comes out of the sheath's outer radial stress.
TEST_F(CylinderStress, LayersOfACrossSectionShareTheLoad) {
  ModelBuilder m;
  const int sheath = m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 2.1e11, 0.0, 1.0e6);
  const int tape = m.cylinder(layer_type::THIN_CYLINDER, 0.09, 0.092, 2.1e11, 0.0);
  m.finish();
  ASSERT_EQ(run_axisym(1, 0.0, 0.0).status, 0);
  const double t = 1.0e6;
  const Result a = cylinder_stress(t, 0.0, 0.0, sheath);
  const Result b = cylinder_stress(t, 0.0, 0.0, tape);
  ASSERT_EQ(a.ierr, 0) << a.log;
  ASSERT_EQ(b.ierr, 0) << b.log;
  // With nu = 0 the axial and radial responses do not couple: each layer strains alike.
  const double area_sheath = kPi * (0.09 * 0.09 - 0.08 * 0.08);
  const double area_tape = kPi * (0.092 * 0.092 - 0.09 * 0.09);
  const double endcap = kPi * 0.08 * 0.08 * 1.0e6;
  const double strain = (t + endcap) / (2.1e11 * (area_sheath + area_tape));
  EXPECT_NEAR(a.fax, 2.1e11 * area_sheath * strain, 1e-6 * t);
  EXPECT_NEAR(b.fax, 2.1e11 * area_tape * strain, 1e-6 * t);
  // The contact pressure p: the tape's hoop stress is Barlow's p a / t and the sheath's
  // outer radial stress -p.
  const double p = -a.sig[0];
  EXPECT_GT(p, 0.0);
  EXPECT_NEAR(b.sig[1], p * 0.09 / 0.002, 1e-6 * b.sig[1]);
  EXPECT_NEAR(b.sig[3], 0.0, 0.0);  // the tape's own hydrostatic pressures are 0
}

// Layers of another type, numbers outside the model, a model the axi-symmetric analysis has
// not built and a solve that fails: the error heading after what went before, status -1,
// every output 0.
TEST_F(CylinderStress, ErrorsLeaveEveryOutputZero) {
  const std::string heading = "\n     ** Error in routine CYLINDER_STRESS **\n";
  struct Case {
    const char* name;
    int layer;
    bool analysed;
    std::string log;
  };
  const Case cases[] = {
      {"helix layer", 1, true, heading},
      {"orthotropic layer", 3, true, heading},
      {"layer 0", 0, true, heading},
      {"beyond the model", 5, true, heading},
      {"no analysis", 2, false, "\n     The axi-symmetric analysis has not been run\n" + heading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelBuilder m;
    const int wire = m.component(0.012, 4.8e-5, 5.76e-10, 2.0e-9, 2.07e11, 7.96e10);
    m.helix(layer_type::HELIX_TENDON, 0.07, 0.6, {{40, wire}});
    m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 2.1e11, 0.3, 1.0e6);
    m.orthotropic(0.09, 0.1, 0.5, 9e9, 9e9, 1.4e11, 5e9, 0.45, 0.02, 0.02);
    m.cylinder(layer_type::THIN_CYLINDER, 0.1, 0.102, 1.0e9, 0.4);
    m.finish();
    if (c.analysed) {
      ASSERT_GE(run_axisym(1, 0.0, 0.0).status, 0);
    }
    const Result r = cylinder_stress(1.0e5, 0.0, 0.1, c.layer);
    EXPECT_EQ(r.ierr, -1);
    EXPECT_EQ(r.log, c.log);
    EXPECT_EQ(r.svm, 0.0);
    EXPECT_EQ(r.fax, 0.0);
    for (double s : r.sig) EXPECT_EQ(s, 0.0);
  }
}

TEST_F(CylinderStress, AFailingSolveAddsTheHeadingToTheSolversMessages) {
  ModelBuilder m;
  const int l = m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 2.1e11, 0.3);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  m.general(0.09, 0.10, {nan, 0, 0, 0, 1e9, 0, 0, 0, 1e9});
  m.finish();
  run_axisym(1, 0.0, 0.0);
  const Result r = cylinder_stress(1.0e5, 0.0, 0.1, l);
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(r.log,
            "\n        ***QL: ACCURACY INSUFFICIENT TO ATTAIN CONVERGENCE\n"
            "\n     ** Error in routine AXSYRESP **\n"
            "     The solver of the axi-symmetric model found no solution: the accuracy of the "
            "numbers does not suffice\n"
            "     The stiffness of layer 2 (inner radius 0.90000E-01 m) is not a finite number\n"
            "     Load state: axial force 0.10000E+06, torsional moment 0.0000\n"
            "\n     ** Error in Axis-symmetrical analysis **\n"
            "\n     ** Error in routine CYLINDER_STRESS **\n");
  EXPECT_EQ(r.svm, 0.0);
  EXPECT_EQ(r.fax, 0.0);
  for (double s : r.sig) EXPECT_EQ(s, 0.0);
}

}  // namespace

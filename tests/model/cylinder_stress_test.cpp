// Stresses of isotropic cylinder layers against Lamé (thick wall), Barlow (thin wall), full
// thermal restraint and the beam formula.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/lame_cylinder.hpp"
#include "model/cylinder_stress.hpp"

namespace {

const LameCylinder kLameCases[] = {
    {0.1, 0.11, 2.1e11, 0.3, 2.0e7, 0.0},
    {0.1, 0.11, 2.1e11, 0.3, 0.0, 5.0e6},
    {0.0832, 0.0912, 3.0e8, 0.45, 2.0e7, 1.0e6},
    {0.05, 0.15, 7.0e10, 0.33, 3.0e8, 1.0e7},  // a thick wall
    {1.0, 1.2, 1.0e9, 0.0, 1.0e6, 1.0e6},
};

std::string describe(const LameCylinder& l) {
  return "a " + std::to_string(l.a) + " b " + std::to_string(l.b) + " nu " + std::to_string(l.nu) +
         " pi " + std::to_string(l.pi) + " po " + std::to_string(l.po);
}

TEST(CylThickStress, GivesLameStressesOfTheClosedPipe) {
  for (const LameCylinder& l : kLameCases) {
    SCOPED_TRACE(describe(l));
    const double u[4] = {l.displacement(l.a), l.displacement(l.b), l.axial_strain(), 0.0};
    const double scale = std::max(l.pi, l.po) * l.b / (l.b - l.a);
    for (double r : {l.a, 0.5 * (l.a + l.b), 0.3 * l.a + 0.7 * l.b, l.b}) {
      double sig[4], eps[4];
      CYL_THICK_STRESS(l.a, l.b, r, l.e, l.nu, u, sig, eps);
      EXPECT_NEAR(sig[0], l.radial(r), 1e-12 * scale) << r;
      EXPECT_NEAR(sig[1], l.hoop(r), 1e-12 * scale) << r;
      EXPECT_NEAR(sig[2], l.axial(), 1e-12 * scale) << r;
      EXPECT_EQ(sig[3], 0.0);
      EXPECT_NEAR(eps[0], l.radial_strain(r), 1e-12 * scale / l.e) << r;
      EXPECT_NEAR(eps[1], l.hoop_strain(r), 1e-12 * scale / l.e) << r;
      EXPECT_EQ(eps[2], u[2]);
    }
  }
}

TEST(CylThickStress, TorsionGivesTheShearOfTheTwistedTube) {
  for (const LameCylinder& l : kLameCases) {
    const double u[4] = {0.0, 0.0, 0.0, 2e-3};
    for (double r : {l.a, l.b}) {
      double sig[4], eps[4];
      CYL_THICK_STRESS(l.a, l.b, r, l.e, l.nu, u, sig, eps);
      const double tau = l.shear_modulus() * r * 2e-3;
      EXPECT_NEAR(sig[3], tau, 1e-14 * tau) << describe(l);
      EXPECT_EQ(eps[3], r * 2e-3);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(sig[i], 0.0) << i;
    }
  }
}

TEST(CylThickStress, UniformExpansionHasOneStrainThroughTheWall) {
  const double c = 1.5e-3, a = 0.1, b = 0.14;
  const double u[4] = {c * a, c * b, 0.0, 0.0};
  for (double r : {a, 0.12, b}) {
    double sig[4], eps[4];
    CYL_THICK_STRESS(a, b, r, 2.1e11, 0.3, u, sig, eps);
    EXPECT_NEAR(eps[0], c, 1e-15) << r;
    EXPECT_NEAR(eps[1], c, 1e-15) << r;
    EXPECT_EQ(eps[2], 0.0);
    EXPECT_EQ(eps[3], 0.0);
  }
}

TEST(CylThinStress, GivesBarlowStressesOfTheClosedPipe) {
  // Thin pipe of mean radius rm and wall t under pressure p: hoop p rm / t, axial p rm / 2t.
  struct ThinCase {
    double ri, ro, e, nu, p;
  };
  const ThinCase cases[] = {{0.1, 0.101, 2.1e11, 0.3, 1.0e7}, {0.0974, 0.0989, 1.0e9, 0.4, 2.0e5},
                            {0.5, 0.5002, 7.0e10, 0.0, 3.0e6}};
  for (const ThinCase& c : cases) {
    const double rm = 0.5 * (c.ri + c.ro), t = c.ro - c.ri;
    const double hoop = c.p * rm / t, axial = c.p * rm / (2.0 * t);
    // Hooke's law in the plane of the wall gives the degrees of freedom.
    const double hoop_strain = (hoop - c.nu * axial) / c.e;
    const double axial_strain = (axial - c.nu * hoop) / c.e;
    const double twist = 1e-3;
    const double u[3] = {hoop_strain * rm, axial_strain, twist};
    double sig[3], eps[3];
    CYL_THIN_STRESS(c.ri, c.ro, c.e, c.nu, u, sig, eps);
    EXPECT_NEAR(sig[0], hoop, 1e-13 * hoop) << c.ri;
    EXPECT_NEAR(sig[1], axial, 1e-13 * hoop) << c.ri;
    const double tau = c.e / (2.0 * (1.0 + c.nu)) * rm * twist;
    EXPECT_NEAR(sig[2], tau, 1e-14 * tau) << c.ri;
    EXPECT_NEAR(eps[0], hoop_strain, 1e-15 * std::abs(hoop_strain));
    EXPECT_EQ(eps[1], axial_strain);
    EXPECT_EQ(eps[2], rm * twist);
  }
}

TEST(ThermalStress, FullRestraintStresses) {
  struct ThermalCase {
    double e, nu, cte, dt;
  };
  const ThermalCase cases[] = {{210000.0, 0.3, 1e-5, 100.0}, {2.1e11, 0.3, 1.2e-5, -40.0},
                               {3.0e8, 0.45, 1.5e-4, 60.0}, {7.0e10, 0.0, 2.3e-5, 25.0}};
  for (const ThermalCase& c : cases) {
    SCOPED_TRACE(c.e);
    const double free_strain = c.cte * c.dt;
    const double held = -free_strain;
    // Restrained in all three directions: hydrostatic stress -E a dT / (1 - 2 nu).
    double sig[4], eps[4];
    CYL_THICK_THERMAL_STRESS(0.1, 0.11, 0.105, c.e, c.nu, c.cte, c.dt, sig, eps);
    const double bulk = -c.e * free_strain / (1.0 - 2.0 * c.nu);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(sig[i], bulk, 1e-14 * std::abs(bulk)) << i;
      EXPECT_EQ(eps[i], held) << i;
    }
    EXPECT_EQ(sig[3], 0.0);
    EXPECT_EQ(eps[3], 0.0);
    // Restrained in the plane of a thin wall: biaxial stress -E a dT / (1 - nu).
    double sig3[3], eps3[3];
    CYL_THIN_THERMAL_STRESS(0.1, 0.11, c.e, c.nu, c.cte, c.dt, sig3, eps3);
    const double biaxial = -c.e * free_strain / (1.0 - c.nu);
    EXPECT_NEAR(sig3[0], biaxial, 1e-14 * std::abs(biaxial));
    EXPECT_NEAR(sig3[1], biaxial, 1e-14 * std::abs(biaxial));
    EXPECT_EQ(sig3[2], 0.0);
    EXPECT_EQ(eps3[0], held);
    EXPECT_EQ(eps3[1], held);
    EXPECT_EQ(eps3[2], 0.0);
    // A bar held at both ends.
    EXPECT_NEAR(THERMAL_STRESS(c.e, c.cte, c.dt), -c.e * free_strain,
                1e-15 * c.e * std::abs(free_strain));
  }
  // The figures of a steel layer heated by 0.001 / alpha.
  double sig[4], eps[4];
  CYL_THICK_THERMAL_STRESS(0.1, 0.11, 0.105, 210000.0, 0.3, 1.0, 0.001, sig, eps);
  EXPECT_NEAR(sig[0], -525.0, 1e-10);
  double sig3[3], eps3[3];
  CYL_THIN_THERMAL_STRESS(0.1, 0.11, 210000.0, 0.3, 1.0, 0.001, sig3, eps3);
  EXPECT_NEAR(sig3[0], -300.0, 1e-10);
}

TEST(PoissonAxialStress, IsPoissonsShareOfLamesRadialAndHoopStress) {
  // A pipe held at its ends: sigma_z = nu (sigma_r + sigma_theta), and Lamé's sum is the same
  // at every radius.
  for (const LameCylinder& l : kLameCases) {
    const double expected = l.nu * (l.radial(l.a) + l.hoop(l.a));
    EXPECT_NEAR(POISSON_AXIAL_STRESS(l.a, l.b, l.nu, l.pi, l.po), expected,
                1e-13 * std::max(l.pi, l.po) * l.b / (l.b - l.a))
        << describe(l);
  }
  // Equal pressures: -2 nu p whatever the radii.
  EXPECT_NEAR(POISSON_AXIAL_STRESS(0.1, 0.13, 0.3, 5.0e6, 5.0e6), -2.0 * 0.3 * 5.0e6, 1e-8);
  EXPECT_NEAR(POISSON_AXIAL_STRESS(2.0, 2.001, 0.45, 1.0e5, 1.0e5), -2.0 * 0.45 * 1.0e5, 1e-6);
}

TEST(CylBendingStress, IsTheBeamStressAtTheFibre) {
  double sig = 0.0, eps = 0.0;
  // y = r sin(theta) from the bending axis.
  CYL_BENDING_STRESS(0.1, 0.5235987755982988, 2.1e11, 0.01, sig, eps);
  EXPECT_NEAR(eps, 0.1 * 0.5 * 0.01, 1e-18);
  EXPECT_NEAR(sig, 2.1e11 * 0.0005, 1e-4);
  CYL_BENDING_STRESS(0.1, -1.5707963267948966, 2.1e11, 0.01, sig, eps);
  EXPECT_NEAR(sig, -2.1e11 * 0.001, 1e-4);
}

}  // namespace

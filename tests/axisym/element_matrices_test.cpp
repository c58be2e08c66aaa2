// Element matrices and load vectors of the layers against mechanics: the thick cylinder
// against Lamé's field, the thin cylinder against membrane theory, the helix element against
// the geometry of a deformed helix and the armour-wire formulas, the thermal loads against free
// expansion and the Poisson load against the open-ended Lamé tube.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "../support/deformed_helix.hpp"
#include "../support/lame_cylinder.hpp"
#include "model/layer_elements/cylinder_elements.hpp"
#include "axisym/element_assembly.hpp"
#include "model/layer_elements/helix_elements.hpp"
#include "framework/settings/run_settings.hpp"
#include "lame_stiffness.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

// Entry (i, j) of an n by n matrix by columns, 1-based.
double at(const double* k, int n, int i, int j) { return k[(j - 1) * n + (i - 1)]; }

// Every entry within rel times the scale of its row and column, sqrt(K_ii K_jj).
void expect_matrix_near(const double* k, const double* oracle, int n, double rel,
                        const std::string& what) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const double scale = std::sqrt(std::fabs(at(oracle, n, i, i) * at(oracle, n, j, j)));
      EXPECT_NEAR(at(k, n, i, j), at(oracle, n, i, j), rel * scale)
          << what << " entry (" << i << "," << j << ")";
    }
}

std::array<double, 4> times(const double* k, int n, const double* x) {
  std::array<double, 4> f{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) f[i - 1] += at(k, n, i, j) * x[j - 1];
  return f;
}

// Loads that differ only by the double pi of the thermal loads against the single-precision
// pi of the stiffness (2.8e-8 relative).
void expect_load_near(const double* q, const std::array<double, 4>& kx, int n, const char* what) {
  for (int i = 0; i < n; ++i) EXPECT_NEAR(q[i], kx[i], 1e-7 * std::fabs(kx[i])) << what << " row " << i;
}

struct Wall {
  double a, b, e, nu;
};
const Wall kWalls[] = {{0.0832, 0.0912, 3.0e8, 0.45},   // polymer sheath
                       {0.10, 0.15, 2.1e11, 0.30},      // thick steel tube
                       {0.05, 0.0505, 7.0e10, 0.33},    // thin aluminium wall
                       {1.0, 3.0, 1.0e9, 0.0}};         // very thick, no Poisson effect

TEST(CylinderElements, TheThickCylinderIsLamesWall) {
  for (const Wall& w : kWalls) {
    double k[16];
    CYL_THICK_STIFFNESS(w.a, w.b, w.e, w.nu, k);
    expect_matrix_near(k, lame_stiffness(w.a, w.b, w.e, w.nu).data(), 4, 1e-7,
                       "a=" + std::to_string(w.a));
  }
}

// A closed-ended tube under pressures, an extra axial force T and a torque M: the Lamé
// displacements hold it in equilibrium with the pressure loads of the element's dofs.
TEST(CylinderElements, ThickCylinderLoadsAgainstLame) {
  struct Case {
    Wall w;
    double pi, po, t, m;
  };
  const Case cases[] = {{kWalls[0], 2.0e7, 0.0, 0.0, 0.0},
                        {kWalls[1], 5.0e6, 1.0e7, 1.0e6, 0.0},
                        {kWalls[2], 0.0, 1.0e5, -2.0e4, 3.0e3},
                        {kWalls[3], 1.0e6, 1.0e6, 0.0, 1.0e5}};
  for (const Case& c : cases) {
    const LameCylinder lame{c.w.a, c.w.b, c.w.e, c.w.nu, c.pi, c.po};
    const double area = kPi * (c.w.b * c.w.b - c.w.a * c.w.a);
    const double extra = c.t / (c.w.e * area);  // axial strain of T alone
    const double x[4] = {lame.displacement(c.w.a) - c.w.nu * extra * c.w.a,
                         lame.displacement(c.w.b) - c.w.nu * extra * c.w.b,
                         lame.axial_strain() + extra,
                         c.m / (lame.shear_modulus() * kPi * (std::pow(c.w.b, 4) - std::pow(c.w.a, 4)) / 2)};
    const double f[4] = {2 * kPi * c.w.a * c.pi, -2 * kPi * c.w.b * c.po,
                         kPi * (c.pi * c.w.a * c.w.a - c.po * c.w.b * c.w.b) + c.t, c.m};
    double k[16];
    CYL_THICK_STIFFNESS(c.w.a, c.w.b, c.w.e, c.w.nu, k);
    const std::array<double, 4> kx = times(k, 4, x);
    for (int i = 0; i < 4; ++i) {
      double scale = 0.0;  // the size of the terms that cancel in row i
      for (int j = 0; j < 4; ++j) scale += std::fabs(at(k, 4, i + 1, j + 1) * x[j]);
      EXPECT_NEAR(kx[i], f[i], 1e-7 * scale) << "a=" << c.w.a << " row " << i + 1;
    }
  }
}

// Membrane theory of a thin wall at its mean radius: hoop force per unit length
// p_i a - p_o b (Barlow), axial stress from the end cap and T, plane-stress Hooke.
TEST(CylinderElements, ThinCylinderAgainstMembraneTheory) {
  for (const Wall& w : kWalls) {
    const double pi = 3.0e6, po = 1.0e6, t = 5.0e4, m = 2.0e3;
    const double thick = w.b - w.a, rm = (w.a + w.b) / 2;
    const double hoop = (pi * w.a - po * w.b) / thick;
    const double axial = (kPi * (pi * w.a * w.a - po * w.b * w.b) + t) / (kPi * (w.b * w.b - w.a * w.a));
    const double g = w.e / (2 * (1 + w.nu));
    const double x[3] = {rm * (hoop - w.nu * axial) / w.e, (axial - w.nu * hoop) / w.e,
                         m / (g * kPi * (std::pow(w.b, 4) - std::pow(w.a, 4)) / 2)};
    const double f[3] = {2 * kPi * (pi * w.a - po * w.b), kPi * (pi * w.a * w.a - po * w.b * w.b) + t, m};
    double k[9];
    CYL_THIN_STIFFNESS(w.a, w.b, w.e, w.nu, k);
    const std::array<double, 4> kx = times(k, 3, x);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(kx[i], f[i], 1e-7 * std::fabs(f[i])) << "a=" << w.a;
  }
}

// The beam form: a bar of axial stiffness EA without Poisson coupling, the same hoop ring
// (axially held) and the same torsion as the thin cylinder.
TEST(CylinderElements, ThinCylinderBeamIsABarBesideTheThinRing) {
  for (const Wall& w : kWalls) {
    double beam[9], thin[9];
    CYL_BEAM_STIFFNESS(w.a, w.b, w.e, w.nu, beam);
    CYL_THIN_STIFFNESS(w.a, w.b, w.e, w.nu, thin);
    const double ea = w.e * kPi * (w.b * w.b - w.a * w.a);
    EXPECT_NEAR(at(beam, 3, 2, 2), ea, 1e-7 * ea);
    EXPECT_NEAR(at(beam, 3, 1, 1), at(thin, 3, 1, 1), 1e-14 * at(thin, 3, 1, 1));
    EXPECT_EQ(at(beam, 3, 3, 3), at(thin, 3, 3, 3));
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        if (i != j) {
          EXPECT_EQ(at(beam, 3, i, j), 0.0);
        }
      }
    }
  }
}

// The thermal load of a layer is what holds it in its free thermal expansion: a strain
// cte*dt in every direction (thin and thick), along the axis only for the beam.
TEST(CylinderElements, ThermalLoadsAreTheFreeExpansion) {
  for (const Wall& w : kWalls) {
    const double cte = 1.2e-5, dt = 40.0, strain = cte * dt, rm = (w.a + w.b) / 2;
    double k[16], q[4];
    CYL_THICK_STIFFNESS(w.a, w.b, w.e, w.nu, k);
    CYL_THICK_THERMAL_LOAD(w.a, w.b, w.e, w.nu, cte, dt, q);
    const double x4[4] = {strain * w.a, strain * w.b, strain, 0.0};
    expect_load_near(q, times(k, 4, x4), 4, "thick");

    CYL_THIN_STIFFNESS(w.a, w.b, w.e, w.nu, k);
    CYL_THIN_THERMAL_LOAD(w.a, w.b, w.e, w.nu, cte, dt, q);
    const double x3[3] = {strain * rm, strain, 0.0};
    expect_load_near(q, times(k, 3, x3), 3, "thin");

    CYL_BEAM_THERMAL_LOAD(w.a, w.b, w.e, w.nu, cte, dt, q);
    const double ea = w.e * kPi * (w.b * w.b - w.a * w.a);
    EXPECT_EQ(q[0], 0.0);
    EXPECT_NEAR(q[1], ea * strain, 1e-12 * ea * strain);
    EXPECT_EQ(q[2], 0.0);
  }
}

struct Element {
  double r, alpha_deg, ea, ei, git;
};
const Element kElements[] = {
    {0.1009, 35.0, 9.936e6, 1.19e3, 1.8e3},    // tensile armour wire
    {0.1064, -35.0, 9.936e6, 1.19e3, 1.8e3},   // left-hand lay
    {0.0943, 88.0, 1.28e7, 1.07e3, 2.2e3},     // pressure armour
    {0.0797, 87.0, 3.38e7, 1.38e2, 4.0e2},     // carcass strip
    {0.0555, 12.0, 2.6e6, 2.6e1, 4.0e1},       // umbilical armour
    {0.045, 60.0, 1.05e7, 8.0e1, 6.0e1}};      // resulting element

double rad(double deg) { return deg * kPi / 180.0; }

// Tendon layers (itype 0) carry the element's stretch only; the other helix types add the
// bending and torsion of its curvature and torsion changes (LOCAL_BENDING_MODEL 1) or of
// those times (1 + strain) (model 0).
TEST(HelixElement, StiffnessIsTheEnergyOfTheDeformedHelix) {
  for (int model : {0, 1}) {
    LOCAL_BENDING_MODEL = model;
    for (int itype : {0, 1, 2, 3, 4}) {
      for (const Element& el : kElements) {
        double k[9];
        HELIX_AXI_STIFFNESS(el.r, rad(el.alpha_deg), el.ea, el.git, el.ei, itype, k);
        const Mat3 oracle = itype == 0
                                ? helix_energy_stiffness(el.r, rad(el.alpha_deg), el.ea, 0, 0, false)
                                : helix_energy_stiffness(el.r, rad(el.alpha_deg), el.ea, el.ei,
                                                         el.git, model == 0);
        expect_matrix_near(k, oracle.data(), 3, 1e-7,
                           "model " + std::to_string(model) + " itype " + std::to_string(itype) +
                               " angle " + std::to_string(el.alpha_deg));
      }
    }
  }
  LOCAL_BENDING_MODEL = 0;
}

// The armour-wire formulas: axial stiffness E A cos^3(alpha), torsional stiffness
// E A r^2 sin^2(alpha) cos(alpha), and the radial line load of a wire in tension F,
// F sin^2(alpha)/r per unit wire length, that is F sin^2(alpha)/(r cos(alpha)) per unit pipe length.
TEST(HelixElement, TendonAgainstTheArmourWireFormulas) {
  for (const Element& el : kElements) {
    const double a = rad(el.alpha_deg), s = std::sin(a), c = std::cos(a);
    double k[9];
    HELIX_AXI_STIFFNESS(el.r, a, el.ea, el.git, el.ei, 0, k);
    EXPECT_NEAR(at(k, 3, 2, 2), el.ea * c * c * c, 1e-12 * el.ea);
    EXPECT_NEAR(at(k, 3, 3, 3), el.ea * el.r * el.r * s * s * c, 1e-12 * el.ea * el.r * el.r);
    const double strain = 1e-3;                // axial strain of the pipe
    const double force = el.ea * c * c * strain;  // wire force it causes
    EXPECT_NEAR(at(k, 3, 1, 2) * strain, force * s * s / (el.r * c),
                1e-12 * std::fabs(force / el.r / c));
  }
}

TEST(HelixElement, AStraightElementIsABarWithTorsion) {
  for (int model : {0, 1}) {
    LOCAL_BENDING_MODEL = model;
    double k[9];
    HELIX_AXI_STIFFNESS(0.1, 0.0, 2.0e6, 30.0, 50.0, 1, k);
    const double expected[9] = {0, 0, 0, 0, 2.0e6, 0, 0, 0, 30.0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(k[i], expected[i]) << "model " << model << " entry " << i;
  }
  LOCAL_BENDING_MODEL = 0;
}

// A wire force F loads the dofs by the work F e does per unit wire length, 1/cos(alpha) of
// it per unit pipe length.
TEST(HelixElement, ForceLoadIsTheWorkOfTheWireForce) {
  for (const Element& el : kElements) {
    const double a = rad(el.alpha_deg);
    const double cte = 1.1e-5, dt = 35.0;
    double q[3];
    HELIX_FORCE_LOAD(el.r, a, el.ea, cte, dt, q);
    const HelixGradients g = helix_gradients(el.r, a, false);
    const double force = el.ea * cte * dt;
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(q[i], force * g.strain[i] / std::cos(a),
                  1e-8 * std::fabs(force / std::cos(a)) * std::fabs(g.strain[1]) +
                      1e-8 * std::fabs(force * g.strain[i] / std::cos(a)))
          << el.alpha_deg << " dof " << i;
  }
}

// A pressurised tube with free ends shortens by the Poisson effect of its wall stresses
// (open-ended Lamé tube: axial strain -2 nu A/E); the Poisson load is the force N that would
// hold it at its length, N = E A_wall 2 nu A/E, acting against the element's strain.
TEST(HelixElement, PoissonLoadOfAPressurisedTube) {
  const double od = 0.0127, t = 0.0015, nu = 0.3, pin = 3.45e7, pout = 2.0e6;
  const double ro = od / 2, ri = ro - t;
  const LameCylinder tube{ri, ro, 2.0e11, nu, pin, pout};
  const double n = 2 * nu * tube.lame_a() * kPi * (ro * ro - ri * ri);
  for (const Element& el : kElements) {
    const double a = rad(el.alpha_deg);
    double q[3];
    HELIX_POISSON_LOAD(el.r, a, ri, ro, nu, pin, pout, q);
    const HelixGradients g = helix_gradients(el.r, a, false);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(q[i], -n * g.strain[i] / std::cos(a), 1e-8 * std::fabs(n / std::cos(a)) * (std::fabs(g.strain[i]) + 1e-3 * std::fabs(g.strain[1])))
          << el.alpha_deg << " dof " << i;
  }
}

TEST(ElementAssembly, ARepeatedDofGetsBothContributions) {
  const int idx[2] = {2, 2};
  const double ke[4] = {1.0, 2.0, 3.0, 4.0};
  double s[9] = {};
  ADD_ELEMENT_MATRIX(idx, 2, 3, ke, s);
  EXPECT_EQ(s[4], 10.0);  // S(2,2)
  double v[3] = {};
  const double qe[2] = {1.5, 2.5};
  ADD_ELEMENT_VECTOR(idx, 2, 3, qe, v);
  EXPECT_EQ(v[1], 4.0);
}

}  // namespace

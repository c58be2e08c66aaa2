// Stiffness and ply stresses of an orthotropic layer: the stiffness against the boundary
// forces of the equilibrium solution (virtual work) and, for an isotropic layer, against
// Lamé; the ply stresses against the material law in the material's own axes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "../support/lame_cylinder.hpp"
#include "../support/radial_equilibrium.hpp"
#include "model/orthotropic_layer.hpp"
#include "model/orthotropic_stiffness.hpp"
#include "orthotropic_material.hpp"
#include "../support/ply_rotation_oracle.hpp"

namespace {

using Mat4 = std::array<double, 16>;
constexpr double kTwoPi = 6.2831854820251465;  // the program's 2 pi (float pi widened)

Mat4 layer_stiffness(const OrthoMaterial& m, double angle, double ri, double ro) {
  Mat4 k{};
  ORTHO_LAYER_STIFFNESS(angle, m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, ri, ro, k.data());
  return k;
}

std::array<double, 4> times(const Mat4& k, const double* u) {
  std::array<double, 4> f{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) f[i] += k[j * 4 + i] * u[j];
  return f;
}

// The forces that do work on the degrees of freedom, from the equilibrium solution: the
// radial line forces on the inner and outer face (-2 pi ri sigma_r(ri), 2 pi ro sigma_r(ro)),
// the axial force and the torque of the wall.
std::array<double, 4> boundary_forces(const Mat4& cc, double ri, double ro, const double* u) {
  const RadialSolution s = solve_radial_equilibrium(cc.data(), ri, ro, u);
  auto c = [&cc](int i, int j) { return cc[(j - 1) * 4 + (i - 1)]; };
  auto stress = [&](size_t j, int row) {
    const double eps[4] = {s.du[j], s.u[j] / s.r[j], u[2], s.r[j] * u[3]};
    double sum = 0.0;
    for (int k = 1; k <= 4; ++k) sum += c(row, k) * eps[k - 1];
    return sum;
  };
  const size_t outer = 0, inner = s.r.size() - 1;
  std::array<double, 4> f{-kTwoPi * ri * stress(inner, 1), kTwoPi * ro * stress(outer, 1), 0.0,
                          0.0};
  for (size_t j = 0; j < s.r.size(); ++j) {
    f[2] += s.weight[j] * kTwoPi * s.r[j] * stress(j, 3);
    f[3] += s.weight[j] * kTwoPi * s.r[j] * s.r[j] * stress(j, 4);
  }
  return f;
}

struct LayerCase {
  double ri, ro, angle;
};

TEST(OrthoLayerStiffness, GivesTheBoundaryForcesOfTheEquilibriumSolution) {
  // The five-point rule has float-rounded nodes and weights: walls up to a tenth of the
  // radius come out to about 1e-10; on the thick wall (ro = 1.8 ri) five points leave an
  // error of about 1e-6.
  const LayerCase cases[] = {{0.1, 0.1005, 0.9599310885968813},
                             {0.1, 0.11, -0.9599310885968813},
                             {0.2, 0.22, 0.0},
                             {0.05, 0.055, 1.5707963267948966},
                             {0.05, 0.09, 0.3}};
  const double dofs[][4] = {{1e-4, 0, 0, 0}, {0, 1e-4, 0, 0}, {0, 0, 1e-3, 0}, {0, 0, 0, 1e-2},
                            {2e-4, -1e-4, 3e-3, 5e-3}};
  for (const OrthoMaterial& m : ortho_materials()) {
    for (const LayerCase& lc : cases) {
      const bool thick = lc.ro / lc.ri > 1.2;
      const double tol = thick ? 5e-6 : 1e-10;
      Mat4 cc{};
      ORTHO_PLY_STIFFNESS(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, lc.angle, cc.data());
      const Mat4 k = layer_stiffness(m, lc.angle, lc.ri, lc.ro);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          EXPECT_NEAR(k[j * 4 + i], k[i * 4 + j], 1e-13 * std::abs(k[0])) << i << " " << j;
      for (const auto& u : dofs) {
        SCOPED_TRACE(m.name + " ri " + std::to_string(lc.ri) + " ro " + std::to_string(lc.ro) +
                     " angle " + std::to_string(lc.angle));
        const auto expected = boundary_forces(cc, lc.ri, lc.ro, u);
        const auto got = times(k, u);
        double scale = 0.0;
        for (double f : expected) scale = std::max(scale, std::abs(f));
        for (int i = 0; i < 4; ++i)
          EXPECT_NEAR(got[i], expected[i], tol * scale) << "force " << i + 1;
      }
    }
  }
}

TEST(OrthoLayerStiffness, IsotropicLayerCarriesLamePressuresAndTorsion) {
  const LameCylinder cases[] = {
      {0.1, 0.11, 2.1e11, 0.3, 2.0e7, 0.0},
      {0.1, 0.11, 2.1e11, 0.3, 0.0, 5.0e6},
      {0.0832, 0.0912, 3.0e8, 0.45, 2.0e7, 1.0e6},
      {0.5, 0.52, 7.0e10, 0.33, 1.0e6, 1.0e6},
  };
  for (const LameCylinder& l : cases) {
    SCOPED_TRACE("a " + std::to_string(l.a) + " b " + std::to_string(l.b) + " nu " +
                 std::to_string(l.nu));
    const Mat4 k = layer_stiffness(isotropic_material(l.e, l.nu), 0.7, l.a, l.b);
    // Closed ends under pressure: the face forces are the pressures, the axial force the
    // end-cap force.
    const double u[4] = {l.displacement(l.a), l.displacement(l.b), l.axial_strain(), 0.0};
    const auto f = times(k, u);
    const double pi = kTwoPi / 2.0;
    // Within the float rounding of the five-point rule (see above).
    const double scale = kTwoPi * l.b * std::max(l.pi, l.po);
    EXPECT_NEAR(f[0], kTwoPi * l.a * l.pi, 1e-10 * scale);
    EXPECT_NEAR(f[1], -kTwoPi * l.b * l.po, 1e-10 * scale);
    EXPECT_NEAR(f[2], pi * (l.a * l.a * l.pi - l.b * l.b * l.po), 1e-10 * scale * l.b);
    EXPECT_NEAR(f[3], 0.0, 1e-10 * scale * l.b * l.b);
    // Torsion: T = G J phi with the polar moment J = pi/2 (b^4 - a^4); no face or axial force.
    const double phi[4] = {0.0, 0.0, 0.0, 1e-3};
    const auto t = times(k, phi);
    const double torque =
        l.shear_modulus() * pi / 2.0 * (std::pow(l.b, 4) - std::pow(l.a, 4)) * 1e-3;
    EXPECT_NEAR(t[3], torque, 1e-10 * torque);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t[i], 0.0, 1e-10 * torque / l.a) << i;
  }
}

TEST(OrthoPlyStress, StressAndStrainInMaterialAxesObeyTheMaterialLaw) {
  const double u[4] = {2e-4, -1e-4, 3e-3, 5e-3};
  const double ri = 0.1, ro = 0.11, r = 0.104;
  for (const OrthoMaterial& m : ortho_materials()) {
    Mat4 cm{};
    ORTHO_STIFFNESS_3D(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, cm.data());
    for (double angle : {0.0, 0.5235987755982988, -0.9599310885968813, 1.5707963267948966}) {
      SCOPED_TRACE(m.name + " angle " + std::to_string(angle));
      double sig[4], eps[4], sigl[4], epsl[4];
      ORTHO_PLY_STRESS(ri, ro, r, angle, m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, u, sig,
                       eps, sigl, epsl);
      const Vec4 e{eps[0], eps[1], eps[2], eps[3]};
      const Vec4 s{sig[0], sig[1], sig[2], sig[3]};
      const Vec4 el = strain_to_material(e, angle);
      const Vec4 sl = stress_to_material(s, angle);
      double smax = 0.0, emax = 0.0;
      for (int i = 0; i < 4; ++i) {
        smax = std::max(smax, std::abs(sig[i]));
        emax = std::max(emax, std::abs(eps[i]));
      }
      for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(epsl[i], el[i], 1e-14 * emax) << "strain " << i + 1;
        EXPECT_NEAR(sigl[i], sl[i], 1e-14 * smax) << "stress " << i + 1;
        double law = 0.0;  // CM epsl
        for (int k = 0; k < 4; ++k) law += cm[k * 4 + i] * epsl[k];
        EXPECT_NEAR(sigl[i], law, 1e-12 * smax) << "material law " << i + 1;
      }
      if (angle == 0.0)
        for (int i = 0; i < 4; ++i) {
          EXPECT_EQ(sigl[i], sig[i]);
          EXPECT_EQ(epsl[i], eps[i]);
        }
    }
  }
}

}  // namespace

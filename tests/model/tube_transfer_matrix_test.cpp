// The tube transfer matrix against an independent numerical solution of the radial
// equilibrium of the wall (Chebyshev collocation, tests/support/radial_equilibrium.hpp).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "model/orthotropic_stiffness.hpp"
#include "model/tube_transfer_matrix.hpp"
#include "orthotropic_material.hpp"
#include "../support/radial_equilibrium.hpp"

namespace {

using Mat4 = std::array<double, 16>;

struct Wall {
  double r1, r2;
};

const Wall kWalls[] = {{0.1, 0.1005}, {0.1, 0.11}, {0.05, 0.09}, {1.0, 3.0}};
const double kAngles[] = {0.0, 0.9599310885968813, -0.5, 1.5707963267948966};

// Strains (du/dr, u/r, ez, r phi) of TRM at radius r for the degrees of freedom u.
std::array<double, 4> strains(const Mat4& cc, double r, const Wall& w, const double* u) {
  Mat4 trm{};
  TUBE_TRANSFER_MATRIX(r, w.r1, w.r2, cc.data(), trm.data());
  std::array<double, 4> e{};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) e[i] += trm[k * 4 + i] * u[k];
  return e;
}

// The size of the strains of a field: the largest of its own and of the loads.
double strain_scale(const RadialSolution& s, const Wall& w, const double* u) {
  double scale = std::max({std::abs(u[0]) / w.r1, std::abs(u[1]) / w.r1, std::abs(u[2]),
                           std::abs(u[3]) * w.r2});
  for (size_t j = 0; j < s.r.size(); ++j)
    scale = std::max({scale, std::abs(s.du[j]), std::abs(s.u[j] / s.r[j])});
  return scale;
}

// The strains of the transfer matrix at the collocation radii against the numerical
// solution of the wall's equilibrium.
void expect_equilibrium_strains(const Mat4& cc, const Wall& w, const double* u) {
  const RadialSolution s = solve_radial_equilibrium(cc.data(), w.r1, w.r2, u);
  const double scale = strain_scale(s, w, u);
  for (size_t j = 0; j < s.r.size(); ++j) {
    const auto e = strains(cc, s.r[j], w, u);
    EXPECT_NEAR(e[0], s.du[j], 1e-11 * scale) << "du/dr at r = " << s.r[j];
    EXPECT_NEAR(e[1], s.u[j] / s.r[j], 1e-12 * scale) << "u/r at r = " << s.r[j];
    EXPECT_EQ(e[2], u[2]);
    EXPECT_NEAR(e[3], s.r[j] * u[3], 1e-15 * std::abs(s.r[j] * u[3]));
  }
}

TEST(TubeTransferMatrix, SolvesTheRadialEquilibriumOfTheWall) {
  // Each degree of freedom alone, and all together.
  const double dofs[][4] = {{1e-4, 0, 0, 0}, {0, 1e-4, 0, 0}, {0, 0, 1e-3, 0}, {0, 0, 0, 1e-2},
                            {2e-4, -1e-4, 3e-3, 5e-3}};
  for (const OrthoMaterial& m : ortho_materials()) {
    for (double angle : kAngles) {
      Mat4 cc{};
      ORTHO_PLY_STIFFNESS(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, angle, cc.data());
      for (const Wall& w : kWalls) {
        for (const auto& u : dofs) {
          SCOPED_TRACE(m.name + " angle " + std::to_string(angle) + " wall " +
                       std::to_string(w.r1) + ".." + std::to_string(w.r2));
          expect_equilibrium_strains(cc, w, u);
        }
      }
    }
  }
}

TEST(TubeTransferMatrix, IsotropicFieldKeepsTheTwistCoupling) {
  // C11 = C22 and C13 = C23, but shear coupling (C14, C24) that a turned ply can have: the
  // isotropic field with its twist term.
  const Mat4 cc = {10.0, 3.0, 4.0, 1.0, 3.0, 10.0, 4.0, -2.0,
                   4.0,  4.0, 20.0, 0.5, 1.0, -2.0, 0.5, 5.0};
  const double dofs[][4] = {{0, 0, 0, 1e-2}, {2e-4, -1e-4, 3e-3, 5e-3}};
  for (const Wall& w : kWalls) {
    for (const auto& u : dofs) {
      SCOPED_TRACE("wall " + std::to_string(w.r1) + ".." + std::to_string(w.r2));
      expect_equilibrium_strains(cc, w, u);
    }
  }
}

TEST(TubeTransferMatrix, UncoupledWallWithHoopFourTimesRadialStiffnessIsFinite) {
  // C22 = 4 C11 at reference direction 0 (no Poisson coupling): the twist term's divisor
  // 4 C11 - C22 is 0, and so is its coupling 2 C14 - C24.
  const OrthoMaterial m{"hoop four times radial", 1.0e9, 4.0e9, 10.0e9, 2.0e9, 0.0, 0.0, 0.0};
  Mat4 cc{};
  ORTHO_PLY_STIFFNESS(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, 0.0, cc.data());
  ASSERT_EQ(4.0 * cc[0] - cc[5], 0.0);
  const double u[4] = {2e-4, -1e-4, 3e-3, 5e-3};
  for (const Wall& w : kWalls) {
    Mat4 trm{};
    TUBE_TRANSFER_MATRIX(0.5 * (w.r1 + w.r2), w.r1, w.r2, cc.data(), trm.data());
    for (double v : trm) EXPECT_TRUE(std::isfinite(v));
    expect_equilibrium_strains(cc, w, u);
  }
}

TEST(TubeTransferMatrix, HoopStrainAtTheFacesIsTheFaceDisplacementOverTheRadius) {
  // Row 2 at r1 is (1/r1, 0, 0, 0) and at r2 (0, 1/r2, 0, 0), in both fields.
  const Wall w{0.1, 0.13};
  for (const OrthoMaterial& m : {ortho_materials()[0], isotropic_material(2.1e11, 0.3)}) {
    Mat4 cc{};
    ORTHO_PLY_STIFFNESS(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, 0.6, cc.data());
    for (int face = 1; face <= 2; ++face) {
      const double r = face == 1 ? w.r1 : w.r2;
      Mat4 trm{};
      TUBE_TRANSFER_MATRIX(r, w.r1, w.r2, cc.data(), trm.data());
      SCOPED_TRACE(m.name + " face " + std::to_string(face));
      for (int j = 1; j <= 4; ++j)
        EXPECT_NEAR(trm[(j - 1) * 4 + 1], j == face ? 1.0 / r : 0.0, 1e-12 / r) << j;
    }
  }
}

TEST(TubeTransferMatrix, IsotropicWallTakesTheIsotropicField) {
  // C11 = C22 exactly: the orthotropic field would divide by C11 - C22 = 0.
  const OrthoMaterial m = isotropic_material(2.1e11, 0.3);
  Mat4 cc{};
  ORTHO_PLY_STIFFNESS(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, 0.0, cc.data());
  ASSERT_EQ(cc[0], cc[5]);
  Mat4 trm{}, iso{};
  TUBE_TRANSFER_MATRIX(0.12, 0.1, 0.15, cc.data(), trm.data());
  ISO_TUBE_TRANSFER(0.12, 0.1, 0.15, cc[0], cc[12], cc[13], iso.data());
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(std::isfinite(trm[i])) << i;
    EXPECT_EQ(trm[i], iso[i]) << i;
  }
}

}  // namespace

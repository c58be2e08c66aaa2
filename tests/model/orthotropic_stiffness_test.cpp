// Orthotropic material stiffness, its rotation about the radial axis and the axial modulus
// of a layer, against the compliance of the engineering constants and tensor rotation.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/orthotropic_stiffness.hpp"
#include "orthotropic_material.hpp"
#include "../support/ply_rotation_oracle.hpp"

namespace {

using Mat4 = std::array<double, 16>;  // by columns
double at(const Mat4& m, int i, int j) { return m[(j - 1) * 4 + (i - 1)]; }

Mat4 material_stiffness(const OrthoMaterial& m) {
  Mat4 cm{};
  ORTHO_STIFFNESS_3D(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, cm.data());
  return cm;
}

Mat4 cylinder_stiffness(const OrthoMaterial& m, double angle) {
  Mat4 cc{};
  ORTHO_PLY_STIFFNESS(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, angle, cc.data());
  return cc;
}

Vec4 times(const Mat4& m, const Vec4& v) {
  Vec4 out{};
  for (int i = 1; i <= 4; ++i)
    for (int k = 1; k <= 4; ++k) out[i - 1] += at(m, i, k) * v[k - 1];
  return out;
}

double scale_of(const Mat4& m) {
  double s = 0.0;
  for (double v : m) s = std::max(s, std::abs(v));
  return s;
}

const double kAngles[] = {0.0, 0.3, -0.9599310885968813, 1.5707963267948966, 2.5};

TEST(OrthoStiffness3D, IsTheInverseOfTheCompliance) {
  for (const OrthoMaterial& m : ortho_materials()) {
    SCOPED_TRACE(m.name);
    // Compliance of the engineering constants: S_ij = -nu_ij / E_i off the diagonal.
    const double s[3][3] = {{1.0 / m.e11, -m.p12 / m.e11, -m.p13 / m.e11},
                            {-m.p12 / m.e11, 1.0 / m.e22, -m.p23 / m.e22},
                            {-m.p13 / m.e11, -m.p23 / m.e22, 1.0 / m.e33}};
    const Mat4 cm = material_stiffness(m);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double p = 0.0;
        for (int k = 0; k < 3; ++k) p += at(cm, i + 1, k + 1) * s[k][j];
        EXPECT_NEAR(p, i == j ? 1.0 : 0.0, 1e-13) << i << " " << j;
        EXPECT_EQ(at(cm, i + 1, j + 1), at(cm, j + 1, i + 1));
      }
    EXPECT_EQ(at(cm, 4, 4), m.g23);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(at(cm, i, 4), 0.0);
      EXPECT_EQ(at(cm, 4, i), 0.0);
    }
  }
}

TEST(OrthoStiffness3D, IsotropicMaterialHasLameConstants) {
  const double e = 2.1e11, nu = 0.3;
  const double lambda = e * nu / ((1.0 + nu) * (1.0 - 2.0 * nu));
  const double mu = e / (2.0 * (1.0 + nu));
  const Mat4 cm = material_stiffness(isotropic_material(e, nu));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(at(cm, i, j), i == j ? lambda + 2.0 * mu : lambda, 1e-12 * e);
  EXPECT_NEAR(at(cm, 4, 4), mu, 1e-12 * e);
}

TEST(PlyTransformationMatrix, TurnsStressesAsTensorRotationDoes) {
  for (double a : kAngles) {
    SCOPED_TRACE(a);
    Mat4 tp{}, back{};
    PLY_TRANSFORMATION_MATRIX(a, tp.data());
    PLY_TRANSFORMATION_MATRIX(-a, back.data());
    for (int k = 0; k < 4; ++k) {
      Vec4 unit{};
      unit[k] = 1.0;
      const Vec4 expected = stress_to_cylinder(unit, a);
      const Vec4 got = times(tp, unit);
      const Vec4 round_trip = times(back, got);
      for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i], expected[i], 1e-15) << k << " " << i;
        EXPECT_NEAR(round_trip[i], unit[i], 1e-15) << k << " " << i;
      }
    }
  }
}

TEST(PlyTransformationMatrix, SpecialAngles) {
  Mat4 tp{};
  PLY_TRANSFORMATION_MATRIX(0.0, tp.data());
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(at(tp, i, j), i == j ? 1.0 : 0.0);
  // A right angle exchanges the hoop and the axial component and turns the shear's sign.
  PLY_TRANSFORMATION_MATRIX(1.5707963267948966, tp.data());
  const Vec4 v = times(tp, {1.0, 2.0, 3.0, 4.0});
  EXPECT_NEAR(v[0], 1.0, 1e-15);
  EXPECT_NEAR(v[1], 3.0, 1e-15);
  EXPECT_NEAR(v[2], 2.0, 1e-15);
  EXPECT_NEAR(v[3], -4.0, 1e-15);
}

TEST(OrthoPlyStiffness, MatchesTheRotatedMaterialLaw) {
  for (const OrthoMaterial& m : ortho_materials()) {
    const Mat4 cm = material_stiffness(m);
    for (double a : kAngles) {
      SCOPED_TRACE(m.name + " angle " + std::to_string(a));
      const Mat4 cc = cylinder_stiffness(m, a);
      const double tol = 1e-14 * scale_of(cm);
      for (int k = 0; k < 4; ++k) {
        // A unit cylinder strain into material axes, through the material law, and back.
        Vec4 strain{};
        strain[k] = 1.0;
        const Vec4 expected = stress_to_cylinder(times(cm, strain_to_material(strain, a)), a);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(at(cc, i + 1, k + 1), expected[i], tol);
      }
      for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_NEAR(at(cc, i, j), at(cc, j, i), tol);
    }
  }
}

TEST(OrthoPlyStiffness, IsotropicMaterialDoesNotDependOnTheAngle) {
  const OrthoMaterial m = isotropic_material(2.1e11, 0.3);
  const Mat4 c0 = cylinder_stiffness(m, 0.0);
  for (double a : kAngles) {
    const Mat4 ca = cylinder_stiffness(m, a);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(ca[i], c0[i], 1e-14 * scale_of(c0)) << a << " " << i;
  }
}

// The axial modulus with free radial and hoop stress and no shear strain: the inverse of
// the axial compliance of the 3 by 3 normal block, found here by elimination.
double axial_modulus_by_elimination(const Mat4& cc) {
  double a[3][4];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) a[i][j] = at(cc, i + 1, j + 1);
    a[i][3] = i == 2 ? 1.0 : 0.0;  // unit axial stress
  }
  for (int k = 0; k < 3; ++k)
    for (int i = k + 1; i < 3; ++i) {
      const double f = a[i][k] / a[k][k];
      for (int j = k; j < 4; ++j) a[i][j] -= f * a[k][j];
    }
  return a[2][2] / a[2][3];  // unit stress over the axial strain
}

TEST(OrthoCondensedModulus, IsTheAxialModulusOfTheFreeWall) {
  for (const OrthoMaterial& m : ortho_materials()) {
    SCOPED_TRACE(m.name);
    // Along the fibre at angle 0 and across it at a right angle: E33 and E22.
    EXPECT_NEAR(ORTHO_CONDENSED_MODULUS(cylinder_stiffness(m, 0.0).data()), m.e33, 1e-13 * m.e33);
    EXPECT_NEAR(ORTHO_CONDENSED_MODULUS(cylinder_stiffness(m, 1.5707963267948966).data()), m.e22,
                1e-13 * m.e22);
    for (double a : kAngles) {
      const Mat4 cc = cylinder_stiffness(m, a);
      const double expected = axial_modulus_by_elimination(cc);
      EXPECT_NEAR(ORTHO_CONDENSED_MODULUS(cc.data()), expected, 1e-13 * expected) << a;
    }
  }
  // Isotropic normal constants in material axes: E whatever the shear modulus.
  OrthoMaterial iso = isotropic_material(7.0e10, 0.33);
  iso.g23 = 1.0e9;
  EXPECT_NEAR(ORTHO_CONDENSED_MODULUS(material_stiffness(iso).data()), 7.0e10, 1e-13 * 7.0e10);
}

TEST(OrthoBendingStress, IsTheBeamStressWithTheAxialModulus) {
  const OrthoMaterial m = ortho_materials()[0];
  const Mat4 cc = cylinder_stiffness(m, 0.0);
  double sig = 0.0, eps = 0.0;
  // Outer fibre at theta = 90 degrees of a tube of radius 0.1 bent to a radius of 50.
  ORTHO_BENDING_STRESS(0.1, 1.5707963267948966, cc.data(), 0.02, sig, eps);
  EXPECT_NEAR(eps, 0.1 * 0.02, 1e-18);
  EXPECT_NEAR(sig, m.e33 * 0.002, 1e-12 * m.e33 * 0.002);
  ORTHO_BENDING_STRESS(0.1, 0.0, cc.data(), 0.02, sig, eps);
  EXPECT_EQ(eps, 0.0);
  EXPECT_EQ(sig, 0.0);
}

}  // namespace

// The ply matrices of the analysed composite pipe and the ply stress at a point: an isotropic
// ply against Lamé's displacement field and Hooke's law at its inner, mid and outer radius,
// the rotation into ply axes against the textbook transformation of plane stress, the
// material law in ply axes (the ply's strains rotated so that its compliance holds), and
// the beam bending term with the kept axial modulus.
#include <cmath>
#include <vector>

#include "capacity/tcp/tcp_lrfd_files.hpp"
#include "capacity/tcp/tcp_ply_setup.hpp"
#include "capacity/tcp/tcp_ply_stress_strain.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/tcp_ply_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

struct Material {
  double e1, e2, e3, g23, p12, p13, p23;
};
const Material kIsotropic = {70.0e9, 70.0e9, 70.0e9, 70.0e9 / 2.6, 0.3, 0.3, 0.3};
// A glass-fibre ply: axis 1 radial, 3 along the fibre.
const Material kGlass = {9.0e9, 10.0e9, 140.0e9, 5.0e9, 0.45, 0.02, 0.03};

class TcpPlyStress : public CapacityTestFolder {
 protected:
  // Pipe 1 of the model: a liner (layer 1), then one ply per angle from radius 0.1, 5 mm each.
  static void set_pipe(const Material& m, const std::vector<double>& angles_degrees) {
    MODEL_SCALARS.composite_pipe_count = 1;
    LAYER_SECTION_DATA.pipe_first_layer(1) = 2;
    LAYER_SECTION_DATA.pipe_last_layer(1) = 1 + static_cast<int>(angles_degrees.size());
    namespace ls = layer_section;
    for (size_t k = 0; k < angles_degrees.size(); ++k) {
      SectionRecord& s = LAYER_SECTION_DATA.section(2 + static_cast<int>(k));
      s(ls::INNER_RADIUS) = 0.1 + 0.005 * static_cast<double>(k);
      s(ls::OUTER_RADIUS) = s(ls::INNER_RADIUS) + 0.005;
      s(ls::REFERENCE_DIRECTION) = angles_degrees[k] * kPi / 180.0;
      s(ls::E11) = m.e1;
      s(ls::E22) = m.e2;
      s(ls::E33) = m.e3;
      s(ls::G23) = m.g23;
      s(ls::P12) = m.p12;
      s(ls::P13) = m.p13;
      s(ls::P23) = m.p23;
    }
    TCP_PLY_SETUP(1);
  }

  struct Point {
    double sig[4], eps[4], sigp[4], epsp[4];
  };
  static Point at(int k, int p, const double* u, double theta = 0.0, double kappa = 0.0) {
    const TcpPlyData& d = TCP_PLY_DATA;
    const SectionRecord& s = LAYER_SECTION_DATA.section(1 + k);
    const double ri = s(layer_section::INNER_RADIUS), ro = s(layer_section::OUTER_RADIUS);
    const double r[3] = {ri, (ri + ro) * 0.5, ro};
    Point pt;
    TCP_PLY_STRESS_STRAIN(r[p - 1], theta, d.stiffness(k), d.transfer(k, p), d.transformation(k),
                          d.strain_transformation(k), d.axial_modulus(k), u, kappa, pt.sig, pt.eps, pt.sigp, pt.epsp);
    return pt;
  }
};

// An isotropic tube wall: u(r) = A r + B / r through the faces' displacements, the axial
// strain ez and the twist phi; strains (du/dr, u/r, ez, r phi) and Hooke's law.
TEST_F(TcpPlyStress, AnIsotropicPlyFollowsLameAndHookeAtItsThreeRadii) {
  set_pipe(kIsotropic, {0.0});
  ASSERT_EQ(TCP_PLY_DATA.NPLY, 1);
  ASSERT_EQ(TCP_PLY_DATA.TCP_PLY_TRANSFER.size(), 48u);  // three 4 by 4 matrices
  const double ri = 0.1, ro = 0.105;
  const double u[4] = {2.0e-5, 1.5e-5, 1.0e-4, 2.0e-3};
  const double a = (u[1] * ro - u[0] * ri) / (ro * ro - ri * ri);
  const double b = ri * ro * (u[0] * ro - u[1] * ri) / (ro * ro - ri * ri);
  const double e = 70.0e9, nu = 0.3, g = e / 2.6;
  const double lambda = e * nu / ((1 + nu) * (1 - 2 * nu));
  const double radius[3] = {ri, 0.1025, ro};
  for (int p = 1; p <= 3; ++p) {
    const double r = radius[p - 1];
    const double er = a - b / (r * r), eh = a + b / (r * r), ez = u[2], gam = r * u[3];
    const double tr = er + eh + ez;
    const Point pt = at(1, p, u);
    const double eps[4] = {er, eh, ez, gam};
    const double sig[4] = {lambda * tr + 2 * g * er, lambda * tr + 2 * g * eh, lambda * tr + 2 * g * ez, g * gam};
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(pt.eps[c], eps[c], 1.0e-12) << p << " " << c;
      EXPECT_NEAR(pt.sig[c], sig[c], 1.0e-9 * std::fabs(sig[c]) + 1.0) << p << " " << c;
    }
  }
}

// Plane stress turned into a ply at angle a from the pipe's axis: fibre stress
// sa cos^2 a + sh sin^2 a, across it sa sin^2 a + sh cos^2 a, shear (sh - sa) sin a cos a
// (by size; no shear in cylinder axes without twist). 0 and 90 degrees put the fibre along
// the axis and along the hoop.
TEST_F(TcpPlyStress, StressesTurnIntoPlyAxesAsPlaneStressDoes) {
  const double u[4] = {2.0e-5, 1.5e-5, 1.0e-4, 0.0};
  for (const double degrees : {0.0, 90.0, 55.0, -55.0}) {
    set_pipe(kIsotropic, {degrees});
    const Point pt = at(1, 2, u);
    const double c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0);
    const double sh = pt.sig[1], sa = pt.sig[2];
    EXPECT_NEAR(pt.sigp[0], pt.sig[0], 1.0) << degrees;
    EXPECT_NEAR(pt.sigp[2], sa * c * c + sh * s * s, 1.0) << degrees;
    EXPECT_NEAR(pt.sigp[1], sa * s * s + sh * c * c, 1.0) << degrees;
    EXPECT_NEAR(std::fabs(pt.sigp[3]), std::fabs((sh - sa) * s * c), 1.0) << degrees;
  }
}

// In its own axes the ply's strains are its compliance times its stresses, shear included:
// e1 = s1/E1 - P12 s2/E1 - P13 s3/E1, e2 = -P12 s1/E1 + s2/E2 - P23 s3/E2,
// e3 = -P13 s1/E1 - P23 s2/E2 + s3/E3, g = t/G (the axi-symmetric state; the beam term of
// bending adds an axial strain alone).
TEST_F(TcpPlyStress, PlyAxesStrainsObeyTheCompliance) {
  set_pipe(kGlass, {55.0, -55.0});
  const double u[4] = {2.0e-5, 1.5e-5, 1.0e-4, 2.0e-3};
  const Material& m = kGlass;
  for (int k = 1; k <= 2; ++k) {
    const Point pt = at(k, 3, u);
    const double* s = pt.sigp;
    const double expected[4] = {s[0] / m.e1 - m.p12 * s[1] / m.e1 - m.p13 * s[2] / m.e1,
                                -m.p12 * s[0] / m.e1 + s[1] / m.e2 - m.p23 * s[2] / m.e2,
                                -m.p13 * s[0] / m.e1 - m.p23 * s[1] / m.e2 + s[2] / m.e3, s[3] / m.g23};
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(pt.epsp[c], expected[c], 1.0e-12) << k << " " << c;
  }
}

// The beam term: r kappa sin(theta) on the axial strain and E times it on the axial stress
// of an isotropic wall; none on the neutral axis, equal and opposite on the two sides.
TEST_F(TcpPlyStress, PlainBendingAddsTheBeamStrainOnTheTwoSides) {
  set_pipe(kIsotropic, {0.0});
  const double u[4] = {2.0e-5, 1.5e-5, 1.0e-4, 0.0};
  const double kappa = 0.02, r = 0.105;
  const Point straight = at(1, 3, u);
  const Point neutral = at(1, 3, u, LOCATION_ANGLE[NEUTRAL_AXIS - 1], kappa);
  const Point tension = at(1, 3, u, LOCATION_ANGLE[TENSION_SIDE - 1], kappa);
  const Point compression = at(1, 3, u, LOCATION_ANGLE[COMPRESSION_SIDE - 1], kappa);
  EXPECT_EQ(neutral.sig[2], straight.sig[2]);
  EXPECT_NEAR(tension.eps[2] - straight.eps[2], r * kappa, 1.0e-12);
  EXPECT_NEAR(tension.sig[2] - straight.sig[2], 70.0e9 * r * kappa, 1.0e-3 * 70.0e9 * r * kappa);
  EXPECT_NEAR(tension.sig[2] - straight.sig[2], straight.sig[2] - compression.sig[2], 1.0);
  EXPECT_EQ(tension.sig[1], straight.sig[1]);  // the hoop stress stays
}

// The kept axial modulus is the ply's modulus along the pipe with the radial and hoop
// stresses free: E of an isotropic ply, E3 of a ply with its fibre along the axis, E2 with
// the fibre along the hoop. The beam term takes the modulus it is given.
TEST_F(TcpPlyStress, TheBeamTermTakesTheKeptAxialModulus) {
  set_pipe(kGlass, {0.0, 90.0});
  ASSERT_EQ(TCP_PLY_DATA.TCP_PLY_AXIAL_MODULUS.size(), 2u);
  EXPECT_NEAR(TCP_PLY_DATA.axial_modulus(1), kGlass.e3, 1.0e-12 * kGlass.e3);
  EXPECT_NEAR(TCP_PLY_DATA.axial_modulus(2), kGlass.e2, 1.0e-12 * kGlass.e2);
  set_pipe(kIsotropic, {30.0});
  EXPECT_NEAR(TCP_PLY_DATA.axial_modulus(1), 70.0e9, 1.0e-12 * 70.0e9);

  const TcpPlyData& d = TCP_PLY_DATA;
  const double u[4] = {2.0e-5, 1.5e-5, 1.0e-4, 0.0};
  const double r = 0.105, kappa = 0.02, theta = LOCATION_ANGLE[TENSION_SIDE - 1];
  double increment[2];
  for (int twice = 0; twice <= 1; ++twice) {
    const double ea = 50.0e9 * (1 + twice);
    double straight[4], bent[4], eps[4], sigp[4], epsp[4];
    TCP_PLY_STRESS_STRAIN(r, theta, d.stiffness(1), d.transfer(1, 3), d.transformation(1),
                          d.strain_transformation(1), ea, u, 0.0, straight, eps, sigp, epsp);
    TCP_PLY_STRESS_STRAIN(r, theta, d.stiffness(1), d.transfer(1, 3), d.transformation(1),
                          d.strain_transformation(1), ea, u, kappa, bent, eps, sigp, epsp);
    increment[twice] = bent[2] - straight[2];
    EXPECT_NEAR(increment[twice], ea * r * kappa, 1.0e-9 * ea * r * kappa);
  }
  EXPECT_NEAR(increment[1], 2.0 * increment[0], 1.0e-9 * increment[1]);
}

TEST_F(TcpPlyStress, APipeOutsideTheModelHasNoPlies) {
  set_pipe(kIsotropic, {0.0, 90.0});
  EXPECT_EQ(TCP_PLY_DATA.NPLY, 2);
  TCP_PLY_SETUP(2);
  EXPECT_EQ(TCP_PLY_DATA.NPLY, 0);
  EXPECT_TRUE(TCP_PLY_DATA.TCP_PLY_STIFFNESS.empty());
}

}  // namespace

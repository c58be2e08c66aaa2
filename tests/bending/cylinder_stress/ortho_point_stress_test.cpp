// Stress and strain of an orthotropic layer or a composite-pipe ply at a point of its wall:
// an isotropic layer against Lamé and beam bending, the material law in the ply's own axes,
// the beam term of a ply against its axial modulus, and the laminate term against
// Saint-Venant's bending of a tube and the laminate solution of the pipe.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "../../support/cross_section_reading.hpp"
#include "../../support/lame_cylinder.hpp"
#include "../../support/ply_rotation_oracle.hpp"
#include "../../support/scratch_folder.hpp"
#include "bending/cylinder_stress/ortho_point_stress.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "model/laminate/laminate_operations.hpp"

namespace {

constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr double kDegree = std::numbers::pi / 180.0;

struct Material {
  double e11, e22, e33, g23, p12, p13, p23;
};

Material isotropic(double e, double nu) { return {e, e, e, e / (2.0 * (1.0 + nu)), nu, nu, nu}; }
const Material kFibrePly{9.0e9, 9.0e9, 140.0e9, 5.0e9, 0.45, 0.02, 0.02};

struct Point {
  Vec4 stress, strain, local_stress, local_strain;
};

Point at(const Material& m, double ri, double ro, double r, double theta, double alpha,
         const std::array<double, 4>& u, double kappa) {
  Point p;
  ORTHO_POINT_STRESS_STRAIN(ri, ro, r, theta, alpha, m.e11, m.e22, m.e33, m.g23, m.p12, m.p13,
                            m.p23, u.data(), kappa, p.stress.data(), p.strain.data(),
                            p.local_stress.data(), p.local_strain.data());
  return p;
}

double largest(const Vec4& v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

void expect_near(const Vec4& got, const Vec4& want, double rel, const char* what) {
  const double tol = rel * largest(want);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], tol) << what << " " << i + 1;
}

class OrthoPointStress : public ::testing::Test {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }
};

// An isotropic material given as orthotropic, displaced as Lamé's closed tube under pressure
// and twisted: Lamé's stresses and strains with the torsional shear, the beam bending
// E r sin(theta) kappa on the axial entries, and the same turned as tensors into the axes of
// any material direction.
TEST_F(OrthoPointStress, IsotropicLayerGivesLameWithBeamBending) {
  const double a = 0.1, b = 0.13, e = 2.1e11, nu = 0.3, twist = 2.0e-3;
  const LameCylinder lame{a, b, e, nu, 3.0e7, 5.0e6};
  const std::array<double, 4> u{lame.displacement(a), lame.displacement(b), lame.axial_strain(),
                                twist};
  const double theta = 1.1, kappa = 0.03, alpha = 0.7;
  for (double r : {a, 0.117, b}) {
    SCOPED_TRACE(r);
    const Point p = at(isotropic(e, nu), a, b, r, theta, alpha, u, kappa);
    const double bend = std::sin(theta) * r * kappa;
    const Vec4 stress{lame.radial(r), lame.hoop(r), lame.axial() + e * bend,
                      lame.shear_modulus() * r * twist};
    const Vec4 strain{lame.radial_strain(r), lame.hoop_strain(r), lame.axial_strain() + bend,
                      r * twist};
    expect_near(p.stress, stress, 1e-9, "stress");
    expect_near(p.strain, strain, 1e-9, "strain");
    expect_near(p.local_stress, stress_to_material(stress, alpha), 1e-9, "local stress");
    expect_near(p.local_strain, strain_to_material(strain, alpha), 1e-9, "local strain");
  }
}

// In the ply's own axes the local strain is the compliance of the engineering constants
// times the local stress, shear included, at any ply angle: the strains reach material axes
// by the transpose of the stress rotation, so the listed local shear strain has the sign of
// the local shear stress divided by G23.
TEST_F(OrthoPointStress, LocalStressAndStrainObeyTheMaterialLaw) {
  const Material m = kFibrePly;
  const std::array<double, 4> u{2e-4, -1e-4, 3e-3, 5e-2};
  for (double deg : {30.0, -55.0, 90.0}) {
    SCOPED_TRACE(deg);
    const Point p = at(m, 0.1, 0.11, 0.104, 0.9, deg * kDegree, u, 0.0);
    const Vec4& s = p.local_stress;
    const Vec4 compliance{s[0] / m.e11 - m.p12 / m.e11 * s[1] - m.p13 / m.e11 * s[2],
                          -m.p12 / m.e11 * s[0] + s[1] / m.e22 - m.p23 / m.e22 * s[2],
                          -m.p13 / m.e11 * s[0] - m.p23 / m.e22 * s[1] + s[2] / m.e33,
                          s[3] / m.g23};
    expect_near(p.local_strain, compliance, 1e-10, "material law");
    EXPECT_GT(p.local_strain[3] * p.local_stress[3], 0.0);
    expect_near(p.local_strain, strain_to_material(p.strain, deg * kDegree), 1e-12, "rotation");
  }
}

// Under bending model 0 a ply bends as a beam of its axial modulus with the radial and hoop
// stresses free: E33 for fibres along the pipe, E22 across; nothing at theta = 0.
TEST_F(OrthoPointStress, BeamTermTakesThePlysAxialModulus) {
  const std::array<double, 4> u{};
  const double r = 0.105, kappa = 0.02;
  struct Case {
    double deg, theta, modulus;
  };
  for (const Case& c : {Case{0.0, kHalfPi, kFibrePly.e33}, Case{90.0, kHalfPi, kFibrePly.e22},
                        Case{0.0, 0.0, kFibrePly.e33}, Case{90.0, -kHalfPi, kFibrePly.e22}}) {
    SCOPED_TRACE(c.deg);
    const Point p = at(kFibrePly, 0.1, 0.11, r, c.theta, c.deg * kDegree, u, kappa);
    const double strain = std::sin(c.theta) * r * kappa;
    expect_near(p.strain, Vec4{0.0, 0.0, strain, 0.0}, 1e-12, "strain");
    expect_near(p.stress, Vec4{0.0, 0.0, c.modulus * strain, 0.0}, 1e-10, "stress");
  }
}

// An orthotropic liner at 0 degrees outside every pipe, a pipe of one isotropic ply and a pipe
// of two fibre plies wound at +55 and -55 degrees, bent by the laminate model.
constexpr const char* kPlyModel =
    "COMPOSITE PIPE BENDING MODEL\n2\n"
    "ORTHOTROPIC CYLINDER LAYER\nLiner\n"
    "0.09 0.005 0.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02\n0.0 0.0\n"
    "COMPOSITE PIPE\n0.1 1\nSINGLE PLY\n"
    "0.01 30.0 2.1e11 2.1e11 2.1e11 8.0e10 8.0e10 8.0e10 0.3125 0.3125 0.3125\n"
    "1.0e9 1.0e9 1.0e8 1.0e8 1.0e8\n0.0 0.0\n"
    "COMPOSITE PIPE\n0.12 1\nDOUBLE CROSSWOUND PLIES\n"
    "0.003 55.0 9.0e9 9.0e9 140.0e9 3.2e9 2.5e9 5.0e9 0.45 0.02 0.02\n"
    "1.5e9 1.0e9 7.0e7 8.0e7 5.0e7\n1\n0.0 0.0\nEND\n";

class LaminateBending : public OrthoPointStress {
 protected:
  void SetUp() override {
    write_file(folder_.path() / "plies.csd", kPlyModel);
    const CrossSectionRead r = read_cross_section(folder_.file("plies.csd"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(MODEL_SCALARS.COMPOSITE_BENDING_MODEL, 2);
  }
  // The layer's own material and direction, its wall without axi-symmetric displacements.
  Point bend(int layer, double r, double theta, double kappa) {
    TCP_LAMINATE_DATA.CURRENT_TCP_LAYER = layer;
    const SectionRecord& s = LAYER_SECTION_DATA.section(layer);
    namespace ls = layer_section;
    const Material m{s(ls::E11), s(ls::E22), s(ls::E33), s(ls::G23), s(ls::P12), s(ls::P13), s(ls::P23)};
    return at(m, s(ls::INNER_RADIUS), s(ls::OUTER_RADIUS), r, theta, s(ls::REFERENCE_DIRECTION),
              {}, kappa);
  }
  ScratchFolder folder_{"ply_bending"};
};

// An isotropic ply bends as Saint-Venant's tube: sigma_z = E r sin(theta) kappa, no other
// stress, and the lateral strains -nu times the axial one.
TEST_F(LaminateBending, IsotropicPlyBendsAsSaintVenantsTube) {
  const double e = 2.1e11, nu = 0.3125, theta = 1.0, kappa = 0.02;
  for (double r : {0.1, 0.104, 0.11}) {
    SCOPED_TRACE(r);
    const Point p = bend(2, r, theta, kappa);
    const double ez = r * std::sin(theta) * kappa;
    expect_near(p.stress, Vec4{0.0, 0.0, e * ez, 0.0}, 1e-8, "stress");
    expect_near(p.strain, Vec4{-nu * ez, -nu * ez, ez, 0.0}, 1e-8, "strain");
  }
}

// The fibre plies take the laminate solution of their own ply of their own pipe, scaled by the
// curvature (the laminate's strains and stresses are per unit curvature of the opposite
// sense), and turn it into their own material axes.
TEST_F(LaminateBending, FibrePliesTakeTheirLaminateSolution) {
  const Laminate& lam = TCP_LAMINATE_DATA.LAMINATES[1];
  const double theta = 2.2, kappa = -0.04;
  for (int ply : {1, 2}) {
    const int layer = 2 + ply;
    const PlyIn& in = lam.PLYINS(ply);
    const double r = 0.5 * (in.RIN + in.ROUT);
    SCOPED_TRACE(ply);
    double s[6], e[6];
    PLY_STRESS(lam.PLIES(ply), in, r, theta, s);
    PLY_STRAIN(lam.PLIES(ply), in, r, theta, e);
    const Vec4 stress{-kappa * s[0], -kappa * s[1], -kappa * s[2], -kappa * s[5]};
    const Vec4 strain{-kappa * e[0], -kappa * e[1], -kappa * e[2], -kappa * e[5]};
    const Point p = bend(layer, r, theta, kappa);
    expect_near(p.stress, stress, 1e-12, "stress");
    expect_near(p.strain, strain, 1e-12, "strain");
    const double alpha = LAYER_SECTION_DATA.section(layer)(layer_section::REFERENCE_DIRECTION);
    EXPECT_NEAR(alpha, (ply == 1 ? 55.0 : -55.0) * kDegree, 1e-7);
    expect_near(p.local_stress, stress_to_material(stress, alpha), 1e-9, "local stress");
    expect_near(p.local_strain, strain_to_material(strain, alpha), 1e-9, "local strain");
    // The axial strain is the section's: r sin(theta) kappa.
    EXPECT_NEAR(p.strain[2], r * std::sin(theta) * kappa, 1e-12 * r * std::fabs(kappa));
  }
}

// A layer of no composite pipe has no laminate: it bends as a beam of its axial modulus, E33
// for the liner's fibres along the pipe. Another bending model has no bending term.
TEST_F(LaminateBending, LayerOutsideThePipesBendsAsABeamAndOtherModelsNotAtAll) {
  const double r = 0.092, kappa = 0.01;
  const Point p = bend(1, r, kHalfPi, kappa);
  expect_near(p.stress, Vec4{0.0, 0.0, 140.0e9 * r * kappa, 0.0}, 1e-10, "liner");
  MODEL_SCALARS.COMPOSITE_BENDING_MODEL = 1;
  for (int layer : {1, 2, 3}) {
    const Point q = bend(layer, LAYER_SECTION_DATA.section(layer)(layer_section::OUTER_RADIUS),
                         kHalfPi, kappa);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(q.stress[i], 0.0) << layer;
      EXPECT_EQ(q.strain[i], 0.0) << layer;
    }
  }
}

}  // namespace

// Bending stiffness of the layers and helix components against mechanics: cylinders against
// the tube formula E pi/4 (ro^4 - ri^4), a composite-pipe ply against Saint-Venant's bending
// of an isotropic tube, helix wires against the plane-section strain of each wire (stick) and
// the sum of the wires' own bending and torsion moments (slip), each wire on its own place
// of the helix; the slip curvatures against the friction slider of the elements.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bending_fixture.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix_friction_stress.hpp"

namespace {

using namespace bending_test;

constexpr double kPi = 3.14159265358979323846;

double tube_stiffness(double e, double ri, double ro) {
  return e * kPi / 4.0 * (std::pow(ro, 4) - std::pow(ri, 4));
}

// n equal wires spread evenly around a helix of radius R and lay angle alpha.
struct Wires {
  int n;
  double radius, alpha;
  double ea, ei_normal, ei_binormal, gj;  // ei_normal: bending about the radial axis
};

struct Vec3 {
  double x, y, z;
};
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Frame of wire i at angle theta around the pipe axis z.
struct Frame {
  Vec3 tangent, normal, binormal;
  double y;  // distance from the bending (x) axis
};
Frame frame(const Wires& w, int i) {
  const double theta = 2.0 * kPi * i / w.n;
  const double s = std::sin(w.alpha), c = std::cos(w.alpha);
  Frame f;
  f.tangent = {-s * std::sin(theta), s * std::cos(theta), c};
  f.normal = {std::cos(theta), std::sin(theta), 0.0};
  f.binormal = {-c * std::sin(theta), c * std::cos(theta), -s};  // tangent x normal
  f.y = w.radius * std::sin(theta);
  return f;
}

// Bending moment about x per unit curvature when every wire follows the plane sections of the
// pipe: the axial strain kappa y stretches the wire by its component along the wire, and the
// wire's force acts along the pipe with its axial component.
double plane_section_stiffness(const Wires& w) {
  double m = 0.0;
  for (int i = 0; i < w.n; ++i) {
    const Frame f = frame(w, i);
    const double wire_strain = f.y * f.tangent.z * f.tangent.z;
    m += w.ea * wire_strain * f.tangent.z * f.y;
  }
  return m;
}

// Moment about x per unit curvature of the wires' own bending and torsion when each wire takes
// the pipe's curvature vector (1, 0, 0) in its own axes.
double own_bending_stiffness(const Wires& w) {
  const Vec3 k{1.0, 0.0, 0.0};
  double m = 0.0;
  for (int i = 0; i < w.n; ++i) {
    const Frame f = frame(w, i);
    m += w.gj * dot(k, f.tangent) * f.tangent.x + w.ei_normal * dot(k, f.normal) * f.normal.x +
         w.ei_binormal * dot(k, f.binormal) * f.binormal.x;
  }
  return m;
}

// A tendon layer of flat wires and a beam layer of shaped wires (I2, I3, It all different, a
// left-hand lay) between a steel core and a sheath.
const char* const kArmourModel = R"(HELIX COMPONENT
Flat wire
RECTANGULAR 0.012 0.004 2.07e11 7.96e10
HELIX COMPONENT
Shaped wire
GENERAL 0.010 0.006 5.6e-5 1.9e-10 4.1e-10 3.3e-10 2.0e11 7.7e10
THICK CYLINDER LAYER
Core
0.05 0.01 2.1e11 0.3
1.0e7 0.0
HELIX TENDON LAYER
0.06 30.0
1
28 Flat wire
0.2 0.2
HELIX LAYER
0.064 -40.0
1
24 Shaped wire
0.2 0.2
THIN CYLINDER LAYER
Sheath
0.07 0.004 1.0e9 0.4
0.0 1.0e6
END
)";

class Stiffness : public BendingTest {};

TEST_F(Stiffness, HelixWiresAgainstPlaneSectionsAndTheirOwnBending) {
  read_model_text(kArmourModel);
  solve(5.0e5);
  const CrsbenResults r = results(0.001);
  ASSERT_EQ(r.nhcomp, 2);
  // The lay angles as the model holds them (30 and -40 degrees).
  const double alpha2 = LAYER_DATA.geometry(2)(layer_geom::LAY_ANGLE);
  const double alpha3 = LAYER_DATA.geometry(3)(layer_geom::LAY_ANGLE);
  const Wires tendon{28, 0.06 + 0.004 / 2, alpha2, 2.07e11 * 0.012 * 0.004, 0.0, 0.0, 0.0};
  const Wires beam{24, 0.064 + 0.006 / 2, alpha3, 2.0e11 * 5.6e-5, 2.0e11 * 4.1e-10,
                   2.0e11 * 1.9e-10, 7.7e10 * 3.3e-10};
  EXPECT_NEAR(r.baxial(1) / plane_section_stiffness(tendon), 1.0, 1e-12);
  EXPECT_EQ(r.bslip(1), 0.0) << "a tendon carries axial force only";
  EXPECT_NEAR(r.baxial(2) / plane_section_stiffness(beam), 1.0, 1e-12);
  EXPECT_NEAR(r.bslip(2) / own_bending_stiffness(beam), 1.0, 1e-12);
  EXPECT_NEAR(r.bstick(2) / (plane_section_stiffness(beam) + own_bending_stiffness(beam)), 1.0, 1e-12);

  // The cross section: the cylinders as tubes, then the wires sticking or slipping.
  const double cylinders = tube_stiffness(2.1e11, 0.05, 0.06) + tube_stiffness(1.0e9, 0.07, 0.074);
  EXPECT_NEAR(r.sum_bstif / cylinders, 1.0, 1e-7);
  EXPECT_NEAR(r.full_slip / (cylinders + own_bending_stiffness(beam)), 1.0, 1e-7);
  EXPECT_NEAR(r.full_stick / (cylinders + own_bending_stiffness(beam) + plane_section_stiffness(tendon) +
                              plane_section_stiffness(beam)),
              1.0, 1e-7);
}

// A pitch layer's component types lie at their own pitch radius and lay angle: each row's
// stick stiffness is that of its own wires.
TEST_F(Stiffness, PitchLayerTypesAtTheirOwnRadiusAndLayAngle) {
  solve_example("umbilical");
  const CrsbenResults r = results(0.001);
  int rows = 0;
  for (int k = 1; k <= r.nhcomp; ++k) {
    const int l = r.ilay(k), t = r.iht(k);
    if (LAYER_DATA.type(l) != layer_type::HELIX_PITCH) continue;
    ++rows;
    const ComponentRecord& c = HELIX_COMPONENT_DATA.record(r.component(k));
    namespace cf = component_field;
    const Wires w{r.elements(k), HELIX_LAYER_DATA.pitch_radius(t, l), HELIX_LAYER_DATA.lay_angle(t, l),
                  c(cf::AREA) * c(cf::MODULUS), c(cf::I3) * c(cf::MODULUS), c(cf::I2) * c(cf::MODULUS),
                  c(cf::TORSION_CONSTANT) * c(cf::SHEAR_MODULUS)};
    SCOPED_TRACE("component type " + std::to_string(t));
    EXPECT_NEAR(r.baxial(k) / plane_section_stiffness(w), 1.0, 1e-12);
    EXPECT_NEAR(r.bslip(k) / own_bending_stiffness(w), 1.0, 1e-12);
  }
  EXPECT_EQ(rows, 3);
}

// Isotropic cylinders as tubes; a composite-pipe ply of an isotropic material under the
// laminate bending model as Saint-Venant's tube; general cylinders, orthotropic layers
// without the laminate model and an orthotropic layer outside every composite pipe carry no
// bending stiffness.
TEST_F(Stiffness, CylinderLayers) {
  const std::string iso_ply = "0.006 0.0 2.0e11 2.0e11 2.0e11 7.692307692307692e10 7.692307692307692e10 7.692307692307692e10 0.3 0.3 0.3";
  const std::string cylinders = R"(THIN CYLINDER LAYER
Liner
0.10 0.005 8.0e8 0.45
1.0e7 0.0
THICK CYLINDER LAYER
Jacket
0.105 0.01 2.1e11 0.3
0.0 0.0
THIN CYLINDER BEAM LAYER
Tape
0.115 0.002 1.0e9 0.4
0.0 0.0
COMPOSITE PIPE
0.117 1
SINGLE PLY
)" + iso_ply + R"(
1.5e9 1.0e9 7.0e7 8.0e7 5.0e7
0.0 0.0
GENERAL CYLINDER LAYER
General
3 0.123 0.003
1.0e9 0.0 0.0
1.0e9 0.0
1.0e9
0.0 0.0
ORTHOTROPIC CYLINDER LAYER
Ortho
0.126 0.004 0.0 9.0e9 9.0e9 1.4e11 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02
0.0 0.0
END
)";
  struct Case {
    std::string name, bending_model;
    double ply;  // expected stiffness of the ply, layer 4
  };
  const double tubes[] = {tube_stiffness(8.0e8, 0.10, 0.105), tube_stiffness(2.1e11, 0.105, 0.115),
                          tube_stiffness(1.0e9, 0.115, 0.117)};
  for (const Case& c : {Case{"laminate model", "COMPOSITE PIPE BENDING MODEL\n2\n", tube_stiffness(2.0e11, 0.117, 0.123)},
                        Case{"no laminate model", "", 0.0}}) {
    SCOPED_TRACE(c.name);
    read_model_text(c.bending_model + cylinders);
    solve(1.0e5);
    const CrsbenResults r = results(0.001);
    ASSERT_EQ(r.nlay, 6);
    for (int l = 1; l <= 3; ++l) EXPECT_NEAR(r.bstif(l) / tubes[l - 1], 1.0, 1e-7) << "layer " << l;
    if (c.ply == 0.0)
      EXPECT_EQ(r.bstif(4), 0.0);
    else
      EXPECT_NEAR(r.bstif(4) / c.ply, 1.0, 1e-6);
    EXPECT_EQ(r.bstif(5), 0.0) << "general cylinder";
    EXPECT_EQ(r.bstif(6), 0.0) << "orthotropic layer outside the composite pipe";
    // Without helix components both cross-sectional stiffnesses are the cylinders' and the
    // curve has no points.
    EXPECT_EQ(r.nhcomp, 0);
    EXPECT_EQ(r.full_stick, r.sum_bstif);
    EXPECT_EQ(r.full_slip, r.sum_bstif);
    EXPECT_EQ(r.npts, 0);
  }
}

// Every element begins to slip, near its neutral point, at the initial slip curvature and has
// slipped up to its point farthest from the neutral axis by the full slip curvature: the
// friction slider of the stress kernels, loaded from straight to a curvature just below or
// just above each, with the row's own available friction and lay angle. The inner contact
// layer of three cores (layer 1 of the umbilical) slips fully at pi/3 times the initial slip
// curvature, the others at pi/2 times.
TEST_F(Stiffness, SlipCurvaturesAreWhereTheElementsSlip) {
  solve_example("umbilical");
  ASSERT_EQ(MODEL_SCALARS.FRICTION_CAP_FLAG, 1);
  const CrsbenResults r = results(0.001);
  for (int k = 1; k <= r.nhcomp; ++k) {
    const int l = r.ilay(k), t = r.iht(k);
    SCOPED_TRACE("layer " + std::to_string(l) + " type " + std::to_string(t));
    ASSERT_GT(r.afric(k), 0.0);
    const bool pitch = LAYER_DATA.type(l) == layer_type::HELIX_PITCH;
    const double alpha = pitch ? HELIX_LAYER_DATA.lay_angle(t, l) : LAYER_DATA.geometry(l)(layer_geom::LAY_ANGLE);
    const ComponentRecord& c = HELIX_COMPONENT_DATA.record(r.component(k));
    const double a = c(component_field::AREA), e = c(component_field::MODULUS), radius = 0.05;
    const bool capped = l == 1;
    // Utilisation of the friction at the position psi after loading to curvature kappa.
    const auto utilisation = [&](double kappa, double psi) {
      const double limit = r.afric(k) * std::fmin(psi, capped ? kPi / 3 : kPi) * radius / std::fabs(std::sin(alpha));
      double sf = 0.0;
      const double k3 = 0.0;
      if (capped)
        HELIX_FRICTION_STRESS_CAPPED(1, &kappa, &k3, &r.afric(k), alpha, a, e, radius, psi, &sf);
      else
        HELIX_FRICTION_STRESS(1, &kappa, &k3, &r.afric(k), alpha, a, e, radius, psi, &sf);
      return std::fabs(sf) * a / limit;
    };
    const double near_neutral = 1e-3, farthest = kPi / 2;
    EXPECT_LT(utilisation(0.999 * r.cislip(k), near_neutral), 1.0);
    EXPECT_NEAR(utilisation(1.002 * r.cislip(k), near_neutral), 1.0, 1e-9);
    EXPECT_LT(utilisation(0.999 * r.cfslip(k), farthest), 1.0);
    // (The cap at pi/3 is single precision in the slider, 3e-8 above pi/3.)
    EXPECT_NEAR(utilisation(1.002 * r.cfslip(k), farthest), 1.0, 1e-7);
    EXPECT_NEAR(r.cfslip(k) / r.cislip(k), capped ? kPi / 3 : kPi / 2, 1e-7);
  }
}

// The contact layer of the umbilical is a ring: its elements' available friction adds the
// circumferential friction of their contact line load to the friction of their faces.
TEST_F(Stiffness, RingLayerAddsItsCircumferentialFriction) {
  solve_example("umbilical");
  ASSERT_EQ(MODEL_SCALARS.RING_LAYER_FLAG, 1);
  const CrsbenResults r = results(0.001);
  ASSERT_EQ(r.ilay(1), 1);
  const State s = state();
  double faces = 0.0, f_in = 0.0, f_out = 0.0, q = 0.0, qf = 0.0;
  HELIX_CONTACT_FORCE(1, 1, s.rcforce.data(), s.x.data(), &AXISYM_MODEL.LAYDOF(1, 1),
                      AXISYM_MODEL.HCSTIF.data(), faces, f_in, f_out);
  HELIX_CONTACT_LINE_LOAD(1, s.hcforce.data(), q, qf);
  ASSERT_GT(qf, 0.0);
  EXPECT_EQ(r.afric(1), faces + qf);
}

}  // namespace

// The example models of examples/ read into the counts, radii, pitches, lay angles, contact
// factors and constraints that helix geometry and the given data call for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../support/cross_section_reading.hpp"
#include "model/multilinear_curve.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPiSingle = 3.1415927410125732;
constexpr double kRadialPerCirc = 4.0 * kPiSingle * kPiSingle;

double deg(double d) { return d * kPiSingle / 180.0; }
int cylinder_count() {
  int n = 0;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) n += LAYER_DATA.type(ilay) >= 10;
  return n;
}
const ComponentRecord& component(int k) { return HELIX_COMPONENT_DATA.record(k); }

class ExampleModels : public ::testing::Test {
 protected:
  static std::string example(const std::string& name) {
    return std::string(QUELTA_SOURCE_DIR) + "/examples/" + name + "/" + name + ".csd";
  }
  void TearDown() override { reset_run_state(); }
};

TEST_F(ExampleModels, FlexiblePipe) {
  const CrossSectionRead r = read_cross_section(example("flexible_pipe"));
  ASSERT_EQ(r.status, 0) << r.log;
  const ModelScalars& m = MODEL_SCALARS;
  EXPECT_EQ(m.nlay, 8);
  EXPECT_EQ(m.nhlay, 4);
  EXPECT_EQ(cylinder_count(), 4);
  EXPECT_EQ(m.nhcomp, 4);
  EXPECT_EQ(m.nhclay, 0);
  EXPECT_EQ(m.helix_component_count, 3);
  EXPECT_EQ(m.RING_LAYER_FLAG, 0);
  EXPECT_EQ(m.FRICTION_CAP_FLAG, 0);

  // Zeta wire: a rectangle 10 mm wide and 6.2 mm thick.
  const ComponentRecord& zeta = component(2);
  EXPECT_EQ(HELIX_COMPONENT_DATA.element_type(2), element_type::RECTANGULAR);
  EXPECT_EQ(zeta(component_field::RADIAL_SIZE), 0.0062);
  EXPECT_EQ(zeta(component_field::WIDTH), 0.0100);
  EXPECT_NEAR(zeta(component_field::AREA), 6.2e-5, 1e-18);
  EXPECT_NEAR(zeta(component_field::I2), 0.01 * std::pow(0.0062, 3) / 12.0, 1e-22);
  EXPECT_NEAR(zeta(component_field::I3), 0.0062 * std::pow(0.01, 3) / 12.0, 1e-22);
  EXPECT_NEAR(zeta(component_field::EA), 6.2e-5 * 2.07e11, 1e-3);
  EXPECT_NEAR(zeta(component_field::PERIMETER), 2.0 * (0.01 + 0.0062), 1e-17);
  EXPECT_EQ(zeta(component_field::STRESS_CAPACITY), 6.5e8);
  EXPECT_EQ(component(1)(component_field::STRESS_CAPACITY), -1.0);

  // Layer 5: 40 armour wires 12 x 4 mm from radius 0.0989, laid at 35 degrees.
  const LayerGeometry& g5 = LAYER_DATA.geometry(5);
  EXPECT_EQ(LAYER_DATA.type(5), layer_type::HELIX_TENDON);
  EXPECT_EQ(HELIX_LAYER_DATA.component(1, 5), 3);
  EXPECT_EQ(HELIX_LAYER_DATA.element_count(5), 40);
  EXPECT_NEAR(g5(layer_geom::LAY_ANGLE), deg(35.0), 1e-15);
  EXPECT_NEAR(g5(layer_geom::PITCH_RADIUS), 0.1009, 1e-15);
  EXPECT_NEAR(g5(layer_geom::OUTER_RADIUS), 0.1029, 1e-15);
  EXPECT_NEAR(g5(layer_geom::CONTACT_WIDTH), 40 * 0.012, 1e-14);
  // One turn of 2 pi R advances one pitch: tan(35 deg) = 2 pi R / L.
  EXPECT_NEAR(g5(layer_geom::PITCH), 2.0 * kPi * 0.1009 / std::tan(35.0 * kPi / 180.0), 1e-6);
  EXPECT_NEAR(LAYER_DATA.geometry(7)(layer_geom::PITCH),
              -2.0 * kPi * 0.1064 / std::tan(35.0 * kPi / 180.0), 1e-6);
  EXPECT_EQ(LAYER_SECTION_DATA.section(5)(layer_section::INNER_RADIUS), 0.0989);
  EXPECT_NEAR(LAYER_SECTION_DATA.section(5)(layer_section::OUTER_RADIUS), 0.1029, 1e-15);
  EXPECT_NEAR(HELIX_LAYER_DATA.pitch_radius(1, 5), 0.1009, 1e-15);

  // Layer 2: the pressure sheath.
  const SectionRecord& s2 = LAYER_SECTION_DATA.section(2);
  EXPECT_EQ(LAYER_DATA.type(2), layer_type::THICK_CYLINDER);
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(2), "Pressure sheath");
  EXPECT_EQ(s2(layer_section::INNER_RADIUS), 0.0832);
  EXPECT_NEAR(s2(layer_section::OUTER_RADIUS), 0.0912, 1e-15);
  EXPECT_EQ(s2(layer_section::POISSON_RATIO), 0.45);
  EXPECT_EQ(s2(layer_section::STRESS_CAPACITY), 2.5e7);
  EXPECT_EQ(LAYER_SECTION_DATA.inner_pressure(2), 2.0e7);
  EXPECT_EQ(LAYER_SECTION_DATA.section(8)(layer_section::STRESS_CAPACITY), -1.0);
}

TEST_F(ExampleModels, Umbilical) {
  const CrossSectionRead r = read_cross_section(example("umbilical"));
  ASSERT_EQ(r.status, 0) << r.log;
  const ModelScalars& m = MODEL_SCALARS;
  EXPECT_EQ(m.nlay, 7);
  EXPECT_EQ(m.nhlay, 4);
  EXPECT_EQ(cylinder_count(), 3);
  EXPECT_EQ(m.nhcomp, 6);
  EXPECT_EQ(m.nhclay, 1);
  EXPECT_EQ(m.FRICTION_CAP_FLAG, 1);
  EXPECT_EQ(m.COMPONENT_RESULTS_FLAG, 1);
  EXPECT_EQ(m.RING_LAYER_FLAG, 1);
  EXPECT_EQ(m.RING_LAYER_COUNT, 0);
  EXPECT_EQ(m.poisson_pipe_count, 1);

  // The steel tube: a pipe whose shear modulus follows from its Poisson ratio.
  const ComponentRecord& tube = component(2);
  EXPECT_NEAR(tube(component_field::RADIAL_SIZE), 0.0157, 1e-15);
  EXPECT_EQ(tube(component_field::WALL_THICKNESS), 0.0015);
  EXPECT_NEAR(tube(component_field::SHEAR_MODULUS), 2.0e11 / 2.6, 1e-3);
  EXPECT_EQ(tube(component_field::INNER_PRESSURE), 3.45e7);
  EXPECT_EQ(tube(component_field::STRESS_CAPACITY), 1.0);
  EXPECT_EQ(HELIX_COMPONENT_DATA.capacity_curve_flag(2), 1);
  EXPECT_EQ(HELIX_COMPONENT_DATA.poisson_flag(2), 1);
  EXPECT_EQ(HELIX_COMPONENT_DATA.capacity_curve_file(2), "sd_tube_capacity.dat");
  // A resulting element keeps the given stiffnesses.
  EXPECT_EQ(component(1)(component_field::EA), 1.05e7);
  EXPECT_EQ(component(1)(component_field::GIT), 60.0);

  // Layer 1: three cores of 30 mm in contact; the ring closes at about 17.33 mm.
  const LayerGeometry& g1 = LAYER_DATA.geometry(1);
  EXPECT_NEAR(g1(layer_geom::PITCH_RADIUS), 0.0173319, 5e-8);
  EXPECT_EQ(g1(layer_geom::LOCKING_PITCH_RADIUS), g1(layer_geom::PITCH_RADIUS));
  EXPECT_NEAR(g1(layer_geom::LAY_ANGLE) * 180.0 / kPi, 4.152, 5e-4);
  EXPECT_NEAR(g1(layer_geom::CONTACT_DIRECTION), 0.86431, 5e-6);
  EXPECT_EQ(g1(layer_geom::ELEMENT_DIAMETER), 0.030);
  EXPECT_NEAR(g1(layer_geom::INNER_RADIUS), 0.0173319 - 0.015, 5e-8);
  EXPECT_NEAR(g1(layer_geom::OUTER_RADIUS), 0.0173319 + 0.015, 5e-8);

  // Its four radial springs carry the given force levels at the tabulated displacements: the
  // break points of the springs are the displacements of the origin and the first levels.
  ASSERT_EQ(RADIAL_CONSTRAINT_DATA.ncons(1), 4);
  ASSERT_EQ(RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX.ld(), 4);
  double s[4], xb[4];
  for (int i = 1; i <= 4; ++i) {
    const int c = RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX(i, 1);
    EXPECT_EQ(c, i);
    xb[i - 1] = RADIAL_CONSTRAINT_DATA.activation_displacement(c);
    s[i - 1] = RADIAL_CONSTRAINT_DATA.stiffness(c) * kRadialPerCirc;
  }
  EXPECT_EQ(xb[0], 0.0);
  const double levels[] = {1.0e3, 5.0e3, 1.0e4};
  for (int i = 1; i < 4; ++i) {
    EXPECT_GT(xb[i], xb[i - 1]);
    EXPECT_NEAR(MULTILINEAR_CURVE_SUM(s, xb, 4, xb[i]), levels[i - 1], 1e-6 * levels[i - 1]);
  }

  // Layer 3: three component types, each at its own pitch radius.
  const LayerGeometry& g3 = LAYER_DATA.geometry(3);
  const double mean = (6 * 0.04125 + 3 * 0.0394 + 3 * 0.0414) / 12.0;
  EXPECT_NEAR(g3(layer_geom::PITCH_RADIUS), mean, 1e-15);
  EXPECT_NEAR(std::tan(g3(layer_geom::LAY_ANGLE)), 2.0 * kPi * mean / 3.0, 1e-6);
  EXPECT_NEAR(HELIX_LAYER_DATA.contact_width(1, 3), 0.0157, 1e-15);  // "\": the tube's width
  EXPECT_EQ(HELIX_LAYER_DATA.contact_width(2, 3), 0.012);            // STRUCTURAL
  EXPECT_EQ(HELIX_LAYER_DATA.contact_width(3, 3), 0.008);
  EXPECT_NEAR(g3(layer_geom::CONTACT_WIDTH), 6 * 0.0157 + 3 * 0.012 + 3 * 0.008, 1e-15);
  EXPECT_NEAR(HELIX_LAYER_DATA.inner_radius(1, 3), 0.04125 - 0.0157 / 2.0, 1e-15);
  EXPECT_EQ(HELIX_LAYER_DATA.first_type_number(3), 2);
  EXPECT_EQ(HELIX_LAYER_DATA.first_type_number(5), 5);
  // Layers 5 and 6: counter-wound armour of the same wire.
  EXPECT_EQ(HELIX_LAYER_DATA.component(1, 5), 5);
  EXPECT_EQ(HELIX_LAYER_DATA.component(1, 6), 5);
  EXPECT_LT(LAYER_DATA.geometry(6)(layer_geom::PITCH), 0.0);
}

}  // namespace

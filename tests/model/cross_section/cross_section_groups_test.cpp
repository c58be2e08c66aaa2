// What the groups of the cross-section data store, read from small files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "model/helix/helix_layer_geometry.hpp"
#include "model/multilinear_curve.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPiSingle = 3.1415927410125732;
constexpr double kRadialPerCirc = 39.47841980153157;

const std::string kSheath = "THICK CYLINDER LAYER\nSheath\n0.1 0.01 3e8 0.45\n0 0\n";
const std::string kWire = "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2.07e11 7.96e10\n";

class CrossSectionGroups : public ::testing::Test {
 protected:
  CrossSectionRead read(const std::string& text) {
    write_file(folder_.path() / "model.csd", text);
    return read_cross_section(folder_.file("model.csd"));
  }
  void TearDown() override { reset_run_state(); }
  ScratchFolder folder_{"csgroups"};
};

const ComponentRecord& component(int k) { return HELIX_COMPONENT_DATA.record(k); }

TEST_F(CrossSectionGroups, ElementSectionsOfEveryType) {
  const CrossSectionRead r = read(
      "helix component\nRod\nCIRCULAR 2 1 1\n"
      "HELIX COMPONENT\nTube\nPIPE 0.1 0.01 2e11 8e10 1e6 2e5\n"
      "HELIX COMPONENT\nPoisson tube\nPOISSON-PIPE 0.1 0.01 2e11 0 0 0\n"
      "HELIX COMPONENT\nMetallic tube\nmetallic-pipe 0.1 0.01 2.6e11 0.3 0 0 4e8\n"
      "HELIX COMPONENT\nFlat\nRECTANGULAR 2 1 1 1\n"
      "HELIX COMPONENT\nUpright\nRECTANGULAR 1 2 1 1 capacity-curve\nupright curve.dat\n"
      "HELIX COMPONENT\nCore\nRESULTING 0.03 0.02 1e7 80 90 60\n" +
      kSheath + "END\n");
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(MODEL_SCALARS.helix_component_count, 7);
  // A solid circle of diameter 2: area pi, outline 2 pi, polar moment twice I.
  const ComponentRecord& rod = component(1);
  EXPECT_EQ(rod(component_field::RADIAL_SIZE), 2.0);
  EXPECT_EQ(rod(component_field::WIDTH), 2.0);
  EXPECT_EQ(rod(component_field::OUTER_DIAMETER), 2.0);
  EXPECT_EQ(rod(component_field::WALL_THICKNESS), 0.0);
  EXPECT_EQ(rod(component_field::AREA), kPiSingle);
  EXPECT_EQ(rod(component_field::PERIMETER), 2.0 * kPiSingle);
  EXPECT_NEAR(rod(component_field::I2), kPiSingle / 4.0, 1e-15);
  EXPECT_EQ(rod(component_field::TORSION_CONSTANT), 2.0 * rod(component_field::I3));
  EXPECT_EQ(rod(component_field::STRESS_CAPACITY), -1.0);
  // A pipe of inner diameter 0.1 and wall 0.01.
  const ComponentRecord& tube = component(2);
  EXPECT_NEAR(tube(component_field::OUTER_DIAMETER), 0.12, 1e-15);
  EXPECT_EQ(tube(component_field::WALL_THICKNESS), 0.01);
  EXPECT_NEAR(tube(component_field::AREA), kPiSingle / 4.0 * (0.0144 - 0.01), 1e-15);
  EXPECT_EQ(tube(component_field::OUTER_PRESSURE), 2e5);
  EXPECT_EQ(HELIX_COMPONENT_DATA.poisson_flag(2), 0);
  // Both pipe words of the Poisson effect set its flag; G = E / (2 (1 + nu)).
  EXPECT_EQ(component(3)(component_field::POISSON_RATIO), 0.0);
  EXPECT_EQ(component(3)(component_field::SHEAR_MODULUS), 1e11);
  EXPECT_NEAR(component(4)(component_field::SHEAR_MODULUS), 1e11, 1e-3);
  EXPECT_EQ(component(4)(component_field::STRESS_CAPACITY), 4e8);
  EXPECT_EQ(HELIX_COMPONENT_DATA.poisson_flag(3), 1);
  EXPECT_EQ(HELIX_COMPONENT_DATA.poisson_flag(4), 1);
  EXPECT_EQ(MODEL_SCALARS.poisson_pipe_count, 2);
  // Turning a rectangle on its side exchanges I2 and I3 and keeps its torsion constant.
  const ComponentRecord& flat = component(5);
  const ComponentRecord& upright = component(6);
  EXPECT_EQ(flat(component_field::RADIAL_SIZE), 1.0);
  EXPECT_EQ(flat(component_field::WIDTH), 2.0);
  EXPECT_EQ(flat(component_field::I2), upright(component_field::I3));
  EXPECT_EQ(flat(component_field::I3), upright(component_field::I2));
  EXPECT_EQ(flat(component_field::TORSION_CONSTANT), upright(component_field::TORSION_CONSTANT));
  // Torsion constant of a 2:1 rectangle: 0.229 a b^3 (series solution), within the
  // approximation's few per cent.
  EXPECT_NEAR(flat(component_field::TORSION_CONSTANT), 0.229 * 2.0, 0.02 * 0.458);
  EXPECT_EQ(upright(component_field::STRESS_CAPACITY), 1.0);
  EXPECT_EQ(HELIX_COMPONENT_DATA.capacity_curve_file(6), "upright curve.dat");
  // A resulting element holds its stiffnesses with unit moduli.
  const ComponentRecord& core = component(7);
  EXPECT_EQ(core(component_field::EI2), 80.0);
  EXPECT_EQ(core(component_field::EI3), 90.0);
  EXPECT_EQ(core(component_field::MODULUS), 1.0);
  EXPECT_EQ(core(component_field::RADIAL_SIZE), 0.02);
}

TEST_F(CrossSectionGroups, CylinderLayers) {
  const CrossSectionRead r = read(
      "CYLINDER LAYER\nLiner\n0.1 0.01 3e8 0.5\n1e6 0\n"
      "THIN CYLINDER LAYER\ntape (outer)\n0.11 0.001 1e9 0.0 0\n0 0\n"
      "THIN CYLINDER BEAM LAYER\nBeam\n0.111 0.001 1e9 0.3 5e7 extra words\n0 0\n"
      "GENERAL CYLINDER LAYER\nGeneral\n3, 0.2, 0.01\n10 2 3\n40 5\n60\n0 3e5\n"
      "GENERAL CYLINDER LAYER\nGeneral 4\n4 0.21 0.01\n10 2 3 4\n50 6 7\n80 9\n100\n0 0\n"
      "END\n");
  // The words after the capacity are given for nothing.
  ASSERT_EQ(r.status, 1) << r.log;
  EXPECT_NE(r.log.find("     Line number...:    11\n     The text extra words from column 25 on is not "
                       "used: the line gives more than the 5 values read\n"),
            std::string::npos)
      << r.log;
  EXPECT_EQ(LAYER_DATA.type(1), layer_type::THICK_CYLINDER);
  EXPECT_EQ(LAYER_DATA.type(2), layer_type::THIN_CYLINDER);
  EXPECT_EQ(LAYER_DATA.type(3), layer_type::THIN_CYLINDER_BEAM);
  EXPECT_EQ(LAYER_DATA.type(4), layer_type::GENERAL_3DOF);
  EXPECT_EQ(LAYER_DATA.type(5), layer_type::GENERAL_4DOF);
  EXPECT_EQ(LAYER_SECTION_DATA.section(1)(layer_section::POISSON_RATIO), 0.49999);
  EXPECT_EQ(LAYER_SECTION_DATA.section(1)(layer_section::STRESS_CAPACITY), -1.0);
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(2), "tape (outer)");
  // A capacity of 0 is none, as one left out.
  EXPECT_EQ(LAYER_SECTION_DATA.section(2)(layer_section::STRESS_CAPACITY), 0.0);
  EXPECT_EQ(MODEL_SCALARS.stress_capacity_count, 1);
  EXPECT_EQ(LAYER_SECTION_DATA.section(3)(layer_section::STRESS_CAPACITY), 5e7);
  const double expected[9] = {10, 2, 3, 2, 40, 5, 3, 5, 60};
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(LAYER_SECTION_DATA.general_stiffness(4)(i), expected[i - 1]);
  EXPECT_EQ(LAYER_SECTION_DATA.general_stiffness(4)(10), 0.0);
  EXPECT_EQ(LAYER_SECTION_DATA.general_stiffness(5)(16), 100.0);
  EXPECT_EQ(LAYER_SECTION_DATA.general_stiffness(5)(13), 4.0);
  EXPECT_EQ(LAYER_SECTION_DATA.outer_pressure(4), 3e5);
  EXPECT_EQ(MODEL_SCALARS.nhlay, 0);
  EXPECT_EQ(MODEL_SCALARS.RING_LAYER_FLAG, 0);
}

struct SubgroupCase {
  const char* subgroup;
  std::vector<std::pair<double, double>> constraints;  // activation, radial stiffness
};

TEST_F(CrossSectionGroups, ContactSubgroupsGiveTheirRadialSprings) {
  const SubgroupCase cases[] = {
      {"LAYER RADIAL STIFFNESS\n39.47841980153157\n", {{0.0, 39.47841980153157}}},
      {"LAYER CIRCUMFERENTIAL STIFFNESS\n1.0\n", {{0.0, 39.47841980153157}}},
      {"LAYER RADIAL STIFFNESS AND DISPLACEMENT\n0.001 2e6\n", {{0.001, 2e6}}},
      {"LAYER CIRCUMFERENTIAL STIFFNESS AND DISPLACEMENT\ncompute 1.0\n", {{0.0, 39.47841980153157}}},
      {"LAYER RADIAL STIFFNESS TABLE\nNO GAP\n2\n0.0 1e6\n0.001 3e6\n", {{0.0, 1e6}, {0.001, 3e6}}},
      {"LAYER RADIAL FORCE TABLE\n3\n1 1\n2 3\n3 6\n", {{0.0, 1.0}, {1.0, 1.0}, {2.0, 1.0}}},
      {"LAYER RADIAL FORCE TABLE\n2\n1 2\n2 3\n", {{0.0, 1.5}}},
  };
  for (const SubgroupCase& c : cases) {
    const CrossSectionRead r =
        read(kWire + "HELIX CONTACT LAYER\nCOMPUTE 1.0\n1\n3 Wire\n0.1 0.2 0.3\n" + c.subgroup + "END\n");
    ASSERT_EQ(r.status, 0) << c.subgroup << r.log;
    ASSERT_EQ(RADIAL_CONSTRAINT_DATA.ncons(1), static_cast<int>(c.constraints.size())) << c.subgroup;
    for (size_t i = 0; i < c.constraints.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      EXPECT_EQ(RADIAL_CONSTRAINT_DATA.layer(k), 1);
      EXPECT_NEAR(RADIAL_CONSTRAINT_DATA.activation_displacement(k), c.constraints[i].first, 1e-15) << c.subgroup;
      EXPECT_NEAR(RADIAL_CONSTRAINT_DATA.stiffness(k) * kRadialPerCirc, c.constraints[i].second,
                  1e-12 * c.constraints[i].second)
          << c.subgroup;
    }
    EXPECT_EQ(LAYER_DATA.circumferential_friction(1), 0.3);
    EXPECT_EQ(MODEL_SCALARS.FRICTION_CAP_FLAG, 1);
  }
}

// A pitch radius given above the locking radius leaves a gap that the springs close first,
// unless the input fixes their activation ("NO GAP", a given displacement).
TEST_F(CrossSectionGroups, GapBetweenGivenAndLockingPitchRadius) {
  const double locking = 0.0023094 + 0.0;  // about 2 r / sqrt(3) for r = 0.002 at a long pitch
  struct Case {
    const char* subgroup;
    bool shifted;
  };
  for (const Case c : {Case{"LAYER RADIAL STIFFNESS\n1e6\n", true},
                       Case{"LAYER RADIAL STIFFNESS\nNO GAP\n1e6\n", false},
                       Case{"LAYER RADIAL STIFFNESS AND DISPLACEMENT\n0.0001 1e6\n", false},
                       Case{"LAYER RADIAL FORCE TABLE\n2\n0.001 1e3\n0.002 3e3\n", true}}) {
    const CrossSectionRead r =
        read(kWire + "HELIX CONTACT LAYER\n0.003 10.0\n1\n3 Wire\n0.1 0.1 0.1\n" + c.subgroup + "END\n");
    ASSERT_EQ(r.status, 0) << r.log;
    const LayerGeometry& g = LAYER_DATA.geometry(1);
    EXPECT_NEAR(g(layer_geom::LOCKING_PITCH_RADIUS), locking, 1e-6);
    EXPECT_EQ(g(layer_geom::PITCH_RADIUS), 0.003);
    const double gap = 0.003 - g(layer_geom::LOCKING_PITCH_RADIUS);
    const double first = RADIAL_CONSTRAINT_DATA.activation_displacement(1);
    if (c.shifted) {
      EXPECT_NEAR(first, gap, 1e-15) << c.subgroup;
    } else {
      EXPECT_LT(first, gap / 2.0) << c.subgroup;
    }
  }
  // Below the locking radius the given radius becomes the locking radius: no gap. The ring
  // cannot close there: a warning.
  const CrossSectionRead r =
      read(kWire + "HELIX CONTACT LAYER\n0.002 10.0\n1\n3 Wire\n0.1 0.1 0.1\nLAYER RADIAL STIFFNESS\n1e6\nEND\n");
  ASSERT_EQ(r.status, 1) << r.log;
  EXPECT_NE(r.log.find("Helix elements do not fit round their circle"), std::string::npos);
  EXPECT_EQ(LAYER_DATA.geometry(1)(layer_geom::LOCKING_PITCH_RADIUS), 0.002);
  EXPECT_EQ(RADIAL_CONSTRAINT_DATA.activation_displacement(1), 0.0);
}

// The force between neighbouring wires of a ring, given against each wire's loss of radius,
// becomes the ring's radial curve. For a very long pitch the ring is the plane ring of n
// touching circles: centres on r / sin(pi/n), so a wire that loses x of its radius lets the
// ring fall by x / sin(pi/n); a force F between neighbours presses each wire inwards with
// 2 F sin(pi/n), n of them the ring with 2 n F sin(pi/n).
TEST_F(CrossSectionGroups, ComponentForceTableBecomesTheRingsRadialCurve) {
  const int n = 6;
  const double s = std::sin(3.141592653589793 / n);
  const std::string layer = "HELIX CONTACT LAYER\nCOMPUTE 1.0e4\n1\n6 Wire\n0 0 0\n";
  struct Case {
    const char* table;
    std::vector<std::pair<double, double>> points;  // wire radius loss, neighbour force
    int springs;
  };
  const Case cases[] = {
      {"COMPONENT RADIAL FORCE TABLE\n3\n1e-4 10\n2e-4 30\n3e-4 60\n",
       {{1e-4, 10.0}, {2e-4, 30.0}, {3e-4, 60.0}}, 3},
      // Softening: the ring keeps the secant to the last point.
      {"COMPONENT RADIAL FORCE TABLE\n2\n1e-4 20\n2e-4 30\n", {{2e-4, 30.0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const CrossSectionRead r = read(kWire + layer + c.table + "END\n");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_NEAR(LAYER_DATA.geometry(1)(layer_geom::PITCH_RADIUS), 0.002 / s, 1e-12);
    ASSERT_EQ(RADIAL_CONSTRAINT_DATA.ncons(1), c.springs);
    std::vector<double> stiffness, activation;
    for (int i = 1; i <= c.springs; ++i) {
      stiffness.push_back(RADIAL_CONSTRAINT_DATA.stiffness(i) * kRadialPerCirc);
      activation.push_back(RADIAL_CONSTRAINT_DATA.activation_displacement(i));
    }
    EXPECT_EQ(activation[0], 0.0);
    for (const auto& [x, f] : c.points) {
      const double u = x / s, w = 2.0 * n * f * s;
      EXPECT_NEAR(MULTILINEAR_CURVE_SUM(stiffness.data(), activation.data(), c.springs, u), w,
                  1e-6 * w)
          << x;
    }
  }
}

// A ring of touching wires laid more steeply than the zero of its contact force direction
// factor (57.29 degrees for 3 wires, 50.06 for 20) keeps the factor it computes, below 0,
// and the read goes on with status 0 after a warning block that names the layer, its lay
// angle and the factor; just below the zero nothing is said. The ring closes where the
// wires' elliptic sections touch: at lay angle a, n wires of radius r lie on the pitch radius
// (r / sin(pi/n)) sqrt(sin^2(pi/n) + cos^2(pi/n) / cos^2(a)), one turn per 2 pi rp / tan(a).
TEST_F(CrossSectionGroups, ARingLaidBeyondTheZeroOfItsContactDirectionIsWarnedOf) {
  struct Case {
    const char* layer;
    int n;
    double lay_angle_deg;
    bool warned;
  };
  const Case cases[] = {
      {"HELIX CONTACT LAYER", 3, 57.2, false},  {"HELIX CONTACT LAYER", 3, 57.4, true},
      {"HELIX CONTACT LAYER", 20, 50.0, false}, {"HELIX CONTACT LAYER", 20, 50.2, true},
      {"HELIX RING STIFFNESS LAYER", 3, 65.0, true},
  };
  const std::string heading = "     ** Warning in routine READ_CROSS_SECTION **";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + ", " + std::to_string(c.n) + " wires at " +
                 std::to_string(c.lay_angle_deg));
    const double wire_radius = 0.002, s = std::sin(kPi / c.n), co = std::cos(kPi / c.n);
    const double a = c.lay_angle_deg * kPi / 180.0;
    const double rp = wire_radius / s * std::sqrt(s * s + co * co / (std::cos(a) * std::cos(a)));
    char pitch[64];
    std::snprintf(pitch, sizeof pitch, "COMPUTE %.15g\n", 2.0 * kPi * rp / std::tan(a));
    const bool ring = std::string(c.layer) == "HELIX RING STIFFNESS LAYER";
    const std::string springs = ring ? "2.5\n" : "LAYER RADIAL STIFFNESS\n1e6\n";
    const CrossSectionRead result = read(kWire + c.layer + "\n" + pitch + "1\n" +
                                         std::to_string(c.n) + " Wire\n0.1 0.1 0.1\n" + springs +
                                         "END\n");
    ASSERT_EQ(result.status, 0) << result.log;
    const LayerGeometry& g = LAYER_DATA.geometry(1);
    EXPECT_NEAR(g(layer_geom::LAY_ANGLE) * 180.0 / kPi, c.lay_angle_deg, 1e-5);
    const double k = g(layer_geom::CONTACT_DIRECTION);
    EXPECT_EQ(k, CONTACT_FORCE_DIRECTION(g(layer_geom::LAY_ANGLE), c.n));
    EXPECT_EQ(k <= 0.0, c.warned) << k;
    const std::vector<std::string> log = text_lines(result.log);
    const auto at = std::find(log.begin(), log.end(), heading);
    ASSERT_EQ(at != log.end(), c.warned) << result.log;
    if (!c.warned) continue;
    ASSERT_GE(log.end() - at, 6);
    EXPECT_EQ(at[1], "     Contact force direction factor not positive for contact layer");
    EXPECT_EQ(at[2], "     The radial load of the ring of elements is not meaningful");
    EXPECT_EQ(at[3], "     Layer number........................:     1");
    EXPECT_EQ(at[4].substr(0, 43), "     Lay angle of the closed ring (deg)..: ");
    EXPECT_NEAR(std::stod(at[4].substr(43)), c.lay_angle_deg, 1e-4);
    EXPECT_EQ(at[5].substr(0, 43), "     Contact force direction factor K....: ");
    EXPECT_NEAR(std::stod(at[5].substr(43)), k, 1e-5 * std::fabs(k));
  }
}

TEST_F(CrossSectionGroups, FrictionCapNeedsLayerOneOfOneTypeOfThreeElements) {
  const std::string springs = "LAYER RADIAL STIFFNESS\n1e6\n";
  struct Case {
    std::string layers;
    int flag;
  };
  const Case cases[] = {
      {"HELIX CONTACT LAYER\nCOMPUTE 1\n1\n3 Wire\n0 0 0\n" + springs, 1},
      {kSheath + "HELIX CONTACT LAYER\n0.2 10\n1\n3 Wire\n0 0 0\n" + springs, 0},
      {"HELIX CONTACT LAYER\nCOMPUTE 1\n1\n4 Wire\n0 0 0\n" + springs, 0},
      {"HELIX CONTACT LAYER\nCOMPUTE 1\n2\n2 Wire\n1 Wire\n0 0 0\n" + springs, 0},
      {"HELIX RING STIFFNESS LAYER\nCOMPUTE 1\n1\n3 Wire\n0 0 0\n2.5\n", 0},
  };
  for (const Case& c : cases) {
    const CrossSectionRead r = read(kWire + c.layers + "END\n");
    ASSERT_EQ(r.status, 0) << c.layers << r.log;
    EXPECT_EQ(MODEL_SCALARS.FRICTION_CAP_FLAG, c.flag) << c.layers;
  }
}

TEST_F(CrossSectionGroups, RingLayersAndLayerNumberGroups) {
  const CrossSectionRead r = read(
      "RING FRICTION\n2 0.05\n"
      "HELIX CIRCUMFERENTIAL STIFFNESS\n1 2.5 0.1\n" + kWire +
      "HELIX TENDON LAYER\n0.005 -15\n1\n3 Wire\n0.1 0.2\n" +
      "HELIX RING STIFFNESS LAYER\nCOMPUTE 200.0\n1\n30 Wire\n0.1 0.1 0.15\n7.5\n" +
      "CIRCUMFERENTIAL FRICTION\n2 0.25\n"
      "INITIAL HELIX CONTACT PRESSURE\n2.5\nINITIAL CONTACT PRESSURE\n1.0\n"
      "INITIAL CYLINDER CONTACT PRESSURE\n3 1e5 2e5\nINITIAL CYLINDER CONTACT PRESSURE\n3 3e5 4e5\n"
      "ADDITIONAL ENDCAP FORCE\n-1e4\n" + kSheath + "END\n");
  // The tendon layer's wires do not press on their neighbours: its circumferential friction
  // coefficient (line 4) is read, warned of and not used.
  ASSERT_EQ(r.status, 1) << r.log;
  const std::string warning = "\n     ** Warning in routine READ_CROSS_SECTION **\n"
                              "     Value not used\n"
                              "     File name.....: " + folder_.file("model.csd") + "\n"
                              "     Line number...:     4\n"
                              "     The circumferential friction coefficient 0.1 is not used: layer 1 "
                              "is a helix tendon layer, without contact forces between neighbouring "
                              "elements\n\n";
  const size_t at = r.log.find(warning);
  ASSERT_NE(at, std::string::npos) << r.log;
  EXPECT_EQ(r.log.find("Value not used", at + warning.size()), std::string::npos) << r.log;
  EXPECT_EQ(LAYER_DATA.ring_flag(1), 1);
  EXPECT_EQ(LAYER_DATA.geometry(1)(layer_geom::RING_STIFFNESS), 2.5);
  EXPECT_EQ(LAYER_DATA.circumferential_friction(1), 0.1);
  EXPECT_EQ(LAYER_DATA.geometry(1)(layer_geom::LAY_ANGLE), -15.0 * 0.017453293005625408);
  EXPECT_LT(LAYER_DATA.geometry(1)(layer_geom::PITCH), 0.0);
  EXPECT_EQ(LAYER_DATA.ring_flag(2), 1);
  EXPECT_EQ(LAYER_DATA.geometry(2)(layer_geom::RING_STIFFNESS), 7.5);
  EXPECT_EQ(LAYER_DATA.circumferential_friction(2), 0.25);  // the later group wins
  EXPECT_EQ(MODEL_SCALARS.RING_LAYER_COUNT, 2);
  EXPECT_EQ(MODEL_SCALARS.RING_LAYER_FLAG, 1);
  EXPECT_EQ(MODEL_SCALARS.nhclay, 0);
  EXPECT_EQ(MODEL_SCALARS.initial_helix_contact_pressure, 1.0);
  EXPECT_EQ(MODEL_SCALARS.additional_endcap_force, -1e4);
  EXPECT_EQ(LAYER_SECTION_DATA.initial_contact_flag(3), 1);
  EXPECT_EQ(LAYER_SECTION_DATA.initial_inner_contact_pressure(3), 3e5);
  EXPECT_EQ(LAYER_SECTION_DATA.initial_outer_contact_pressure(3), 4e5);
  EXPECT_EQ(LAYER_SECTION_DATA.initial_contact_flag(1), 0);
  // The ring of 30 touching wires closes at r / sin(pi/30) for a long pitch.
  EXPECT_NEAR(LAYER_DATA.geometry(2)(layer_geom::PITCH_RADIUS), 0.002 / std::sin(3.141592653589793 / 30.0),
              2e-6);
}

TEST_F(CrossSectionGroups, KeywordsCommentsAndUnknownLines) {
  const CrossSectionRead r = read(
      "** a comment\n"
      "   ! another\n"
      "HELIX  COMPONENT\n"
      "\n"
      "Thick Cylinder Layer\n'quoted comment\nSheath ** not a comment\n0.1 0.01 3e8 0.45\n0 0\n"
      "END\n");
  ASSERT_EQ(r.status, 1) << r.log;  // read, with the lines passed over: a warning
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(1), "Sheath ** not a comment");
  const std::string warning = "\n     ** Warning in routine READ_CROSS_SECTION **\n"
                              "     Unkown data group Identifier: \n"
                              "     Specified identifier: ";
  const std::string place = "     File name.....: " + folder_.file("model.csd") + "\n     Line number...:     ";
  const std::string warnings = warning + "HELIX  COMPONENT" + std::string(184, ' ') + "\n" + place +
                               "3\n\n" + warning + std::string(200, ' ') + "\n" + place +
                               "4 (a blank line)\n\n";
  EXPECT_EQ(r.log.substr(0, warnings.size()), warnings);
  EXPECT_EQ(r.log.find("Warning", warnings.size()), std::string::npos);
}

}  // namespace

// "END" with a word beyond the 200 characters a line keeps is no "END": the warning shows
// the whole line, as it was compared, and the reading goes on to the real "END".
TEST_F(CrossSectionGroups, AnEndLineWithAWordBeyondTheKeptWidthIsEchoedWhole) {
  const std::string line = "End" + std::string(201, ' ') + "more";
  const CrossSectionRead r = read(line + "\nThick Cylinder Layer\nSheath\n0.1 0.01 3e8 0.45\n0 0\nEND\n");
  ASSERT_EQ(r.status, 1) << r.log;
  EXPECT_EQ(MODEL_SCALARS.nlay, 1);
  const std::string warning = "\n     ** Warning in routine READ_CROSS_SECTION **\n"
                              "     Unkown data group Identifier: \n"
                              "     Specified identifier: END" + std::string(201, ' ') + "MORE\n"
                              "     File name.....: " + folder_.file("model.csd") + "\n     Line number...:     1\n\n";
  EXPECT_EQ(r.log.substr(0, warning.size()), warning);
}

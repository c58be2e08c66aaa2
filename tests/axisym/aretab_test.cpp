// The response tabulation of a helix component: its table against mechanics (the armour wire
// force over its area, the curvature change of the deformed helix, the friction of the
// wires' radial line load) in either direction of tension, its listing and plot file, the
// geometry each layer type takes, the ring's circumferential force, and every error.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "../support/deformed_helix.hpp"
#include "../support/file_text.hpp"
#include "../support/lame_cylinder.hpp"
#include "../support/working_folder.hpp"
#include "armour_models.hpp"
#include "axi_printouts.hpp"
#include "axisym/axsyresp.hpp"
#include "data/axisym/aretab_table.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
using namespace armour;
const char* const kPlotFile = "tabulated_axi_symmetric_reponse.plo";

const AxisymModel& am = AXISYM_MODEL;

class Aretab : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }

  // Wires on a core (armour_models.hpp), analysed once under 1e5 with torsion held; the
  // tabulation solves the same model again.
  void wires_on_a_core() {
    ModelBuilder m;
    armour::wires_on_a_core(m);
    ASSERT_EQ(run_with_outputs(1, 1.0e5, 0.0, 0, 1).status, 0);
  }

  struct Tabulation {
    int status = 99;
    std::vector<std::string> log;
  };
  Tabulation tabulate(int ilay, int iht, double from, double to, int n) {
    UnitCapture log(kOutLog);
    Tabulation t;
    ARETAB(ilay, iht, from, to, n, kOutLog, t.status);
    t.log = log.lines();
    return t;
  }
};

// The solution of one more load state.
std::vector<double> solve(double tension) {
  std::vector<double> x(static_cast<size_t>(am.NDOF));
  std::vector<double> rcf(2), hcf(2);
  int ierr = 0;
  AXSYRESP(tension, 0.0, x.data(), rcf.data(), hcf.data(), ierr, kOutLog);
  return x;
}

TEST_F(Aretab, TabulatesTheWiresOverTension) {
  wires_on_a_core();
  const double r = kCore + kWire / 2, s = std::sin(kAlpha), c = std::cos(kAlpha);
  const HelixGradients g = helix_gradients(r, kAlpha, true);  // bending model 0
  for (const auto& range : {std::vector<double>{1.0e5, 5.0e5}, std::vector<double>{6.0e5, 2.0e5}}) {
    const WorkingFolder folder("aretab");
    const Tabulation t = tabulate(2, 1, range[0], range[1], 3);
    ASSERT_EQ(t.status, 0);
    const AretabTable& tab = ARETAB_TABLE;
    ASSERT_EQ(tab.NTAB, 3);
    ASSERT_EQ(tab.TENSION.size(), 3u);
    ASSERT_EQ(tab.BSTRESS.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const double tension = range[0] + i * (range[1] - range[0]) / 2;
      EXPECT_NEAR(tab.TENSION[i], tension, 1e-9 * std::fabs(range[0]));
      const std::vector<double> x = solve(tension);
      const double f = (tension - kKa * x[static_cast<size_t>(am.IADOF - 1)]) / (kWires * c);
      const Vec3 u = {x[static_cast<size_t>(am.MRDOF(2) - 1)], x[static_cast<size_t>(am.IADOF - 1)],
                      x[static_cast<size_t>(am.ITDOF - 1)]};
      EXPECT_NEAR(tab.ASTRESS[i], f / kArea, 1e-9 * std::fabs(f / kArea)) << i;
      const double bend =
          kEw * (g.curvature[0] * u[0] + g.curvature[1] * u[1] + g.curvature[2] * u[2]);
      EXPECT_NEAR(tab.BSTRESS[i], bend, 1e-6 * std::fabs(bend)) << "per unit x3, " << i;
      EXPECT_NEAR(tab.AFRIC[i], 0.1 * std::fabs(f) * s * s / r, 1e-9 * std::fabs(f)) << i;
    }
    // The listing's rows: forces, then stresses with the bending stress at x3 = d/2.
    const std::vector<std::string> forces = lines_after(t.log, "axial force  inner side");
    const std::vector<std::string> stresses = lines_after(t.log, "axial force       force");
    for (int i = 0; i < 3; ++i) {
      const std::vector<double> fv = numbers(forces.at(static_cast<size_t>(i + 1)));
      ASSERT_EQ(fv.size(), 4u);
      EXPECT_NEAR(fv[0], tab.TENSION[i], 1e-5 * std::fabs(range[0]));
      EXPECT_EQ(fv[2], 0.0);
      EXPECT_EQ(fv[3], 0.0) << "no ring";
      const std::vector<double> sv = numbers(stresses.at(static_cast<size_t>(i + 1)));
      ASSERT_EQ(sv.size(), 4u);
      EXPECT_NEAR(sv[1], tab.AFRIC[i], 6e-6 * std::fabs(tab.AFRIC[i]));
      EXPECT_NEAR(sv[2], tab.ASTRESS[i], 6e-6 * std::fabs(tab.ASTRESS[i]));
      EXPECT_NEAR(sv[3], tab.BSTRESS[i] * kWire / 2, 6e-6 * std::fabs(tab.BSTRESS[i] * kWire / 2));
    }
    EXPECT_EQ(t.log.back(), "     Stress from bending stiffness computed at X3=   0.2000E-02");
    // The plot file: three blocks of one curve, the tension against each column.
    const std::vector<std::string> plot = file_lines(kPlotFile);
    ASSERT_EQ(plot.size(), 24u);
    const char* const titles[3] = {" friction", " bending stress", " Axial stress"};
    const std::vector<double>* columns[3] = {&tab.AFRIC, &tab.BSTRESS, &tab.ASTRESS};
    const char* const labels[3] = {" Available friction", " Bending stress", " Axial stress"};
    for (int b = 0; b < 3; ++b) {
      const size_t at = static_cast<size_t>(8 * b);
      EXPECT_EQ(plot[at], titles[b]);
      EXPECT_EQ(plot[at + 1], " 1  1  3");
      EXPECT_EQ(plot[at + 2], "           3");
      const std::vector<double> x = numbers(plot[at + 3]), y = numbers(plot[at + 4]);
      ASSERT_EQ(y.size(), 3u);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<float>(x[static_cast<size_t>(i)]),
                  static_cast<float>(tab.TENSION[i]));
        EXPECT_EQ(static_cast<float>(y[static_cast<size_t>(i)]),
                  static_cast<float>((*columns[b])[i]));
      }
      EXPECT_EQ(plot[at + 5], " Tabulated axi-symmetric response");
      EXPECT_EQ(plot[at + 6], " Effective axial force");
      EXPECT_EQ(plot[at + 7], labels[b]);
    }
  }
}

// A pitch layer's type is tabulated at its own element lay angle and radius, a contact
// layer's at the layer's: the axial stress is E times the strain of that helix, plus for a
// pipe given as a Poisson pipe the axial stress its pressures cause with its ends held,
// nu (sigma_r + sigma_theta) of Lame's tube.
TEST_F(Aretab, GeometryOfEachLayerTypeAndThePoissonStressOfPipes) {
  const double layer_angle = 35.0 * kPi / 180.0, own = 25.0 * kPi / 180.0, own_r = 0.0905;
  const double od = kWire, wall = 0.0008, nu = 0.3, p_in = 3.0e7;
  struct Case {
    int type;
    bool pipe;
  };
  for (const Case c : {Case{layer_type::HELIX_PITCH, false}, Case{layer_type::HELIX_CONTACT, false},
                       Case{layer_type::HELIX_PITCH, true}}) {
    reset_run_state();
    ModelBuilder m;
    stiff_core(m);
    const int k =
        c.pipe ? m.pipe(od, wall, kEw, kEw / 2.6, nu, p_in, 0.0, true)
               : m.component(kWire, kArea, 6.4e-11, 1.0e-10, kEw, 7.96e10, element_type::CIRCULAR);
    m.helix(c.type, kCore, layer_angle, {{30, k, own_r, own}});
    m.finish();
    ASSERT_EQ(run_with_outputs(1, 1.0e5, 0.0, 0, 1).status, 0);
    const WorkingFolder folder("aretab");
    ASSERT_EQ(tabulate(2, 1, 1.0e5, 2.0e5, 2).status, 0);
    const bool pitch = c.type == layer_type::HELIX_PITCH;
    const double alpha = pitch ? own : layer_angle;
    const double r = (pitch ? own_r : kCore) + kWire / 2;
    const HelixGradients g = helix_gradients(r, alpha, true);
    const std::vector<double> x = solve(2.0e5);
    const double strain = g.strain[0] * x[static_cast<size_t>(am.MRDOF(2) - 1)] +
                          g.strain[1] * x[static_cast<size_t>(am.IADOF - 1)] +
                          g.strain[2] * x[static_cast<size_t>(am.ITDOF - 1)];
    const LameCylinder tube{od / 2 - wall, od / 2, kEw, nu, p_in, 0.0};
    const double poisson = c.pipe ? nu * (tube.radial(od / 2) + tube.hoop(od / 2)) : 0.0;
    const double expected = kEw * strain + poisson;
    EXPECT_NEAR(ARETAB_TABLE.ASTRESS[1], expected, 1e-6 * std::fabs(expected))
        << c.type << (c.pipe ? " pipe" : "");
  }
}

// A contact layer whose constraint has locked: the circumferential column holds the force of
// both neighbours, 2F, and the friction adds mu_c 2F.
TEST_F(Aretab, ARingAddsItsCircumferentialForce) {
  const double alpha = 10.0 * kPi / 180.0;
  ModelBuilder m;
  locked_ring(m, alpha);
  ASSERT_EQ(run_with_outputs(1, 2.0e5, 0.0, 0, 1).status, 0);
  const WorkingFolder folder("aretab");
  const Tabulation t = tabulate(1, 1, 1.0e5, 2.0e5, 2);
  ASSERT_EQ(t.status, 0);
  std::vector<double> x(static_cast<size_t>(am.NDOF)), rcf(1), hcf(1);
  int ierr = 0;
  AXSYRESP(2.0e5, 0.0, x.data(), rcf.data(), hcf.data(), ierr, kOutLog);
  ASSERT_LT(hcf[0], 0.0);
  const double both =
      2.0 * 2.0 * kPi * -hcf[0] * std::cos(alpha) / (2.0 * 3 * CONTACT_FORCE_DIRECTION(alpha, 3));
  const std::vector<double> row = numbers(lines_after(t.log, "axial force  inner side").at(2));
  ASSERT_EQ(row.size(), 4u);
  EXPECT_NEAR(row[3], both, 6e-6 * both);
  // No interfaces: the ring's friction alone (to the 3e-8 of its single-precision pi).
  EXPECT_NEAR(ARETAB_TABLE.AFRIC[1], 0.25 * both, 1e-7 * both);
}

// Every error: status -1, the error line, the table as it was and no plot file. Before a
// layer or component can be checked the title and the component lines are out.
TEST_F(Aretab, ErrorsLeaveTheTableAlone) {
  wires_on_a_core();
  const int resulting = MODEL_SCALARS.helix_component_count + 1;
  HELIX_COMPONENT_DATA.element_type(resulting) = element_type::RESULTING;
  struct Case {
    const char* name;
    int ilay, iht, npts;
    bool titled;
    std::vector<std::string> reason;
  };
  const Case cases[] = {
      {"one point",
       2,
       1,
       1,
       false,
       {"", "     The response tabulation needs 2 points or more", ""}},
      {"no points",
       2,
       1,
       -3,
       false,
       {"", "     The response tabulation needs 2 points or more", ""}},
      {"layer 0", 0, 1, 3, true, {"", "     Layer 0 is no helix layer of the model", ""}},
      {"beyond the layers", 3, 1, 3, true, {"", "     Layer 3 is no helix layer of the model", ""}},
      {"a cylinder layer", 1, 1, 3, true, {"", "     Layer 1 is no helix layer of the model", ""}},
      {"component 0", 2, 0, 3, true,
       {"", "     Helix layer 2 has no component type 0 (it has 1)", ""}},
      {"component beyond the layer's", 2, 2, 3, true,
       {"", "     Helix layer 2 has no component type 2 (it has 1)", ""}},
      {"a resulting element",
       2,
       1,
       3,
       true,
       {"", "     Tabulation of axi-symmetric not possible for Resulting helix element", ""}},
  };
  for (const Case& c : cases) {
    if (std::string(c.name) == "a resulting element") HELIX_LAYER_DATA.component(1, 2) = resulting;
    ARETAB_TABLE = AretabTable{7, {1, 2, 3, 4, 5, 6, 7}, {}, {}, {}};
    const WorkingFolder folder("aretab");
    const Tabulation t = tabulate(c.ilay, c.iht, 0.0, 1.0e5, c.npts);
    EXPECT_EQ(t.status, -1) << c.name;
    EXPECT_EQ(ARETAB_TABLE.NTAB, 7) << c.name;
    EXPECT_FALSE(std::filesystem::exists(kPlotFile)) << c.name;
    std::vector<std::string> expected;
    if (c.titled) {
      const std::vector<std::string> head = {
          "",
          "",
          "",
          "     " + std::string(50, '-'),
          "     --  Axis-Symmetrical Response Tabulation   -------",
          "     " + std::string(50, '-'),
          "",
          "",
          "     " + std::string(50, '-')};
      expected = head;
      const auto two = [](int v) { return (v >= 0 && v < 10 ? " " : "") + std::to_string(v); };
      expected.push_back("     Layer number...............: " + two(c.ilay));
      expected.push_back("     Helix component ...........: " + two(c.iht));
      expected.push_back("     " + std::string(50, '-'));
      expected.push_back("");
    }
    expected.push_back("");
    expected.push_back("     ** Error in routine ARETAB **");
    expected.insert(expected.end(), c.reason.begin(), c.reason.end());
    EXPECT_EQ(t.log, expected) << c.name;
  }
}

// A failing solve: the solver's messages, then the tabulation's error line; nothing more.
TEST_F(Aretab, AFailingSolveEndsTheTabulation) {
  wires_on_a_core();
  AXISYM_MODEL.C(1, 1) = std::numeric_limits<double>::quiet_NaN();
  const WorkingFolder folder("aretab");
  const Tabulation t = tabulate(2, 1, 0.0, 1.0e5, 3);
  EXPECT_EQ(t.status, -1);
  EXPECT_EQ(count_lines(t.log, "** Error in routine AXSYRESP **"), 1);
  EXPECT_EQ(count_lines(t.log, "** Error in Axis-symmetrical analysis **"), 1);
  EXPECT_EQ(t.log.back(), "     ** Error in routine ARETAB **");
  EXPECT_EQ(count_lines(t.log, "Effective"), 0);
  EXPECT_FALSE(std::filesystem::exists(kPlotFile));
  EXPECT_EQ(ARETAB_TABLE.NTAB, 0);
}

// A plot file that cannot be written (a folder of its name stands in the way) fails the
// tabulation after its listing; the table is complete and kept.
TEST_F(Aretab, APlotFileThatCannotBeWrittenIsAnError) {
  wires_on_a_core();
  const WorkingFolder folder("aretab");
  std::filesystem::create_directory(kPlotFile);
  const Tabulation t = tabulate(2, 1, 0.0, 1.0e5, 3);
  EXPECT_EQ(t.status, -1);
  EXPECT_EQ(ARETAB_TABLE.NTAB, 3);
  ASSERT_GE(t.log.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(t.log.end() - 5, t.log.end()),
            (std::vector<std::string>{
                "", "     ** Error in routine ARETAB **", "",
                "     Open or write error of file : tabulated_axi_symmetric_reponse.plo", ""}));
}

TEST_F(Aretab, NoModelNoTabulation) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.1, 0.12, 2e11, 0.3);
  m.finish();
  const WorkingFolder folder("aretab");
  const Tabulation t = tabulate(1, 1, 0.0, 1.0e5, 3);
  EXPECT_EQ(t.status, -1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"", "     ** Error in routine ARETAB **", "",
                                             "     No axi-symmetric model has been analysed", ""}));
}

}  // namespace

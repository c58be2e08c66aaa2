// The senses and the matrix that the input reference states for the cross-section data, held to
// the program and to the textbook:
// - a helix layer's lay angle and a ply's winding angle are counted in opposite senses, and a
//   twist and a torque in the sense the reference gives: the twists of its table of a steel
//   core with a helix tendon layer or a carbon or glass ply under tension are those of the
//   runs, and those of the helix's geometry and of classical lamination worked out here, with
//   the layer bearing on the core or lifted off it; the angles at which the layers lift off
//   and the glass ply's twist changes its sign are the runs' and the oracles';
// - the torsional moment of a tendon layer in tension is r tan(alpha) times its axial force,
//   and the "Torsional reaction moment" of held ends is the moment that, given as the load,
//   leaves the section untwisted;
// - a general cylinder's matrix in the order, basis and units the reference gives (the thin
//   wall's membrane stiffness, the thick wall's of Lame's displacement field) gives the
//   thin-walled vessel's and Lame's closed-ended tube under pressure and the twist T / (G J);
// - the pressures of a tube component add its end-cap force to the cross section's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/lame_cylinder.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

const std::filesystem::path kReference =
    std::filesystem::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

// The value after the first line of the log that holds the label (NaN when none).
double logged(const std::string& log, const std::string& label) {
  for (const std::string& line : text_lines(log)) {
    const size_t at = line.find(label);
    if (at == std::string::npos) continue;
    const std::vector<double> v = numbers_of(line.substr(at + label.size()));
    if (!v.empty()) return v.back();
  }
  ADD_FAILURE() << "no \"" << label << "\" in the log";
  return std::nan("");
}

// The numbers of the row of a layer in the log's table "Forces acting on layers": axial force,
// torsional moment, radial force.
std::vector<double> layer_forces(const std::string& log, int layer) {
  bool in_table = false;
  for (const std::string& line : text_lines(log)) {
    if (line.find("Forces acting on layers") != std::string::npos) in_table = true;
    if (!in_table) continue;
    const std::vector<double> v = numbers_of(line);
    if (v.size() == 4 && v[0] == layer) return {v[1], v[2], v[3]};
  }
  ADD_FAILURE() << "no forces of layer " << layer << " in the log";
  return {0.0, 0.0, 0.0};
}

// The radial displacements of the first layer in the log's "Resulting loads and
// displacements" (one, or the inner and the outer one of a layer of two).
std::vector<double> radial_displacements(const std::string& log) {
  std::vector<double> w;
  bool in_table = false;
  for (const std::string& line : text_lines(log)) {
    if (line.find("Resulting loads and displacements") != std::string::npos) in_table = true;
    if (!in_table) continue;
    if (line.find("Axial displacement") != std::string::npos) break;
    const std::vector<double> v = numbers_of(line);
    if (v.size() == 3 && w.empty()) w.push_back(v[1]);  // layer, displacement, load
    else if (v.size() == 2 && w.size() == 1) w.push_back(v[0]);  // the outer face
  }
  return w;
}

// Runs the cross-section data under an effective tension and a torsional moment, both ends
// free or the twist held, and returns the log.
std::string run(const ScratchFolder& folder, const std::string& model, double tension,
                double torque, bool twist_held = false) {
  write_file(folder.path() / "model.csd", model);
  char loads[96];
  std::snprintf(loads, sizeof loads, "%.9g %.9g", tension, torque);
  write_file(folder.path() / "case.inp",
             std::string("CROSS SECTION DATA\nmodel.csd\nAXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 ") +
                 (twist_held ? "1" : "0") + "\nAXI-SYMMETRICAL LOADS\n" + loads + "\nEND\n");
  const QueltaRun r = run_quelta(folder.path(), {"-b", "case.inp"});
  const std::string log = file_text(folder.path() / "quelta.log");
  EXPECT_EQ(r.exit_status, 0) << log;
  EXPECT_EQ(r.errors, "") << model;
  return log;
}

// The steel core of the reference's figures: a thick cylinder round a bore of 1 micrometre,
// outer radius 0.05 m.
constexpr double kCoreRadius = 0.05;
constexpr double kSteelE = 2.07e11, kSteelNu = 0.3;
const std::string kCore = "THICK CYLINDER LAYER\nSteel core\n1.0E-6 0.049999 2.07e11 0.3\n0.0 0.0\n";
// 10 wires 10 x 3 mm on it: they fit round it up to 72 degrees.
constexpr int kWires = 10;
constexpr double kWireWidth = 0.010, kWireThickness = 0.003;

std::string helix_model(double lay_angle) {
  char layer[64];
  std::snprintf(layer, sizeof layer, "0.05 %.9g\n", lay_angle);
  return "HELIX COMPONENT\nWire 10x3\nRECTANGULAR 0.010 0.003 2.07e11 7.96e10\n" + kCore +
         "HELIX TENDON LAYER\n" + layer + "1\n10 Wire 10x3\n0.1 0.1\nEND\n";
}

// The plies of the reference, in the ply line's terms: E22 (across the fibre), E33 (along
// it), G23 (in the wall) and P23, the minor in-plane ratio; E11 (radial) is E22 for both.
struct Ply {
  const char* name;
  double transverse_e, fibre_e, in_plane_g, minor_nu;
  const char* line;  // the ply line with %.9g for the angle
};
// The carbon ply of the gallery's composite pipe and the glass ply of the reference.
const Ply kCarbon{"carbon ply", 9.0e9, 140.0e9, 5.0e9, 0.02,
                  "0.0005 %.9g 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02\n"};
const Ply kGlass{"glass ply", 10.0e9, 40.0e9, 4.0e9, 0.07,
                 "0.0005 %.9g 10.0e9 10.0e9 40.0e9 3.5e9 4.0e9 4.0e9 0.45 0.07 0.07\n"};
constexpr double kPlyThickness = 0.0005;

std::string ply_model(const Ply& p, double angle) {
  char ply[128];
  std::snprintf(ply, sizeof ply, p.line, angle);
  return kCore + "COMPOSITE PIPE\n0.05 1\nSINGLE PLY\n" + ply +
         "1.5e9 1.0e9 7.0e7 8.0e7 5.0e7\n0.0 0.0\nEND\n";
}

// The model's degrees of freedom that the oracles share: axial strain, twist, the radial
// displacement of the core's face and, for a layer lifted off the core, its own.
using Matrix = std::vector<std::vector<double>>;
using Strain = std::vector<double>;

// Adds s times the product of the strain rows a and b: the energy a membrane of stiffness s
// keeps in those two strains.
void add_outer(Matrix& k, double s, const Strain& a, const Strain& b) {
  for (size_t i = 0; i < k.size(); ++i)
    for (size_t j = 0; j < k.size(); ++j) k[i][j] += s * a[i] * b[j];
}

// The solid steel core (Lame's generalized plane strain of a solid cylinder: u = w r / R) and
// its torsion G pi R^4 / 2, in n degrees of freedom (3, or 4 with a lifted layer's own).
Matrix core_stiffness(size_t n) {
  const double lambda = kSteelE * kSteelNu / ((1.0 + kSteelNu) * (1.0 - 2.0 * kSteelNu));
  const double mu = kSteelE / (2.0 * (1.0 + kSteelNu));
  const double area = kPi * kCoreRadius * kCoreRadius;
  Matrix k(n, std::vector<double>(n, 0.0));
  Strain trace(n, 0.0), axial(n, 0.0), radial(n, 0.0);
  trace[0] = 1.0;  // eps_r + eps_t + eps_z
  trace[2] = 2.0 / kCoreRadius;
  axial[0] = 1.0;
  radial[2] = 1.0 / kCoreRadius;
  add_outer(k, area * lambda, trace, trace);
  add_outer(k, area * 2.0 * mu, axial, axial);
  add_outer(k, area * 2.0 * mu * 2.0, radial, radial);
  k[1][1] += mu * kPi * std::pow(kCoreRadius, 4) / 2.0;
  return k;
}

// Solves k x = (tension, 0, ...) by Gauss elimination.
std::vector<double> solve(Matrix k, double tension) {
  const size_t n = k.size();
  std::vector<double> b(n, 0.0);
  b[0] = tension;
  for (size_t i = 0; i < n; ++i)
    for (size_t r = i + 1; r < n; ++r) {
      const double f = k[r][i] / k[i][i];
      for (size_t j = i; j < n; ++j) k[r][j] -= f * k[i][j];
      b[r] -= f * b[i];
    }
  std::vector<double> x(n, 0.0);
  for (size_t i = n; i-- > 0;) {
    double v = b[i];
    for (size_t j = i + 1; j < n; ++j) v -= k[i][j] * x[j];
    x[i] = v / k[i][i];
  }
  return x;
}

double dot(const Strain& a, const std::vector<double>& x) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += a[i] * x[i];
  return sum;
}

// A layer on the core under the tension, as the oracle finds it: whether it bears on the core
// and the twist.
struct OracleState {
  bool bears;
  double twist;
};

// The tendon layer whose wires, of axial stiffness EA, lie at angle a from the axis towards
// the positive hoop direction: each wire's strain is the helix's strain along it
// (c^2 eps + s c r phi + s^2 w / r), and its length per unit length of pipe 1 / cos a. It bears
// on the core while its wires are in tension; else it lifts off, a tendon of free radius
// carries nothing and the core alone does not twist.
OracleState helix_state(double a, double tension) {
  Matrix k = core_stiffness(3);
  const double r = kCoreRadius + kWireThickness / 2.0;
  const double ea = kSteelE * kWireWidth * kWireThickness;
  const double s = std::sin(a), c = std::cos(a);
  const Strain e = {c * c, s * c * r, s * s / r};
  add_outer(k, kWires * ea / c, e, e);
  const std::vector<double> x = solve(k, tension);
  if (dot(e, x) > 0.0) return {true, x[1]};
  return {false, solve(core_stiffness(3), tension)[1]};
}

// The thin ply whose fibre lies at angle f from the axis towards the positive hoop direction:
// classical lamination, the ply's plane-stress stiffness turned to the axial and hoop
// directions, its membrane strains those of the degrees of freedom. It bears on the core while
// its hoop force is above 0 (the core holds it out); else it is free of the core, with a radial
// displacement of its own and no hoop force.
OracleState ply_state(const Ply& p, double f, double tension) {
  const double major_nu = p.minor_nu * p.fibre_e / p.transverse_e;
  const double d = 1.0 - major_nu * p.minor_nu;
  const double q11 = p.fibre_e / d, q22 = p.transverse_e / d, q12 = p.minor_nu * p.fibre_e / d;
  const double q66 = p.in_plane_g;
  const double c = std::cos(f), s = std::sin(f);
  const double c2 = c * c, s2 = s * s;
  // Axes x along the pipe, y the hoop direction, xy their engineering shear.
  const double qxx = q11 * c2 * c2 + 2.0 * (q12 + 2.0 * q66) * s2 * c2 + q22 * s2 * s2;
  const double qyy = q11 * s2 * s2 + 2.0 * (q12 + 2.0 * q66) * s2 * c2 + q22 * c2 * c2;
  const double qxy = (q11 + q22 - 4.0 * q66) * s2 * c2 + q12 * (s2 * s2 + c2 * c2);
  const double qxs = (q11 - q12 - 2.0 * q66) * c2 * c * s - (q22 - q12 - 2.0 * q66) * s2 * s * c;
  const double qys = (q11 - q12 - 2.0 * q66) * c * s2 * s - (q22 - q12 - 2.0 * q66) * c2 * c * s;
  const double qss = (q11 + q22 - 2.0 * q12 - 2.0 * q66) * s2 * c2 + q66 * (s2 * s2 + c2 * c2);
  const double q[3][3] = {{qxx, qxy, qxs}, {qxy, qyy, qys}, {qxs, qys, qss}};
  const double rm = kCoreRadius + kPlyThickness / 2.0;
  // The membrane strains (axial, hoop, shear) per unit of each degree of freedom; the hoop
  // strain follows the core's face, or the ply's own radial displacement (the fourth).
  const auto solved = [&](bool bears) {
    const size_t n = bears ? 3 : 4;
    std::vector<Strain> strain(3, Strain(n, 0.0));
    strain[0][0] = 1.0;
    strain[1][bears ? 2 : 3] = 1.0 / rm;
    strain[2][1] = rm;
    Matrix k = core_stiffness(n);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        add_outer(k, 2.0 * kPi * rm * kPlyThickness * q[i][j], strain[i], strain[j]);
    const std::vector<double> x = solve(k, tension);
    double hoop_force = 0.0;
    for (int j = 0; j < 3; ++j) hoop_force += q[1][j] * dot(strain[j], x) * kPlyThickness;
    return std::pair{x[1], hoop_force};
  };
  const auto [twist, hoop_force] = solved(true);
  if (hoop_force > 0.0) return {true, twist};
  return {false, solved(false).first};
}

// The sign of the twist of a ply free of hoop force, wound at t (radians, the winding angle
// of the ply line), by the reference's rule: that of
// (2/ET + 2 nuLT/EL - 1/GLT) tan^2 t - (2/EL + 2 nuLT/EL - 1/GLT), the other for t below 0.
double free_ply_sign(const Ply& p, double t) {
  const double major_nu = p.minor_nu * p.fibre_e / p.transverse_e;
  const double first = 2.0 / p.transverse_e + 2.0 * major_nu / p.fibre_e - 1.0 / p.in_plane_g;
  const double second = 2.0 / p.fibre_e + 2.0 * major_nu / p.fibre_e - 1.0 / p.in_plane_g;
  const double value = first * std::pow(std::tan(t), 2) - second;
  return t > 0.0 ? value : -value;
}

// The contact pressure between the core and the layer on it, from the log's "Constraints and
// internal reaction forces".
double contact_pressure(const std::string& log) {
  bool in_table = false;
  for (const std::string& line : text_lines(log)) {
    if (line.find("Constraints and internal reaction forces") != std::string::npos) in_table = true;
    if (!in_table) continue;
    const std::vector<double> v = numbers_of(line);
    if (v.size() == 4 && v[0] == 1.0 && v[1] == 2.0) return v[3];
  }
  ADD_FAILURE() << "no contact between the layers 1 and 2 in the log";
  return std::nan("");
}

constexpr double kTension = 1.0e5;

const Ply* ply_named(const std::string& name) {
  for (const Ply* p : {&kCarbon, &kGlass})
    if (name == p->name) return p;
  return nullptr;
}

TEST(CrossSectionConventions, TwistsOfTheReferenceAreTheRunsAndTheHelixAndLaminationOnes) {
  const std::vector<std::vector<std::string>> rows = table_rows(
      file_text(kReference),
      {"layer on the core", "angle (degrees)", "bears on the core", "twist (rad/m)"});
  ASSERT_GE(rows.size(), 4u) << "the reference's table of twists";
  ScratchFolder folder("sign_conventions");
  int helix_rows = 0, ply_rows = 0, lifted = 0, steep_changes = 0;
  for (const std::vector<std::string>& row : rows) {
    SCOPED_TRACE(row[0] + " at " + row[1]);
    const double angle = std::stod(row[1]);
    const bool stated_bearing = row[2] == "yes";
    ASSERT_TRUE(stated_bearing || row[2] == "no") << row[2];
    const double stated = std::stod(row[3]);
    const double radians = angle * kPi / 180.0;
    const bool helix = row[0] == "helix tendon layer";
    const Ply* ply = ply_named(row[0]);
    ASSERT_TRUE(helix || ply != nullptr) << row[0];
    const std::string log =
        run(folder, helix ? helix_model(angle) : ply_model(*ply, angle), kTension, 0.0);
    const double twist = logged(log, "Torsional displacement.............:");
    // The figure as the log prints it, to its six digits (0 for a layer that twists nothing).
    EXPECT_NEAR(twist, stated, std::max(1e-5 * std::fabs(stated), 1e-15));
    EXPECT_EQ(contact_pressure(log) > 0.0, stated_bearing) << "the run's contact";
    if (helix) {
      // A helix laid at +a runs towards the positive hoop direction: exactly the helix's
      // geometry (the tendon wire carries its force along itself).
      const OracleState oracle = helix_state(radians, kTension);
      EXPECT_EQ(oracle.bears, stated_bearing);
      EXPECT_NEAR(twist, oracle.twist, std::max(1e-5 * std::fabs(twist), 1e-15));
      if (stated_bearing) {
        EXPECT_LT(twist * angle, 0.0) << "a helix layer in tension twists against its lay";
      }
      ++helix_rows;
    } else {
      // A ply wound at +t has its fibre towards the negative hoop direction: -t in the sense
      // of the helix. The membrane of the thin ply (t/r = 1/100) against the program's thick
      // orthotropic wall: within 1 %.
      const OracleState oracle = ply_state(*ply, -radians, kTension);
      EXPECT_EQ(oracle.bears, stated_bearing);
      EXPECT_NEAR(twist, oracle.twist, 0.01 * std::fabs(twist));
      // Free of the core, the sign of the reference's rule.
      if (!stated_bearing) {
        EXPECT_GT(twist * free_ply_sign(*ply, radians), 0.0);
        steep_changes += twist * angle < 0.0;
      }
      // The same fibre counted in the helix's sense would twist the other way.
      EXPECT_LT(ply_state(*ply, radians, kTension).twist * twist, 0.0);
      ++ply_rows;
    }
    lifted += !stated_bearing;
  }
  EXPECT_GE(helix_rows, 2);
  EXPECT_GE(ply_rows, 2);
  EXPECT_GT(lifted, 0) << "the table shows layers that lift off the core";
  EXPECT_GT(steep_changes, 0) << "the table shows a ply that changes its sign at a steep angle";
}

// The angles that the reference gives: where the helix layer goes slack, the plies leave the
// core and the glass ply's twist changes its sign; the runs on either side of each, against
// the oracles, and the rule's tan^2 t = 1 / nu of the core.
TEST(CrossSectionConventions, TheAnglesWhereLayersLiftOffAndTheSignChangesAreTheRunsOnes) {
  const std::string reference = one_line(file_text(kReference));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(reference, m,
                                std::regex(R"(helix tendon layer goes slack from ([0-9.]+) degrees, )"
                                           R"(the carbon ply leaves the core from ([0-9.]+) and )"
                                           R"(the glass ply from ([0-9.]+)\))")))
      << "the angles at which the layers lift off";
  const double slack = std::stod(m[1]), carbon_leaves = std::stod(m[2]),
               glass_leaves = std::stod(m[3]);
  std::smatch rough;
  ASSERT_TRUE(
      std::regex_search(reference, rough, std::regex(R"(below 1/ν, ([0-9.]+) degrees for steel)")));
  EXPECT_NEAR(std::stod(rough[1]), std::atan(std::sqrt(1.0 / kSteelNu)) * 180.0 / kPi, 0.05);
  std::smatch change;
  ASSERT_TRUE(std::regex_search(
      reference, change, std::regex(R"(the second sum over the first: ([0-9.]+) degrees)")));
  const double glass_change = std::stod(change[1]);

  ScratchFolder folder("sign_changes");
  const auto bears = [&](const std::string& model) {
    return contact_pressure(run(folder, model, kTension, 0.0)) > 0.0;
  };
  const auto twist = [&](const std::string& model) {
    return logged(run(folder, model, kTension, 0.0), "Torsional displacement.............:");
  };
  constexpr double kStep = 0.1, kDeg = kPi / 180.0;
  // Each angle as the reference rounds the run's: the layer bears 0.1 degree below it and not
  // 0.1 degree above; the oracles' thin membrane on the core within 0.2 degree of the thick wall.
  EXPECT_TRUE(bears(helix_model(slack - kStep)));
  EXPECT_FALSE(bears(helix_model(slack + kStep)));
  EXPECT_TRUE(helix_state((slack - kStep) * kDeg, kTension).bears);
  EXPECT_FALSE(helix_state((slack + kStep) * kDeg, kTension).bears);
  for (const auto& [ply, leaves] : {std::pair{&kCarbon, carbon_leaves}, {&kGlass, glass_leaves}}) {
    SCOPED_TRACE(ply->name);
    EXPECT_TRUE(bears(ply_model(*ply, leaves - kStep)));
    EXPECT_FALSE(bears(ply_model(*ply, leaves + kStep)));
    EXPECT_TRUE(ply_state(*ply, -(leaves - 2.0 * kStep) * kDeg, kTension).bears);
    EXPECT_FALSE(ply_state(*ply, -(leaves + 2.0 * kStep) * kDeg, kTension).bears);
  }
  // Both plies wound above 0 twist the cross section above 0 wherever they press on the core.
  for (const Ply* ply : {&kCarbon, &kGlass})
    for (double angle = 2.0; angle < 90.0; angle += 2.0) {
      const OracleState oracle = ply_state(*ply, -angle * kDeg, kTension);
      if (oracle.bears) {
        EXPECT_GT(oracle.twist, 0.0) << ply->name << " at " << angle;
      }
    }
  // The glass ply free of the core: above 0 below the steep angle, below 0 beyond it, as the
  // rule says; the carbon ply above 0 up to 90 degrees.
  EXPECT_GT(twist(ply_model(kGlass, glass_change - 0.5)), 0.0);
  EXPECT_LT(twist(ply_model(kGlass, glass_change + 0.5)), 0.0);
  EXPECT_GT(free_ply_sign(kGlass, (glass_change - 0.06) * kDeg), 0.0);
  EXPECT_LT(free_ply_sign(kGlass, (glass_change + 0.06) * kDeg), 0.0);
  for (const double angle : {62.0, 75.0, 89.0}) {
    EXPECT_GT(twist(ply_model(kCarbon, angle)), 0.0) << angle;
    EXPECT_GT(free_ply_sign(kCarbon, angle * kDeg), 0.0) << angle;
  }
}

TEST(CrossSectionConventions, TorqueOfATendonLayerAndTheReactionOfHeldEnds) {
  const std::string reference = file_text(kReference);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      reference, m,
      std::regex(R"(carries ([0-9.]+) N and a torsional\s+moment of [^=]+= ([0-9.]+) N m)")))
      << "the reference's held tendon layer";
  const double stated_force = std::stod(m[1]), stated_moment = std::stod(m[2]);

  ScratchFolder folder("sign_conventions_torque");
  const double angle = 30.0, radians = angle * kPi / 180.0;
  const std::string model = helix_model(angle);
  const std::string held = run(folder, model, kTension, 0.0, true);
  const std::vector<double> layer = layer_forces(held, 2);
  const double reaction = logged(held, "Torsional reaction moment..:");
  // A tendon wire carries its force along itself: its moment about the axis is its force's
  // hoop part times the pitch radius, r tan(a) times its axial part.
  const double r = kCoreRadius + kWireThickness / 2.0;
  EXPECT_GT(layer[1], 0.0) << "a right-hand lay in tension carries a positive torque";
  EXPECT_NEAR(layer[1], layer[0] * r * std::tan(radians), 1e-5 * layer[1]);
  EXPECT_NEAR(layer[0], stated_force, 0.005);
  EXPECT_NEAR(layer[1], stated_moment, 0.0005);
  EXPECT_NEAR(reaction, stated_moment, 0.0005);
  // The reaction given as the load, the ends free: no twist (against 8.0E-5 rad/m without it).
  const std::string free = run(folder, model, kTension, reaction);
  EXPECT_LT(std::fabs(logged(free, "Torsional displacement.............:")), 1e-8);
  // A positive torque alone twists the section positively.
  const std::string torqued = run(folder, model, 0.0, 100.0);
  EXPECT_GT(logged(torqued, "Torsional displacement.............:"), 0.0);
}

// The 4 x 4 stiffness of a thick isotropic wall (a, b, E, nu) in the reference's degrees of
// freedom (inner and outer radial displacement, axial strain, twist), from Lame's displacement
// field u = A r + B / r of the two face displacements: the strain energy integrated over the
// wall numerically (Simpson), the twist's G J apart.
std::array<std::array<double, 4>, 4> lame_wall_stiffness(double a, double b, double e, double nu) {
  const double lambda = e * nu / ((1.0 + nu) * (1.0 - 2.0 * nu)), mu = e / (2.0 * (1.0 + nu));
  // The strains (radial, hoop, axial) at r of unit degree of freedom i (0 to 2).
  const auto strains = [&](int i, double r) -> std::array<double, 3> {
    if (i == 2) return {0.0, 0.0, 1.0};
    const double wa = i == 0 ? 1.0 : 0.0, wb = i == 1 ? 1.0 : 0.0;
    const double big_a = (b * wb - a * wa) / (b * b - a * a);
    const double big_b = a * b * (b * wa - a * wb) / (b * b - a * a);
    return {big_a - big_b / (r * r), big_a + big_b / (r * r), 0.0};
  };
  const auto energy = [&](int i, int j, double r) {
    const std::array<double, 3> ei = strains(i, r), ej = strains(j, r);
    const double tr_i = ei[0] + ei[1] + ei[2], tr_j = ej[0] + ej[1] + ej[2];
    double sum = lambda * tr_i * tr_j;
    for (int k = 0; k < 3; ++k) sum += 2.0 * mu * ei[k] * ej[k];
    return sum * 2.0 * kPi * r;
  };
  std::array<std::array<double, 4>, 4> k{};
  constexpr int kPanels = 2000;
  const double h = (b - a) / kPanels;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = energy(i, j, a) + energy(i, j, b);
      for (int n = 1; n < kPanels; ++n) sum += (n % 2 == 1 ? 4.0 : 2.0) * energy(i, j, a + n * h);
      k[i][j] = sum * h / 3.0;
    }
  k[3][3] = mu * kPi * (std::pow(b, 4) - std::pow(a, 4)) / 2.0;
  return k;
}

std::string general_cylinder(const std::vector<std::vector<double>>& k, double a, double t,
                             double inner_pressure) {
  const size_t n = k.size();
  std::string text = "GENERAL CYLINDER LAYER\nWall\n" + std::to_string(n) + " ";
  char v[64];
  std::snprintf(v, sizeof v, "%.17g %.17g\n", a, t);
  text += v;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i; j < n; ++j) {
      std::snprintf(v, sizeof v, "%.17g ", k[i][j]);
      text += v;
    }
    text += "\n";
  }
  std::snprintf(v, sizeof v, "%.17g 0.0\n", inner_pressure);
  return text + v + "END\n";
}

TEST(CrossSectionConventions, GeneralCylinderMatrixInTheReferencesOrderAndUnits) {
  ScratchFolder folder("general_cylinder");
  const double a = 0.1, t = 0.02, b = a + t, e = 2.07e11, nu = 0.3, p = 1.0e7, torque = 1000.0;
  const double g = e / (2.0 * (1.0 + nu)), j = kPi * (std::pow(b, 4) - std::pow(a, 4)) / 2.0;
  {
    SCOPED_TRACE("4 degrees of freedom: Lame's closed-ended tube");
    const auto k4 = lame_wall_stiffness(a, b, e, nu);
    std::vector<std::vector<double>> k(4, std::vector<double>(4));
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) k[r][c] = k4[r][c];
    const std::string log = run(folder, general_cylinder(k, a, t, p), 0.0, torque);
    const LameCylinder tube{a, b, e, nu, p, 0.0};
    const std::vector<double> w = radial_displacements(log);
    ASSERT_EQ(w.size(), 2u) << log;
    EXPECT_NEAR(w[0], tube.displacement(a), 1e-5 * tube.displacement(a));
    EXPECT_NEAR(w[1], tube.displacement(b), 1e-5 * tube.displacement(b));
    EXPECT_NEAR(logged(log, "Axial displacement.................:"), tube.axial_strain(),
                1e-5 * tube.axial_strain());
    EXPECT_NEAR(logged(log, "Torsional displacement.............:"), torque / (g * j),
                1e-5 * torque / (g * j));
  }
  {
    SCOPED_TRACE("3 degrees of freedom: the thin-walled closed-ended vessel");
    // The matrix as the reference writes it for a thin wall at its mean radius.
    const double rm = a + t / 2.0, ka = 2.0 * kPi * rm * t * e / (1.0 - nu * nu);
    const std::vector<std::vector<double>> k = {
        {ka / (rm * rm), nu * ka / rm, 0.0}, {nu * ka / rm, ka, 0.0}, {0.0, 0.0, g * j}};
    const std::string log = run(folder, general_cylinder(k, a, t, p), 0.0, torque);
    // The hoop force per unit length that holds the pressure on the bore, and the axial one
    // of the end cap over the circumference; Hooke's plane stress.
    const double hoop = p * a, axial = p * a * a / (2.0 * rm);
    const double hoop_strain = (hoop - nu * axial) / (e * t), axial_strain = (axial - nu * hoop) / (e * t);
    const std::vector<double> w = radial_displacements(log);
    ASSERT_EQ(w.size(), 1u) << log;
    EXPECT_NEAR(w[0], rm * hoop_strain, 1e-5 * rm * hoop_strain);
    EXPECT_NEAR(logged(log, "Axial displacement.................:"), axial_strain,
                1e-5 * axial_strain);
    EXPECT_NEAR(logged(log, "Torsional displacement.............:"), torque / (g * j),
                1e-5 * torque / (g * j));
  }
}

TEST(CrossSectionConventions, TubeComponentsAddTheirEndCapForceToTheCrossSection) {
  ScratchFolder folder("tube_end_cap");
  // Ten tubes of bore 10 mm and wall 1 mm at 34.5 MPa inside and 1 MPa outside, on the core.
  const double ri = 0.005, ro = 0.006, pin = 3.45e7, pout = 1.0e6;
  const std::string model = "HELIX COMPONENT\nTube\nPIPE 0.010 0.001 2.0e11 7.7e10 3.45e7 1.0e6\n" +
                            kCore + "HELIX TENDON LAYER\n0.05 20.0\n1\n10 Tube\n0.1 0.1\nEND\n";
  const std::string log = run(folder, model, kTension, 0.0);
  const double end_cap = 10.0 * kPi * (pin * ri * ri - pout * ro * ro);
  EXPECT_NEAR(logged(log, "End-cap force,hydrostatic pressure.:"), end_cap, 1e-5 * end_cap);
  EXPECT_NEAR(logged(log, "True axial force (Tt)..............:"), kTension + end_cap,
              1e-5 * (kTension + end_cap));
  // The layers carry the true axial force.
  EXPECT_NEAR(layer_forces(log, 1)[0] + layer_forces(log, 2)[0], kTension + end_cap,
              1e-5 * (kTension + end_cap));
}

}  // namespace

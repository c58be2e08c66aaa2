// The stick/slip kernels of a helix element against mechanics: Masing loops of a friction
// slider worked by hand, the slip limit as the friction built up along the helix from the
// neutral point, the two methods agreeing on one history, and the mirror symmetry of the
// curvature axes, with exact zero curvatures inside the histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/friction_slider.hpp"
#include "../../support/unit_capture.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "model/helix_step_angles.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLog = 16;

// A flat armour wire wound on a pipe: lay angle, inner radius, radial size, area, modulus,
// and the friction per unit length that its contact pressure gives.
struct Wire {
  double alpha = 0.6, r_in = 0.1, d = 0.006, area = 6.0e-5, modulus = 2.1e11, friction = 1500.0;
  double pitch_radius() const { return r_in + d / 2; }
};

// The model of the kernels: one helix layer (tendon unless said) of one component type.
void build(const Wire& w, int type = layer_type::HELIX_TENDON, int layers_before = 0) {
  ModelBuilder m;
  const int c = m.component(w.d, w.area, 1e-10, 1e-10, w.modulus, 8.0e10);
  for (int i = 0; i < layers_before; ++i)
    m.cylinder(layer_type::THIN_CYLINDER, 0.05, 0.06, 2e11, 0.3);
  m.helix(type, w.r_in, w.alpha, {{40, c, w.r_in, w.alpha}});
  m.finish();
}

// The angle of phi from the nearer neutral point (0 or pi).
double from_neutral(double phi) {
  const double p = std::fmod(std::fmod(phi, kPi) + kPi, kPi);
  return std::min(p, kPi - p);
}

// Slip limit of the friction stress at the angle phi from the curvature axis: the friction
// per unit length times the helix length from the neutral point, R phi / sin(alpha), over
// the area.
double slip_limit(const Wire& w, double phi) {
  return w.friction * w.pitch_radius() * from_neutral(phi) / (std::sin(w.alpha) * w.area);
}

// Axial stress of a sticking wire per unit curvature at phi: the strain -kappa R sin(phi) of
// the bent section, turned into the wire direction by cos^2(alpha).
double stick_per_curvature(const Wire& w, double phi) {
  return -w.modulus * w.pitch_radius() * std::pow(std::cos(w.alpha), 2) * std::sin(phi);
}

struct Series {
  std::vector<double> sb, sf, curvs, caxis;
  int ierr = 99;
  double hpos = 0.0;
};

// Both kernels on the history (k2, k3) at the position hpos, x2 = x3 = 0.002.
Series force_method(const std::vector<double>& k2, const std::vector<double>& k3, double hpos,
                    double friction, int ilay = 1, int ifric = 1) {
  const int n = static_cast<int>(k2.size());
  Series s;
  std::vector<double> q(k2.size(), friction), sb1(k2.size()), sb2(k2.size());
  s.sf.assign(k2.size(), 0.0);
  HELIX_BSTRESS3(n, k2.data(), k3.data(), 0.002, 0.002, hpos, ilay, 1, ifric, q.data(),
                 sb1.data(), sb2.data(), s.sf.data(), kLog, s.ierr);
  for (size_t i = 0; i < k2.size(); ++i) s.sb.push_back(sb1[i] + sb2[i]);
  s.hpos = hpos;
  return s;
}
Series curvature_method(const std::vector<double>& k2, const std::vector<double>& k3,
                        double hpos, double friction, int ilay = 1, int ifric = 1) {
  const int n = static_cast<int>(k2.size());
  Series s;
  std::vector<double> q(k2.size(), friction);
  s.sb.assign(k2.size(), 0.0);
  s.sf = s.curvs = s.caxis = s.sb;
  s.hpos = hpos;
  HELIX_BSTRESS(n, k2.data(), k3.data(), 0.002, 0.002, s.hpos, ilay, 1, ifric, q.data(),
                s.sb.data(), s.sf.data(), s.curvs.data(), s.caxis.data(), kLog, s.ierr);
  return s;
}

enum class Method { Force, Curvature };
const char* name(Method m) { return m == Method::Force ? "force method" : "curvature method"; }
Series run(Method m, const std::vector<double>& k2, const std::vector<double>& k3, double hpos,
           double friction) {
  return m == Method::Force ? force_method(k2, k3, hpos, friction)
                            : curvature_method(k2, k3, hpos, friction);
}

// A curvature history about the axis at angle axis (from the 2-axis): components of the
// signed magnitudes m.
void about_axis(const std::vector<double>& m, double axis, std::vector<double>& k2,
                std::vector<double>& k3) {
  k2.clear();
  k3.clear();
  for (double v : m) {
    k2.push_back(v * std::cos(axis));
    k3.push_back(v * std::sin(axis));
  }
}

struct Loop {
  const char* name;
  std::vector<double> stick;     // stick stress of each step over the slip limit
  std::vector<double> friction;  // friction stress over the slip limit, worked by hand
};

// Masing loops of a friction slider of limit 1, worked by hand.
const std::vector<Loop> kLoops = {
    {"sticks throughout", {0.3, 0.9, -0.9, 0.5}, {0.3, 0.9, -0.9, 0.5}},
    {"stick, slip, reversal, re-stick, slip the other way, reversal",
     {0.4, 0.8, 1.2, 1.6, 1.2, 0.8, 0.0, -0.8, -1.6, -0.8, 0.2},
     {0.4, 0.8, 1.0, 1.0, 0.6, 0.2, -0.6, -1.0, -1.0, -0.2, 0.8}},
    // One step back across the old reference: the slider leaves its limit along the stick
    // line, it does not jump to the opposite limit.
    {"turns back across the reference in one step", {1.2, -0.3, -0.5, 0.0},
     {1.0, -0.5, -0.7, -0.2}},
    // Back onto the reference exactly (an exact zero curvature) after a slip on the negative
    // side: half the limit, not the opposite limit.
    {"returns onto the reference in one step", {-1.5, 0.0, 0.3}, {-1.0, 0.5, 0.8}},
    {"unloads through an exact zero and reloads", {0.5, 1.0, 1.5, 1.0, 0.5, 0.0, 0.5, 1.0},
     {0.5, 1.0, 1.0, 0.5, 0.0, -0.5, 0.0, 0.5}},
    {"slips on the negative side first", {-0.6, -1.4, -1.1, -0.2, 0.9, 1.3, 0.6},
     {-0.6, -1.0, -0.7, 0.2, 1.0, 1.0, 0.3}},
};

TEST(HelixBendingKernels, FollowMasingLoopsOfAFrictionSlider) {
  const Wire w;
  build(w);
  // Points on both sides of the bend, near and far from the neutral axis; axes about 2, 3
  // and between.
  for (Method method : {Method::Force, Method::Curvature}) {
    for (double axis : {0.0, 0.7, kPi / 2}) {
      for (double phi : {0.4, 1.3, 2.2, 4.0, 5.5}) {
        const double hpos = phi + axis;
        const double limit = slip_limit(w, phi);
        for (const Loop& l : kLoops) {
          SCOPED_TRACE(std::string(name(method)) + ", " + l.name + ", axis " +
                       std::to_string(axis) + ", phi " + std::to_string(phi));
          std::vector<double> m, k2, k3;
          for (double s : l.stick) m.push_back(s * limit / stick_per_curvature(w, phi));
          about_axis(m, axis, k2, k3);
          const Series s = run(method, k2, k3, hpos, w.friction);
          ASSERT_EQ(s.ierr, 0);
          for (size_t i = 0; i < l.stick.size(); ++i)
            EXPECT_NEAR(s.sf[i], l.friction[i] * limit, 1e-6 * limit) << "step " << i + 1;
        }
      }
    }
  }
}

TEST(HelixBendingKernels, SlipLimitIsTheFrictionAlongTheHelixFromTheNeutralPoint) {
  // A curvature far beyond the slip onset: every point carries its slip limit, with the
  // sign of the stick stress (tension on the outer side of the bend), and a point on the
  // neutral axis carries nothing. Pitch layers take their element's own lay angle and radius
  // in both methods, contact and ring layers in the force method (the curvature method does
  // not take them).
  for (int type : {layer_type::HELIX_TENDON, layer_type::HELIX_PITCH, layer_type::HELIX_CONTACT,
                   layer_type::HELIX_RING}) {
    Wire w;
    build(w, type);
    if (type != layer_type::HELIX_TENDON) {
      // The layer's own geometry fields must not count.
      LAYER_DATA.geometry(1)(layer_geom::LAY_ANGLE) = 0.2;
      LAYER_DATA.geometry(1)(layer_geom::INNER_RADIUS) = 0.5;
    }
    for (Method method : {Method::Force, Method::Curvature}) {
      if (method == Method::Curvature && type > layer_type::HELIX_PITCH) continue;
      for (double phi : {0.0, 0.3, 1.0, kPi / 2, 2.5, kPi, 3.7, 4.9, 6.0}) {
        SCOPED_TRACE(std::string(name(method)) + ", type " + std::to_string(type) + ", phi " +
                     std::to_string(phi));
        const Series s = run(method, {1e-6, 0.5}, {0.0, 0.0}, phi, w.friction);
        ASSERT_EQ(s.ierr, 0);
        const double stick = 1e-6 * stick_per_curvature(w, phi);
        EXPECT_NEAR(s.sf[0], stick, 1e-9 * std::fabs(stick) + 1e-3);
        const double limit = slip_limit(w, phi);
        EXPECT_NEAR(std::fabs(s.sf[1]), limit, 1e-6 * slip_limit(w, kPi / 2));
        if (limit > 1.0) {
          EXPECT_EQ(s.sf[1] > 0.0, std::sin(phi) < 0.0);
        }
      }
    }
  }
}

TEST(HelixBendingKernels, TheTwoMethodsAgreeOnOneHistory) {
  // The same history about a fixed axis (signs changing, exact zeros inside) gives the same
  // bending and friction stresses by either memory, the stick force or the signed curvature.
  const Wire w;
  build(w);
  const double onset =
      w.friction / (w.modulus * w.area * std::sin(w.alpha) * std::pow(std::cos(w.alpha), 2));
  const std::vector<double> m = {0.0, 1.0, 2.5, 4.0, 0.0, -3.0, -5.0, -2.0, 0.0, 0.0, 3.0,
                                 6.0, 1.0, -1.0, -6.0, 0.0, 2.0};
  for (double axis : {0.0, 0.5, kPi / 2, 2.0, kPi, -kPi / 2, -0.3}) {
    for (double hpos : {0.25, 1.5, 3.0, 4.4, 6.1}) {
      SCOPED_TRACE("axis " + std::to_string(axis) + ", hpos " + std::to_string(hpos));
      std::vector<double> scaled, k2, k3;
      for (double v : m) scaled.push_back(v * onset);
      about_axis(scaled, axis, k2, k3);
      const Series f = force_method(k2, k3, hpos, w.friction);
      const Series c = curvature_method(k2, k3, hpos, w.friction);
      ASSERT_EQ(f.ierr, 0);
      ASSERT_EQ(c.ierr, 0);
      const double scale = slip_limit(w, kPi / 2);
      for (size_t i = 0; i < m.size(); ++i) {
        EXPECT_NEAR(f.sf[i], c.sf[i], 1e-6 * scale) << "step " << i + 1;
        EXPECT_NEAR(f.sb[i], c.sb[i], 1e-6 * std::fabs(6.0 * onset * w.modulus * 0.002) + 1e-9)
            << "step " << i + 1;
      }
    }
  }
}

TEST(HelixBendingKernels, AHistoryAboutTheThreeAxisMirrorsTheSameHistoryAboutTheTwoAxis) {
  // The history of the fault example (curvature 1, 2, 3, 2, 1, 0, 1, 2 times 1e-4, friction
  // 1000 per metre): about the 3-axis at a position hpos it is the history about the 2-axis
  // a quarter turn back, and the mirror image of the 2-axis history a quarter turn ahead. The
  // exact zero at step 6 must not lose the slip memory.
  Wire w;
  w.friction = 1000.0;
  build(w);
  const std::vector<double> m = {1e-4, 2e-4, 3e-4, 2e-4, 1e-4, 0.0, 1e-4, 2e-4};
  const std::vector<double> zero(m.size(), 0.0);
  for (Method method : {Method::Force, Method::Curvature}) {
    for (double hpos : {0.0, 0.4, kPi / 2, 2.6, kPi, 4.0, 5.3}) {
      SCOPED_TRACE(std::string(name(method)) + ", hpos " + std::to_string(hpos));
      const Series about3 = run(method, zero, m, hpos, w.friction);
      const Series back = run(method, m, zero, hpos - kPi / 2, w.friction);
      const Series ahead = run(method, m, zero, hpos + kPi / 2, w.friction);
      const double scale = slip_limit(w, kPi / 2);
      for (size_t i = 0; i < m.size(); ++i) {
        EXPECT_NEAR(about3.sf[i], back.sf[i], 1e-6 * scale) << "step " << i + 1;
        EXPECT_NEAR(about3.sf[i], -ahead.sf[i], 1e-6 * scale) << "step " << i + 1;
        EXPECT_NEAR(about3.sb[i], back.sb[i], 1e-6 * 3e-4 * w.modulus * 0.002) << "step " << i + 1;
      }
      // The slider worked by hand at the element's angle from the 3-axis.
      const double phi = hpos - kPi / 2;
      const double limit = slip_limit(w, phi);
      const double per = stick_per_curvature(w, phi);
      if (limit < 1.0) continue;  // on the neutral axis
      std::vector<double> stick;
      for (double v : m) stick.push_back(v * per / limit);
      const std::vector<double> slider = friction_slider(stick);
      for (size_t i = 0; i < m.size(); ++i)
        EXPECT_NEAR(about3.sf[i], slider[i] * limit, 1e-6 * scale) << "step " << i + 1;
    }
  }
}

TEST(HelixBendingKernels, CurvatureMethodGivesSignedCurvatureAndAxis) {
  const Wire w;
  build(w);
  struct Case {
    double k2, k3, curvs, caxis;
  };
  const std::vector<Case> cases = {
      {0.0, 0.0, 0.0, 0.0},
      {-1.0, -1.0, -std::sqrt(2.0), kPi / 4},
      {0.0, -2.0, -2.0, 1.5707963705062866},
      {0.0, 2.0, 2.0, 1.5707963705062866},
      {3.0, 0.0, 3.0, 0.0},
      {-3.0, 0.0, -3.0, 0.0},
      {1.0, -1.0, std::sqrt(2.0), -kPi / 4},
      {-1.0, 1e-6, -1.0, -1e-6},
  };
  std::vector<double> k2, k3;
  for (const Case& c : cases) {
    k2.push_back(c.k2);
    k3.push_back(c.k3);
  }
  const Series s = curvature_method(k2, k3, 1.0, w.friction);
  ASSERT_EQ(s.ierr, 0);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.curvs[i], cases[i].curvs, 1e-12);
    EXPECT_NEAR(s.caxis[i], cases[i].caxis, 1e-12);
  }
  EXPECT_EQ(s.caxis[0], 0.0);
  EXPECT_EQ(s.caxis[2], 1.5707963705062866);
}

TEST(HelixBendingKernels, PositionAngleReducedInPlaceByTheCurvatureMethodOnly) {
  const Wire w;
  build(w);
  const std::vector<double> k2 = {2e-4, 5e-3, -1e-3}, k3 = {1e-4, -2e-3, 0.0};
  const Series c = curvature_method(k2, k3, -kPi / 2, w.friction);
  EXPECT_NEAR(c.hpos, 3 * kPi / 2, 1e-6);
  const Series c_reduced = curvature_method(k2, k3, c.hpos, w.friction);
  EXPECT_EQ(c.sf, c_reduced.sf);
  EXPECT_EQ(c.sb, c_reduced.sb);
  // The force method takes its position by value and computes with it reduced.
  const Series f = force_method(k2, k3, -kPi / 2, w.friction);
  const Series f_reduced = force_method(k2, k3, c.hpos, w.friction);
  EXPECT_EQ(f.sf, f_reduced.sf);
  EXPECT_EQ(f.sb, f_reduced.sb);
}

TEST(HelixBendingKernels, FrictionSwitch) {
  const Wire w;
  build(w);
  const std::vector<double> k2 = {1e-3, 3e-3, -2e-3}, k3 = {0.0, 1e-3, 0.0};
  const std::vector<double> zero(3, 0.0);
  // Off: no friction stress by either method; the bending stress stays.
  const Series f_off = force_method(k2, k3, 1.0, w.friction, 1, 0);
  const Series c_off = curvature_method(k2, k3, 1.0, w.friction, 1, 0);
  EXPECT_EQ(f_off.sf, zero);
  EXPECT_EQ(c_off.sf, zero);
  EXPECT_NE(f_off.sb, zero);
  EXPECT_NE(c_off.sb, zero);
  // A negative switch: the curvature method computes none, the force method computes it.
  const Series f = force_method(k2, k3, 1.0, w.friction, 1, -1);
  const Series c = curvature_method(k2, k3, 1.0, w.friction, 1, -1);
  EXPECT_EQ(c.sf, zero);
  EXPECT_EQ(f.sf, force_method(k2, k3, 1.0, w.friction, 1, 1).sf);
  EXPECT_NE(f.sf, zero);
}

// The force method over directions worked out once gives the same stresses, bit for bit, at
// every position, with zero curvatures, repeated directions and the capped inner layer.
TEST(HelixBendingKernels, ForceMethodOverCurvatureDirectionsIsTheSame) {
  const Wire w;
  build(w, layer_type::HELIX_CONTACT);
  MODEL_SCALARS.FRICTION_CAP_FLAG = 1;
  std::vector<double> k2, k3, fric;
  for (int i = 0; i < 600; ++i) {
    const double a = i % 50 == 7 ? 0.0 : 3e-3 * std::sin(0.05 * i);  // exact zeros
    const double turn = i % 3 == 0 ? 0.4 : 0.013 * i;                 // repeated directions
    k2.push_back(a * std::cos(turn));
    k3.push_back(a * std::sin(turn));
    fric.push_back(w.friction * (1.0 + 0.1 * std::sin(0.3 * i)));
  }
  const int n = static_cast<int>(k2.size());
  CurvatureDirections directions;
  CURVATURE_DIRECTIONS(n, k2.data(), k3.data(), directions);
  for (double hpos : {0.0, 1.3, kPi, 5.9, -2.0}) {
    for (int ifric : {0, 2}) {
      std::vector<double> a1(k2.size()), a2(k2.size()), af(k2.size());
      std::vector<double> b1(k2.size()), b2(k2.size()), bf(k2.size());
      int ea = 99, eb = 99;
      HELIX_BSTRESS3(n, k2.data(), k3.data(), 0.002, -0.001, hpos, 1, 1, ifric, fric.data(),
                     a1.data(), a2.data(), af.data(), kLog, ea);
      HELIX_BSTRESS3(n, directions, 0.002, -0.001, hpos, 1, 1, ifric, fric.data(), b1.data(),
                     b2.data(), bf.data(), kLog, eb);
      ASSERT_EQ(ea, 0);
      ASSERT_EQ(eb, 0);
      EXPECT_EQ(a1, b1) << hpos;
      EXPECT_EQ(a2, b2) << hpos;
      EXPECT_EQ(af, bf) << hpos;
    }
  }
}

TEST(HelixBendingKernels, ForceMethodCapsTheSlipLimitOfAnInnerContactLayerAtAThirdOfPi) {
  // Layer 1 a contact layer of three elements (FRICTION_CAP_FLAG 1): the friction capacity
  // stops growing at pi/3 from the neutral point. The same layer further out is not capped.
  const Wire w;
  for (int layers_before : {0, 1}) {
    build(w, layer_type::HELIX_CONTACT, layers_before);
    MODEL_SCALARS.FRICTION_CAP_FLAG = 1;
    const int ilay = layers_before + 1;
    for (double phi : {0.4, 1.0, 1.2, kPi / 2, 2.0, 4.5}) {
      SCOPED_TRACE("layer " + std::to_string(ilay) + ", phi " + std::to_string(phi));
      const Series s = force_method({0.5}, {0.0}, phi, w.friction, ilay);
      ASSERT_EQ(s.ierr, 0);
      const double capped = w.friction * w.pitch_radius() * std::min(from_neutral(phi), kPi / 3) /
                            (std::sin(w.alpha) * w.area);
      const double expected = layers_before == 0 ? capped : slip_limit(w, phi);
      EXPECT_NEAR(std::fabs(s.sf[0]), expected, 1e-6 * expected);
    }
    EXPECT_EQ(SLIP_CURVATURE_FACTOR(ilay),
              layers_before == 0 ? 1.0471975803375244 : 1.5707963705062866);
    // The curvature method does not take contact layers.
    UnitCapture log(kLog);
    EXPECT_EQ(curvature_method({0.5}, {0.0}, 1.0, w.friction, ilay).ierr, -1);
  }
  build(w);
  MODEL_SCALARS.FRICTION_CAP_FLAG = 0;
  EXPECT_EQ(SLIP_CURVATURE_FACTOR(1), 1.5707963705062866);
}

TEST(HelixBendingKernels, RejectImpossibleComponentsAndStepCounts) {
  const Wire w;
  struct Case {
    const char* name;
    int ilay, iht, nt, type;
    bool force_rejects, curvature_rejects;
    std::vector<std::string> detail;
  };
  const std::vector<std::string> component_2_1 = {
      "", "     Impossible Helix component specification ", "",
      "     Layer number.............:        2", "     Helix component number...:        1"};
  const std::vector<Case> cases = {
      {"layer 0", 0, 1, 3, layer_type::HELIX_TENDON, true, true,
       {"", "     Impossible Helix component specification ", "",
        "     Layer number.............:        0", "     Helix component number...:        1"}},
      {"layer beyond the model", 2, 1, 3, layer_type::HELIX_TENDON, true, true, component_2_1},
      {"cylinder layer", 2, 1, 3, layer_type::THIN_CYLINDER, true, true, component_2_1},
      {"component 0", 2, 0, 3, layer_type::HELIX_BEAM, true, true,
       {"", "     Impossible Helix component specification ", "",
        "     Layer number.............:        2", "     Helix component number...:        0"}},
      {"component beyond the layer's", 2, 2, 3, layer_type::HELIX_BEAM, true, true,
       {"", "     Impossible Helix component specification ", "",
        "     Layer number.............:        2", "     Helix component number...:        2"}},
      {"contact layer", 2, 1, 3, layer_type::HELIX_CONTACT, false, true, component_2_1},
      {"ring layer", 2, 1, 3, layer_type::HELIX_RING, false, true, component_2_1},
      {"no steps", 2, 1, 0, layer_type::HELIX_TENDON, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelBuilder m;
    const int k = m.component(w.d, w.area, 1e-10, 1e-10, w.modulus, 8e10);
    m.cylinder(layer_type::THIN_CYLINDER, 0.05, 0.06, 2e11, 0.3);
    if (c.name != std::string("layer beyond the model")) {
      if (layer_type::is_helix(c.type)) {
        m.helix(c.type, w.r_in, w.alpha, {{40, k, w.r_in, w.alpha}});
      } else {
        m.cylinder(c.type, 0.1, 0.11, 2e11, 0.3);
      }
    }
    m.finish();
    std::vector<double> in(3, 1e-3), untouched(3, -7.0);
    for (Method method : {Method::Force, Method::Curvature}) {
      SCOPED_TRACE(name(method));
      std::vector<double> a = untouched, b = untouched, sf = untouched, d = untouched;
      double hpos = -1.0;
      int ierr = 99;
      UnitCapture log(kLog);
      std::string routine;
      if (method == Method::Force) {
        routine = "HELIX_BSTRESS3";
        HELIX_BSTRESS3(c.nt, in.data(), in.data(), 0.001, 0.001, hpos, c.ilay, c.iht, 1,
                       in.data(), a.data(), b.data(), sf.data(), kLog, ierr);
      } else {
        routine = "HELIX_BSTRESS";
        HELIX_BSTRESS(c.nt, in.data(), in.data(), 0.001, 0.001, hpos, c.ilay, c.iht, 1,
                      in.data(), a.data(), sf.data(), b.data(), d.data(), kLog, ierr);
      }
      const bool rejects = method == Method::Force ? c.force_rejects : c.curvature_rejects;
      if (!rejects) {
        EXPECT_EQ(ierr, 0);
        EXPECT_TRUE(log.text().empty());
        continue;
      }
      EXPECT_EQ(ierr, -1);
      EXPECT_EQ(hpos, -1.0);
      for (const auto* v : {&a, &b, &sf, &d}) EXPECT_EQ(*v, untouched);
      std::vector<std::string> expected = {"", "     ** Error in routine " + routine + " **"};
      if (c.nt < 1) {
        expected.insert(expected.end(),
                        {"", "     Impossible load case specification ", "",
                         method == Method::Force
                             ? "     Number of time steps ...........:        0"
                             : "     Number of load cases ..............:        0"});
      } else {
        expected.insert(expected.end(), c.detail.begin(), c.detail.end());
      }
      EXPECT_EQ(log.lines(), expected);
    }
  }
}

}  // namespace

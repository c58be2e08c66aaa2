// Steps per second of the stick/slip kernels of a helix element (HELIX_BSTRESS3, the force
// method, and HELIX_BSTRESS, the curvature method), one call over a whole curvature series
// at one helix position, as the bending and fatigue analyses call them, for series of 10^5
// and 10^6 steps:
// - "fixed axis": a harmonic curvature cycle about an axis 30 degrees from the 2-axis, five
//   times the slip onset, a thousand steps a cycle, exact zeros at the half cycles;
// - "turning axis": an irregular series whose two components follow sums of sines of
//   unrelated periods, so the bending plane turns from step to step.
// The element is an armour wire (lay angle 35 degrees) at 1.3 rad from the axis.
//
// Every timed series is checked, and the program exits 1 when a check misses:
// - fixed axis: the friction stress of each method is the friction slider of
//   tests/support/friction_slider.hpp (Masing loops) at the wire's slip limit, the friction
//   built up along the helix from the neutral point, to 1e-6 of the limit; the bending
//   stresses of the two methods agree to 1e-6;
// - turning axis: the series seen in other frames (turned by half a turn; by the force
//   method also mirrored about the 2-axis and turned by a quarter turn) gives the same
//   stresses, to 1e-6 of the slip limit at pi/2; no friction stress exceeds that limit.
// Rates are per core: steps per second of the thread's processor time (so that other jobs of
// a shared machine do not count), the median of five rounds of at least 0.2 s, with their
// spread.
//
// --self-check runs the checks on 10^4 steps, then shows that the slider check refuses a
// slip limit off by 1e-5 (make test runs it).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "../round_rates.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/reset_run_state.hpp"
#include "friction_slider.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLog = 6;

// The armour wire and its layer.
constexpr double kAlpha = 35.0 * kPi / 180.0, kInnerRadius = 0.12, kThickness = 0.005,
                 kArea = 5.0e-5, kModulus = 2.07e11, kFriction = 2000.0, kPosition = 1.3;
constexpr double kX2 = 0.004, kX3 = 0.0025;

double pitch_radius() { return kInnerRadius + kThickness / 2; }

void build_model() {
  reset_run_state();
  MODEL_SCALARS.nlay = 1;
  MODEL_SCALARS.nhlay = 1;
  MODEL_SCALARS.nhcomp = 1;
  LAYER_DATA.type(1) = layer_type::HELIX_TENDON;
  LAYER_DATA.geometry(1)(layer_geom::LAY_ANGLE) = kAlpha;
  LAYER_DATA.geometry(1)(layer_geom::INNER_RADIUS) = kInnerRadius;
  HELIX_LAYER_DATA.type_count(1) = 1;
  HELIX_LAYER_DATA.first_type_number(1) = 1;
  HELIX_LAYER_DATA.nht(1, 1) = 50;
  HELIX_LAYER_DATA.component(1, 1) = 1;
  ComponentRecord& r = HELIX_COMPONENT_DATA.record(1);
  r(component_field::RADIAL_SIZE) = kThickness;
  r(component_field::AREA) = kArea;
  r(component_field::MODULUS) = kModulus;
}

// Slip limit of the friction stress at the angle phi (0..pi) from the curvature axis: the
// friction per unit length times the helix length R phi / sin(alpha) from the neutral point.
double slip_limit(double phi) {
  return kFriction * pitch_radius() * std::min(phi, kPi - phi) / (std::sin(kAlpha) * kArea);
}
// Stress of a sticking wire per unit curvature at phi: E times the strain -R sin(phi)
// cos^2(alpha) of the bent section along the wire.
double stick_per_curvature(double phi) {
  return -kModulus * pitch_radius() * std::pow(std::cos(kAlpha), 2) * std::sin(phi);
}
double slip_onset() {
  return kFriction / (kModulus * kArea * std::sin(kAlpha) * std::pow(std::cos(kAlpha), 2));
}

enum class Method { Force, Curvature };
enum class History { FixedAxis, TurningAxis };

struct Run {
  std::vector<double> k2, k3, fric, sb, sf, work1, work2, work3;
  double hpos = kPosition, x3 = kX3;
  int ierr = 0;

  void resize(size_t n) {
    fric.assign(n, kFriction);
    sb.assign(n, 0.0);
    sf.assign(n, 0.0);
    work1.assign(n, 0.0);
    work2.assign(n, 0.0);
    work3.assign(n, 0.0);
  }
  // One kernel call over the whole series; sb is the total bending stress.
  void call(Method m) {
    const int n = static_cast<int>(k2.size());
    if (m == Method::Force) {
      HELIX_BSTRESS3(n, k2.data(), k3.data(), kX2, x3, hpos, 1, 1, 1, fric.data(), sb.data(),
                     work1.data(), sf.data(), kLog, ierr);
      for (size_t i = 0; i < sb.size(); ++i) sb[i] += work1[i];
    } else {
      double h = hpos;
      HELIX_BSTRESS(n, k2.data(), k3.data(), kX2, x3, h, 1, 1, 1, fric.data(), sb.data(),
                    sf.data(), work2.data(), work3.data(), kLog, ierr);
    }
  }
};

constexpr double kFixedAxis = kPi / 6;

Run series(History h, size_t n) {
  Run r;
  r.resize(n);
  r.k2.resize(n);
  r.k3.resize(n);
  const double a = 5.0 * slip_onset();
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i);
    if (h == History::FixedAxis) {
      // Exact zeros at every half cycle.
      const size_t j = i % 1000;
      const double m = j % 500 == 0 ? 0.0 : a * std::sin(2 * kPi * static_cast<double>(j) / 1000.0);
      r.k2[i] = m * std::cos(kFixedAxis);
      r.k3[i] = m * std::sin(kFixedAxis);
    } else {
      r.k2[i] = a * (0.6 * std::sin(t / 97.0) + 0.3 * std::sin(t / 13.1 + 1.0) +
                     0.1 * std::sin(t / 3.7));
      r.k3[i] = a * (0.5 * std::sin(t / 151.0 + 2.0) + 0.4 * std::sin(t / 23.9) +
                     0.1 * std::sin(t / 5.3 + 0.5));
    }
  }
  return r;
}

struct Check {
  double worst = 0.0;  // largest miss over its allowance
  std::string what;
  void miss(double m, double allowed, const char* quantity, size_t step) {
    if (m > worst * allowed) {
      worst = m / allowed;
      what = std::string(quantity) + ", step " + std::to_string(step + 1);
    }
  }
  bool ok() const { return worst <= 1.0; }
};

double bending_scale() { return 5.0 * slip_onset() * kModulus * (kX2 + kX3); }

// Fixed axis: each method against the slider at a slip limit scaled by limit_factor (1 for
// the true limit), and the two bending stresses against each other.
void check_fixed_axis(const Run& force, const Run& curvature, double limit_factor, Check& c) {
  const double phi = kPosition - kFixedAxis;
  const double limit = slip_limit(phi) * limit_factor;
  std::vector<double> stick(force.k2.size());
  for (size_t i = 0; i < stick.size(); ++i) {
    const double m = std::hypot(force.k2[i], force.k3[i]) * (force.k2[i] < 0.0 ? -1.0 : 1.0);
    stick[i] = m * stick_per_curvature(phi) / limit;
  }
  const std::vector<double> slider = friction_slider(stick);
  for (size_t i = 0; i < stick.size(); ++i) {
    c.miss(std::fabs(force.sf[i] - slider[i] * limit), 1e-6 * limit, "force method friction", i);
    c.miss(std::fabs(curvature.sf[i] - slider[i] * limit), 1e-6 * limit,
           "curvature method friction", i);
    c.miss(std::fabs(force.sb[i] - curvature.sb[i]), 1e-6 * bending_scale(), "bending stresses", i);
  }
}

// Turning axis: the run against the same series seen in other frames. Both methods: turned
// by half a turn (K2, K3 -> -K2, -K3 at the position half a turn ahead), the stresses stay.
// Force method also: mirrored about the 2-axis (K3 -> -K3, the position and the point's x3
// mirrored too), the friction stress changes sign and the bending stress stays; turned by a
// quarter turn (K2, K3 -> -K3, K2 at the position a quarter turn ahead), both stay. (The
// curvature method's memory, the curvature signed by its 2-axis component or, within 1e-5 of
// the 3-axis, by its 3-axis component, changes with such frames.) No friction stress exceeds
// the slip limit at pi/2.
void check_turning_axis(Method m, const Run& run, Check& c) {
  const double limit = slip_limit(kPi / 2);
  struct Frame {
    const char* name;
    double c22, c23, c32, c33;  // new (K2, K3) = (c22 K2 + c23 K3, c32 K2 + c33 K3)
    double turn;                // position: turn + hpos, or, mirrored, -hpos
    bool mirrored;
  };
  std::vector<Frame> frames = {{"half turn", -1, 0, 0, -1, kPi, false}};
  if (m == Method::Force) {
    frames.push_back({"mirror", 1, 0, 0, -1, 0.0, true});
    frames.push_back({"quarter turn", 0, -1, 1, 0, kPi / 2, false});
  }
  for (const Frame& f : frames) {
    Run other;
    other.resize(run.k2.size());
    for (size_t i = 0; i < run.k2.size(); ++i) {
      other.k2.push_back(f.c22 * run.k2[i] + f.c23 * run.k3[i]);
      other.k3.push_back(f.c32 * run.k2[i] + f.c33 * run.k3[i]);
    }
    other.hpos = f.mirrored ? -run.hpos : run.hpos + f.turn;
    other.x3 = f.mirrored ? -run.x3 : run.x3;
    other.call(m);
    const double sign = f.mirrored ? -1.0 : 1.0;
    for (size_t i = 0; i < run.k2.size(); ++i) {
      c.miss(std::fabs(run.sf[i] - sign * other.sf[i]), 1e-6 * limit, f.name, i);
      c.miss(std::fabs(run.sb[i] - other.sb[i]), 1e-6 * bending_scale(), f.name, i);
    }
  }
  for (size_t i = 0; i < run.k2.size(); ++i)
    c.miss(std::max(0.0, std::fabs(run.sf[i]) - limit), 1e-9 * limit, "friction above the limit",
           i);
}

const char* name(Method m) { return m == Method::Force ? "force" : "curvature"; }
const char* name(History h) { return h == History::FixedAxis ? "fixed axis" : "turning axis"; }

// Times both methods on one series and checks the last outputs; false when a check misses.
bool bench(History h, size_t n, bool timed) {
  Run force = series(h, n), curvature = series(h, n);
  Check c;
  for (Method m : {Method::Force, Method::Curvature}) {
    Run& r = m == Method::Force ? force : curvature;
    if (timed) {
      const std::vector<double> rates = round_rates<ThreadCpuClock>([&] { r.call(m); });
      const double steps = static_cast<double>(n);
      std::printf("%-13s %-10s %8zu %10.3e %10.3e-%-10.3e %8.1f\n", name(h), name(m), n,
                  rates[2] * steps, rates.front() * steps, rates.back() * steps,
                  1e9 / (rates[2] * steps));
    } else {
      r.call(m);
    }
    if (r.ierr != 0) {
      std::printf("CHECK FAILED: %s, %s method: status %d\n", name(h), name(m), r.ierr);
      return false;
    }
    if (h == History::TurningAxis) check_turning_axis(m, r, c);
    if (!c.ok()) {
      std::printf("CHECK FAILED: %s, %s method, %zu steps: %s off by %.2f times its allowance\n",
                  name(h), name(m), n, c.what.c_str(), c.worst);
      return false;
    }
  }
  if (h == History::FixedAxis) check_fixed_axis(force, curvature, 1.0, c);
  if (!c.ok()) {
    std::printf("CHECK FAILED: %s, %zu steps: %s off by %.2f times its allowance\n", name(h), n,
                c.what.c_str(), c.worst);
  }
  return c.ok();
}

int self_check() {
  build_model();
  bool ok = bench(History::FixedAxis, 10000, false) && bench(History::TurningAxis, 10000, false);
  // A slip limit off by 1e-5 must be refused.
  Run force = series(History::FixedAxis, 10000), curvature = series(History::FixedAxis, 10000);
  force.call(Method::Force);
  curvature.call(Method::Curvature);
  Check wrong;
  check_fixed_axis(force, curvature, 1.0 + 1e-5, wrong);
  std::printf("A wrong slip limit follows; the check must refuse it:\n");
  if (wrong.ok()) {
    std::printf("CHECK FAILED: a wrong slip limit was accepted\n");
    ok = false;
  } else {
    std::printf("refused: %s off by %.2f times its allowance\n", wrong.what.c_str(), wrong.worst);
  }
  std::printf(ok ? "Helix kernel self-check passed\n" : "Helix kernel self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  build_model();
  bool ok = true;
  std::printf("Helix stick/slip kernels: steps per second of processor time (one core), one call\n"
              "over a series at one position; median of 5 rounds\n");
  std::printf("%-13s %-10s %8s %10s %21s %8s\n", "series", "method", "steps", "steps/s", "spread",
              "ns/step");
  for (History h : {History::FixedAxis, History::TurningAxis})
    for (size_t n : {size_t{100000}, size_t{1000000}}) ok = bench(h, n, true) && ok;
  if (!ok) std::printf("Helix kernels: CHECK FAILED\n");
  return ok ? 0 : 1;
}

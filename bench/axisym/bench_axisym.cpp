// Solves per second of AXSYRESP, the response of the axi-symmetric model to one further load
// state, as the stress tabulation, the response tabulations and the bending and fatigue
// analyses call it (one call per tension level or load step).
//
// Models: the flexible riser of examples/flexible_pipe (12 dofs: carcass, sheaths, pressure
// armour, tapes and two tensile armours under bore and external pressure), and stacks of 4,
// 24, 99 and 199 tubes of one material in contact (10, 50, 200 and 400 dofs, every interface
// active), pressurised from inside.
// Checks: every solution of a stack is Lamé's closed-ended tube under that pressure plus the
// state's axial force (each face's radial displacement and the axial strain, to 1e-6 of the
// displacements); every solution of the riser lies on the straight line through two solutions
// at other tensions (to 1e-9), which holds while no contact opens or closes. The program
// exits 1 when a solve fails or a check misses. Solves per second are the median of five
// rounds of at least 0.2 s, with their spread.
//
// --self-check runs each model for a few states, then shows that the check refuses a
// reference off by 1e-5 (make test runs it).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "../round_rates.hpp"
#include "axisym/axisym_analyses.hpp"
#include "axisym/axsyresp.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/reset_run_state.hpp"
#include "model/model_readers.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kLogUnit = 16;
constexpr double kPi = std::numbers::pi;
constexpr double kTensions[7] = {2.0e5, 4.0e5, 6.0e5, 8.0e5, 1.0e6, 1.2e6, 1.4e6};

// A stack of nlay steel tubes from radius 0.10 to 0.20 in contact, the inner one under 30 MPa.
struct Stack {
  int nlay;
  double a = 0.10, b = 0.20, e = 2.1e11, nu = 0.3, p = 3.0e7;
  double radius(int k) const { return a + (b - a) * k / nlay; }
};

bool build_stack(const Stack& s) {
  reset_run_state();
  recio::open_unit(kLogUnit, "bench_axisym.log", {.status = recio::FileStatus::Replace});
  for (int l = 1; l <= s.nlay; ++l) {
    MODEL_SCALARS.nlay = l;
    LAYER_DATA.type(l) = layer_type::THICK_CYLINDER;
    SectionRecord& r = LAYER_SECTION_DATA.section(l);
    r(layer_section::INNER_RADIUS) = s.radius(l - 1);
    r(layer_section::OUTER_RADIUS) = s.radius(l);
    r(layer_section::MODULUS) = s.e;
    r(layer_section::POISSON_RATIO) = s.nu;
  }
  LAYER_SECTION_DATA.inner_pressure(1) = s.p;
  return true;
}

bool build_riser() {
  reset_run_state();
  recio::open_unit(kLogUnit, "bench_axisym.log", {.status = recio::FileStatus::Replace});
  std::string name = QUELTA_SOURCE_DIR "/examples/flexible_pipe/flexible_pipe.csd";
  int status = 0;
  int input_unit = 12;
  READ_CROSS_SECTION(input_unit, kLogUnit, name, 1, 6, status);
  return status == 0;
}

// The first solve of the model, as the analysis makes it.
bool analyse() {
  double t = kTensions[0], m = 0.0;
  int bc[3] = {0, 1, 0}, status = -1;
  RIZODO3(1, t, m, bc, 0, 0, 0, status, kLogUnit);
  return status == 0;
}

// Largest miss of a stack's solution against Lamé, over its displacement scale.
double stack_miss(const Stack& s, double tension, const double* x, double modulus) {
  const AxisymModel& am = AXISYM_MODEL;
  const double a = s.a, b = s.b, area = kPi * (b * b - a * a);
  const double lame_a = s.p * a * a / (b * b - a * a), lame_b = s.p * a * a * b * b / (b * b - a * a);
  const double axial = lame_a + tension / area;
  const double scale = a * (lame_a + lame_b / (a * a)) / modulus;
  double miss = std::fabs(x[am.IADOF - 1] - (axial - 2 * s.nu * lame_a) / modulus) * a / scale;
  for (int l = 1; l <= s.nlay; ++l) {
    for (int face = 0; face < 2; ++face) {
      const double r = s.radius(l - 1 + face);
      const double hoop = lame_a + lame_b / (r * r), radial = lame_a - lame_b / (r * r);
      const double w = r * (hoop - s.nu * (radial + axial)) / modulus;
      miss = std::max(miss, std::fabs(x[am.MRDOF(l) + face - 1] - w) / scale);
    }
  }
  return miss;
}

struct Bench {
  Bench(const char* bench_name, Stack bench_stack = Stack{0}) : name(bench_name), stack(bench_stack) {}
  const char* name;
  Stack stack;                    // nlay 0: the riser
  double modulus_of_check = 0.0;  // the stack's E in its reference (a wrong one must fail)
  std::vector<double> x, rcf, hcf, line0, line1;
  int solves = 0, failures = 0;
  double worst = 0.0, allowed = 0.0;

  bool set_up() {
    const bool built = stack.nlay > 0 ? build_stack(stack) : build_riser();
    if (!built || !analyse()) return false;
    const int n = AXISYM_MODEL.NDOF, nlay = MODEL_SCALARS.nlay;
    x.assign(static_cast<size_t>(n), 0.0);
    rcf.assign(static_cast<size_t>(std::max(nlay, 1)), 0.0);
    hcf.assign(static_cast<size_t>(nlay), 0.0);
    if (modulus_of_check == 0.0) modulus_of_check = stack.e;
    allowed = stack.nlay > 0 ? 1e-6 : 1e-9;
    if (stack.nlay == 0) {  // the two solutions that span the riser's straight line
      line0 = solve_at(kTensions[0]);
      line1 = solve_at(kTensions[6]);
    }
    return failures == 0;
  }
  std::vector<double> solve_at(double tension) {
    int ierr = 0;
    AXSYRESP(tension, 0.0, x.data(), rcf.data(), hcf.data(), ierr, kLogUnit);
    if (ierr != 0) ++failures;
    return x;
  }
  void solve() {
    const double t = kTensions[solves % 7];
    int ierr = 0;
    AXSYRESP(t, 0.0, x.data(), rcf.data(), hcf.data(), ierr, kLogUnit);
    ++solves;
    if (ierr != 0) {
      ++failures;
      return;
    }
    if (stack.nlay > 0) {
      worst = std::max(worst, stack_miss(stack, t, x.data(), modulus_of_check));
      return;
    }
    const double f = (t - kTensions[0]) / (kTensions[6] - kTensions[0]);
    double scale = 0.0;  // the largest displacement of the two
    for (size_t i = 0; i < x.size(); ++i)
      scale = std::max({scale, std::fabs(line0[i]), std::fabs(line1[i])});
    for (size_t i = 0; i < x.size(); ++i) {
      const double line = line0[i] + f * (line1[i] - line0[i]);
      worst = std::max(worst, std::fabs(x[i] - line) / scale);
    }
  }
  bool ok() const { return failures == 0 && worst <= allowed; }
  void report_failure() const {
    std::printf("CHECK FAILED: %s: %d of %d solves failed, largest miss %.2e (allowed %.0e)\n",
                name, failures, solves, worst, allowed);
  }
};

std::vector<Bench> benches() {
  return {{"flexible riser"}, {"4 tubes", Stack{4}}, {"24 tubes", Stack{24}},
          {"99 tubes", Stack{99}}, {"199 tubes", Stack{199}}};
}

int self_check() {
  bool ok = true;
  std::vector<Bench> all = benches();
  for (size_t i = 0; i < 3; ++i) {
    Bench& b = all[i];
    if (!b.set_up()) {
      std::printf("CHECK FAILED: %s: the model was not solved\n", b.name);
      ok = false;
      continue;
    }
    for (int k = 0; k < 14; ++k) b.solve();
    if (!b.ok()) {
      b.report_failure();
      ok = false;
    }
  }
  // A reference with a modulus off by 1e-5 must be refused.
  Bench wrong("24 tubes, wrong reference", Stack{24});
  wrong.modulus_of_check = 2.1e11 * (1.0 + 1.0e-5);
  wrong.set_up();
  for (int k = 0; k < 7; ++k) wrong.solve();
  std::printf("A wrong reference follows; the check must refuse it:\n");
  if (wrong.ok()) {
    std::printf("CHECK FAILED: a wrong reference was accepted\n");
    ok = false;
  } else {
    wrong.report_failure();
  }
  std::printf(ok ? "Axi-symmetric solve self-check passed\n" : "Axi-symmetric solve self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  bool ok = true;
  std::printf("AXSYRESP solves per second (one load state each, contacts solved); median of 5 rounds\n");
  std::printf("%-16s %6s %6s %10s %12s %20s %12s %10s\n", "model", "NDOF", "M", "solves",
              "solves/s", "spread", "us/solve", "max miss");
  for (Bench& b : benches()) {
    if (!b.set_up()) {
      std::printf("CHECK FAILED: %s: the model was not solved\n", b.name);
      ok = false;
      continue;
    }
    const std::vector<double> rates = round_rates([&] { b.solve(); });
    const std::string spread = std::to_string(static_cast<long>(rates.front())) + "-" +
                               std::to_string(static_cast<long>(rates.back()));
    std::printf("%-16s %6d %6d %10d %12.1f %20s %12.2f %10.2e\n", b.name, AXISYM_MODEL.NDOF,
                AXISYM_MODEL.M, b.solves, rates[2], spread.c_str(), 1e6 / rates[2], b.worst);
    if (!b.ok()) {
      b.report_failure();
      ok = false;
    }
  }
  if (!ok) std::printf("AXSYRESP: CHECK FAILED\n");
  return ok ? 0 : 1;
}

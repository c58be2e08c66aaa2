// Solves per second of the quadratic-programming solver on problems shaped like the
// axi-symmetric contact model: N variables with a dense stiffness-like matrix, M = N
// constraints (two equalities fixing degrees of freedom, the rest contact inequalities
// between neighbouring variables), about half of the inequalities active. Each problem is
// built around a known solution x* with known multipliers, and every solve is checked
// against it: the program exits 1 when a solve fails or misses x* by more than 1e-9.
// Solves per second are the median of five rounds of at least 0.2 s, with their spread.
// The work arrays are allocated once per size, as a caller would.
//
// --self-check solves a few small problems, then shows that the check refuses a wrong x*
// (make test runs it).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../round_rates.hpp"
#include "numerics/ql/ql.hpp"

namespace {

struct Shape {
  int n, m, me;
  std::vector<double> c, a, b, xl, xu;
  std::vector<std::vector<double>> d, x_star;  // load variants and their solutions
};

Shape make_shape(int n, int variants, std::mt19937& gen) {
  std::uniform_real_distribution<double> uni(0.0, 1.0);
  Shape s;
  s.n = n;
  s.m = n;
  s.me = 2;
  // Chain stiffness (2, -1) plus a weak dense coupling: symmetric positive definite.
  s.c.assign(static_cast<size_t>(n) * n, 0.0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      s.c[static_cast<size_t>(j) * n + i] = 0.01 / (1.0 + std::abs(i - j));
  for (int i = 0; i < n; ++i) {
    s.c[static_cast<size_t>(i) * n + i] += 2.0;
    if (i + 1 < n) {
      s.c[static_cast<size_t>(i + 1) * n + i] -= 1.0;
      s.c[static_cast<size_t>(i) * n + i + 1] -= 1.0;
    }
  }
  // Rows 1, 2: x(1) = x*(1), x(n) = x*(n). Rows 3 .. n: contact x(k) - x(k-1) >= gap.
  s.a.assign(static_cast<size_t>(s.m) * n, 0.0);
  auto a_at = [&](int row, int col) -> double& {
    return s.a[static_cast<size_t>(col) * s.m + row];
  };
  a_at(0, 0) = 1.0;
  a_at(1, n - 1) = 1.0;
  for (int row = 2; row < s.m; ++row) {
    a_at(row, row - 1) = 1.0;
    a_at(row, row - 2) = -1.0;
  }
  std::vector<double> x(n);
  for (int i = 0; i < n; ++i) x[i] = std::sin(0.1 * i) + 0.1 * uni(gen);
  std::vector<bool> active(s.m, true);
  s.b.assign(s.m, 0.0);
  for (int row = 0; row < s.m; ++row) {
    double ax = 0.0;
    for (int i = 0; i < n; ++i) ax += a_at(row, i) * x[i];
    active[row] = row < s.me || uni(gen) < 0.5;
    s.b[row] = -ax + (active[row] ? 0.0 : 0.5 + uni(gen));  // A x + B = 0 or > 0
  }
  s.xl.assign(n, -1.0e10);
  s.xu.assign(n, 1.0e10);
  // Load variants: D = -C x* + A' u* with different multipliers on the same active set.
  for (int v = 0; v < variants; ++v) {
    std::vector<double> u(s.m, 0.0), d(n, 0.0);
    for (int row = 0; row < s.m; ++row)
      if (active[row]) u[row] = row < s.me ? 2.0 * uni(gen) - 1.0 : 0.1 + uni(gen);
    for (int i = 0; i < n; ++i) {
      double g = 0.0;
      for (int j = 0; j < n; ++j) g += s.c[static_cast<size_t>(j) * n + i] * x[j];
      for (int row = 0; row < s.m; ++row) g -= a_at(row, i) * u[row];
      d[i] = -g;
    }
    s.d.push_back(d);
    s.x_star.push_back(x);
  }
  return s;
}

// Largest error allowed in a solution, against x* of order 1.
constexpr double kTolerance = 1.0e-9;

// Solves the load variants of a shape in turn and checks each solution against x*.
struct Solver {
  Shape& s;
  int mnn, lwar;
  std::vector<double> x, u, war;
  std::vector<int> iwar;
  int solves = 0, failures = 0;
  double worst = 0.0;

  explicit Solver(Shape& shape)
      : s(shape),
        mnn(shape.m + 2 * shape.n),
        lwar(3 * shape.n * shape.n / 2 + 10 * shape.n + 2 * shape.m + 1),
        x(static_cast<size_t>(shape.n)),
        u(static_cast<size_t>(mnn)),
        war(static_cast<size_t>(lwar)),
        iwar(static_cast<size_t>(shape.n)) {}

  void solve() {
    const int n = s.n;
    const size_t v = static_cast<size_t>(solves) % s.d.size();
    iwar[0] = 1;
    int ifail = 0;
    QL(s.m, s.me, s.m, n, n, mnn, s.c.data(), s.d[v].data(), s.a.data(), s.b.data(), s.xl.data(),
       s.xu.data(), x.data(), u.data(), 6, ifail, 10, war.data(), lwar, iwar.data(), n);
    if (ifail != 0) ++failures;
    for (int i = 0; i < n; ++i) worst = std::max(worst, std::fabs(x[i] - s.x_star[v][i]));
    ++solves;
  }
  bool ok() const { return failures == 0 && worst <= kTolerance; }
  void report_failure() const {
    std::printf("CHECK FAILED: N = %d: %d of %d solves failed, largest |x-x*| %.2e (allowed %.0e)\n",
                s.n, failures, solves, worst, kTolerance);
  }
};

int self_check() {
  std::mt19937 gen(12345);
  bool ok = true;
  for (int n : {20, 50}) {
    Shape shape = make_shape(n, 8, gen);
    Solver solver(shape);
    for (int k = 0; k < 16; ++k) solver.solve();
    if (!solver.ok()) {
      solver.report_failure();
      ok = false;
    }
  }
  // A reference off by 1e-6 in one component must be refused.
  Shape wrong = make_shape(20, 1, gen);
  wrong.x_star[0][7] += 1.0e-6;
  Solver solver(wrong);
  solver.solve();
  std::printf("A wrong reference follows; the check must refuse it:\n");
  if (solver.ok()) {
    std::printf("CHECK FAILED: a wrong x* was accepted\n");
    ok = false;
  } else {
    solver.report_failure();
  }
  std::printf(ok ? "QL self-check passed\n" : "QL self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  std::mt19937 gen(12345);
  bool ok = true;
  std::printf("QL solves per second (M = N constraints, about half active); median of 5 rounds\n");
  std::printf("%6s %6s %12s %14s %20s %12s\n", "N", "M", "solves", "solves/s", "spread", "max |x-x*|");
  for (int n : {20, 50, 100, 200, 400}) {
    Shape shape = make_shape(n, 8, gen);
    Solver solver(shape);
    const std::vector<double> rates = round_rates([&] { solver.solve(); });
    const std::string spread = std::to_string(static_cast<long>(rates.front())) + "-" +
                               std::to_string(static_cast<long>(rates.back()));
    std::printf("%6d %6d %12d %14.1f %20s %12.2e\n", n, shape.m, solver.solves, rates[2],
                spread.c_str(), solver.worst);
    if (!solver.ok()) {
      solver.report_failure();
      ok = false;
    }
  }
  if (!ok) std::printf("QL: CHECK FAILED\n");
  return ok ? 0 : 1;
}

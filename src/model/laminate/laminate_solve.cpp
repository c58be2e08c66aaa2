// The solution of a laminate's quadratic programme with QL.
#include <string>
#include <vector>

#include "framework/settings/unit_numbers.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_solve_failure.hpp"
#include "model/laminate/laminate_utilities.hpp"
#include "numerics/ql/ql.hpp"

// Hands a laminate's assembled programme to QL and deals the answer out to the plies.
// LAMINATE_SOLVE negates the two vectors for QL's form, QL_SOLVE sizes the work arrays from the
// problem and makes the call, and the solution is then cut into blocks of six coefficients per
// ply. QL's status passes back unchanged, and LAMINATE_SOLVE_FAILURE_TEXT can put it into words.
void QL_SOLVE(int m, int me, int n, double* c, const double* d, const double* a,
              const double* b, const double* xl, const double* xu, double* x, double* u,
              int& ifail) {
  constexpr int message_unit = SCREEN_UNIT;
  constexpr int print_level = 10;
  const int mnn = m + 2 * n;
  // Three plies give n = 18 and m = 7, so mnn = 43 and lwar = 486 + 14 + 180 + 1 = 681.
  const int lwar = (3 * n * n) / 2 + 2 * m + 10 * n + 1;
  const int liwar = n;
  std::vector<double> war(static_cast<size_t>(lwar), 0.0);
  std::vector<int> iwar(static_cast<size_t>(liwar > 0 ? liwar : 1), 0);
  std::vector<double> multipliers(static_cast<size_t>(mnn > 0 ? mnn : 1), 0.0);
  iwar[0] = 1;
  QL(m, me, m, n, n, mnn, c, d, a, b, xl, xu, x, multipliers.data(), message_unit, ifail,
     print_level, war.data(), lwar, iwar.data(), liwar);
  // QL's multiplier array also has room for the 2n bounds; u holds m entries, so only the first m
  // leave.
  for (int k = 0; k < m; ++k) u[k] = multipliers[static_cast<size_t>(k)];
}

int LAMINATE_SOLVE(Laminate& lam) {
  const int m = lam.CONSTRAINT_MATRIX.ld();
  const int n = lam.SOLUTION.size();
  // QL minimises x'Cx/2 + d'x subject to A x + b = 0: d and b are the negated vectors.
  std::vector<double> xl(static_cast<size_t>(n), -1.0e10);
  std::vector<double> xu(static_cast<size_t>(n), 1.0e10);
  std::vector<double> d(static_cast<size_t>(n));
  std::vector<double> b(static_cast<size_t>(m));
  for (int i = 1; i <= n; ++i) d[static_cast<size_t>(i - 1)] = -lam.QP_VECTOR(i);
  for (int j = 1; j <= m; ++j) b[static_cast<size_t>(j - 1)] = -lam.CONSTRAINT_VECTOR(j);
  int ifail = 0;
  // QP_MATRIX goes in itself, through a non-const pointer, so do not count on its contents
  // afterwards.
  QL_SOLVE(m, m, n, lam.QP_MATRIX.data(), d.data(), lam.CONSTRAINT_MATRIX.data(), b.data(),
           xl.data(), xu.data(), lam.SOLUTION.data(), lam.MULTIPLIERS.data(), ifail);
  // Ply 2 takes SOLUTION(7) to SOLUTION(12), the same layout as the assembly's diagonal blocks.
  for (int i = 1; i <= lam.NPLY; ++i)
    for (int k = 1; k <= 6; ++k) lam.PLIES(i).COEFFICIENTS(k) = lam.SOLUTION(6 * (i - 1) + k);
  return ifail;
}

std::string LAMINATE_SOLVE_FAILURE_TEXT(int ifail) {
  if (ifail == 1) return "TOO MANY ITERATIONS";
  if (ifail == 2) return "ACCURACY INSUFFICIENT TO SATISFY CONVERGENCE CRITERION";
  if (ifail == 5) return "LENGTH OF A WORKING ARRAY IS TOO SHORT";
  if (ifail > 10) return "THE CONSTRAINTS ARE INCONSISTENT:: " + std::to_string(ifail);
  return "";
}

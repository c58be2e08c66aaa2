/*
 * Wraps QL_CORE for a quadratic programme: checks the work array sizes, hands over the negated
 * constants b, and turns the core's info into ifail and optional messages. War is split in two,
 * with the negated b at the front and the core's workspace from offset mmax. After success the
 * multipliers are scattered from that workspace into u; on failure u is left unwritten.
 */
#include "numerics/ql/ql.hpp"

#include <cmath>
#include <cstdint>
#include <span>

#include "numerics/ql/ql_core.hpp"
#include "platform/units.hpp"

namespace {

constexpr double kTolerance = 1.0e-15;

// Returns false (with IFAIL = 5 and its message) when one of the work arrays is short.
bool work_arrays_fit(int m, int mmax, int n, int nmax, int mnn, int lwar, int liwar, int iout,
                     int iprint, int& ifail) {
  // The size is computed in 64 bits, since 3 nmax^2 can exceed an int. For nmax = 10 and m = mmax
  // = 5 it is 150 + 100 + 5 + 5 + 1 = 261.
  const std::int64_t nm = nmax;
  const std::int64_t lwar_needed = 3 * nm * nm / 2 + 10 * nm + m + mmax + 1;
  const char* message = nullptr;
  if (lwar < lwar_needed) {
    message = R"f((/,8X,'***QL: LWAR TOO SMALL'))f";
  } else if (liwar < n) {
    message = R"f((/,8X,'***QL: LIWAR TOO SMALL'))f";
  } else if (mnn < m + n + n) {
    message = R"f((/,8X,'***QL: MNN TOO SMALL'))f";
  }
  if (message == nullptr) return true;
  ifail = 5;
  if (iprint > 0) recio::write(iout, message);
  return false;
}

}  // namespace

void QL(int m, int me, int mmax, int n, int nmax, int mnn, double* c, const double* d,
        const double* a, const double* b, const double* xl, const double* xu, double* x, double* u,
        int iout, int& ifail, int iprint, double* war, int lwar, int* iwar, int liwar,
        double& diag) {
  diag = 0.0;
  double& c_last = c[static_cast<std::ptrdiff_t>(nmax) * nmax - 1];
  // This changes the caller's C(nmax, nmax), even when the size check below then fails.
  if (std::fabs(c_last) < kTolerance) c_last = kTolerance;

  if (!work_arrays_fit(m, mmax, n, nmax, mnn, lwar, liwar, iout, iprint, ifail)) return;

  // Read before the core call, because iwar also returns the active row numbers; a caller reusing
  // iwar must set its first entry again.
  const bool factorise = iwar[0] == 1;
  // Needs m <= mmax, or these values would run into the core's workspace.
  for (int j = 0; j < m; ++j) war[j] = -b[j];

  const int maxit = 200 * (m + n);
  const int lw = static_cast<int>(3 * static_cast<std::int64_t>(nmax) * nmax / 2 + 10 * nmax + m);
  int nact = 0;
  int info = 0;
  QL_CORE(n, m, me, mmax, m + n, mnn, nmax, factorise, a, war, d, c, xl, xu, x, nact, iwar, maxit,
          kTolerance, info, diag, war + mmax, lw);

  if (info == 1) {
    ifail = 1;
    if (iprint > 0) {
      recio::write(iout, R"f((/,8X,'***QL: TOO MANY ITERATIONS (MORE THAN',I6,')'))f", maxit);
    }
    return;
  }
  if (info == 2) {
    ifail = 2;
    if (iprint > 0) {
      recio::write(iout, R"f((/,8X,'***QL: ACCURACY INSUFFICIENT TO ATTAIN CONVERGENCE'))f");
    }
    return;
  }
  if (diag > 0.0 && diag < 1000.0) {
    // The factor is truncated, so 2.7 prints as 2 and anything below 1 prints nothing; the limit
    // of 1000 keeps it within I3.
    const int idiag = static_cast<int>(diag);
    if (iprint > 0 && idiag > 0) {
      recio::write(iout, R"f((/,8X,'***QL: MATRIX G WAS ENLARGED',I3,'-TIMES BY UNITMATRIX'))f",
                   idiag);
    }
  }
  if (info < 0) {
    // An info of -3 gives ifail = 13, so values above 10 carry the constraint number.
    ifail = 10 - info;
    if (iprint > 0 && nact > 0) {
      recio::write(iout, R"f((/,8X,'***QL: CONSTRAINT ',I5,' NOT CONSISTENT TO ',/,(10X,10I5)))f",
                   -info, std::span<const std::int32_t>(iwar, static_cast<std::size_t>(nact)));
    }
    return;
  }
  ifail = 0;
  // Clearing all mnn entries first leaves 0 for every row outside the active set.
  for (int k = 0; k < mnn; ++k) u[k] = 0.0;
  // With iwar = 4, 1 the first workspace value goes to u[3] and the second to u[0].
  for (int k = 1; k <= nact; ++k) u[iwar[k - 1] - 1] = war[mmax + k - 1];
}

// Same solve for callers that do not need diag.
void QL(int m, int me, int mmax, int n, int nmax, int mnn, double* c, const double* d,
        const double* a, const double* b, const double* xl, const double* xu, double* x, double* u,
        int iout, int& ifail, int iprint, double* war, int lwar, int* iwar, int liwar) {
  double diag = 0.0;
  QL(m, me, mmax, n, nmax, mnn, c, d, a, b, xl, xu, x, u, iout, ifail, iprint, war, lwar, iwar,
     liwar, diag);
}

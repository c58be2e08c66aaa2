// A laminate's arrays and the assembly of its quadratic programme: the plies' energies on
// the diagonal blocks, displacement continuity at every interface, and no rigid translation
// of the innermost ply.
#include <algorithm>

#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"
#include "platform/array1.hpp"

namespace {

template <class T>
void size_vector(recio::Vec1<T>& v, int n) {
  if (v.size() != (n > 0 ? n : 0)) v.resize(n);
}

void size_matrix(recio::Mat1<double>& m, int rows, int cols) {
  if (rows < 0) rows = 0;
  if (cols < 0) cols = 0;
  if (m.ld() != rows || m.cols() != cols) m.resize(rows, cols);
}

}  // namespace

void LAMINATE_ALLOCATE(Laminate& lam, int n) {
  lam.NPLY = n;
  const int unknowns = 6 * n;
  const int constraints = 3 * n - 2;
  size_vector(lam.PLYINS, n);
  size_vector(lam.PLIES, n);
  size_matrix(lam.QP_MATRIX, unknowns, unknowns);
  size_matrix(lam.CONSTRAINT_MATRIX, constraints, unknowns);
  size_vector(lam.QP_VECTOR, unknowns);
  size_vector(lam.SOLUTION, unknowns);
  size_vector(lam.CONSTRAINT_VECTOR, constraints);
  size_vector(lam.MULTIPLIERS, constraints);
}

void LAMINATE_FREE(Laminate& lam) {
  const int n = lam.NPLY;
  lam = Laminate{};
  lam.NPLY = n;
}

void LAMINATE_ASSEMBLE(Laminate& lam) {
  const int n = lam.NPLY;
  // Cleared arrays of the laminate's sizes.
  const int unknowns = std::max(6 * n, 0);
  const int constraints = std::max(3 * n - 2, 0);
  lam.QP_MATRIX.resize(unknowns, unknowns);
  lam.QP_VECTOR.resize(unknowns);
  lam.CONSTRAINT_MATRIX.resize(constraints, unknowns);
  lam.CONSTRAINT_VECTOR.resize(constraints);
  for (int i = 1; i <= n; ++i) {
    Ply& ply = lam.PLIES(i);
    PLY_INTEGRATE(ply, lam.PLYINS(i));
    const int base = 6 * (i - 1);
    for (int col = 1; col <= 6; ++col) {
      for (int row = 1; row <= 6; ++row)
        lam.QP_MATRIX(base + row, base + col) += ply.K_PLY(row, col);
      lam.QP_VECTOR(base + col) += ply.F_PLY(col);
    }
  }
  // Interface i: the total displacement amplitudes (modes plus particular solution) of ply i
  // at its outer radius equal those of ply i+1 at its inner radius.
  for (int i = 1; i < n; ++i) {
    const PlyIn& inner_in = lam.PLYINS(i);
    const PlyIn& outer_in = lam.PLYINS(i + 1);
    const Ply& inner = lam.PLIES(i);
    const Ply& outer = lam.PLIES(i + 1);
    double di_store[18], dn_store[18];
    PLY_DISPLACEMENT_MODES(inner, inner_in, inner_in.ROUT, di_store);
    PLY_DISPLACEMENT_MODES(outer, outer_in, outer_in.RIN, dn_store);
    const recio::Mat1View<double> di(di_store, 3, 6), dn(dn_store, 3, 6);
    const double ro = inner_in.ROUT;
    const double ri = outer_in.RIN;
    for (int j = 1; j <= 3; ++j) {
      const int row = 3 * i - 3 + j;
      for (int k = 1; k <= 6; ++k) {
        lam.CONSTRAINT_MATRIX(row, 6 * i - 6 + k) += di(j, k);
        lam.CONSTRAINT_MATRIX(row, 6 * i + k) -= dn(j, k);
      }
      lam.CONSTRAINT_VECTOR(row) +=
          ri * ri * outer.C_PARTICULAR(j) - ro * ro * inner.C_PARTICULAR(j);
    }
  }
  if (n >= 1) lam.CONSTRAINT_MATRIX(3 * n - 2, 1) = 1.0;
}

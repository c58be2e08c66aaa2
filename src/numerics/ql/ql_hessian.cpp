/*
 * Forms products with G in either storage mode, for the gradient, for updating it after a step and
 * for measuring the progress of the objective. With pb.factorise the full matrix is used;
 * otherwise the product goes through L*y and then L', and the triangle below the diagonal is never
 * read.
 */
#include "numerics/ql/ql_hessian.hpp"

#include <cmath>

namespace ql {

namespace {

// ly = L * y from the upper triangle of G (factor mode), into the saved-diagonal block.
const double* factor_times(const WorkArray& w, const Problem& pb, const double* y) {
  // This block is free in factor mode, because the diagonal is saved only when G is factorised
  // here. Each call overwrites the previous result.
  double* ly = w.saved_diag_vec();
  for (int j = 1; j <= pb.n; ++j) {
    double sum = 0.0;
    for (int k = j; k <= pb.n; ++k) sum += pb.g_at(j, k) * y[k - 1];
    ly[j - 1] = sum;
  }
  return ly;
}

// t_i = t_i + sum_j G(i, j) y_j (row i of G), swept column by column.
void add_rows_times(const Problem& pb, const double* y, double* t) {
  for (int j = 1; j <= pb.n; ++j) {
    const double yj = y[j - 1];
    const double* gj = &pb.g_at(1, j);
    for (int i = 0; i < pb.n; ++i) t[i] += gj[i] * yj;
  }
}

// t_j = t_j + sum_i y_i G(i, j) (column j of G).
void add_columns_times(const Problem& pb, const double* y, double* t) {
  for (int j = 1; j <= pb.n; ++j) {
    const double* gj = &pb.g_at(1, j);
    double sum = 0.0;
    for (int i = 0; i < pb.n; ++i) sum += y[i] * gj[i];
    t[j - 1] += sum;
  }
}

// t_i = t_i + sum_{j<=i} L(j, i) ly_j.
void add_factor_transpose_times(const Problem& pb, const double* ly, double* t) {
  for (int i = 1; i <= pb.n; ++i) {
    const double* li = &pb.g_at(1, i);
    double sum = 0.0;
    for (int j = 0; j < i; ++j) sum += li[j] * ly[j];
    t[i - 1] += sum;
  }
}

}  // namespace

void gradient_at(const WorkArray& w, const Problem& pb, const double* y, double* t) {
  for (int i = 0; i < pb.n; ++i) t[i] = pb.d[i];
  if (pb.factorise) {
    add_rows_times(pb, y, t);
  } else {
    add_factor_transpose_times(pb, factor_times(w, pb, y), t);
  }
}

void add_hessian_times(const WorkArray& w, const Problem& pb, const double* y, double* t) {
  if (pb.factorise) {
    add_columns_times(pb, y, t);
  } else {
    add_factor_transpose_times(pb, factor_times(w, pb, y), t);
  }
}

// Working from the difference y - ys avoids subtracting two nearly equal objective values. For d =
// -2, G = 1, ys = 0 and y = 1, q = -4 + 1 = -3 and p = 5, so f = -3 and fa = 5: the objective fell
// by 1.5.
void objective_increase(const WorkArray& w, const Problem& pb, const double* ys, const double* y,
                        double& f, double& fa) {
  double* sum = w.scratch_vec();
  for (int i = 0; i < pb.n; ++i) sum[i] = ys[i] + y[i];
  const double* ly = pb.factorise ? nullptr : factor_times(w, pb, sum);
  f = 0.0;
  fa = 0.0;
  for (int i = 1; i <= pb.n; ++i) {
    double q = 2.0 * pb.d[i - 1];
    double p = std::fabs(q);
    if (pb.factorise) {
      for (int j = 1; j <= pb.n; ++j) {
        const double term = pb.g_at(i, j) * sum[j - 1];
        q += term;
        p += std::fabs(term);
      }
    } else {
      // Row i of L' ends at the diagonal, so the sum stops at i.
      for (int j = 1; j <= i; ++j) {
        const double term = pb.g_at(j, i) * ly[j - 1];
        q += term;
        p += std::fabs(term);
      }
    }
    const double dx = y[i - 1] - ys[i - 1];
    f += q * dx;
    fa += p * std::fabs(dx);
  }
}

}  // namespace ql

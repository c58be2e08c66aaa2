#pragma once
// A strictly convex quadratic programme solved again for new data once its active set is
// known:
//   minimise x'Cx/2 + d'x  subject to  A(j,.)x + b(j) = 0 (j <= me),
//   A(j,.)x + b(j) >= 0 (me < j <= m),  xl <= x <= xu.
// When the same rows are active at the new optimum, the optimum solves the equality-
// constrained problem of those rows alone:
//   x = C^-1 (A_W' u - d),  (A_W C^-1 A_W') u = A_W C^-1 d - b_W,
// which costs O(n^2 + n w) per solve with C = L L' and G = L^-1 A_W' factorised once. The
// result is accepted only when it is the optimum of the whole programme: every other
// inequality row holds (A x + b >= 0), every multiplier of an active inequality row is at
// least 0 and x lies within its bounds (the Karush-Kuhn-Tucker conditions, which single out
// the one optimum of a strictly convex programme). Otherwise the caller solves with QL and
// hands the new active set over.
//
// Multipliers follow QL's convention: C x + d = A' u, u >= 0 on inequality rows.
// Several active sets are kept, the most recently used first, so that a series of states
// that moves between a few contact patterns finds each of them again.
#include <span>
#include <vector>

class ActiveSetResolve {
 public:
  // capacity: the number of active sets kept (at least 1).
  explicit ActiveSetResolve(int capacity = 4);

  // Factorises C (n by n, leading dimension ldc, by columns; symmetric, its lower triangle
  // is read). Forgets every active set. Returns false, and keeps nothing, when C is not
  // numerically positive definite.
  bool set_hessian(int n, int ldc, const double* c);

  // Keeps the active set of the rows (1-based row numbers of A(lda, n), m rows), in front
  // of the others; the oldest is dropped beyond the capacity. Returns false, keeping nothing
  // new, when there is no Hessian or the rows are numerically dependent. A set equal to a
  // kept one only moves to the front (and keeps its reference).
  // d (n), b (m), x (n), u (m) may give the optimum found on the set for the data d and b
  // (by QL, say): the set's reference. A later state whose b is the same and whose d
  // differs in at most four entries is then reached from it along the set's exact response
  // to each of those entries (O(n + m) per entry once that response is known), so the
  // reference state itself gives back x and u as they were handed over. Null: no reference.
  bool add_active_set(const double* a, int lda, int m, std::span<const int> rows,
                      const double* d = nullptr, const double* b = nullptr,
                      const double* x = nullptr, const double* u = nullptr);

  // Tries the kept sets, most recent first. On success returns true with x (n) and u (m:
  // the multipliers of the rows, 0 off the active set), and the set that served moves to
  // the front. Returns false (x and u then hold no result) when no kept set gives the
  // optimum; a set must hold every equality row 1..me to be tried. from_reference false:
  // the state is solved by the set's factorisation even where a reference would serve (to
  // check that factorisation against another solver).
  bool solve(const double* d, const double* a, int lda, const double* b, int m, int me,
             const double* xl, const double* xu, double* x, double* u,
             bool from_reference = true);

  // Forgets the set in front (the one added or used last).
  void forget_front_set();

  bool has_hessian() const { return n_ > 0; }
  int kept_sets() const { return static_cast<int>(sets_.size()); }

 private:
  // The response of a set's optimum to d(index) + 1: x (n), the multipliers of its rows
  // uw (w) and the row values A x (m).
  struct Direction {
    int index = 0;
    std::vector<double> x, uw, ax;
  };
  struct ActiveSet {
    std::vector<int> rows;   // 1-based, ascending
    std::vector<double> g;   // L^-1 A_W', n by w, by columns
    std::vector<double> r;   // Cholesky factor of G'G, w by w, lower, by columns
    // The reference optimum (empty without one): data, point, multipliers of the rows of
    // the set, all row values A x + b; and the responses met so far.
    std::vector<double> d_ref, b_ref, x_ref, uw_ref, r_ref;
    std::vector<Direction> directions;
  };
  void kkt_solve(const ActiveSet& s, const double* d, const double* bw, double* x, double* uw);
  void refined_kkt(const ActiveSet& s, const double* d, const double* bw, const double* a,
                   int lda, double* x, double* uw);
  const Direction& direction(ActiveSet& s, int index, const double* a, int lda, int m);
  bool from_reference(ActiveSet& s, const double* d, const double* a, int lda, const double* b,
                      int m);
  bool try_set(ActiveSet& s, const double* d, const double* a, int lda, const double* b, int m,
               int me, const double* xl, const double* xu, double* x, double* u,
               bool use_reference);

  int capacity_;
  int n_ = 0;
  std::vector<double> c_;  // C, n by n, by columns
  std::vector<double> l_;  // Cholesky factor of C, n by n, lower, by columns
  std::vector<ActiveSet> sets_;
  // Scratch of one solve.
  std::vector<double> y_, z_, dz_, r1_, bw_, uw_, duw_, rw_, resid_, unit_;
  std::vector<int> changed_;
  std::vector<char> in_set_;
};

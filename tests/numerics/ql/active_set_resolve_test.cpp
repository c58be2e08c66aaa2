// Solving a convex programme again from a known active set: the published optima of
// Hock-Schittkowski problems from their active sets, states whose optimum lies on another
// set refused (and served once that set is handed over), and the sets kept.
#include "numerics/ql/active_set_resolve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hs_problems.hpp"
#include "ql_fixture.hpp"

namespace {

using qltest::Qp;

// Bounds x >= 0 of a problem turned into rows (the class takes rows only).
Qp with_lower_bound_rows(const Qp& p) {
  Qp qp(p.m + p.n, p.me, p.n);
  qp.c = p.c;
  qp.d = p.d;
  for (int k = 1; k <= p.m; ++k) {
    for (int i = 1; i <= p.n; ++i) qp.A(k, i) = p.Av(k, i);
    qp.b[static_cast<size_t>(k - 1)] = p.b[static_cast<size_t>(k - 1)];
  }
  for (int i = 1; i <= p.n; ++i) qp.A(p.m + i, i) = 1.0;
  return qp;
}

Qp hs76() { return with_lower_bound_rows(qltest::hs76()); }  // bounds x >= 0 as rows 4..7
Qp hs35() { return with_lower_bound_rows(qltest::hs35()); }  // bounds x >= 0 as rows 2..4
using qltest::hs51;

struct Solution {
  bool served = false;
  std::vector<double> x, u;
};

Solution resolve(ActiveSetResolve& r, const Qp& qp) {
  Solution s;
  s.x.assign(static_cast<size_t>(qp.n), 0.0);
  s.u.assign(static_cast<size_t>(qp.m + 2 * qp.n), 0.0);  // bounds' multipliers stay 0
  s.served = r.solve(qp.d.data(), qp.a.data(), qp.m, qp.b.data(), qp.m, qp.me, qp.xl.data(),
                     qp.xu.data(), s.x.data(), s.u.data());
  return s;
}

// The rows active at QL's optimum: the equality rows and those with a positive multiplier.
std::vector<int> ql_active_rows(Qp qp) {
  const qltest::Result r = qltest::solve(qp);
  std::vector<int> rows;
  for (int j = 1; j <= qp.m; ++j)
    if (j <= qp.me || r.u[static_cast<size_t>(j - 1)] > 0.0) rows.push_back(j);
  return rows;
}

TEST(ActiveSetResolve, GivesThePublishedOptimaFromTheirActiveSets) {
  struct Case {
    const char* name;
    Qp qp;
    std::vector<int> active;
    std::vector<double> x_star;
  };
  const Case cases[] = {
      {"HS76", hs76(), {1, 6}, {3.0 / 11.0, 23.0 / 11.0, 0.0, 6.0 / 11.0}},
      {"HS35", hs35(), {1}, {4.0 / 3.0, 7.0 / 9.0, 4.0 / 9.0}},
  };
  for (const Case& c : cases) {
    ActiveSetResolve r;
    ASSERT_TRUE(r.set_hessian(c.qp.n, c.qp.n, c.qp.c.data())) << c.name;
    ASSERT_TRUE(r.add_active_set(c.qp.a.data(), c.qp.m, c.qp.m, c.active)) << c.name;
    const Solution s = resolve(r, c.qp);
    ASSERT_TRUE(s.served) << c.name;
    for (size_t i = 0; i < c.x_star.size(); ++i) EXPECT_NEAR(s.x[i], c.x_star[i], 1e-14) << c.name << " " << i;
    EXPECT_LT(qltest::kkt_error(c.qp, s.x, s.u), 1e-14) << c.name;
    // QL finds the same set.
    EXPECT_EQ(ql_active_rows(c.qp), c.active) << c.name;
  }
}

// A state whose optimum lies on another active set is refused; once that set is kept, the
// state is served with QL's optimum. Beyond the capacity the oldest set is forgotten.
TEST(ActiveSetResolve, ServesOnlyStatesOfTheSetsItKeeps) {
  Qp base = hs76();
  Qp moved = hs76();  // pulls x1 up until the second row holds too
  moved.d[0] = -8.0;
  Qp near = hs76();   // the same active set as base
  near.d[1] = -3.1;
  const std::vector<int> moved_rows = ql_active_rows(moved);
  ASSERT_NE(moved_rows, (std::vector<int>{1, 6}));

  ActiveSetResolve r(2);
  ASSERT_TRUE(r.set_hessian(4, 4, base.c.data()));
  ASSERT_TRUE(r.add_active_set(base.a.data(), base.m, base.m, std::vector<int>{1, 6}));
  EXPECT_FALSE(resolve(r, moved).served);
  const Solution s_near = resolve(r, near);
  ASSERT_TRUE(s_near.served);
  const qltest::Result ql_near = qltest::solve(near);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s_near.x[static_cast<size_t>(i)], ql_near.x[static_cast<size_t>(i)], 1e-14);

  ASSERT_TRUE(r.add_active_set(moved.a.data(), moved.m, moved.m, moved_rows));
  const Solution s_moved = resolve(r, moved);
  ASSERT_TRUE(s_moved.served);
  EXPECT_LT(qltest::kkt_error(moved, s_moved.x, s_moved.u), 1e-14);
  EXPECT_TRUE(resolve(r, near).served);  // both kept
  EXPECT_EQ(r.kept_sets(), 2);

  // A third set pushes out the one used least recently (the moved state's).
  ASSERT_TRUE(r.add_active_set(base.a.data(), base.m, base.m, std::vector<int>{1}));
  EXPECT_EQ(r.kept_sets(), 2);
  EXPECT_FALSE(resolve(r, moved).served);
}

// With QL's optimum as the set's reference, the reference state gives it back as it was,
// and states of other d (or of other constants b, solved by the factorisation) give QL's
// optimum of theirs.
TEST(ActiveSetResolve, ReachesStatesFromAReference) {
  Qp base = hs76();
  const qltest::Result ql = qltest::solve(base);
  ActiveSetResolve r;
  ASSERT_TRUE(r.set_hessian(4, 4, base.c.data()));
  ASSERT_TRUE(r.add_active_set(base.a.data(), base.m, base.m, ql_active_rows(base), base.d.data(),
                               base.b.data(), ql.x.data(), ql.u.data()));
  const Solution same = resolve(r, base);
  ASSERT_TRUE(same.served);
  EXPECT_EQ(same.x, std::vector<double>(ql.x.begin(), ql.x.end()));
  EXPECT_EQ(std::vector<double>(same.u.begin(), same.u.begin() + base.m),
            std::vector<double>(ql.u.begin(), ql.u.begin() + base.m));

  Qp other_d = hs76(), other_b = hs76();
  other_d.d = {-1.2, -2.9, 1.1, -0.8};
  other_b.b[0] = 5.2;
  for (Qp* qp : {&other_d, &other_b}) {
    const Solution s = resolve(r, *qp);
    ASSERT_TRUE(s.served);
    const qltest::Result q = qltest::solve(*qp);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.x[static_cast<size_t>(i)], q.x[static_cast<size_t>(i)], 1e-14) << i;
    EXPECT_LT(qltest::kkt_error(*qp, s.x, s.u), 1e-14);
  }
}

// What cannot be factorised is not kept: dependent rows, a Hessian that is not positive
// definite (HS51's is singular); a set without every equality row is never tried.
TEST(ActiveSetResolve, RefusesWhatItCannotFactorise) {
  Qp qp = hs76();
  ActiveSetResolve r;
  ASSERT_TRUE(r.set_hessian(4, 4, qp.c.data()));
  Qp doubled = hs76();  // row 2 made a copy of row 1
  doubled.set_row(2, {-1, -2, -1, -1}, 5.0);
  EXPECT_FALSE(r.add_active_set(doubled.a.data(), doubled.m, doubled.m, std::vector<int>{1, 2, 6}));
  EXPECT_EQ(r.kept_sets(), 0);
  Qp equality = hs76();  // row 1 held with equality, the set without it
  equality.me = 1;
  ASSERT_TRUE(r.add_active_set(equality.a.data(), equality.m, equality.m, std::vector<int>{6}));
  EXPECT_FALSE(resolve(r, equality).served);

  const Qp singular = hs51();
  EXPECT_FALSE(r.set_hessian(5, 5, singular.c.data()));
  EXPECT_FALSE(r.has_hessian());
  EXPECT_EQ(r.kept_sets(), 0);
}

}  // namespace

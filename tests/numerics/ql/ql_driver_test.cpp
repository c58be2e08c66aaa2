// The solver's interface: work-length checks, the fix-up of C(NMAX,NMAX), result codes,
// the messages on the output unit and what is left untouched after each exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "ql_fixture.hpp"

#include "../../support/unit_capture.hpp"

namespace {

using qltest::Qp;
constexpr int kUnit = 61;

// Runs the solver with messages to a file on kUnit and returns the file's content.
std::string solve_capturing(Qp& qp, qltest::Options o, qltest::Result& r, int iprint = 10) {
  UnitCapture out(kUnit);
  EXPECT_EQ(out.open_status(), 0);
  o.iout = kUnit;
  o.iprint = iprint;
  r = qltest::solve(qp, o);
  out.close();
  return out.text();
}

Qp small_problem() {  // x >= 1 for |x|^2/2 in two variables
  Qp qp(1, 0, 2);
  qp.set_c({2, 1, 1, 2});
  qp.d = {-1, -1};
  qp.set_row(1, {1, 0}, -1.0);
  return qp;
}

TEST(QlDriver, WorkLengthChecksInOrderWithTheirMessages) {
  struct Case {
    const char* what;
    int lwar_delta, liwar_delta, mnn_delta;
    const char* message;
  };
  const Case cases[] = {
      {"LWAR one short", -1, 0, 0, "\n        ***QL: LWAR TOO SMALL\n"},
      {"LWAR checked first", -1, -1, -1, "\n        ***QL: LWAR TOO SMALL\n"},
      {"LIWAR one short", 0, -1, 0, "\n        ***QL: LIWAR TOO SMALL\n"},
      {"LIWAR before MNN", 0, -1, -1, "\n        ***QL: LIWAR TOO SMALL\n"},
      {"MNN one short", 0, 0, -1, "\n        ***QL: MNN TOO SMALL\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Qp qp = small_problem();
    const std::vector<double> c_before = qp.c;
    qltest::Options o;
    o.lwar = qp.min_lwar() + c.lwar_delta;
    o.liwar = qp.n + c.liwar_delta;
    o.mnn = qp.m + 2 * qp.n + c.mnn_delta;
    o.iwar1 = 1;
    qltest::Result r;
    EXPECT_EQ(solve_capturing(qp, o, r), c.message);
    EXPECT_EQ(r.ifail, 5);
    for (double v : r.x) EXPECT_EQ(v, o.x_fill);
    for (double v : r.u) EXPECT_EQ(v, o.u_fill);
    for (double v : r.war) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.iwar[0], 1);
    EXPECT_EQ(r.c_after, c_before);
  }
}

TEST(QlDriver, MinimumLengthsPassAndOddNmaxRoundsDown) {
  // NMAX = 3: 3*9/2 = 13, so the minimum LWAR is 13 + 30 + M + MMAX + 1.
  Qp qp(1, 0, 3);
  qp.set_c({1, 0, 0, 0, 1, 0, 0, 0, 1});
  qp.set_row(1, {1, 1, 1}, -3.0);
  EXPECT_EQ(qp.min_lwar(), 13 + 30 + 1 + 1 + 1);
  qltest::Options o;
  o.lwar = qp.min_lwar();
  const qltest::Result r = qltest::solve(qp, o);
  EXPECT_EQ(r.ifail, 0);
  for (double v : r.x) EXPECT_NEAR(v, 1.0, 1e-15);
  o.lwar = qp.min_lwar() - 1;
  EXPECT_EQ(qltest::solve(qp, o).ifail, 5);
}

TEST(QlDriver, LastDiagonalElementIsFixedUpFirstAndKept) {
  for (double c33 : {0.0, -1.0e-16, 1.0e-16}) {
    SCOPED_TRACE(c33);
    Qp qp(0, 0, 2);
    qp.set_c({1, 0, 0, c33});
    qp.d = {-1, 0};
    std::vector<double> c_before = qp.c;
    qltest::Options o;
    o.lwar = qp.min_lwar() - 1;  // the fix-up happens even when a check then fails
    EXPECT_EQ(qltest::solve(qp, o).ifail, 5);
    EXPECT_EQ(qp.C(2, 2), 1.0e-15);
    qp.C(2, 2) = c33;
    const qltest::Result r = qltest::solve(qp);
    EXPECT_EQ(r.ifail, 0);
    EXPECT_EQ(qp.C(2, 2), 1.0e-15);
    EXPECT_TRUE(qltest::c_unchanged_but_last(c_before, r.c_after));
    EXPECT_NEAR(r.x[0], 1.0, 1e-15);
  }
  Qp qp(0, 0, 1);
  qp.set_c({-1.0e-15});  // not smaller in magnitude than the tolerance: left alone
  qltest::solve(qp);
  EXPECT_EQ(qp.C(1, 1), -1.0e-15);
}

TEST(QlDriver, UnconstrainedWellConditionedProblemWritesNothing) {
  Qp qp(0, 0, 3);
  qp.set_c({4, 1, 0, 1, 3, 1, 0, 1, 2});
  qp.d = {1, -2, 3};
  qltest::Result r;
  EXPECT_EQ(solve_capturing(qp, {}, r), "");
  EXPECT_EQ(r.ifail, 0);
  // x = -C^-1 D, checked by the residual C x + D.
  for (int i = 1; i <= 3; ++i) {
    double g = qp.d[i - 1];
    for (int j = 1; j <= 3; ++j) g += qp.C(i, j) * r.x[j - 1];
    EXPECT_NEAR(g, 0.0, 1e-14);
  }
  for (double v : r.u) EXPECT_EQ(v, 0.0);
}

TEST(QlDriver, IndefiniteMatrixIsEnlargedAndReported) {
  Qp qp(0, 0, 2);
  qp.set_c({1, 2, 2, 1});
  qp.d = {-5, -5};
  const std::vector<double> c_before = qp.c;
  qltest::Result r;
  EXPECT_EQ(solve_capturing(qp, {}, r),
            "\n        ***QL: MATRIX G WAS ENLARGED  2-TIMES BY UNITMATRIX\n");
  EXPECT_EQ(r.ifail, 0);
  // Solution of the regularised problem [[3,2],[2,3]] x = (5,5).
  EXPECT_NEAR(r.x[0], 1.0, 1e-14);
  EXPECT_NEAR(r.x[1], 1.0, 1e-14);
  EXPECT_EQ(r.c_after, c_before);
}

TEST(QlDriver, DiagonalMessageOnlyForIntegerPartsFrom1To999) {
  // Diagonal d: the estimate is 1e-15 - d, doubled.
  struct Case {
    double d;
    const char* message;
  };
  const Case cases[] = {
      {-0.25, ""},                                                                // DIAG = 0.5
      {-3.0, "\n        ***QL: MATRIX G WAS ENLARGED  6-TIMES BY UNITMATRIX\n"},  // 6 + 2e-15
      {-750.0, ""},                                                               // DIAG = 1500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    Qp qp(0, 0, 1);
    qp.set_c({c.d});
    qp.d = {-1};
    qltest::Result r;
    EXPECT_EQ(solve_capturing(qp, {}, r), c.message);
    EXPECT_EQ(r.ifail, 0);
    EXPECT_EQ(qp.C(1, 1), c.d);
  }
}

TEST(QlDriver, InconsistencyMessageListsTheActiveSetTenPerLine) {
  // x_i >= 1 for n variables, then sum x <= n - 0.5: once all n are active the sum
  // constraint is violated and depends on them with no inequality that could be dropped.
  struct Case {
    int n;
    const char* message;
  };
  const Case cases[] = {
      {12,
       "\n        ***QL: CONSTRAINT    13 NOT CONSISTENT TO \n"
       "              1    2    3    4    5    6    7    8    9   10\n"
       "             11   12\n"},
      {10,  // exactly one full line, nothing after it
       "\n        ***QL: CONSTRAINT    11 NOT CONSISTENT TO \n"
       "              1    2    3    4    5    6    7    8    9   10\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const int n = c.n;
    Qp qp(n + 1, 0, n);
    for (int i = 1; i <= n; ++i) {
      qp.C(i, i) = 1.0;
      qp.A(i, i) = 1.0;
      qp.b[i - 1] = -1.0;
      qp.A(n + 1, i) = -1.0;
    }
    qp.b[n] = n - 0.5;
    qltest::Options o;
    o.u_fill = 3.25;
    qltest::Result r;
    EXPECT_EQ(solve_capturing(qp, o, r), c.message);
    EXPECT_EQ(r.ifail, 10 + n + 1);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(r.iwar[i], i + 1);
      EXPECT_NEAR(r.x[i], 1.0, 1e-15);
      EXPECT_NEAR(r.war[qp.mmax + i], 1.0, 1e-15);
    }
    for (double v : r.u) EXPECT_EQ(v, 3.25);
  }
}

TEST(QlDriver, DiagonalMessageBeforeTheInconsistencyMessage) {
  Qp qp(2, 0, 2);
  qp.set_c({1, 2, 2, 1});
  qp.set_row(1, {1, 0}, -1.0);
  qp.set_row(2, {-1, 0}, 0.0);
  qltest::Result r;
  EXPECT_EQ(solve_capturing(qp, {}, r),
            "\n        ***QL: MATRIX G WAS ENLARGED  2-TIMES BY UNITMATRIX\n"
            "\n        ***QL: CONSTRAINT     2 NOT CONSISTENT TO \n              1\n");
  EXPECT_EQ(r.ifail, 12);
}

TEST(QlDriver, ZeroNormalConstraints) {
  struct Case {
    const char* what;
    int me;
    double b;
    int ifail;
  };
  const Case cases[] = {
      {"equality 0 = 1", 1, 1.0, 11},
      {"equality 0 = 0 ignored", 1, 0.0, 0},
      {"inequality 0 + 1 >= 0 ignored", 0, 1.0, 0},
      {"inequality 0 - 1 >= 0 fails at once", 0, -1.0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Qp qp(2, c.me, 2);
    qp.set_c({1, 0, 0, 1});
    qp.d = {-1, -1};
    qp.set_row(1, {0, 0}, c.b);
    qp.set_row(2, {1, 0}, -0.5);
    const std::vector<double> c_before = qp.c;
    qltest::Options o;
    qltest::Result r;
    EXPECT_EQ(solve_capturing(qp, o, r), "");
    EXPECT_EQ(r.ifail, c.ifail);
    EXPECT_EQ(r.c_after, c_before);
    if (c.ifail == 0) {
      EXPECT_NEAR(r.x[0], 1.0, 1e-15);
      EXPECT_NEAR(r.x[1], 1.0, 1e-15);
    } else {
      for (double v : r.x) EXPECT_EQ(v, o.x_fill);  // stopped before any iteration
      for (double v : r.u) EXPECT_EQ(v, o.u_fill);
    }
  }
}

TEST(QlDriver, NothingIsWrittenWithIprintZero) {
  for (int iprint : {0, -1}) {
    SCOPED_TRACE(iprint);
    Qp qp(2, 0, 1);
    qp.set_c({1});
    qp.set_row(1, {1}, -1.0);
    qp.set_row(2, {-1}, 0.0);
    qltest::Options o;
    qltest::Result r;
    EXPECT_EQ(solve_capturing(qp, o, r, iprint), "");
    EXPECT_EQ(r.ifail, 12);
    Qp qp2 = small_problem();
    o.lwar = qp2.min_lwar() - 1;
    EXPECT_EQ(solve_capturing(qp2, o, r, iprint), "");
    EXPECT_EQ(r.ifail, 5);
  }
}

TEST(QlDriver, NonFiniteMatrixReportsInsufficientAccuracy) {
  Qp qp = small_problem();
  qp.C(1, 2) = qp.C(2, 1) = std::numeric_limits<double>::quiet_NaN();
  qltest::Options o;
  o.u_fill = 5.0;
  qltest::Result r;
  EXPECT_EQ(solve_capturing(qp, o, r),
            "\n        ***QL: ACCURACY INSUFFICIENT TO ATTAIN CONVERGENCE\n");
  EXPECT_EQ(r.ifail, 2);
  for (double v : r.x) EXPECT_EQ(v, o.x_fill);
  for (double v : r.u) EXPECT_EQ(v, 5.0);
}

TEST(QlDriver, AccuracyInsufficientWhenTheObjectiveStopsIncreasing) {
  // A degenerate, badly scaled problem (two curvatures near 1e-6, rows 5 to 7 combinations
  // of rows 1 to 4, all through one point), found by a random search: after the refinement
  // pass the objective check sees no measurable increase over three accepted candidates.
  // The outcome depends on rounding, so this pins the arithmetic as well.
  Qp qp(7, 1, 5);
  const double c_diag[5] = {0x1.cff7a70dd4c5dp+0, 0x1.f9abec3d2179dp-20, 0x1.31f131aed1b9dp+0,
                            0x1.085cda2d353e2p-19, 0x1.400091e7f2158p+0};
  for (int i = 1; i <= 5; ++i) qp.C(i, i) = c_diag[i - 1];
  qp.d = {-0x1.4bcb678d78772p+1, -0x1.ab6a620deea9p+0, -0x1.69c3a5aa6d0dp-3, -0x1.fb3e1e0f3369cp+0,
          0x1.ca8293ac10b16p+1};
  const double a[35] = {
      -0x1.67e8adf1bb7e8p-1, -0x1.e4be7e4ab5598p-1, -0x1.34d6c26f353ap-4,  -0x1.35094ca04738p-8,
      -0x1.bc094924eaf91p-4, -0x1.751ff04a40cbbp-2, -0x1.110829c637fb6p+0, 0x1.daf550102a58ep-1,
      -0x1.53ca69d1e487bp-1, 0x1.e7c0db8c7ac7ep-1,  0x1.add040dc323dp-3,   0x1.5ea2dbda0a9aep+0,
      -0x1.5f6b932848adcp-4, 0x1.684f56e00f80ap+0,  0x1.22e45790579ccp-1,  0x1.e7ac71961b1p-8,
      0x1.0d28dddef68fap-1,  -0x1.7d61729263d4p-2,  0x1.82fcac0f6b6bp-1,   -0x1.2c8f9cba01055p-2,
      0x1.b9596f43aefecp-1,  -0x1.26208da81de8bp-1, -0x1.406de8e00b98p-4,  0x1.f0788d8db9234p-2,
      -0x1.dd1582dcb6914p-2, 0x1.64e72e1bed25p-1,   -0x1.9a20a95a03be9p-2, -0x1.be420510ebf98p-1,
      0x1.0ca3e340137dp-4,   -0x1.22a5b5234e7e2p-1, -0x1.2d3197be83706p-1, -0x1.b8b16b30d2f96p-1,
      -0x1.b10b596d98f31p-1, -0x1.cd5df6369edaap-1, 0x1.97969db4faa18p-4,
  };
  std::copy(a, a + 35, qp.a.begin());
  qp.b = {
      -0x1.1c469cc170381p-1, 0x1.eb3e87856c06cp-2, 0x1.e935306f6d9cp-8,   -0x1.3af8abc4fbd74p-2,
      0x1.5fae85434086p-7,   -0x1.fc09502456d5p-5, -0x1.af4fa9310a5dcp-1,
  };
  const std::vector<double> c_before = qp.c;
  qltest::Options o;
  o.u_fill = 6.5;
  qltest::Result r;
  EXPECT_EQ(solve_capturing(qp, o, r),
            "\n        ***QL: ACCURACY INSUFFICIENT TO ATTAIN CONVERGENCE\n");
  EXPECT_EQ(r.ifail, 2);
  EXPECT_EQ(r.iwar[0], 7);
  EXPECT_EQ(r.iwar[1], 1);
  EXPECT_EQ(r.iwar[2], 6);
  EXPECT_EQ(r.iwar[3], 2);
  for (double v : r.u) EXPECT_EQ(v, 6.5);
  EXPECT_EQ(r.c_after, c_before);
}

TEST(QlDriver, AfterFailuresUAndCKeepTheirValues) {
  Qp qp(2, 0, 1);
  qp.set_c({1});
  qp.set_row(1, {1}, -1.0);
  qp.set_row(2, {-1}, 0.0);
  const std::vector<double> c_before = qp.c;
  qltest::Options o;
  o.u_fill = 42.0;
  qltest::Result r;
  EXPECT_EQ(solve_capturing(qp, o, r),
            "\n        ***QL: CONSTRAINT     2 NOT CONSISTENT TO \n              1\n");
  EXPECT_EQ(r.ifail, 12);
  EXPECT_EQ(r.iwar[0], 1);
  EXPECT_EQ(r.x[0], 1.0);
  for (double v : r.u) EXPECT_EQ(v, 42.0);
  EXPECT_EQ(r.c_after, c_before);
}

}  // namespace

namespace {

// The callers size WAR with the minimum formula, so the partition is fixed: with N = 3,
// NMAX = 5, M = 1, MMAX = 2 the core's W starts at WAR(3); Z (leading dimension N) at
// W(5 + i + 3(j-1)), the packed factor at W(30 + i + j(j-1)/2), the saved diagonal at
// W(55 + i) and the constraint flags at W(65 + k).
TEST(QlDriver, WorkArrayPartitionSeenThroughWar) {
  Qp qp(1, 0, 3);
  qp.set_c({4, 0, 0, 0, 9, 0, 0, 0, 16});
  qp.d = {-4, 9, 0};
  qp.set_row(1, {3, 4, 0}, 10.0);  // inactive at x = (1, -1, 0)
  qp.widen(5, 2);
  qltest::Options o;
  o.iprint = -1;
  const qltest::Result r = qltest::solve(qp, o);
  ASSERT_EQ(r.ifail, 0);
  EXPECT_EQ(r.x, (std::vector<double>{1.0, -1.0, 0.0}));
  auto war = [&](int k) { return r.war[k - 1]; };
  auto w = [&](int k) { return war(2 + k); };
  EXPECT_EQ(war(1), -10.0);  // -B
  EXPECT_EQ(war(2), 0.0);    // rows M+1 .. MMAX are not touched
  const double diag[3] = {2.0, 3.0, 4.0};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(w(5 + i + 3 * (j - 1)), i == j ? 1.0 / diag[i - 1] : 0.0) << i << "," << j;
    }
    EXPECT_EQ(w(30 + i + i * (i - 1) / 2), diag[i - 1]);
    EXPECT_EQ(w(55 + i), diag[i - 1] * diag[i - 1]);
    EXPECT_EQ(w(66 + i), 1.0);  // both bounds of x(i) share one flag
  }
  EXPECT_EQ(w(66), 0.2);  // 1/|A(1,.)|
}

// With MMAX > M the multiplier of the k-th active constraint is WAR(MMAX + k), and
// U(IWAR(k)) repeats it.
TEST(QlDriver, MultipliersFollowTheActiveSetInWar) {
  Qp qp(2, 0, 2);
  qp.set_c({1, 0, 0, 1});
  qp.set_row(1, {0, 1}, -2.0);  // x2 >= 2, taken up first (larger violation)
  qp.set_row(2, {1, 0}, -1.0);  // x1 >= 1
  qp.widen(2, 4);
  qltest::Options o;
  o.iprint = -1;
  const qltest::Result r = qltest::solve(qp, o);
  ASSERT_EQ(r.ifail, 0);
  EXPECT_EQ(r.iwar[0], 1);
  EXPECT_EQ(r.iwar[1], 2);
  EXPECT_NEAR(r.war[4 + 0], 2.0, 1e-15);
  EXPECT_NEAR(r.war[4 + 1], 1.0, 1e-15);
  EXPECT_EQ(r.u[0], r.war[4 + 0]);
  EXPECT_EQ(r.u[1], r.war[4 + 1]);
  EXPECT_EQ(r.war[0], 2.0);
  EXPECT_EQ(r.war[1], 1.0);
}

}  // namespace

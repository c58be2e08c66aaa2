// Gauss-Legendre rules against an independent computation of the exact rules (Newton
// iteration on the Legendre recurrence in long double, then rounded to float), against
// published 15-digit values (Abramowitz & Stegun, table 25.4) and against the fixed order in
// which the rules are handed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numerics/kit/quadrature.hpp"

namespace {

// Computes Gauss-Legendre nodes and weights from scratch and holds GAUSS_LEGENDRE to them for each
// n from 2 to 64. This record carries a rule in long double: exact_rule fills it by Newton
// iteration on legendre, as_float rounds its values, and expected_order says at which position
// each signed node must appear. Further tests compare with published digits, literal values,
// counts that have to be clamped, and a polynomial integral. The order of calls does not matter,
// as each test owns its buffers.
struct Exact {
  std::vector<long double> pos_nodes;  // ascending positive nodes a(1) < a(2) < ...
  std::vector<long double> pos_weights;
  long double centre_weight = 0;  // odd n only
};

// P_n(x) and P_n'(x) by the three-term recurrence.
void legendre(int n, long double x, long double& p, long double& dp) {
  // Starts from P_0 = 1 and P_1 = x, so n must be at least 1. For n = 2 one pass gives (3 x x - 1)
  // / 2.
  long double p0 = 1, p1 = x;
  for (int k = 2; k <= n; ++k) {
    const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
    p0 = p1;
    p1 = p2;
  }
  p = p1;
  // The derivative follows from the last two polynomials without a second recurrence; it divides
  // by x * x - 1, so x must not be 1 or -1.
  dp = n * (x * p1 - p0) / (x * x - 1);
}

Exact exact_rule(int n) {
  Exact e;
  const long double pi = 3.14159265358979323846264338327950288L;
  // Counting i down makes the starting cosine grow, which stores the nodes in ascending order. For
  // n = 5, i = 2 starts near 0.540 and i = 1 near 0.910, close to the roots 0.538 and 0.906.
  for (int i = n / 2; i >= 1; --i) {
    long double x = std::cos(pi * (i - 0.25L) / (n + 0.5L));
    long double p = 0, dp = 0;
    for (int it = 0; it < 100; ++it) {
      legendre(n, x, p, dp);
      const long double dx = p / dp;
      x -= dx;
      if (std::fabs(dx) < 1e-19L) break;
    }
    // The loop moved x after its last evaluation, so the derivative is computed again at the final
    // node before it enters the weight.
    legendre(n, x, p, dp);
    e.pos_nodes.push_back(x);
    e.pos_weights.push_back(2 / ((1 - x * x) * dp * dp));
  }
  // An odd rule has a node at exactly 0, where the factor 1 - x * x of the weight formula is 1 and
  // drops out.
  if (n % 2 != 0) {
    long double p = 0, dp = 0;
    legendre(n, 0.0L, p, dp);
    e.centre_weight = 2 / (dp * dp);
  }
  return e;
}

// Rounds to float and widens again, because the routine's double outputs hold float values.
double as_float(long double v) { return static_cast<double>(static_cast<float>(v)); }

// Position order: (k, sign) with k = 0 the centre node; k counts positive nodes ascending.
std::vector<std::pair<int, int>> expected_order(int n) {
  // Three rules break the regular pattern of centre first, then minus and plus pairs going
  // outwards. For n = 6 the first entry {2, 1} means +a(2), about 0.661.
  if (n == 6) return {{2, 1}, {2, -1}, {1, -1}, {1, 1}, {3, -1}, {3, 1}};
  if (n == 7) return {{0, 1}, {1, 1}, {1, -1}, {2, -1}, {2, 1}, {3, -1}, {3, 1}};
  if (n == 9) return {{0, 1}, {3, -1}, {3, 1}, {4, -1}, {4, 1}, {1, -1}, {1, 1}, {2, -1}, {2, 1}};
  std::vector<std::pair<int, int>> order;
  if (n % 2 != 0) order.push_back({0, 1});
  for (int k = 1; k <= n / 2; ++k) {
    order.push_back({k, -1});
    order.push_back({k, 1});
  }
  return order;
}

TEST(GaussLegendre, EveryRuleIsTheExactRuleRoundedToFloatInItsOrder) {
  for (int n = 2; n <= 64; ++n) {
    SCOPED_TRACE(n);
    const Exact e = exact_rule(n);
    // The filler -99 can be neither a node nor a weight, so any position past n that gets written
    // is noticed.
    std::vector<double> x(64, -99.0), w(64, -99.0);
    int asked = n;
    GAUSS_LEGENDRE(asked, x.data(), w.data());
    ASSERT_EQ(asked, n);
    const auto order = expected_order(n);
    for (int pos = 0; pos < n; ++pos) {
      const auto [k, sign] = order[pos];
      // The order counts positive nodes from 1 and the vector from 0, hence k - 1; k = 0 is the
      // centre, which has no entry in pos_nodes.
      const double node = k == 0 ? 0.0 : sign * as_float(e.pos_nodes[k - 1]);
      const double weight = k == 0 ? as_float(e.centre_weight) : as_float(e.pos_weights[k - 1]);
      EXPECT_EQ(x[pos], node) << "position " << pos + 1;
      EXPECT_EQ(w[pos], weight) << "position " << pos + 1;
    }
    for (int pos = n; pos < 64; ++pos) {
      EXPECT_EQ(x[pos], -99.0);
      EXPECT_EQ(w[pos], -99.0);
    }
  }
}

// Abramowitz & Stegun 25.4: positive nodes and weights to 15 digits.
struct Published {
  int n;
  double node;
  double weight;
};
const Published kPublished[] = {
    {2, 0.577350269189626, 1.000000000000000},
    {3, 0.000000000000000, 0.888888888888889},
    {3, 0.774596669241483, 0.555555555555556},
    {4, 0.339981043584856, 0.652145154862546},
    {4, 0.861136311594053, 0.347854845137454},
    {5, 0.000000000000000, 0.568888888888889},
    {5, 0.538469310105683, 0.478628670499366},
    {5, 0.906179845938664, 0.236926885056189},
    {6, 0.238619186083197, 0.467913934572691},
    {6, 0.661209386466265, 0.360761573048139},
    {6, 0.932469514203152, 0.171324492379170},
};

TEST(GaussLegendre, AgreesWithPublishedTables) {
  for (const Published& c : kPublished) {
    SCOPED_TRACE(c.n);
    std::vector<double> x(64), w(64);
    int n = c.n;
    GAUSS_LEGENDRE(n, x.data(), w.data());
    const double node = static_cast<float>(c.node);
    // The search stops after n entries because the rest of x is zero-filled and would match the
    // centre node 0. Exact comparison works since both sides are rounded to float.
    const auto it = std::find(x.begin(), x.begin() + n, node);
    ASSERT_NE(it, x.begin() + n) << c.node;
    EXPECT_EQ(w[it - x.begin()], static_cast<double>(static_cast<float>(c.weight)));
  }
}

TEST(GaussLegendre, TellingRowsAndValuesHeldAsFloats) {
  std::vector<double> x(64), w(64);
  int n = 3;
  GAUSS_LEGENDRE(n, x.data(), w.data());
  EXPECT_EQ(w[0], 0.8888888955116272);
  // The weights of an exact rule sum to 2; the small excess comes from rounding each weight to
  // float.
  EXPECT_EQ(w[0] + w[1] + w[2], 2.0000000596046448);
  n = 5;
  GAUSS_LEGENDRE(n, x.data(), w.data());
  EXPECT_EQ(x[0], 0.0);
  EXPECT_EQ(x[1], -0.5384693145751953);
  EXPECT_EQ(x[2], 0.5384693145751953);
  EXPECT_EQ(w[3], 0.2369268834590912);
  n = 6;
  GAUSS_LEGENDRE(n, x.data(), w.data());
  EXPECT_EQ(x[0], 0.6612094044685364);
  EXPECT_EQ(w[0], 0.3607615828514099);
  n = 7;
  GAUSS_LEGENDRE(n, x.data(), w.data());
  EXPECT_EQ(x[1], 0.40584516525268555);
  EXPECT_EQ(x[2], -0.40584516525268555);
  for (int pos = 0; pos < n; ++pos) {
    // A value that survives the trip through float unchanged carries no digits beyond float
    // precision.
    EXPECT_EQ(static_cast<double>(static_cast<float>(x[pos])), x[pos]);
    EXPECT_EQ(static_cast<double>(static_cast<float>(w[pos])), w[pos]);
  }
}

TEST(GaussLegendre, CountOutsideTheTableIsClampedAndWrittenBack) {
  struct Case {
    int asked;
    int delivered;
  };
  // Counts below 2 are raised to 2 and counts above 64 lowered to 64.
  const Case cases[] = {{1, 2}, {0, 2}, {-7, 2}, {65, 64}, {1000, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    std::vector<double> x(64), w(64), x_ref(64), w_ref(64);
    // The count is passed as a variable because the routine writes the delivered number back into
    // it.
    int n = c.asked;
    GAUSS_LEGENDRE(n, x.data(), w.data());
    EXPECT_EQ(n, c.delivered);
    int ref = c.delivered;
    GAUSS_LEGENDRE(ref, x_ref.data(), w_ref.data());
    EXPECT_EQ(x, x_ref);
    EXPECT_EQ(w, w_ref);
  }
}

TEST(GaussLegendre, FivePointRuleIntegratesPolynomialsOfDegreeNine) {
  // Mapped onto [1, 3]: the integral of t^9 is (3^10 - 1) / 10; float nodes limit accuracy.
  std::vector<double> x(64), w(64);
  int n = 5;
  GAUSS_LEGENDRE(n, x.data(), w.data());
  double sum = 0.0;
  // With t = 2 + x the interval [-1, 1] maps onto [1, 3], whose half-length is 1, so the weights
  // need no scaling. Five points are exact up to degree 2 * 5 - 1 = 9.
  for (int i = 0; i < n; ++i) sum += w[i] * std::pow(2.0 + x[i], 9);
  EXPECT_NEAR(sum, (std::pow(3.0, 10) - 1.0) / 10.0, 1e-5 * 5904.8);
}

}  // namespace

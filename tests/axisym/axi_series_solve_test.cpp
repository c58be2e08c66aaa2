// The solves of a series of states with the factorisation of an active contact set reused:
// every state's displacements and contact forces equal QL's solution of that state alone to
// 1e-12 of the response's scale, over series whose contacts open and close; the reuse stops
// where it could not hold that (an ill-conditioned model) or where QL regularised (a
// mechanism).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axisym/axi_series_solve.hpp"
#include "axisym/axi_solve.hpp"
#include "response_file_fixture.hpp"

namespace {

using AxiSeriesSolveTest = ResponseFileTest;

struct Solved {
  std::vector<double> x, u;
};

// A record-like vector of one solution: the row multipliers, then the displacements.
std::vector<double> as_record(const Solved& s) {
  std::vector<double> v(s.u.begin(), s.u.begin() + AXISYM_MODEL.M);
  v.insert(v.end(), s.x.begin(), s.x.end());
  return v;
}

TEST_F(AxiSeriesSolveTest, ReusedStatesEqualQlStateByState) {
  struct Case {
    const char* model;
    bool reused;  // whether states are served without QL
  };
  const Case cases[] = {{"flexible_pipe", true}, {"umbilical", true},
                        // plies bonded to a soft liner: the set's solution misses QL's by more
                        // than 1e-13, so QL solves every state
                        {"composite_pipe", false},
                        {"tendon layer free to twist", false}};
  for (const Case& c : cases) {
    if (c.model[0] == 't') {  // a mechanism: QL regularises the stiffness
      ModelBuilder m;
      const int wire = m.component(0.004, 1.2e-5, 1.0e-11, 2.0e-11, 2.07e11, 7.96e10, element_type::CIRCULAR);
      m.helix(layer_type::HELIX_TENDON, 0.1, 0.6, {{40, wire}});
      m.finish();
      ASSERT_EQ(run_axisym(1, 1.0e5, 0.0).status, 1) << c.model;
    } else {
      solved_example(c.model);
    }
    const AxisymModel& am = AXISYM_MODEL;
    const int n = am.NDOF;
    std::vector<double> base(static_cast<size_t>(n)), q;
    AXI_TOTAL_LOAD(false, 0.0, 0.0, base.data());
    AxiSeriesSolve reusing, by_ql(false);
    const int states = 300;
    double worst = 0.0;
    for (int k = 0; k < states; ++k) {
      // Tension and compression, so that contacts open and close along the series.
      const double s = std::sin(0.37 * k);
      q = base;
      q[static_cast<size_t>(am.IADOF - 1)] += -8.0e5 + 3.3e6 * s * s;
      Solved a{std::vector<double>(static_cast<size_t>(n)), {}}, b = a;
      ASSERT_EQ(reusing.solve(q.data(), a.x.data(), kAxiLogUnit), 0) << c.model << " " << k;
      a.u.assign(reusing.multipliers(), reusing.multipliers() + am.M + 2 * n);
      ASSERT_EQ(by_ql.solve(q.data(), b.x.data(), kAxiLogUnit), 0) << c.model << " " << k;
      b.u.assign(by_ql.multipliers(), by_ql.multipliers() + am.M + 2 * n);
      worst = std::max(worst, scaled_difference(as_record(a), as_record(b), AXISYM_MODEL.M));
    }
    EXPECT_LE(worst, 1e-12) << c.model;
    EXPECT_EQ(by_ql.ql_solves(), states) << c.model;
    if (c.reused) {
      EXPECT_LT(reusing.ql_solves(), states / 10) << c.model;
    } else {
      EXPECT_EQ(reusing.ql_solves(), states) << c.model;
    }
  }
}

}  // namespace

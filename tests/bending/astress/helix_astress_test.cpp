// The axi-symmetric stress parts of helix elements read off a response file that
// AXSYRESP_FILE wrote for the umbilical example (a contact layer of three power cores, a
// pitch layer with a Poisson pipe, two armour layers): each load case from its own record,
// the friction and contact forces by mode, the Poisson stress of the pipe against Lame, the
// friction against the friction coefficients, and the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../support/response_file_fixture.hpp"
#include "../../support/unit_capture.hpp"
#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_ip_file.hpp"
#include "bending/astress/helix_astress.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "model/helix/helix_axi_force.hpp"
#include "model/helix/helix_contact_force.hpp"

namespace {

constexpr double kReference = 2.0e5;
const std::vector<double> kSeries = {4.0e5, 8.0e5, 1.2e6, 6.0e5};

// What one state solved by itself gives an element, as a reference.
struct State {
  std::vector<double> x, rcf, hcf;
};

class HelixAstress : public ResponseFileTest {
 protected:
  void SetUp() override {
    solved_example("umbilical");
    open_file();
  }
  // The reference state in record 1, then the first count states of the series.
  void write_file(int count) {
    int irec = 0, ierr = 9;
    AXSYRESP_FILE(1, &kReference, kResponseUnit, irec, ierr, kAxiLogUnit);
    ASSERT_EQ(ierr, 0);
    AXSYRESP_FILE(count, kSeries.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    ASSERT_EQ(ierr, 0);
  }
  static State solve(double fa) {
    const AxisymModel& am = AXISYM_MODEL;
    State s;
    s.x.assign(static_cast<size_t>(am.NDOF), 0.0);
    s.rcf.assign(static_cast<size_t>(MODEL_SCALARS.nlay), 0.0);
    s.hcf = s.rcf;
    int ierr = 9;
    AXSYRESP(fa, am.QP(am.ITDOF), s.x.data(), s.rcf.data(), s.hcf.data(), ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, 0);
    return s;
  }
  struct Result {
    std::vector<double> sa, sb, fric, cont;
    int ierr = 99;
  };
  static Result astress(int nlc, double x3, int ilay, int iht, int icfmode) {
    Result r;
    r.sa.assign(static_cast<size_t>(std::max(nlc, 1)), -7.0);
    r.sb = r.fric = r.cont = r.sa;
    HELIX_ASTRESS(nlc, x3, ilay, iht, icfmode, r.sa.data(), r.sb.data(), r.fric.data(),
                  r.cont.data(), kResponseUnit, kAxiLogUnit, r.ierr);
    return r;
  }
};

// The Poisson stress of a pipe whose ends are held: nu (sigma_r + sigma_theta), which by
// Lame is the same at every radius of the wall: 2 nu (pi ri^2 - po ro^2) / (ro^2 - ri^2).
double lame_poisson_stress(double od, double t, double nu, double p_in, double p_out) {
  const double ro = od / 2, ri = ro - t;
  return 2 * nu * (p_in * ri * ri - p_out * ro * ro) / (ro * ro - ri * ri);
}

TEST_F(HelixAstress, EveryLoadCaseFromItsOwnRecordAndTheFrictionByMode) {
  write_file(4);
  const State reference = solve(kReference);
  std::vector<State> states;
  for (double t : kSeries) states.push_back(solve(t));
  const AxisymModel& am = AXISYM_MODEL;
  // Only a pitch layer's elements lie at a radius and lay angle of their own: those of the
  // contact layer's and the armour layers' elements must not count.
  for (int ilay : {1, 5, 6}) {
    HELIX_LAYER_DATA.lay_angle(1, ilay) = 0.2;
    HELIX_LAYER_DATA.inner_radius(1, ilay) = 0.5;
  }
  struct Element {
    int ilay, iht;
  };
  // Contact layer, the pitch layer's pipe and fibre unit, the two armour layers.
  for (Element el : {Element{1, 1}, Element{3, 1}, Element{3, 2}, Element{5, 1}, Element{6, 1}}) {
    const int type = LAYER_DATA.type(el.ilay);
    const int c = HELIX_LAYER_DATA.component(el.iht, el.ilay);
    const ComponentRecord& rec = HELIX_COMPONENT_DATA.record(c);
    // A pitch layer's element has a lay angle and inner radius of its own.
    const double alpha = type == layer_type::HELIX_PITCH
                             ? HELIX_LAYER_DATA.lay_angle(el.iht, el.ilay)
                             : LAYER_DATA.geometry(el.ilay)(layer_geom::LAY_ANGLE);
    const double r_in = type == layer_type::HELIX_PITCH
                            ? HELIX_LAYER_DATA.inner_radius(el.iht, el.ilay)
                            : LAYER_DATA.geometry(el.ilay)(layer_geom::INNER_RADIUS);
    const double radius = r_in + rec(component_field::RADIAL_SIZE) / 2;
    const double poisson =
        HELIX_COMPONENT_DATA.poisson_flag(c) == 1
            ? lame_poisson_stress(rec(component_field::OUTER_DIAMETER),
                                  rec(component_field::WALL_THICKNESS),
                                  rec(component_field::POISSON_RATIO),
                                  rec(component_field::INNER_PRESSURE),
                                  rec(component_field::OUTER_PRESSURE))
            : 0.0;
    for (int mode : {1, 2, 3}) {
      SCOPED_TRACE("layer " + std::to_string(el.ilay) + " type " + std::to_string(el.iht) +
                   ", mode " + std::to_string(mode));
      const Result r = astress(4, 0.002, el.ilay, el.iht, mode);
      ASSERT_EQ(r.ierr, HELIX_ASTRESS_OK);
      for (size_t k = 0; k < kSeries.size(); ++k) {
        const State& s = states[k];
        const double u[3] = {s.x[static_cast<size_t>(am.LAYDOF(1, el.ilay) - 1)],
                             s.x[static_cast<size_t>(am.LAYDOF(2, el.ilay) - 1)],
                             s.x[static_cast<size_t>(am.LAYDOF(3, el.ilay) - 1)]};
        double sa = 0.0, sb = 0.0;
        HELIX_AXI_FORCE(u, radius, alpha, rec(component_field::MODULUS), 0.002, sa, sb);
        sa += poisson;
        EXPECT_NEAR(r.sa[k], sa, 1e-9 * std::fabs(sa)) << "load case " << k + 1;
        EXPECT_NEAR(r.sb[k], sb, 1e-9 * std::fabs(sb) + 1e-6) << "load case " << k + 1;
        double fric = 0.0, cont = 0.0;
        if (mode != 3) {
          const State& from = mode == 1 ? reference : s;
          HELIX_CONTACT_AND_FRICTION(el.ilay, el.iht, from.rcf.data(), from.hcf.data(),
                                     from.x.data(), fric, cont);
          EXPECT_GT(cont, 0.0);
        }
        EXPECT_NEAR(r.fric[k], fric, 1e-9 * std::fabs(fric)) << "load case " << k + 1;
        EXPECT_NEAR(r.cont[k], cont, 1e-9 * std::fabs(cont)) << "load case " << k + 1;
      }
      // The axial stress follows the tension; by mode 1 the friction is the reference's.
      EXPECT_GT(r.sa[2], r.sa[1]);
      if (mode == 1) {
        EXPECT_EQ(r.fric[0], r.fric[3]);
      } else if (mode == 2) {
        EXPECT_NE(r.fric[0], r.fric[2]);
      }
    }
    // The local bending stress grows with x3 from 0 at the element's centre line.
    const Result centre = astress(4, 0.0, el.ilay, el.iht, 2);
    for (double v : centre.sb) EXPECT_EQ(v, 0.0);
  }
}

TEST_F(HelixAstress, FrictionIsTheCoefficientTimesTheContactForceRingForceIncluded) {
  write_file(4);
  // Every face of the umbilical's layers has the friction coefficient 0.2 (contact and pitch
  // layers) or 0.15 (armour): the available friction is that times the contact force.
  for (int ilay : {1, 3, 5, 6}) {
    const double mu = LAYER_DATA.inner_friction(ilay);
    ASSERT_EQ(LAYER_DATA.outer_friction(ilay), mu);
    const Result r = astress(4, 1.0, ilay, 1, 2);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(r.fric[k], mu * r.cont[k], 1e-9 * r.fric[k]) << ilay;
  }
  // The contact layer's ring of three cores: with a circumferential coefficient of its own
  // the circumferential contact force stands out, Q = (FRIC - mu CONT) / (mu_c - mu), and is
  // the one the circumferential force of each state gives (the ring part of its record).
  ASSERT_EQ(LAYER_DATA.type(1), layer_type::HELIX_CONTACT);
  LAYER_DATA.circumferential_friction(1) = 0.5;
  const Result r = astress(4, 1.0, 1, 1, 2);
  for (size_t k = 0; k < 4; ++k) {
    const State s = solve(kSeries[k]);
    double q = 0.0, qf = 0.0;
    HELIX_CONTACT_LINE_LOAD(1, s.hcf.data(), q, qf);
    EXPECT_GT(q, 0.0);
    EXPECT_NEAR((r.fric[k] - 0.2 * r.cont[k]) / (0.5 - 0.2), q, 1e-7 * q) << k;
  }
}

TEST_F(HelixAstress, ModesTwoAndThreeNeverReadTheReferenceRecord) {
  write_file(4);
  const Result before = astress(4, 1.0, 1, 1, 2);
  // Record 1 spoilt: only mode 1 takes anything from it.
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  const std::vector<double> spoilt(static_cast<size_t>(layout.values()),
                                   std::numeric_limits<double>::quiet_NaN());
  ASSERT_EQ(WRITE_AXSYRESP_RECORD(kResponseUnit, 1, layout, spoilt.data()), 0);
  const Result after = astress(4, 1.0, 1, 1, 2);
  EXPECT_EQ(after.ierr, HELIX_ASTRESS_OK);
  EXPECT_EQ(after.sa, before.sa);
  EXPECT_EQ(after.fric, before.fric);
  EXPECT_EQ(after.cont, before.cont);
  const Result off = astress(4, 1.0, 1, 1, 3);
  EXPECT_EQ(off.fric, std::vector<double>(4, 0.0));
  EXPECT_EQ(off.cont, std::vector<double>(4, 0.0));
  EXPECT_EQ(off.sa, before.sa);
  const Result from_reference = astress(4, 1.0, 1, 1, 1);
  EXPECT_TRUE(std::isnan(from_reference.fric[0]));
  EXPECT_EQ(from_reference.sa, before.sa);
}

TEST_F(HelixAstress, AShortFileFailsAtTheFirstMissingRecord) {
  write_file(2);  // records 1 to 3: load cases 1 and 2
  UnitCapture log(kAxiLogUnit);
  const Result r = astress(4, 1.0, 5, 1, 1);
  EXPECT_EQ(r.ierr, HELIX_ASTRESS_FAILED);
  EXPECT_NE(r.sa[0], -7.0);
  EXPECT_NE(r.sa[1], -7.0);
  EXPECT_EQ(r.sa[2], -7.0);
  EXPECT_EQ(r.sa[3], -7.0);
  EXPECT_EQ(r.fric[2], -7.0);
  const std::vector<std::string> expected = {"", "     ** Error in routine HELIX_ASTRESS **", "",
                                             "     Error reading Axi-symmetric solution from file",
                                             ""};
  EXPECT_EQ(log.lines(), expected);
}

TEST_F(HelixAstress, RejectsImpossibleComponentsAndLoadCaseCounts) {
  write_file(4);
  struct Case {
    int nlc, ilay, iht;
    std::vector<std::string> detail;
  };
  auto component = [](int ilay, int iht) {
    char l[64], c[64];
    std::snprintf(l, sizeof l, "     Layer number.............: %8d", ilay);
    std::snprintf(c, sizeof c, "     Helix component number...: %8d", iht);
    return std::vector<std::string>{"", "     Impossible Helix component specification ", "", l, c};
  };
  const std::vector<Case> cases = {
      {4, 2, 1, component(2, 1)},  // a thin cylinder
      {4, 0, 1, component(0, 1)},
      {4, 8, 1, component(8, 1)},  // beyond the model's 7 layers
      {4, 3, 4, component(3, 4)},  // the pitch layer has 3 component types
      {4, 3, 0, component(3, 0)},
      {0, 5, 1,
       {"", "     Impossible load case specification ", "",
        "     Number of load cases ..............:        0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ilay) + " " + std::to_string(c.iht));
    UnitCapture log(kAxiLogUnit);
    const Result r = astress(c.nlc, 1.0, c.ilay, c.iht, 1);
    EXPECT_EQ(r.ierr, HELIX_ASTRESS_FAILED);
    EXPECT_EQ(r.sa[0], -7.0);
    EXPECT_EQ(r.fric[0], -7.0);
    std::vector<std::string> expected = {"", "     ** Error in routine HELIX_ASTRESS **"};
    expected.insert(expected.end(), c.detail.begin(), c.detail.end());
    EXPECT_EQ(log.lines(), expected);
  }
}

// The records worked out in memory (the reference solved alone, the states interpolated)
// give every element what the same records give from the file, in each friction mode.
TEST_F(HelixAstress, RecordsInMemoryGiveWhatTheFileGives) {
  int irec = 0, ierr = 9;
  AXSYRESP_FILE(1, &kReference, kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  AXSYRESP_IP_FILE(6, 4, kSeries.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  AxsyrespInterpolatedRecords in_memory;
  AXSYRESP_STATE_RECORD(kReference, in_memory.reference(), ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  ASSERT_TRUE(in_memory.interpolation().solve(6, 4, kSeries.data(), kAxiLogUnit));
  struct Element {
    int ilay, iht;
  };
  for (Element el : {Element{1, 1}, Element{3, 1}, Element{5, 1}, Element{6, 1}}) {
    for (int mode : {1, 2}) {
      SCOPED_TRACE("layer " + std::to_string(el.ilay) + ", mode " + std::to_string(mode));
      const Result file = astress(4, 0.002, el.ilay, el.iht, mode);
      ASSERT_EQ(file.ierr, HELIX_ASTRESS_OK);
      Result memory;
      memory.sa.assign(4, -7.0);
      memory.sb = memory.fric = memory.cont = memory.sa;
      HELIX_ASTRESS(4, 0.002, el.ilay, el.iht, mode, memory.sa.data(), memory.sb.data(),
                    memory.fric.data(), memory.cont.data(), in_memory, kAxiLogUnit, memory.ierr);
      ASSERT_EQ(memory.ierr, HELIX_ASTRESS_OK);
      EXPECT_EQ(memory.sa, file.sa);
      EXPECT_EQ(memory.sb, file.sb);
      EXPECT_EQ(memory.fric, file.fric);
      EXPECT_EQ(memory.cont, file.cont);
    }
  }
}

}  // namespace

// The composite-pipe laminate set-up on model data filled as the cross-section reader fills
// them: the map from ply layers to laminates, and the errors that end the run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "data/reset_run_state.hpp"
#include "laminate_fixture.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/tcp_laminate_setup.hpp"
#include "../../support/unit_capture.hpp"

namespace {

using namespace laminate_test;

constexpr int kLog = 16;

class LaminateSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    MODEL_SCALARS.COMPOSITE_BENDING_MODEL = 2;
  }
  void TearDown() override { reset_run_state(); }

  // A layer that is no ply (an isotropic cylinder).
  void add_cylinder() {
    const int layer = ++MODEL_SCALARS.nlay;
    LAYER_DATA.type(layer) = layer_type::THICK_CYLINDER;
  }
  // An orthotropic cylinder layer: type 14 like a ply, but of no pipe.
  void add_orthotropic_layer() {
    const int layer = ++MODEL_SCALARS.nlay;
    LAYER_DATA.type(layer) = layer_type::ORTHOTROPIC;
  }
  // A composite pipe of the plies, stacked from r_inner, with the identifiers and fields the
  // composite-pipe group gives them.
  void add_pipe(double r_inner, const std::vector<PlySpec>& plies) {
    namespace f = layer_section;
    const int pipe = ++MODEL_SCALARS.composite_pipe_count;
    LAYER_SECTION_DATA.pipe_first_layer(pipe) = MODEL_SCALARS.nlay + 1;
    double r = r_inner;
    int k = 0;
    for (const PlySpec& p : plies) {
      const int layer = ++MODEL_SCALARS.nlay;
      SectionRecord& s = LAYER_SECTION_DATA.section(layer);
      s(f::INNER_RADIUS) = r;
      s(f::OUTER_RADIUS) = r + p.thickness;
      s(f::REFERENCE_DIRECTION) = p.angle_deg * kDegree;
      s(f::E11) = p.m.e11;
      s(f::E22) = p.m.e22;
      s(f::E33) = p.m.e33;
      s(f::G23) = p.m.g23;
      s(f::P12) = p.m.p12;
      s(f::P13) = p.m.p13;
      s(f::P23) = p.m.p23;
      s(f::PLY_STRESS_CAPACITY) = -1.0;
      s(f::G12) = p.m.g12;
      s(f::G13) = p.m.g13;
      LAYER_DATA.type(layer) = layer_type::ORTHOTROPIC;
      LAYER_SECTION_DATA.composite_pipe(layer) = pipe;
      LAYER_SECTION_DATA.identifier(layer) = "Cpipe" + std::to_string(pipe) + "_ply" + std::to_string(++k);
      r += p.thickness;
    }
    LAYER_SECTION_DATA.pipe_last_layer(pipe) = MODEL_SCALARS.nlay;
  }

  // Runs the set-up with its messages to the log unit; returns its status, where it failed
  // in failure.
  int set_up() {
    int status = 99;
    TCP_LAMINATE_SETUP(kLog, status, failure);
    return status;
  }
  LaminateSetupFailure failure;
};

// The pipe of the example cross section: one "DOUBLE CROSSWOUND PLIES" group of one pair.
const Material kExamplePly = {9.0e9, 9.0e9, 140.0e9, 3.2e9, 5.0e9, 5.0e9, 0.45, 0.02, 0.02};

TEST_F(LaminateSetup, MapsEveryPlyLayerOfTwoPipesAndSolvesTheirLaminates) {
  add_pipe(0.1, cross_wound(kExamplePly, 55.0, 1, 0.0005));  // layers 1, 2
  add_orthotropic_layer();                                    // layer 3
  add_cylinder();                                             // layer 4
  add_pipe(0.2, {{fibre_ply(), 20.0, 0.002}, {fibre_ply(), -20.0, 0.002}, {orthotropic(), 90.0, 0.003}});
  UnitCapture log(kLog);
  ASSERT_EQ(set_up(), 0);
  EXPECT_EQ(log.text(), "");

  const std::vector<int> laminate = {1, 1, 0, 0, 2, 2, 2};
  const std::vector<int> ply = {1, 2, 0, 0, 1, 2, 3};
  for (int layer = 1; layer <= MAX_LAYERS; ++layer) {
    const bool listed = layer <= 7;
    EXPECT_EQ(TCP_LAMINATE_DATA.LAMINATE_INDEX(layer), listed ? laminate[layer - 1] : 0) << layer;
    EXPECT_EQ(TCP_LAMINATE_DATA.PLY_INDEX(layer), listed ? ply[layer - 1] : 0) << layer;
  }
  ASSERT_EQ(TCP_LAMINATE_DATA.LAMINATES.size(), 2u);
  const Laminate& first = TCP_LAMINATE_DATA.LAMINATES[0];
  const Laminate& second = TCP_LAMINATE_DATA.LAMINATES[1];
  EXPECT_EQ(first.NPLY, 2);
  EXPECT_EQ(second.NPLY, 3);
  // The input records take the section fields in their own order (G23 and G13, P23 and P13
  // change places).
  const PlyIn& in = second.PLYINS(3);
  EXPECT_EQ(in.IPLY, 3);
  EXPECT_DOUBLE_EQ(in.RIN, 0.204);
  EXPECT_DOUBLE_EQ(in.ROUT, 0.207);
  EXPECT_DOUBLE_EQ(in.ANGLE, 90.0 * kDegree);
  const Material o = orthotropic();
  EXPECT_EQ(std::vector<double>({in.E11, in.E22, in.E33, in.G12, in.G23, in.G13, in.P12, in.P23, in.P13}),
            std::vector<double>({o.e11, o.e22, o.e33, o.g12, o.g23, o.g13, o.p12, o.p23, o.p13}));
  // The laminates are solved: the same as built by hand, and the example pipe's bending
  // stiffness.
  const Laminate by_hand = solved(0.2, {{fibre_ply(), 20.0, 0.002}, {fibre_ply(), -20.0, 0.002},
                                        {orthotropic(), 90.0, 0.003}});
  EXPECT_EQ(LAMINATE_MOMENT(second), LAMINATE_MOMENT(by_hand));
  EXPECT_NEAR(LAMINATE_MOMENT(first), 38010.2, 0.05);
}

// An unstable ply (here G13 = 0, which the orthotropic input checks do not test) ends the
// set-up with the error block in the log; the pipes before it stay complete.
TEST_F(LaminateSetup, UnstablePlyEndsTheSetUpWithALogMessage) {
  Material bad = fibre_ply();
  bad.g13 = 0.0;
  add_pipe(0.1, cross_wound(fibre_ply(), 55.0, 1, 0.001));
  add_pipe(0.2, {{fibre_ply(), 30.0, 0.001}, {bad, -30.0, 0.001}});
  UnitCapture log(kLog);
  EXPECT_LT(set_up(), 0);
  EXPECT_EQ(log.text(),
            "\n"
            "     ** Error in routine TCP_LAMINATE_SETUP **\n"
            "     Unstable material paremeters\n"
            "     Layer no......:    4\n"
            "     Identifier....: Cpipe2_ply2\n");
  EXPECT_EQ(failure.ply_layer, 4);
  EXPECT_EQ(TCP_LAMINATE_DATA.MATERIAL_STATUS.substr(0, 30), "Unstable material paremeters  ");
  EXPECT_NE(LAMINATE_MOMENT(TCP_LAMINATE_DATA.LAMINATES[0]), 0.0);
  EXPECT_EQ(TCP_LAMINATE_DATA.LAMINATE_INDEX(3), 2);
  EXPECT_EQ(TCP_LAMINATE_DATA.LAMINATE_INDEX(4), 0);
}

// A fibre ply whose radial modulus puts 2 among its exponents: the r^2 displacement that
// the bending strain forces is then itself a homogeneous solution, and the particular
// solution of that form does not exist. The ply is refused by name, not carried on as
// infinities.
Material ply_with_exponent_two() {
  // The larger exponent of the ply's radial-hoop solutions falls through 2 as E11 rises from
  // 3e9 to 9e9; bisect to the double nearest the crossing.
  Material m = fibre_ply();
  double lo = 3.0e9, hi = 9.0e9;
  auto exponent = [&](double e11) {
    m.e11 = e11;
    PlyIn in;
    Ply ply;
    PLYIN_SET(in, 1, 0.0, 1.0, 1.1, m.e11, m.e22, m.e33, m.g12, m.g23, m.g13, m.p12, m.p23, m.p13);
    PLY_INIT(ply, in);
    return std::fmax(ply.EXPONENTS(4), ply.EXPONENTS(6));
  };
  for (int i = 0; i < 200 && hi - lo > 0.0; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) break;
    (exponent(mid) > 2.0 ? lo : hi) = mid;
  }
  m.e11 = lo;
  return m;
}

TEST_F(LaminateSetup, PlyWithoutParticularSolutionIsRefusedByName) {
  const Material m = ply_with_exponent_two();
  PlyIn in;
  Ply ply;
  ASSERT_TRUE(PLYIN_SET(in, 1, 0.0, 0.1, 0.101, m.e11, m.e22, m.e33, m.g12, m.g23, m.g13, m.p12,
                        m.p23, m.p13));
  EXPECT_FALSE(PLY_INIT(ply, in));

  add_pipe(0.1, {{fibre_ply(), 0.0, 0.001}, {m, 0.0, 0.001}});
  UnitCapture log(kLog);
  EXPECT_LT(set_up(), 0);
  EXPECT_EQ(log.text(),
            "\n"
            "     ** Error in routine TCP_LAMINATE_SETUP **\n"
            "     Bending solution of the ply not found\n"
            "     Layer no......:    2\n"
            "     Identifier....: Cpipe1_ply2\n");
  EXPECT_EQ(failure.ply_layer, 2);
}

// A programme that QL cannot solve (here a pipe of inner radius 1e-30, whose scales QL
// cannot resolve) ends the set-up with QL's reason in the log, not a line on the screen.
TEST_F(LaminateSetup, UnsolvedLaminateEndsTheSetUpWithALogMessage) {
  add_pipe(1.0e-30, cross_wound(fibre_ply(), 30.0, 1, 0.001));
  UnitCapture log(kLog);
  EXPECT_LT(set_up(), 0);
  EXPECT_EQ(log.text(),
            "\n"
            "     ** Error in routine TCP_LAMINATE_SETUP **\n"
            "     Laminate of a composite pipe not solved\n"
            "     Pipe no.......:    1\n"
            "     QL error code.:    2\n"
            "     ACCURACY INSUFFICIENT TO SATISFY CONVERGENCE CRITERION\n");
  EXPECT_EQ(failure.ply_layer, 0);
  EXPECT_EQ(failure.pipe, 1);
}

// At an inner radius of 1e-200 the powers of the radii in the first ply's energy leave the
// range of the numbers: the set-up names that ply for the reader, which refuses the value
// behind it at its line, and writes no block of its own.
TEST_F(LaminateSetup, APlyWhoseTermsAreNoNumbersIsNamedForTheReader) {
  add_pipe(1.0e-200, cross_wound(fibre_ply(), 30.0, 1, 0.001));
  UnitCapture log(kLog);
  EXPECT_LT(set_up(), 0);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(failure.ply_layer, 1);
  EXPECT_TRUE(failure.ply_not_finite);
  EXPECT_EQ(failure.pipe, 0);
}

TEST_F(LaminateSetup, UnitDataStartEmptyAndResetWithTheRun) {
  add_pipe(0.1, {{fibre_ply(), 0.0, 0.001}});
  ASSERT_EQ(set_up(), 0);
  TCP_LAMINATE_DATA.CURRENT_TCP_LAYER = 1;
  reset_run_state();
  EXPECT_TRUE(TCP_LAMINATE_DATA.LAMINATES.empty());
  EXPECT_EQ(TCP_LAMINATE_DATA.LAMINATE_INDEX(1), 0);
  EXPECT_EQ(TCP_LAMINATE_DATA.PLY_INDEX(1), 0);
  EXPECT_EQ(TCP_LAMINATE_DATA.CURRENT_TCP_LAYER, 0);
  EXPECT_EQ(TCP_LAMINATE_DATA.MATERIAL_STATUS, std::string(100, ' '));
}

}  // namespace

// The Poisson axial stress and force of pressurised pipe elements of helix layers, read
// from the model data, against Lamé: a pipe held at its ends carries nu (sigma_r +
// sigma_theta) axially.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "../support/cross_section_reading.hpp"
#include "../support/lame_cylinder.hpp"
#include "../support/scratch_folder.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/reset_run_state.hpp"
#include "model/helix_pipe_stress.hpp"

namespace {

struct PipeComponent {
  double d, t, nu, pin, pout, area;
  int poisson_flag;
};

void set_pipe(int k, const PipeComponent& p) {
  ComponentRecord& c = HELIX_COMPONENT_DATA.record(k);
  c(component_field::RADIAL_SIZE) = c(component_field::OUTER_DIAMETER) = p.d;
  c(component_field::WALL_THICKNESS) = p.t;
  c(component_field::POISSON_RATIO) = p.nu;
  c(component_field::INNER_PRESSURE) = p.pin;
  c(component_field::OUTER_PRESSURE) = p.pout;
  c(component_field::AREA) = p.area;
  HELIX_COMPONENT_DATA.element_type(k) = element_type::PIPE;
  HELIX_COMPONENT_DATA.poisson_flag(k) = p.poisson_flag;
}

// Layer 1: helix tendon layer, type 1 a Poisson pipe (component 1), type 2 a plain pipe
// (component 2), type 3 a circular element (component 4). Layer 2: a thick cylinder.
// Layer 3: helix beam layer of a metallic pipe (component 3), whose Poisson flag is set as
// for Poisson pipes.
class HelixPipeStress : public ::testing::Test {
 protected:
  const PipeComponent poisson{0.0127, 0.0015, 0.3, 3.45e7, 1.0e6, 5.28e-5, 1};
  const PipeComponent plain{0.0127, 0.0015, 0.3, 3.45e7, 1.0e6, 5.28e-5, 0};
  const PipeComponent metallic{0.0254, 0.002, 0.29, 2.0e7, 0.0, 1.47e-4, 1};

  void SetUp() override {
    reset_run_state();
    MODEL_SCALARS.nlay = 3;
    MODEL_SCALARS.helix_component_count = 4;
    MODEL_SCALARS.poisson_pipe_count = 2;
    LAYER_DATA.type(1) = layer_type::HELIX_TENDON;
    LAYER_DATA.type(2) = layer_type::THICK_CYLINDER;
    LAYER_DATA.type(3) = layer_type::HELIX_BEAM;
    HELIX_LAYER_DATA.type_count(1) = 3;
    HELIX_LAYER_DATA.component(1, 1) = 1;
    HELIX_LAYER_DATA.component(2, 1) = 2;
    HELIX_LAYER_DATA.component(3, 1) = 4;
    HELIX_LAYER_DATA.type_count(3) = 1;
    HELIX_LAYER_DATA.component(1, 3) = 3;
    set_pipe(1, poisson);
    set_pipe(2, plain);
    set_pipe(3, metallic);
    HELIX_COMPONENT_DATA.element_type(4) = element_type::CIRCULAR;
    HELIX_COMPONENT_DATA.record(4)(component_field::AREA) = 1e-4;
  }
  void TearDown() override { reset_run_state(); }

  static double lame_poisson_stress(const PipeComponent& p) {
    const LameCylinder l{0.5 * p.d - p.t, 0.5 * p.d, 1.0, p.nu, p.pin, p.pout};
    return p.nu * (l.radial(l.b) + l.hoop(l.b));
  }
};

TEST_F(HelixPipeStress, PoissonPipesCarryLamesAxialStress) {
  for (const auto& [ilay, iht, pipe] : {std::tuple{1, 1, poisson}, std::tuple{3, 1, metallic}}) {
    const double expected = lame_poisson_stress(pipe);
    double s = 0.0, f = 0.0;
    HELIX_PIPE_ASTRESS(ilay, iht, s);
    HELIX_PIPE_AFORCE(ilay, iht, f);
    EXPECT_NEAR(s, expected, 1e-12 * std::abs(expected)) << ilay;
    EXPECT_NEAR(f, expected * pipe.area, 1e-12 * std::abs(expected * pipe.area)) << ilay;
  }
}

TEST_F(HelixPipeStress, EverythingElseGivesZero) {
  struct Case {
    const char* what;
    int ilay, iht;
  };
  const Case cases[] = {
      {"plain pipe", 1, 2},       {"circular element", 1, 3}, {"cylinder layer", 2, 1},
      {"type 0", 1, 0},           {"type beyond the layer's", 1, 4},
      {"layer 0", 0, 1},          {"layer beyond nlay", 4, 1}, {"negative layer", -3, 1},
  };
  for (const Case& c : cases) {
    double s = -1.0, f = -1.0;
    HELIX_PIPE_ASTRESS(c.ilay, c.iht, s);
    HELIX_PIPE_AFORCE(c.ilay, c.iht, f);
    EXPECT_EQ(s, 0.0) << c.what;
    EXPECT_EQ(f, 0.0) << c.what;
  }
}

TEST_F(HelixPipeStress, ModelWithoutPoissonPipesGivesZero) {
  MODEL_SCALARS.poisson_pipe_count = 0;
  double s = -1.0;
  HELIX_PIPE_ASTRESS(1, 1, s);
  EXPECT_EQ(s, 0.0);
}

TEST_F(HelixPipeStress, UnresolvedComponentGivesZero) {
  HELIX_LAYER_DATA.component(1, 1) = 0;
  double s = -1.0;
  HELIX_PIPE_ASTRESS(1, 1, s);
  EXPECT_EQ(s, 0.0);
}

TEST(HelixPipeStressOfReadModel, MetallicPipesCountAsPoissonPipes) {
  // A metallic pipe and a plain pipe read by the cross-section reader: the metallic pipe
  // carries the Poisson stress, the plain one none.
  ScratchFolder folder("pipe_stress");
  write_file(folder.path() / "tubes.csd",
             "HELIX COMPONENT\nSteel tube\nMETALLIC-PIPE 0.0127 0.0015 2.0e11 0.3 3.45e7 1.0e6\n"
             "HELIX COMPONENT\nPlain tube\nPIPE 0.0127 0.0015 2.0e11 8.0e10 3.45e7 1.0e6\n"
             "HELIX TENDON LAYER\n0.05 20.0\n2\n6 Steel tube\n6 Plain tube\n0.1 0.1\nEND\n");
  const CrossSectionRead r = read_cross_section(folder.file("tubes.csd"));
  ASSERT_EQ(r.status, 0) << r.log;
  // The element line gives the inner diameter.
  const LameCylinder l{0.00635, 0.00785, 2.0e11, 0.3, 3.45e7, 1.0e6};
  const double expected = l.nu * (l.radial(l.a) + l.hoop(l.a));
  double s = 0.0;
  HELIX_PIPE_ASTRESS(1, 1, s);
  EXPECT_NEAR(s, expected, 1e-9 * std::abs(expected));
  HELIX_PIPE_ASTRESS(1, 2, s);
  EXPECT_EQ(s, 0.0);
  reset_run_state();
}

}  // namespace

// Degrees of freedom, constraint rows and contact forces of the axi-symmetric model: the
// numbering and row order that every solve and every reader of the multipliers relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "axisym/axi_contact_forces.hpp"
#include "axisym/axisym_constraints.hpp"
#include "axisym/axisym_dofs.hpp"
#include "model_builder.hpp"

namespace {

constexpr double kTwoPiSingle = 6.2831854820251465;

class ModelLayout : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
  ModelBuilder m;
  const AxisymModel& am = AXISYM_MODEL;
  int wire() { return m.component(0.004, 4.8e-5, 6.4e-11, 1.0e-10, 2.07e11, 7.96e10); }
};

// A helix tendon layer, a thick cylinder and a helix contact layer with two radial constraints.
TEST_F(ModelLayout, DofsOfATendonLayerAThickCylinderAndAContactLayer) {
  const int k = wire();
  m.helix(layer_type::HELIX_TENDON, 0.05, 0.6, {{40, k}});
  m.cylinder(layer_type::THICK_CYLINDER, 0.054, 0.06, 3e8, 0.45);
  const int c = m.helix(layer_type::HELIX_CONTACT, 0.06, 0.5, {{3, k}});
  m.constraint(c, 0.001, 1e6);
  m.constraint(c, 0.002, 2e6);
  m.finish();
  AXI_NUMBER_DOFS();
  EXPECT_EQ(am.NRDOF, 4);
  EXPECT_EQ(am.IADOF, 5);
  EXPECT_EQ(am.ITDOF, 6);
  EXPECT_EQ(am.NDOF, 8);
  const int mrdof[] = {1, 2, 4, 4}, mcdof[] = {0, 0, 7, 8}, nldof[] = {3, 4, 3};
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(am.MRDOF(l), mrdof[l - 1]) << l;
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(am.MCDOF(l), mcdof[l - 1]) << l;
  for (int l = 1; l <= 3; ++l) EXPECT_EQ(am.NLDOF(l), nldof[l - 1]) << l;
  const int laydof2[] = {2, 3, 5, 6};
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(am.LAYDOF(j, 2), laydof2[j - 1]);

  // Both boundary conditions constrained: ITDOF then IADOF; the interface rows; the rows of the
  // two radial constraints, each with its activation displacement.
  const int bc[3] = {1, 1, 0};
  int fixed[3];
  const int nfixed = AXI_FIXED_DOFS(bc, fixed);
  AXI_CONSTRAINT_ROWS(fixed, nfixed);
  EXPECT_EQ(am.NFIXDOF, 2);
  EXPECT_EQ(am.ME, 2);
  EXPECT_EQ(am.M, 6);
  const double rows[6][8] = {{0, 0, 0, 0, 0, 1, 0, 0},  {0, 0, 0, 0, 1, 0, 0, 0},
                             {-1, 1, 0, 0, 0, 0, 0, 0}, {0, 0, -1, 1, 0, 0, 0, 0},
                             {0, 0, 0, 1, 0, 0, -1, 0}, {0, 0, 0, 1, 0, 0, 0, -1}};
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(am.A(i, j), rows[i - 1][j - 1]) << i << "," << j;
  const double b[] = {0, 0, 0, 0, 0.001, 0.002};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(am.B(i), b[i - 1]) << i;
  EXPECT_EQ(am.ICONLAY(3), 5);
}

TEST_F(ModelLayout, WithoutContactLayersThereAreNoCircumferentialDofs) {
  m.cylinder(layer_type::THIN_CYLINDER, 0.05, 0.051, 1e9, 0.4);
  m.cylinder(layer_type::GENERAL_4DOF, 0.051, 0.06, 1e9, 0.4);
  m.finish();
  AXI_NUMBER_DOFS();
  EXPECT_EQ(am.NDOF, am.NRDOF + 2);
  EXPECT_EQ(am.NRDOF, 3);
  EXPECT_EQ(am.MCDOF(3), 0);
}

// The inner radial dof is fixed only when layer 1 is a thick cylinder, after the other two.
TEST_F(ModelLayout, FixedDofsInTheirOrder) {
  struct Case {
    int type1, bc[3];
    std::vector<int> fixed;
  };
  const Case cases[] = {{layer_type::THICK_CYLINDER, {0, 0, 0}, {}},
                        {layer_type::THICK_CYLINDER, {1, 0, 0}, {4}},
                        {layer_type::THICK_CYLINDER, {0, 1, 1}, {5, 1}},
                        {layer_type::THICK_CYLINDER, {1, 1, 1}, {5, 4, 1}},
                        {layer_type::THIN_CYLINDER, {1, 1, 1}, {4, 3}},
                        {layer_type::THICK_CYLINDER, {2, -1, 0}, {}}};
  for (const Case& c : cases) {
    ModelBuilder b;
    b.cylinder(c.type1, 0.05, 0.06, 1e9, 0.4);
    b.cylinder(layer_type::THIN_CYLINDER, 0.06, 0.061, 1e9, 0.4);
    b.finish();
    AXI_NUMBER_DOFS();
    int fixed[3];
    const int n = AXI_FIXED_DOFS(c.bc, fixed);
    EXPECT_EQ(std::vector<int>(fixed, fixed + n), c.fixed) << c.type1 << " " << c.bc[0] << c.bc[1] << c.bc[2];
  }
}

// A thick cylinder under a composite pipe of three plies and a thin cylinder on top: the two
// bonded ply interfaces are equalities right after the fixed dofs, the other interfaces follow,
// and every contact force is the multiplier of its own interface's row.
TEST_F(ModelLayout, BondedPlyInterfacesComeFirstAndKeepTheirForces) {
  m.cylinder(layer_type::THICK_CYLINDER, 0.10, 0.11, 1e9, 0.4);
  for (int p = 0; p < 3; ++p)
    m.orthotropic(0.11 + 0.002 * p, 0.112 + 0.002 * p, 0.9, 1e10, 4e10, 1e10, 3e9, 0.3, 0.3, 0.3);
  m.composite_pipe(2, 4);
  m.cylinder(layer_type::THIN_CYLINDER, 0.116, 0.118, 1e9, 0.4);
  m.finish();
  AXI_NUMBER_DOFS();
  const int bc[3] = {0, 1, 0};
  int fixed[3];
  AXI_CONSTRAINT_ROWS(fixed, AXI_FIXED_DOFS(bc, fixed));
  EXPECT_EQ(am.NFIXDOF, 1);
  EXPECT_EQ(am.ME, 3);
  EXPECT_EQ(am.M, 5);
  // Interface l between layers l and l+1 -> its row.
  const int row_of[] = {4, 2, 3, 5};
  int rows[4];
  AXI_INTERFACE_ROWS(rows);
  for (int l = 1; l <= 4; ++l) {
    EXPECT_EQ(rows[l - 1], row_of[l - 1]) << l;
    const int outer_of_l = am.MRDOF(l) + (am.NLDOF(l) > 3 ? 1 : 0);
    EXPECT_EQ(am.A(row_of[l - 1], outer_of_l), -1.0) << l;
    EXPECT_EQ(am.A(row_of[l - 1], am.MRDOF(l + 1)), 1.0) << l;
  }
  std::vector<double> x(static_cast<size_t>(am.NDOF)), u(static_cast<size_t>(am.M + 2 * am.NDOF));
  for (int i = 0; i < am.M; ++i) u[static_cast<size_t>(i)] = 10.0 * (i + 1);
  std::vector<double> rcf(5, -1.0), hcf(5, -1.0);
  AXI_CONTACT_FORCES(x.data(), u.data(), rcf.data(), hcf.data());
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(rcf[static_cast<size_t>(l - 1)], 10.0 * row_of[l - 1]) << l;
  EXPECT_EQ(rcf[4], -1.0);  // entry nlay is not the routine's
  for (double h : hcf) EXPECT_EQ(h, 0.0);
}

TEST_F(ModelLayout, OneLayerHasNoInterfaceRows) {
  const int c = m.helix(layer_type::HELIX_CONTACT, 0.06, 0.5, {{3, wire()}});
  m.constraint(c, 0.0, 1e6);
  m.finish();
  AXI_NUMBER_DOFS();
  const int bc[3] = {1, 0, 0};
  int fixed[3];
  AXI_CONSTRAINT_ROWS(fixed, AXI_FIXED_DOFS(bc, fixed));
  EXPECT_EQ(am.M, 2);
  EXPECT_EQ(am.ICONLAY(1), 2);
  EXPECT_EQ(am.A(2, 1), 1.0);
  EXPECT_EQ(am.A(2, 4), -1.0);
}

// The radial force of a contact layer is minus the sum of its constraint multipliers over 2 pi;
// a ring stiffness adds 2 pi k w; a layer with both gets both.
TEST_F(ModelLayout, HelixLayerForcesFromConstraintsAndRings) {
  const int k = wire();
  const int ring = m.helix(layer_type::HELIX_BEAM, 0.05, 0.6, {{40, k}});
  const int contact = m.helix(layer_type::HELIX_CONTACT, 0.06, 0.5, {{3, k}});
  const int both = m.helix(layer_type::HELIX_RING, 0.07, 0.5, {{3, k}});
  m.constraint(contact, 0.0, 1e6);
  m.constraint(contact, 0.0, 1e6);
  m.constraint(both, 0.0, 1e6);
  m.ring(ring, 3.0e6);
  m.ring(both, 5.0e6);
  m.finish();
  AXI_NUMBER_DOFS();
  const int bc[3] = {0, 0, 0};
  int fixed[3];
  AXI_CONSTRAINT_ROWS(fixed, AXI_FIXED_DOFS(bc, fixed));
  ASSERT_EQ(am.M, 5);  // two interfaces, three constraints
  std::vector<double> x(static_cast<size_t>(am.NDOF));
  x[0] = -1e-4;  // radial displacement of layer 1
  x[2] = 2e-4;   // of layer 3
  const std::vector<double> u = {7.0, 0.0, 1.0, 2.0, 4.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> rcf(3), hcf(3, 99.0);
  AXI_CONTACT_FORCES(x.data(), u.data(), rcf.data(), hcf.data());
  EXPECT_EQ(rcf[0], 7.0);
  EXPECT_EQ(rcf[1], 0.0);
  EXPECT_NEAR(hcf[0], 3.0e6 * -1e-4 / kTwoPiSingle, 1e-12);
  EXPECT_NEAR(hcf[1], -3.0 / kTwoPiSingle, 1e-14);
  EXPECT_NEAR(hcf[2], -4.0 / kTwoPiSingle + 5.0e6 * 2e-4 / kTwoPiSingle, 1e-12);
  EXPECT_EQ(TWOPI_PRODUCT(2.0, 3.0), 6.0 * kTwoPiSingle);
}

}  // namespace

// The end forms of the layer elements (both end values of the axial displacement and the
// rotation as dofs) against the elements the model assembles: held at the first end they are
// the elements entry by entry, a rigid motion of the two ends stores no energy, and the helix
// forms store the energy of the helix element under the ends' differences.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/layer_elements/cylinder_elements.hpp"
#include "model/layer_elements/helix_elements.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

double at(const double* k, int n, int i, int j) { return k[(j - 1) * n + (i - 1)]; }

double energy(const double* k, int n, const double* x) {
  double e = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) e += x[i - 1] * at(k, n, i, j) * x[j - 1];
  return e;
}

struct Wall {
  double a, b, e, nu;
};
const Wall kWalls[] = {{0.0832, 0.0912, 3.0e8, 0.45},
                       {0.10, 0.15, 2.1e11, 0.30},
                       {1.0, 3.0, 1.0e9, 0.0}};

// The element dofs are the radial ones and the second ends: (1, 3, 5) of the thin form and
// (1, 2, 4, 6) of the thick one.
TEST(CylinderEndForms, HeldAtTheFirstEndTheyAreTheAssembledElements) {
  for (const Wall& w : kWalls) {
    const std::string what = "a=" + std::to_string(w.a);
    double thin[9], thin_direct[9], thin_end[25];
    CYL_THIN_STIFFNESS(w.a, w.b, w.e, w.nu, thin);
    CYL_THIN_STIFFNESS_3X3(w.a, w.b, w.e, w.nu, thin_direct);
    CYL_THIN_STIFFNESS_5X5(w.a, w.b, w.e, w.nu, thin_end);
    const int thin_kept[3] = {1, 3, 5};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(at(thin, 3, i, j), at(thin_end, 5, thin_kept[i - 1], thin_kept[j - 1]))
            << what << " thin (" << i << "," << j << ")";
        EXPECT_EQ(at(thin, 3, i, j), at(thin_direct, 3, i, j)) << what << " thin direct";
      }

    double thick[16], thick_direct[16], thick_end[36];
    CYL_THICK_STIFFNESS(w.a, w.b, w.e, w.nu, thick);
    CYL_THICK_STIFFNESS_4X4(w.a, w.b, w.e, w.nu, thick_direct);
    CYL_THICK_STIFFNESS_6X6(w.a, w.b, w.e, w.nu, thick_end);
    const int thick_kept[4] = {1, 2, 4, 6};
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(at(thick, 4, i, j), at(thick_end, 6, thick_kept[i - 1], thick_kept[j - 1]))
            << what << " thick (" << i << "," << j << ")";
        EXPECT_EQ(at(thick, 4, i, j), at(thick_direct, 4, i, j)) << what << " thick direct";
      }
  }
}

// Moving both ends by the same axial displacement or rotation, the wall unstrained, loads no
// dof; the end forms are symmetric.
TEST(CylinderEndForms, ARigidMotionOfTheEndsLoadsNothing) {
  for (const Wall& w : kWalls) {
    double thin[25], thick[36];
    CYL_THIN_STIFFNESS_5X5(w.a, w.b, w.e, w.nu, thin);
    CYL_THICK_STIFFNESS_6X6(w.a, w.b, w.e, w.nu, thick);
    struct Form {
      const double* k;
      int n, u1;  // size, dof of u1 (u2, phi1, phi2 follow)
    };
    for (const Form& f : {Form{thin, 5, 2}, Form{thick, 6, 3}}) {
      for (int first : {f.u1, f.u1 + 2}) {  // translation, rotation
        for (int i = 1; i <= f.n; ++i) {
          const double force = at(f.k, f.n, i, first) + at(f.k, f.n, i, first + 1);
          EXPECT_EQ(force, 0.0) << "n=" << f.n << " row " << i << " motion " << first;
        }
      }
      for (int i = 1; i <= f.n; ++i)
        for (int j = 1; j <= f.n; ++j) EXPECT_EQ(at(f.k, f.n, i, j), at(f.k, f.n, j, i));
    }
  }
}

struct Element {
  double r, alpha_deg, ea, ei;
};
const Element kElements[] = {{0.1009, 35.0, 9.936e6, 1.19e3},
                             {0.1064, -35.0, 9.936e6, 1.19e3},
                             {0.0943, 88.0, 1.28e7, 1.07e3},
                             {0.0555, 12.0, 2.6e6, 2.6e1}};

double rad(double deg) { return deg * std::numbers::pi / 180.0; }

// Under end values (w, u1, u2, phi1, phi2) the element is strained by the differences
// (w, u2 - u1, phi2 - phi1): the end forms hold the energy of HELIX_AXI_STIFFNESS there, the
// axial form that of a tendon element, both together that of an element with bending and no
// torsion under LOCAL_BENDING_MODEL 1, whatever the switch holds when the end forms are formed.
TEST(HelixEndForms, TheyStoreTheEnergyOfTheHelixElement) {
  const std::vector<std::array<double, 5>> motions = {
      {1e-4, 0.0, 1e-3, 0.0, 0.0},
      {0.0, -2e-3, 5e-4, 0.01, -0.02},
      {-3e-4, 1e-3, 1e-3, 0.05, 0.05},
      {2e-4, 4e-3, -1e-3, -0.03, 0.01}};
  for (int model : {0, 1}) {
    for (const Element& el : kElements) {
      const double a = rad(el.alpha_deg);
      LOCAL_BENDING_MODEL = model;
      double axial[25], bend[25];
      HELIX_AXI_STIFFNESS_5X5(el.r, a, el.ea, axial);
      HELIX_BEND_STIFFNESS_5X5(el.r, a, el.ei, bend);
      double both[25];
      for (int i = 0; i < 25; ++i) both[i] = axial[i] + bend[i];
      double tendon[9], beam[9];
      HELIX_AXI_STIFFNESS(el.r, a, el.ea, 0.0, el.ei, 0, tendon);
      LOCAL_BENDING_MODEL = 1;
      HELIX_AXI_STIFFNESS(el.r, a, el.ea, 0.0, el.ei, 1, beam);
      for (const auto& x : motions) {
        const double d[3] = {x[0], x[2] - x[1], x[4] - x[3]};
        const double e_tendon = energy(tendon, 3, d), e_beam = energy(beam, 3, d);
        EXPECT_NEAR(energy(axial, 5, x.data()), e_tendon, 1e-12 * std::fabs(e_tendon))
            << "model " << model << " angle " << el.alpha_deg;
        EXPECT_NEAR(energy(both, 5, x.data()), e_beam, 1e-12 * std::fabs(e_beam))
            << "model " << model << " angle " << el.alpha_deg;
      }
    }
  }
  LOCAL_BENDING_MODEL = 0;
}

// A straight element is a bar between the two ends: EA on the axial pair, nothing else; its
// bending form is empty.
TEST(HelixEndForms, AStraightElementIsABarBetweenTheEnds) {
  double axial[25], bend[25];
  HELIX_AXI_STIFFNESS_5X5(0.1, 0.0, 2.0e6, axial);
  HELIX_BEND_STIFFNESS_5X5(0.1, 0.0, 50.0, bend);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      const bool pair = (i == 2 || i == 3) && (j == 2 || j == 3);
      EXPECT_EQ(at(axial, 5, i, j), pair ? (i == j ? 2.0e6 : -2.0e6) : 0.0) << i << "," << j;
      EXPECT_EQ(at(bend, 5, i, j), 0.0) << i << "," << j;
    }
}

}  // namespace

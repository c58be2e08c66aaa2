// The helix stresses per tension level on one armour layer (40 wires 12 x 4 mm at 35
// degrees, a ring stiffness holding it radially, an initial contact pressure giving it its
// friction), checked against mechanics: the wires carry the tension, the friction is the
// coefficients times the contact pressure over the wire width, the slip onset is the
// textbook armour-wire curvature, and the stress at every hot-spot and position follows the
// wire's stick/slip stress and the curvature changes of a bent helix. Then the result
// database records and identifiers, the utilisation against a capacity curve, a pipe
// element's von Mises stress, and the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "../../support/armour_layer_model.hpp"
#include "../../support/axisym_model_builder.hpp"
#include "../../support/failing_file.hpp"
#include "../../support/file_text.hpp"
#include "../../support/result_database_files.hpp"
#include "axisym/axsyresp.hpp"
#include "capacity/tabulation/helix_stress.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/hotspot_data.hpp"
#include "framework/settings/run_settings.hpp"
#include "model/tube_von_mises.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

using namespace armour;
constexpr double kTension = 2.0e5;
// The pipe of the pipe element: outer diameter, wall, inner and outer pressure.
constexpr double kPipeD = 0.012, kPipeT = 0.002, kPipeIn = 2.0e7, kPipeOut = 1.0e6;

// The element of the model: its section area and pitch radius.
struct Element {
  double area = kArea, radius = kInner + kThick / 2;
};
// Slip onset curvature of an armour wire: friction over EA sin(alpha) cos^2(alpha).
double slip_onset(const Element& el = Element{}) {
  return friction() / (kE * el.area * std::sin(kAlpha) * std::pow(std::cos(kAlpha), 2));
}

struct Outputs {
  std::vector<double> smax, sfpos, hpos, vmmax, util, savm, rcf, xaxi;
  int ipipe = -9, icap = -9, ierr = 99;
  double axfe = 0, saxi = 0, sbaxi = 0, fric = 0, cslip = 0;
};

class HelixStress : public CapacityTestFolder {
 protected:
  void SetUp() override {
    CapacityTestFolder::SetUp();
    build(element_type::RECTANGULAR);
  }
  // The one-layer model, with the wire as the element type given, solved at the tension.
  void build(int type) {
    ModelBuilder m;
    const int c = type == element_type::PIPE
                      ? m.pipe(kPipeD, kPipeT, kE, 7.96e10, 0.3, kPipeIn, kPipeOut, false)
                      : wire(m, type);
    HELIX_COMPONENT_DATA.record(c)(component_field::WIDTH) = kWidth;
    const ComponentRecord& r = HELIX_COMPONENT_DATA.record(c);
    element_ = {r(component_field::AREA), kInner + r(component_field::RADIAL_SIZE) / 2};
    layers(m, c);  // with four hot-spots at the corners of the wire's section
    const AxiRun run = run_axisym(1, kTension, 0.0, 0, 1);
    ASSERT_LE(run.status, 1) << run.log;
    new_listing();
  }
  static Outputs stress(const std::vector<double>& levels, int npos, int ilay = 1, int iht = 1) {
    Outputs o;
    const size_t n = std::max<size_t>(levels.size(), 1);
    o.smax.assign(n, -7.0);
    o.vmmax = o.util = o.savm = o.smax;
    o.sfpos.assign(static_cast<size_t>(std::max(npos, 1)), -7.0);
    o.hpos = o.sfpos;
    o.rcf.assign(static_cast<size_t>(MODEL_SCALARS.nlay), -7.0);
    o.xaxi.assign(static_cast<size_t>(std::max(AXISYM_MODEL.NDOF, 1)), -7.0);
    HELIX_STRESS(ilay, iht, kTension, levels.data(), 0.0, static_cast<int>(levels.size()), npos,
                 o.smax.data(), o.sfpos.data(), o.hpos.data(), o.ipipe, o.vmmax.data(), o.axfe,
                 o.saxi, o.sbaxi, o.fric, o.cslip, o.icap, o.util.data(), o.savm.data(),
                 o.rcf.data(), o.xaxi.data(), kListing, o.ierr);
    return o;
  }
  std::vector<double> levels() const {
    const double c = slip_onset(element_);
    return {0.0, 0.5 * c, c, 2 * c, 4 * c, 8 * c};
  }
  Element element_;
};

// The wire's stresses at position psi from the neutral axis of a curvature kappa reached by
// loading from zero: the friction stress follows the stick stress -E kappa R cos^2(alpha)
// sin(psi) up to the slip limit, the friction built up from the nearer neutral point,
// friction R psi_f / (A sin(alpha)); the bending stresses per unit x2 and x3 are E times the
// curvature changes of a bent helix, kappa cos(alpha) (1 + sin^2(alpha)) cos(psi) and
// -kappa cos^4(alpha) sin(psi).
struct WireStress {
  double sf, sb2, sb3;
};
double slip_limit(double psi, const Element& el = Element{}) {
  const double p = std::fmod(psi, kPi);
  return friction() * el.radius * std::min(p, kPi - p) / (el.area * std::sin(kAlpha));
}
WireStress wire_stress(double kappa, double psi, const Element& el = Element{}) {
  const double c = std::cos(kAlpha), s = std::sin(kAlpha);
  const double limit = slip_limit(psi, el);
  const double stick = -kE * kappa * el.radius * c * c * std::sin(psi);
  return {std::clamp(stick, -limit, limit), kE * kappa * c * (1 + s * s) * std::cos(psi),
          -kE * kappa * std::pow(c, 4) * std::sin(psi)};
}

TEST_F(HelixStress, AxialForceFrictionAndSlipOnsetOfTheArmour) {
  const Outputs o = stress(levels(), 5);
  ASSERT_EQ(o.ierr, HELIX_STRESS_OK);
  // The wires carry the tension along the pipe; each its force over its area as stress.
  EXPECT_NEAR(kWires * o.axfe * std::cos(kAlpha), kTension, 1e-9 * kTension);
  EXPECT_NEAR(o.saxi * kArea, o.axfe, 1e-9 * o.axfe);
  EXPECT_NEAR(o.fric, friction(), 1e-12 * friction());
  EXPECT_NEAR(o.cslip, slip_onset(), 1e-12 * slip_onset());
  // The axi-symmetric state as a solve of the tension alone gives it.
  std::vector<double> x(static_cast<size_t>(AXISYM_MODEL.NDOF)), rc(1, 0.0), hc(1, 0.0);
  int ierr = 9;
  AXSYRESP(kTension, 0.0, x.data(), rc.data(), hc.data(), ierr, kListing);
  EXPECT_EQ(o.xaxi, x);
  EXPECT_EQ(o.rcf, rc);
  // Not a pipe, no capacity curve: no von Mises stress, no utilisation.
  EXPECT_EQ(o.ipipe, 0);
  EXPECT_EQ(o.icap, 0);
  EXPECT_EQ(o.vmmax, std::vector<double>(6, 0.0));
  EXPECT_EQ(o.savm, std::vector<double>(6, -7.0));
  EXPECT_EQ(o.util, std::vector<double>(6, -7.0));
  EXPECT_EQ(listing(), "");
}

TEST_F(HelixStress, LargestHotSpotStressOverPositionsFollowsTheStickSlipWire) {
  for (int npos : {2, 5, 13}) {
    SCOPED_TRACE(npos);
    const Outputs o = stress(levels(), npos);
    ASSERT_EQ(o.ierr, HELIX_STRESS_OK);
    const double step = 2 * 3.1415927410125732 / (npos - 1);
    double scale = 0.0;
    std::vector<double> expected(6, 0.0);
    const double limit = slip_limit(kPi / 2);
    for (int k = 0; k < npos; ++k) {
      const double psi = k * step;
      EXPECT_NEAR(o.hpos[static_cast<size_t>(k)], psi, 1e-12);
      for (size_t i = 0; i < 6; ++i) {
        const WireStress w = wire_stress(levels()[i], psi);
        for (int h = 1; h <= 4; ++h) {
          const double total = w.sf + o.saxi + w.sb2 * HOTSPOT_DATA.X2(h, 1) +
                               (w.sb3 + o.sbaxi) * HOTSPOT_DATA.X3(h, 1);
          expected[i] = std::max(expected[i], std::fabs(total));
        }
        scale = std::max(scale, std::fabs(w.sf));
      }
      EXPECT_NEAR(o.sfpos[static_cast<size_t>(k)], wire_stress(levels()[5], psi).sf, 1e-6 * limit);
    }
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(o.smax[i], expected[i], 1e-6 * expected[5]) << i;
    // At full slip a quarter turn from the neutral axis carries the slip limit there.
    if ((npos - 1) % 4 == 0) {
      EXPECT_NEAR(scale, limit, 1e-6 * limit);
    }
  }
}

TEST_F(HelixStress, OnePositionAndAComponentWithoutHotSpots) {
  // One position: its angle is 0, no division by npos - 1.
  Outputs o = stress(levels(), 1);
  ASSERT_EQ(o.ierr, HELIX_STRESS_OK);
  EXPECT_EQ(o.hpos[0], 0.0);
  EXPECT_TRUE(std::isfinite(o.sfpos[0]));
  for (double v : o.smax) EXPECT_TRUE(std::isfinite(v));
  // Without hot-spots nothing is evaluated: 0.
  HOTSPOT_DATA.count(1) = 0;
  o = stress(levels(), 5);
  ASSERT_EQ(o.ierr, HELIX_STRESS_OK);
  EXPECT_EQ(o.smax, std::vector<double>(6, 0.0));
}

TEST_F(HelixStress, ResultDatabaseRecordsPerPositionWithUtilisation) {
  // A capacity curve: a quarter circle of 2000 N and a curvature of 0.01, so the utilisation
  // of the wire's tension T and its own curvature k is sqrt((T/2000)^2 + (k/0.01)^2).
  HELIX_COMPONENT_DATA.capacity_curve_flag(1) = 1;
  ::load_quarter_circle(HE_CAPACITY_CURVE_DATA, 2.0, 0.05);
  const std::vector<double> lv = levels();
  const std::vector<double> tensions = {kTension};
  int status = -9;
  OPEN_RESULT_DATABASE(tensions.data(), 1, lv.data(), 6, kListing, status);
  ASSERT_EQ(status, 0);
  RESULT_DATABASE_SWITCH = 1;
  RESULT_DATABASE_STATE.DB_TENSION_INDEX = 1;
  const Outputs o = stress(lv, 2);
  ASSERT_EQ(o.ierr, HELIX_STRESS_OK);
  EXPECT_EQ(o.icap, 1);
  EXPECT_EQ(RESULT_DATABASE_STATE.DB_LAST_RECORD, 3 + 8);
  FINISH_RESULT_DATABASE(kListing, status);
  ASSERT_EQ(status, 0);

  const ResultDatabaseFiles d = read_result_database(6);
  const std::vector<std::string> ids = {
      " effective tension",           " curvature",
      "layer1_ihcomp1_it1_ipos1_sa",  "layer1_ihcomp1_it1_ipos1_sb2",
      "layer1_ihcomp1_it1_ipos1_sb3", "layer1_ihcomp1_it1_ipos1_utf",
      "layer1_ihcomp1_it1_ipos2_sa",  "layer1_ihcomp1_it1_ipos2_sb2",
      "layer1_ihcomp1_it1_ipos2_sb3", "layer1_ihcomp1_it1_ipos2_utf"};
  EXPECT_EQ(d.ids, ids);
  ASSERT_EQ(d.records.size(), 10u);
  // Positions 0 and 2pi (single precision): the series of the wire there, in single
  // precision.
  for (int k = 0; k < 2; ++k) {
    const double psi = k * 2 * 3.1415927410125732;
    for (size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE("position " + std::to_string(k + 1) + ", level " + std::to_string(i + 1));
      const WireStress w = wire_stress(lv[i], psi);
      const std::vector<float>* r = &d.records[2 + 4 * static_cast<size_t>(k)];
      const double sa = w.sf + o.saxi, sb3 = o.sbaxi + w.sb3;
      EXPECT_NEAR(r[0][i], sa, 2e-7 * std::fabs(sa) + 1e-6 * o.saxi);
      EXPECT_NEAR(r[1][i], w.sb2, 2e-7 * std::fabs(w.sb2) + 1.0);
      EXPECT_NEAR(r[2][i], sb3, 2e-7 * std::fabs(sb3) + 1.0);
      const double util = std::hypot(sa * kArea / 2000.0,
                                     std::hypot(w.sb2 / kE, sb3 / kE) / 0.01);
      EXPECT_NEAR(r[3][i], util, 1e-5 * util);
      if (k == 1) {
        EXPECT_EQ(r[3][i], static_cast<float>(o.util[i]));
      }
    }
  }
  // Switched off, nothing is added.
  RESULT_DATABASE_SWITCH = 0;
  const int before = RESULT_DATABASE_STATE.DB_LAST_RECORD;
  EXPECT_EQ(stress(lv, 2).ierr, HELIX_STRESS_OK);
  EXPECT_EQ(RESULT_DATABASE_STATE.DB_LAST_RECORD, before);
}

TEST_F(HelixStress, AFailedDatabaseIsAnError) {
  const FailingFile full("result_database.db");
  const std::vector<double> lv = levels();
  int status = 0;
  OPEN_RESULT_DATABASE(lv.data(), 1, lv.data(), 6, kListing, status);
  ASSERT_EQ(status, -1);
  new_listing();
  RESULT_DATABASE_SWITCH = 1;
  const Outputs o = stress(lv, 2);
  EXPECT_EQ(o.ierr, HELIX_STRESS_FAILED);
  const std::vector<std::string> lines = listing_lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "     ** Error in routine HELIX_STRESS **");
}

TEST_F(HelixStress, PipeElementsGetTheVonMisesStressOfTheirWall) {
  build(element_type::PIPE);
  const std::vector<double> lv = levels();
  const Outputs o = stress(lv, 5);
  ASSERT_EQ(o.ierr, HELIX_STRESS_OK);
  EXPECT_EQ(o.ipipe, 1);
  // The wall at a position: Lame's radial and hoop stresses of the pressures at the inner and
  // the outer fibre, the axial stress of the element with its friction stress, and the
  // bending stress of the resultant of the element's two curvature changes (the local one of
  // the axi-symmetric state included) on both sides of the bending axis.
  const double ro = kPipeD / 2, ri = ro - kPipeT;
  const double a = (kPipeIn * ri * ri - kPipeOut * ro * ro) / (ro * ro - ri * ri);
  const double b = (kPipeIn - kPipeOut) * ri * ri * ro * ro / (ro * ro - ri * ri);
  for (size_t i = 0; i < lv.size(); ++i) {
    SCOPED_TRACE(i);
    double largest = -1.0, axial_there = 0.0;
    for (int k = 0; k < 5; ++k) {
      const WireStress w = wire_stress(lv[i], k * kPi / 2, element_);
      const double axial = o.saxi + w.sf;
      const double bending = std::hypot(w.sb2, o.sbaxi + w.sb3);
      double vm = 0.0;
      for (double r : {ri, ro})
        for (double side : {-1.0, 1.0})
          vm = std::max(vm, VON_MISES3(a - b / (r * r), a + b / (r * r), axial + side * bending * r));
      if (vm > largest * (1 + 1e-9)) {
        largest = vm;
        axial_there = axial;
      }
    }
    EXPECT_NEAR(o.vmmax[i], largest, 1e-6 * largest);
    EXPECT_NEAR(o.savm[i], axial_there, 1e-6 * o.saxi);
  }
}

TEST_F(HelixStress, RejectsLayersComponentsAndLevelCountsOutsideTheModel) {
  struct Case {
    const char* name;
    int ilay, iht, ncurv;
    std::vector<std::string> detail;
  };
  const std::vector<Case> cases = {
      {"layer 0", 0, 1, 6,
       {"", "     Fatal data error", "", "     Layer number................:    0",
        "     Total number of layers......:    1", ""}},
      {"layer beyond the model", 2, 1, 6,
       {"", "     Fatal data error", "", "     Layer number................:    2",
        "     Total number of layers......:    1", ""}},
      {"component 2 of 1", 1, 2, 6,
       {"", "     Fatal data error", "", "     Layer number........................:    1",
        "     Helix component number..............:    2",
        "     Number of helix components in layer.:    1", ""}},
      {"no levels", 1, 1, 0, {"", "     Fatal data error", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    new_listing();
    std::vector<double> lv = levels();
    lv.resize(static_cast<size_t>(std::max(c.ncurv, 1)));
    if (c.ncurv == 0) lv.clear();
    const Outputs o = stress(lv, 5, c.ilay, c.iht);
    EXPECT_EQ(o.ierr, HELIX_STRESS_FAILED);
    EXPECT_EQ(o.smax[0], -7.0);
    std::vector<std::string> expected = {"", "     ** Error in routine HELIX_STRESS **"};
    expected.insert(expected.end(), c.detail.begin(), c.detail.end());
    EXPECT_EQ(listing_lines(), expected);
  }
  // A layer that is not a helix layer.
  LAYER_DATA.type(1) = layer_type::THICK_CYLINDER;
  new_listing();
  EXPECT_EQ(stress(levels(), 5).ierr, HELIX_STRESS_FAILED);
  const std::vector<std::string> expected = {"", "     ** Error in routine HELIX_STRESS **", "",
                                             "     Fatal data error", "",
                                             "     Layer number type...........:   12", ""};
  EXPECT_EQ(listing_lines(), expected);
}

}  // namespace

// Hot-spots of the fatigue element: which elements get which hot-spots on which radius, the
// single-precision angles, and the printed table of each variant.
#include <cmath>
#include <string>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "fatigue/hotspots/hotspot_table.hpp"

namespace {

using Lines = std::vector<std::string>;

// Layer 1: helix tendon layer (inner radius 0.1) of a circular (D 0.01), a rectangular
// (D 0.006, H 0.012), a resulting and a pipe component; layer 2: a layer of elements with
// their own radii (its rectangular element's inner radius 0.21); layer 3: a thin cylinder of
// outer radius 0.3.
class HotspotTable : public FatigueTest {
 protected:
  // The base fixture is set up first, and the model is then written straight into the global data
  // blocks. The switches in FATIGUE_INPUT_DATA are not set here, so a test that depends on a
  // certain variant sets them itself or relies on the values the fixture leaves.
  void SetUp() override {
    FatigueTest::SetUp();
    set_layer(1, layer_type::HELIX_TENDON, 0.1);
    set_layer(2, layer_type::HELIX_PITCH, 0.2);
    set_layer(3, layer_type::THIN_CYLINDER, 0.29);
    // The outer radius is kept with the section data, not with the layer geometry. It differs from
    // the inner radius 0.29, so a cylinder result of 0.3 shows which of the two was used.
    LAYER_SECTION_DATA.section(3)(layer_section::OUTER_RADIUS) = 0.3;
    set_component(1, element_type::CIRCULAR, 0.01, 0.01);
    set_component(2, element_type::RECTANGULAR, 0.006, 0.012);
    set_component(3, element_type::RESULTING, 0.02, 0.02);
    set_component(4, element_type::PIPE, 0.05, 0.05);
    // The table maps an element of a layer to its component record: elements 1 to 4 of layer 1 use
    // records 1 to 4. Element 1 of layer 2 then shares the rectangular record 2.
    for (int iht = 1; iht <= 4; ++iht) HELIX_LAYER_DATA.component(iht, 1) = iht;
    HELIX_LAYER_DATA.component(1, 2) = 2;
    // Chosen to differ from the layer's own 0.2: the full stick radius must come out as 0.006 +
    // 0.21 = 0.216, where the layer radius would give 0.206.
    HELIX_LAYER_DATA.inner_radius(1, 2) = 0.21;
    set_angles(8);
  }
  static void set_layer(int ilay, int type, double inner) {
    LAYER_DATA.type(ilay) = type;
    LAYER_DATA.geometry(ilay)(layer_geom::INNER_RADIUS) = inner;
  }
  static void set_component(int k, int type, double d, double h) {
    HELIX_COMPONENT_DATA.element_type(k) = type;
    HELIX_COMPONENT_DATA.record(k)(component_field::RADIAL_SIZE) = d;
    HELIX_COMPONENT_DATA.record(k)(component_field::WIDTH) = h;
  }
  // n angles around the section, as the fatigue input places them by default.
  static void set_angles(int n) {
    // HOTANG counts from 0 and holds radians in single precision: with n = 8, index 2 is 90
    // degrees and index 4 is 180. Entries from n on keep their earlier values.
    FATIGUE_INPUT_DATA.NCIRCHOT = n;
    for (int i = 0; i < n; ++i)
      FATIGUE_INPUT_DATA.HOTANG[static_cast<size_t>(i)] =
          static_cast<float>(i) * 6.2831855f / static_cast<float>(n);
  }
  static const FatigueInputData& f() { return FATIGUE_INPUT_DATA; }
};

TEST_F(HotspotTable, EachElementItsHotspots) {
  struct Case {
    const char* name;
    int cylinder, method, stress_specification, ilay, iht;
    int nhot;
    double radius;  // of polar hot-spots
  };
  // Half the diagonal of the 0.006 by 0.012 section, about 0.006708: the distance from its centre
  // to a corner.
  const double diagonal = 0.5 * std::sqrt(0.006 * 0.006 + 0.012 * 0.012);
  // Both stress specification cases use the resulting element, which gets no hot-spots under
  // method 1 without a specification. Specification 1 takes half the bending diameter, 0.5 * 0.08
  // = 0.04; specification 2 gives 0.02 + 0.1 = 0.12.
  const Case cases[] = {
      {"cylinder element on a tendon layer", 1, 0, 0, 1, 0, 0, 0},
      {"cylinder element", 1, 0, 0, 3, 0, 8, 0.3},
      {"helix element on a cylinder layer", 0, 1, 0, 3, 1, 0, 0},
      {"full stick tube: layer inner radius", 0, 3, 0, 1, 1, 8, 0.01 + 0.1},
      {"full stick tube: element inner radius", 0, 3, 0, 2, 1, 8, 0.006 + 0.21},
      {"stress specification, resulting element", 0, 1, 1, 1, 3, 8, 0.5 * 0.08},
      {"stress specification before full stick", 0, 3, 2, 1, 3, 8, 0.02 + 0.1},
      {"circular element", 0, 1, 0, 1, 1, 8, 0.005},
      {"pipe element, tube model", 0, 2, 0, 1, 4, 8, 0.025},
      {"rectangular element, tube model", 0, 2, 0, 1, 2, 8, diagonal},
      {"resulting element", 0, 1, 0, 1, 3, 0, 0},
      {"component outside the model", 0, 1, 0, 1, 5, 0, 0},
      {"layer outside the model", 0, 1, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FATIGUE_INPUT_DATA.CYLINDER_SWITCH = c.cylinder;
    FATIGUE_INPUT_DATA.STRESS_METHOD = c.method;
    FATIGUE_INPUT_DATA.HELIX_STRESS_SPEC = c.stress_specification;
    FATIGUE_INPUT_DATA.BENDING_DIAMETER = 0.08;
    // A count no case expects, so that a call which leaves NHOT untouched fails, also where 0 is
    // the right answer.
    FATIGUE_INPUT_DATA.NHOT = 99;
    FATIGUE_HOTSPOT_TABLE(c.ilay, c.iht, 0, kPrint);
    ASSERT_EQ(f().NHOT, c.nhot);
    for (int i = 0; i < c.nhot; ++i) {
      // The divisor 8 must match the set_angles(8) of SetUp. The exact angle is in double
      // precision, and the relative tolerance of 1e-6 below leaves room for the single-precision
      // angles.
      const double angle = 2 * 3.14159265358979 * i / 8;
      EXPECT_NEAR(f().x2[static_cast<size_t>(i)], c.radius * std::cos(angle), 1e-6 * c.radius);
      EXPECT_NEAR(f().x3[static_cast<size_t>(i)], c.radius * std::sin(angle), 1e-6 * c.radius);
    }
  }
  // The third argument was 0 in every call above, so no case may have printed anything.
  EXPECT_EQ(printed_text(), "");
}

TEST_F(HotspotTable, AnglesAreTakenInSinglePrecision) {
  // 90 and 180 degrees as REAL radians: their REAL cosine and sine are not 0.
  FATIGUE_HOTSPOT_TABLE(1, 1, 0, kPrint);
  // The comparison is exact: the cosine must be rounded to single precision before it is
  // multiplied by the double radius 0.5 * 0.01. A cosine taken in double precision would differ in
  // the later digits.
  EXPECT_EQ(f().x2[2], 0.005 * -4.37113883e-08f);
  EXPECT_EQ(f().x3[2], 0.005);
  EXPECT_EQ(f().x3[4], 0.005 * -8.74227766e-08f);
  EXPECT_EQ(f().x2[4], -0.005);
}

TEST_F(HotspotTable, RectangularElementsUnderTheHelixModelGetTheirCorners) {
  // Three angles against four expected hot-spots: the count has to come from the corners, not from
  // NCIRCHOT.
  set_angles(3);
  FATIGUE_INPUT_DATA.x2[4] = 7.0;  // beyond the hot-spots set: kept
  FATIGUE_HOTSPOT_TABLE(1, 2, 1, kPrint);
  ASSERT_EQ(f().NHOT, 4);
  // x2 is plus or minus half the width 0.012 and x3 plus or minus half the radial size 0.006. The
  // sign of x2 changes first, and the printed rows below follow the same order.
  EXPECT_EQ((std::vector<double>(f().x2.begin(), f().x2.begin() + 5)),
            (std::vector<double>{0.006, -0.006, 0.006, -0.006, 7.0}));
  EXPECT_EQ((std::vector<double>(f().x3.begin(), f().x3.begin() + 4)),
            (std::vector<double>{0.003, 0.003, -0.003, -0.003}));
  // Corners have no angle, so the table lacks the (deg) column. Negative numbers drop the zero
  // before the point, which keeps -.6000E-02 as wide as 0.6000E-02.
  EXPECT_EQ(printed(), (Lines{"", "", "     Hotspots for fatigue damage calculation",
                              "     ---------------------------------------", "",
                              "     Hotspot     Hotspot     Hotspot   ",
                              "     number      X2-coord    X3-coord  ", "",
                              "       1         0.6000E-02  0.3000E-02",
                              "       2         -.6000E-02  0.3000E-02",
                              "       3         0.6000E-02  -.3000E-02",
                              "       4         -.6000E-02  -.3000E-02"}));
}

TEST_F(HotspotTable, TheTablesOfThePolarVariants) {
  set_angles(4);
  const Lines head = {"", "", "     Hotspots for fatigue damage calculation",
                      "     ---------------------------------------", ""};
  const Lines columns = {"     Hotspot     Hotspot     Hotspot     Hotspot   ",
                         "     number       (deg)      X2-coord    X3-coord  ", ""};
  // The expected table is put together as head, radius lines, column titles and rows; the plain
  // variant has no radius lines.
  struct Case {
    const char* name;
    int cylinder, method, ilay, iht;
    Lines radius;  // the radius lines
    Lines rows;
  };
  // The small values stand where exact angles would give 0. For the cylinder at 90 degrees, 0.3 *
  // -4.371e-08 prints as -.1311E-07; only the sine of angle 0 is a true zero.
  const std::vector<Case> cases = {
      {"cylinder", 1, 0, 3, 0, {"     Cylinder layer radius..: 0.300000    ", ""},
       {"       1          0.000      0.3000       0.000    ",
        "       2          90.00      -.1311E-07  0.3000    ",
        "       3          180.0      -.3000      -.2623E-07",
        "       4          270.0      0.3577E-08  -.3000    "}},
      {"equivalent tube", 0, 2, 1, 2, {"     Radius of equivalent tube model..: 0.670820E-02", ""},
       {"       1          0.000      0.6708E-02   0.000    ",
        "       2          90.00      -.2932E-09  0.6708E-02",
        "       3          180.0      -.6708E-02  -.5864E-09",
        "       4          270.0      0.7999E-10  -.6708E-02"}},
      {"plain", 0, 1, 1, 1, {},
       {"       1          0.000      0.5000E-02   0.000    ",
        "       2          90.00      -.2186E-09  0.5000E-02",
        "       3          180.0      -.5000E-02  -.4371E-09",
        "       4          270.0      0.5962E-10  -.5000E-02"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FATIGUE_INPUT_DATA.CYLINDER_SWITCH = c.cylinder;
    FATIGUE_INPUT_DATA.STRESS_METHOD = c.method;
    // The print file grows from case to case, so its length before the call marks where this
    // case's table starts. Comparing everything after it also catches surplus lines.
    const size_t from = printed().size();
    FATIGUE_HOTSPOT_TABLE(c.ilay, c.iht, 1, kPrint);
    const Lines all = printed();
    Lines expected = head;
    expected.insert(expected.end(), c.radius.begin(), c.radius.end());
    expected.insert(expected.end(), columns.begin(), columns.end());
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(Lines(all.begin() + static_cast<long>(from), all.end()), expected);
  }
}

TEST_F(HotspotTable, NoTableWithoutHotspotsOrWithoutThePrintSwitch) {
  // The print switch is 1 here, so it is the empty hot-spot list that keeps the table, heading
  // included, from being printed.
  FATIGUE_HOTSPOT_TABLE(1, 3, 1, kPrint);  // resulting element: none
  EXPECT_EQ(f().NHOT, 0);
  // The reverse case: hot-spots are set, but a switch of 2 prints no table, so the switch is not
  // simply a test for non-zero.
  FATIGUE_HOTSPOT_TABLE(1, 1, 2, kPrint);
  EXPECT_EQ(f().NHOT, 8);
  EXPECT_EQ(printed_text(), "");
}

}  // namespace

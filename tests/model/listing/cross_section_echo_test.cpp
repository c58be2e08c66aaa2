// The bodies of the echo of the cross section for small models filled directly: the labels a
// layer of each kind shows, the values derived for the listing against closed forms, and the
// two stress-capacity counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/model/contact_layer_results.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/reset_run_state.hpp"
#include "model/cross_section/cross_section_echo.hpp"

#include "../../support/unit_capture.hpp"

namespace {

// Fills the run's global model records by hand, writes the echo to a captured log unit and checks
// the lines that come out. A test adds layers, components and component types through the
// fixture's helpers, sets the few fields its case needs, then calls echo() and looks lines up
// whole or by label. The echo also writes its counts back to MODEL_SCALARS, so these are checked
// after the call. Since the records are global and the helpers count upwards from what they find,
// the reset before each test is what makes the first layer number 1.
constexpr double kPiSingle = 3.1415927410125732;
constexpr int kLog = 16;

class CrossSectionEcho : public ::testing::Test {
 protected:
  // The names are filled into a member of the fixture, so a later reset_run_state() within a test
  // leaves them as they are.
  void SetUp() override {
    reset_run_state();
    FILL_ECHO_NAME_TABLES(names_);
  }
  void TearDown() override { reset_run_state(); }

  // Layers are numbered from 1 in the order of the calls. The count is raised first and its new
  // value is the index, so the returned number is valid for every per-layer table.
  int add_layer(int type) {
    const int ilay = ++MODEL_SCALARS.nlay;
    LAYER_DATA.type(ilay) = type;
    return ilay;
  }
  // A capacity of -1 stands for none given. Radial size and width are the same for every
  // component, so tests that depend on the contact width pass it to add_type() instead.
  int add_component(const std::string& id, int element, double capacity) {
    const int c = ++MODEL_SCALARS.helix_component_count;
    HELIX_COMPONENT_DATA.identifier(c) = id;
    HELIX_COMPONENT_DATA.element_type(c) = element;
    HELIX_COMPONENT_DATA.record(c)(component_field::STRESS_CAPACITY) = capacity;
    HELIX_COMPONENT_DATA.record(c)(component_field::RADIAL_SIZE) = 0.004;
    HELIX_COMPONENT_DATA.record(c)(component_field::WIDTH) = 0.01;
    return c;
  }
  // Appends a component type to the layer: the raised type count becomes the first index of the
  // per-type tables and the layer the second. The component has to exist already, which a nested
  // add_component() call ensures because arguments are evaluated before the body runs.
  void add_type(int ilay, int c, int nht, double pitch_radius, double contact_width) {
    const int iht = ++HELIX_LAYER_DATA.type_count(ilay);
    HELIX_LAYER_DATA.component(iht, ilay) = c;
    HELIX_LAYER_DATA.nht(iht, ilay) = nht;
    HELIX_LAYER_DATA.pitch_radius(iht, ilay) = pitch_radius;
    HELIX_LAYER_DATA.contact_width(iht, ilay) = contact_width;
  }

  // The capture must be on the unit the echo writes to, hence kLog in both calls, and it is closed
  // before its lines are read. A test may call this again after changing the model or the names;
  // each call returns only the lines of its own capture.
  std::vector<std::string> echo() {
    UnitCapture log(kLog);
    ECHO_CROSS_SECTION(tables_, names_, kLog);
    log.close();
    return log.lines();
  }

  ContactLayerTables tables_;
  EchoNameTables names_;
};

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The values printed after the label, in the order of the lines that carry it.
std::vector<double> values_of(const std::vector<std::string>& lines, const std::string& label) {
  // A line counts only if it starts with five blanks and the full label. The dots and colon belong
  // to the label, which keeps "ratio....: " apart from "ratio, all elements: ". Text without a
  // number, such as "Not specified", yields 0 and still adds an entry.
  std::vector<double> v;
  for (const std::string& line : lines)
    if (line.rfind("     " + label, 0) == 0) v.push_back(std::strtod(line.c_str() + 5 + label.size(), nullptr));
  return v;
}

// Expects the label exactly once. The check does not stop the test, so with no such line NAN is
// returned, which makes any comparison by the caller fail too instead of reading an empty vector.
double value_of(const std::vector<std::string>& lines, const std::string& label) {
  const std::vector<double> v = values_of(lines, label);
  EXPECT_EQ(v.size(), 1u) << label;
  return v.empty() ? NAN : v[0];
}

TEST_F(CrossSectionEcho, ThickTubeSectionStiffnesses) {
  // Inner radius 1, outer 2, E = 1, nu = 0: area 3 pi, I = pi (2^4 - 1)/4, G J = E/2 * 2 I.
  const int ilay = add_layer(layer_type::THICK_CYLINDER);
  SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  s(layer_section::INNER_RADIUS) = 1.0;
  s(layer_section::OUTER_RADIUS) = 2.0;
  s(layer_section::MODULUS) = 1.0;
  // The negative capacity is what gives "Not specified" below and keeps the stress capacity count
  // at 0.
  s(layer_section::STRESS_CAPACITY) = -1.0;
  LAYER_SECTION_DATA.inner_pressure(ilay) = 3.0;
  LAYER_SECTION_DATA.outer_pressure(ilay) = 1.0;
  LAYER_SECTION_DATA.identifier(ilay) = "Sheath";
  const std::vector<std::string> lines = echo();
  // The largest value compared is 15 pi / 4 = 11.781, whose sixth digit is worth 1e-4. Rounding it
  // costs at most 5e-5, within the 1.2e-4 allowed.
  const double tolerance = 1e-5 * 12;  // six significant digits
  // The expected values use the single-precision pi widened to double. For the end cap further
  // down, 3 pi 1^2 - 1 pi 2^2 = -pi, so the sign shows that the outer pressure wins.
  EXPECT_NEAR(value_of(lines, "Layer cross-sectional area................: "), 3 * kPiSingle, tolerance);
  EXPECT_NEAR(value_of(lines, "Axial stiffness ..........................: "), 3 * kPiSingle, tolerance);
  EXPECT_NEAR(value_of(lines, "Bending stiffness ........................: "), 15 * kPiSingle / 4, tolerance);
  EXPECT_NEAR(value_of(lines, "Torsional stiffness ......................: "), 15 * kPiSingle / 4, tolerance);
  // End cap of the closed tube: p_in pi ri^2 - p_out pi ro^2.
  EXPECT_NEAR(value_of(lines, "Endcap force..............................: "), -kPiSingle, tolerance);
  EXPECT_TRUE(has_line(lines, "     Type of cylinder element..................: Thick cylinder"));
  EXPECT_TRUE(has_line(lines, "     Initial contact pressure..................:  Not specified"));
  EXPECT_TRUE(has_line(lines, "     Stress capacity...........................:  Not specified"));
  EXPECT_EQ(MODEL_SCALARS.stress_capacity_count, 0);
}

// The element type and cylinder names are those of the reader's tables, without the blanks
// that pad them to their lengths; the general cylinders keep their own.
TEST_F(CrossSectionEcho, NamesComeFromTheReadersTables) {
  const int wires = add_layer(layer_type::HELIX_TENDON);
  add_type(wires, add_component("Wire", element_type::CIRCULAR, -1.0), 30, 0.1, 0.004);
  add_layer(layer_type::THIN_CYLINDER_BEAM);
  add_layer(layer_type::GENERAL_3DOF);
  std::vector<std::string> lines = echo();
  const std::string helix = "     Type of helix element.....................: ";
  const std::string cylinder = "     Type of cylinder element..................: ";
  EXPECT_TRUE(has_line(lines, helix + "Circular"));
  EXPECT_TRUE(has_line(lines, cylinder + "Thin cylinder beam"));
  EXPECT_TRUE(has_line(lines, cylinder + "General 3-dof Cylinder,"));
  // The trailing blanks are part of the check: the line has to end right after "wire", as
  // has_line() compares whole lines.
  names_.element_type_names(element_type::CIRCULAR) = "Round wire  ";
  names_.cylinder_names(3) = "Beam wall";
  lines = echo();
  EXPECT_TRUE(has_line(lines, helix + "Round wire"));
  EXPECT_TRUE(has_line(lines, cylinder + "Beam wall"));
}

// The stored ring stiffness is the circumferential one and is shown unchanged. The radial one is
// (2 pi)^2 times it, here 2 * 39.478 = 78.957.
TEST_F(CrossSectionEcho, RingStiffnessWithoutConstraints) {
  const int ilay = add_layer(layer_type::HELIX_TENDON);
  add_type(ilay, add_component("Wire", element_type::CIRCULAR, -1.0), 30, 0.1, 0.004);
  LAYER_DATA.ring_flag(ilay) = 1;
  LAYER_DATA.circumferential_friction(ilay) = 0.3;
  LAYER_DATA.geometry(ilay)(layer_geom::RING_STIFFNESS) = 2.0;
  const std::vector<std::string> lines = echo();
  EXPECT_EQ(value_of(lines, "Friction coefficient, cricumferential.....: "), 0.3);
  EXPECT_TRUE(has_line(lines, "     Radial ring stiffness"));
  EXPECT_NEAR(value_of(lines, "Radial stiffness........................: "), 2.0 * 4 * kPiSingle * kPiSingle, 1e-4);
  EXPECT_EQ(value_of(lines, "Corresp. cricumferential stiffness......: "), 2.0);
  EXPECT_FALSE(has_line(lines, "     Circumferential contact - radial displacement constraints"));
  // One component type: no averaged labels, no element lines, no contact width, no totals.
  EXPECT_EQ(values_of(lines, "Layer outer radius........................: ").size(), 1u);
  EXPECT_EQ(values_of(lines, "Element pitch radius (centre radius)......: ").size(), 0u);
  EXPECT_EQ(values_of(lines, "Contact pressure width per element........: ").size(), 0u);
  EXPECT_EQ(values_of(lines, "Number of helix component types ..........: ").size(), 0u);
}

TEST_F(CrossSectionEcho, LayerOfSeveralComponentTypes) {
  // A left-hand tendon layer of 10 wires at pitch radius 0.1 and 2 at 0.105: each type's
  // pitch is the length of one turn of its helix, 2 pi r / tan(alpha), negative for the hand.
  const int ilay = add_layer(layer_type::HELIX_TENDON);
  const double alpha = -0.5;
  LAYER_DATA.geometry(ilay)(layer_geom::LAY_ANGLE) = alpha;
  // Total contact width of the layer, 0.046, by which each type's own width is divided: 0.04 /
  // 0.046 = 0.8696 for the wires and 0.006 / 0.046 = 0.1304 for the tube.
  LAYER_DATA.geometry(ilay)(layer_geom::CONTACT_WIDTH) = 10 * 0.004 + 0.006;
  add_type(ilay, add_component("Wire", element_type::CIRCULAR, 5.0e8), 10, 0.1, 0.004);
  const int tube = add_component("Tube", element_type::PIPE, 1.0);
  // The curve flag takes precedence in the counts: although the tube's capacity field holds 1.0,
  // it adds to stress_capacity_count but not to capacity_component_count.
  HELIX_COMPONENT_DATA.capacity_curve_flag(tube) = 1;
  HELIX_COMPONENT_DATA.capacity_curve_file(tube) = "tube_capacity.dat";
  add_type(ilay, tube, 1, 0.105, 0.006);
  const std::vector<std::string> lines = echo();
  const std::vector<double> pitches = values_of(lines, "Element pitch length......................: ");
  ASSERT_EQ(pitches.size(), 2u);
  // With tan(0.5) = 0.5463 the pitches are -1.1501 and -1.2076; the larger radius gives the longer
  // turn at the same lay angle.
  EXPECT_NEAR(pitches[0], -2 * kPiSingle * 0.1 / std::tan(0.5), 1e-5);
  EXPECT_NEAR(pitches[1], -2 * kPiSingle * 0.105 / std::tan(0.5), 1e-5);
  // Only the wires have an "all elements" line, 10 * 0.004 = 0.04. The tube type has a single
  // element, so its ratio appears under the plain label, and the total is 10 + 1 = 11.
  EXPECT_EQ(values_of(lines, "Contact pressure width, all elements......: "), std::vector<double>{0.04});
  EXPECT_NEAR(value_of(lines, "Contact pressure width ratio, all elements: "), 0.04 / 0.046, 1e-6);
  EXPECT_NEAR(value_of(lines, "Contact pressure width ratio..............: "), 0.006 / 0.046, 1e-6);
  EXPECT_EQ(value_of(lines, "Number of helix component types ..........: "), 2);
  EXPECT_EQ(value_of(lines, "Total number of helix elements............: "), 11);
  EXPECT_TRUE(has_line(lines, "     Capacity curve file.......................: tube_capacity.dat"));
  EXPECT_TRUE(has_line(lines, "     Poisson effect due to pressure............:  Not included"));
  // A capacity curve counts as a capacity given, but not as a component's capacity value.
  EXPECT_EQ(MODEL_SCALARS.stress_capacity_count, 2);
  EXPECT_EQ(MODEL_SCALARS.capacity_component_count, 1);
}

TEST_F(CrossSectionEcho, ComponentResultsAreShownNoFurtherThanTheyAreHeld) {
  const int ilay = add_layer(layer_type::HELIX_CONTACT);
  add_type(ilay, add_component("Core", element_type::CIRCULAR, -1.0), 3, 0.02, 0.03);
  LAYER_DATA.geometry(ilay)(layer_geom::CONTACT_DIRECTION) = 0.5;
  RADIAL_CONSTRAINT_DATA.ncons(ilay) = 1;
  // The index table has to be given its size before an element is assigned.
  RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX.resize(1, 1);
  RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX(1, 1) = 1;
  RADIAL_CONSTRAINT_DATA.stiffness(1) = 1.0;
  // Five force levels are tabulated while the result arrays below hold two entries. The rows must
  // stop at the shorter length, or the echo would read beyond the arrays.
  tables_.LAYER_FORCE_LEVEL_COUNT(ilay) = 5;
  for (int k = 1; k <= 5; ++k) tables_.LAYER_FORCE_LEVELS(k, ilay) = 1e-6 * (k - 1);
  MODEL_SCALARS.COMPONENT_RESULTS_FLAG = 1;
  CONTACT_LAYER_RESULTS.allocated = true;
  CONTACT_LAYER_RESULTS.CONTACT_FORCE.resize(2);
  CONTACT_LAYER_RESULTS.RADIAL_COMPRESSION.resize(2);
  const std::vector<std::string> lines = echo();
  // The direction is stored as a cosine and shown in degrees: acos(0.5) is 60.
  EXPECT_NEAR(value_of(lines, "Circumferential contact force direction...: "), 60.0, 1e-4);
  const auto heading = std::find(lines.begin(), lines.end(), "     Rad. comp.      Rad. comp.  ");
  ASSERT_NE(heading, lines.end());
  // Under the heading of two lines and an empty line: the origin and the two results held.
  const auto origin = heading + 3;
  const auto end = std::find(origin, lines.end(), "");
  EXPECT_EQ(end - origin, 1 + 2);
}

TEST_F(CrossSectionEcho, OrthotropicLayerAndPly) {
  for (int pipe : {0, 1}) {
    SCOPED_TRACE(pipe);
    // SetUp() runs once for both passes, so without this reset the second pass would add its layer
    // as number 2 beside the first.
    reset_run_state();
    const int ilay = add_layer(layer_type::ORTHOTROPIC);
    SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
    s(layer_section::INNER_RADIUS) = 0.1;
    s(layer_section::OUTER_RADIUS) = 0.1005;
    s(layer_section::REFERENCE_DIRECTION) = 55.0 * kPiSingle / 180;
    // The three shear moduli differ, so a value printed under another one's label would be
    // noticed.
    s(layer_section::G12) = 3.2e9;
    s(layer_section::G13) = 5.0e9;
    s(layer_section::G23) = 6.0e9;
    s(layer_section::FIBRE_TENSILE_CAPACITY) = 1.5e9;
    LAYER_SECTION_DATA.composite_pipe(ilay) = pipe;
    const std::vector<std::string> lines = echo();
    EXPECT_NEAR(value_of(lines, "Material reference direction (deg)........: "), 55.0, 1e-4);
    EXPECT_EQ(value_of(lines, "Shear modulus, G13........................: "), 5.0e9);
    EXPECT_EQ(value_of(lines, "Shear modulus, G23........................: "), 6.0e9);
    // The ply capacities are listed only for a composite pipe: no line for pipe 0, one for pipe 1.
    // The compression capacity is never set and so reads "Not specified" there.
    EXPECT_EQ(values_of(lines, "Fibre tensile stress capacity....................: ").size(),
              static_cast<size_t>(pipe));
    EXPECT_EQ(has_line(lines, "     Fibre compression stress capacity................:  Not specified"),
              pipe == 1);
  }
}

TEST_F(CrossSectionEcho, GeneralCylinderMatrixRowByRow) {
  const int ilay = add_layer(layer_type::GENERAL_3DOF);
  // The nine values are stored column by column, so K(1,2) is element 4 and the first printed row
  // is 1, 4, 7. A listing that ran along the storage would show 1, 2, 3.
  for (int k = 1; k <= 9; ++k) LAYER_SECTION_DATA.general_stiffness(ilay)(k) = k;  // K(i,j) = i + 3(j-1)
  const std::vector<std::string> lines = echo();
  const auto title = std::find(lines.begin(), lines.end(), "     Element stiffness matrix :");
  ASSERT_NE(title, lines.end());
  // The first row stands two lines below the title and the third two lines further on. The blanks
  // at the end of each row are part of the comparison.
  EXPECT_EQ(*(title + 2), "     1.00000       4.00000       7.00000    ");
  EXPECT_EQ(*(title + 4), "     3.00000       6.00000       9.00000    ");
  EXPECT_EQ(lines.back(), "     dof no 3 : rotation");
}

}  // namespace

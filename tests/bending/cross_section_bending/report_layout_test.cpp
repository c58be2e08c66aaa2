// The listing, its manager copy, the CRSBEN blocks and the plot blocks of the cross-section
// bending analysis, line for line against gfortran's rendering of the same layouts and values:
// the umbilical example (contact, pitch, tendon layers and cylinders, close-ups), a cross
// section of tendon layers only and one of cylinders only.
// The expected records are built here from the layouts and the values of the working record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../support/layout_case_file.hpp"
#include "bending_fixture.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"

namespace {

using namespace bending_test;
using layout_cases::CaseList;

// A text of the given length: the words, then blanks.
std::string pad(const std::string& words, size_t length) {
  std::string t = words;
  t.resize(length, ' ');
  return t;
}
// Texts go out 200 characters long and the A30 field keeps the leftmost 30, as Fortran does with a
// text longer than its field: the long liner name in kCylindersOnly comes out as "A liner whose
// name is longer t".
std::string text200(const std::string& t) { return pad(t, 200); }

// The three layouts share their columns: descriptions start in column 17 and values in column 52,
// a value taking E12.6 plus 2X, 14 characters like a heading. Fortran sets a text shorter than its
// field to the right, so the padding given by the callers decides where the words stand; a
// 30-character sum label in A41 gets 11 leading blanks and lands in column 17 too.
const char* const kHeader = "(5X,A6,5X,A30,10(5X,A14))";
const char* const kRow = "(6X,I4,6X,A30,10(5X,E12.6,2X))";
const char* const kSum = "(5X,A41,10(5X,E12.6,2X))";

void blank(CaseList& c) { c.free().t(" "); }
// The number of dashes is passed in rather than taken from the text, because one title ends in a
// blank that is not underlined: 45 characters over 44 dashes.
void title(CaseList& c, const std::string& text, size_t dashes) {
  c.empty(2);
  c.layout("(5X,A)").t(text);
  c.layout("(5X,A)").t(std::string(dashes, '-'));
  c.empty(1);
}

std::string layer_description(int l) {
  // Types below 6 are helix layers, which are named after their component when they hold a single
  // type and get a general text otherwise.
  if (LAYER_DATA.type(l) >= 6) return text200(LAYER_SECTION_DATA.identifier(l));
  if (HELIX_LAYER_DATA.type_count(l) == 1)
    return text200(HELIX_COMPONENT_DATA.identifier(HELIX_LAYER_DATA.component(1, l)));
  return text200("Multi-component helix layer");
}

struct LayerSums {
  double stick, slip;
};
// Stick and slip stiffness of a whole layer. Both start from the layer's own cylinder stiffness;
// each component row of the layer then adds its own bending to both and its axial part to stick
// alone, since that part is lost once the wires slip. With bstif 0 and two rows of baxial 10 and
// 20, bslip 1 and 2, the result is stick 33 and slip 3.
LayerSums layer_sums(const CrsbenResults& r, int l) {
  LayerSums s{r.bstif(l), r.bstif(l)};
  for (int k = 1; k <= r.nhcomp; ++k) {
    if (r.ilay(k) != l) continue;
    s.stick += r.baxial(k) + r.bslip(k);
    s.slip += r.bslip(k);
  }
  return s;
}

// Builds the listing, or with manager set its copy, which differs in one column heading and ends
// with the stiffness curve. It reads the global model tables for types and names, so the model
// that gave r must still be loaded.
CaseList listing(const CrsbenResults& r, bool manager) {
  CaseList c;
  c.empty(4);
  c.layout("(5X,A)").t(std::string(53, '-'));
  c.layout("(5X,A)").t("---- CROSS SECTIONAL BENDING ANALYSIS  --------------");
  c.layout("(5X,A)").t(std::string(53, '-'));
  c.empty(2);

  title(c, "Bending stiffness - Cylinder layers", 35);
  c.layout(kHeader).t("Layer ").t(pad("Layer type", 31)).t(pad("Bending", 14));
  c.layout(kHeader).t("number ").t(pad("", 30)).t(pad("stiffness", 14));
  blank(c);
  for (int l = 1; l <= r.nlay; ++l)
    if (LAYER_DATA.type(l) > 10) c.layout(kRow).i(l).t(text200(LAYER_SECTION_DATA.identifier(l))).d(r.bstif(l));
  blank(c);
  double cylinders = 0.0;
  // The sum takes in every layer, also those without a row above, so it equals the sum of the
  // printed rows only while the layers left out hold 0.
  for (int l = 1; l <= r.nlay; ++l) cylinders += r.bstif(l);
  c.layout(kSum).t(pad("Sum of all layers", 30)).d(cylinders);

  title(c, "Bending stiffness - Vererul components", 38);
  c.layout(kHeader).t("Layer ").t(pad("Helix component", 30)).t(pad("Stick bending", 14)).t(pad("Slip bending", 14))
      .t(pad("Initial slip", 14)).t(pad("Full slip", 14)).t(pad("Avaliable", 12));
  c.layout(kHeader).t("number").t(pad("", 19)).t(pad("stiffness", 14)).t(pad("stiffness", 14)).t(pad("curvature", 14))
      .t(pad("curvature", 14)).t(pad("friction", 12));
  blank(c);
  double baxial = 0.0, bslip = 0.0;
  for (int k = 1; k <= r.nhcomp; ++k) {
    // The first column is the layer number, not the row number: a layer with three component types
    // fills three rows with the same number.
    c.layout(kRow).i(r.ilay(k)).t(text200(HELIX_COMPONENT_DATA.identifier(r.component(k))))
        .d(r.baxial(k) + r.bslip(k)).d(r.bslip(k)).d(r.cislip(k)).d(r.cfslip(k)).d(r.afric(k));
    baxial += r.baxial(k);
    bslip += r.bslip(k);
  }
  blank(c);
  c.layout(kSum).t(pad("Sum of all components", 30)).d(baxial + bslip).d(bslip);

  // Both totals are added up from the rows instead of being taken from the result's own totals, so
  // the printed totals are checked against the printed parts.
  const double full_slip = bslip + cylinders, full_stick = full_slip + baxial;
  title(c, "Bending stiffness - All layers", 30);
  c.layout(kHeader).t("Layer ").t(pad("Layer description", 30)).t(pad("Stick bending", 14)).t(pad("Slip bending", 14));
  // In the manager copy the word stands one column further right. Its 15 characters are cut to the
  // field's 14, which drops only a trailing blank.
  c.layout(kHeader).t("number").t(pad("", 30)).t(pad("stiffness", 14)).t(manager ? pad(" stiffness", 15) : pad("stiffness", 14));
  blank(c);
  for (int l = 1; l <= r.nlay; ++l) {
    const LayerSums s = layer_sums(r, l);
    c.layout(kRow).i(l).t(layer_description(l)).d(s.stick).d(s.slip);
  }
  blank(c);
  c.layout(kSum).t(pad("Sum of all layers", 30)).d(full_stick).d(full_slip);

  title(c, "Bending stiffness - relative contributions (%)", 46);
  c.layout(kHeader).t("Layer ").t(pad("Layer description", 30)).t(pad("Stick bending", 14)).t(pad("Slip bending", 14));
  c.layout(kHeader).t(pad("", 6)).t(pad("", 19)).t(pad("Stiffness", 14)).t(pad("Stiffness", 14));
  blank(c);
  for (int l = 1; l <= r.nlay; ++l) {
    const LayerSums s = layer_sums(r, l);
    // A total of 0 gives 0 percent instead of a division by zero; the model of tendon layers alone
    // reaches this with its full-slip stiffness. Otherwise a layer with 25 of 200 shows 12.5.
    c.layout(kRow).i(l).t(layer_description(l)).d(full_stick == 0.0 ? 0.0 : 100.0 * s.stick / full_stick)
        .d(full_slip == 0.0 ? 0.0 : 100.0 * s.slip / full_slip);
  }

  title(c, "Cross-sectional bending stiffness properties ", 44);
  // These labels fill the A49 field exactly. A shorter one would be moved to the right and no
  // longer line up with the others.
  c.layout("(5X,A49,E12.6)").t("Helix bending stiffness, Axial, Stick..........: ").d(baxial);
  c.layout("(5X,A49,E12.6)").t("Helix bending stiffness, bending,Stick and slip: ").d(bslip);
  c.layout("(5X,A49,E12.6)").t("Cylinder layer bending stiffness ..............: ").d(cylinders);
  c.layout("(5X,A49,E12.6)").t("Full stick cross-sectional bending stiffness...: ").d(full_stick);
  c.layout("(5X,A49,E12.6)").t("Full slip cross-sectional bending stiffness....: ").d(full_slip);

  if (manager) {
    title(c, "Cross-sectional bending performance", 35);
    // A12 cuts the second heading to "bend stiffne" and puts one more blank before the first,
    // which has 11 characters.
    c.layout("(3X,10(2X,A12))").t(" Curvature ").t("bend stiffness");
    blank(c);
    for (int i = 1; i <= r.npts; ++i) c.layout("(3X,10(2X,E12.6))").d(r.curvature(i)).d(r.stiffness(i));
  }
  return c;
}

// Builds the CRSBEN blocks. The general and performance blocks are there in every case, the latter
// with a count of 0 when the curve has no points; the cylinder and helix blocks vanish, headings
// included, when the model has no such layer.
CaseList interface_blocks(const CrsbenResults& r) {
  CaseList c;
  auto lines = [&](std::initializer_list<const char*> texts) {
    for (const char* t : texts) c.free().t(t);
  };
  const int nhlay = MODEL_SCALARS.nhlay;
  double baxial = 0.0, bslip = 0.0, cylinders = 0.0;
  for (int k = 1; k <= r.nhcomp; ++k) {
    baxial += r.baxial(k);
    bslip += r.bslip(k);
  }
  for (int l = 1; l <= r.nlay; ++l) cylinders += r.bstif(l);
  lines({"CRSBEN GENERAL", "** nlay   - total number of layers", "** nhlay  - total number of helix layers",
         "** ncyl   - total number of cylinder  layers", "** nhcomp - number helix components"});
  c.free().t(pad("** nlay,   nhlay,  ncyl,  nhcomp", 34));
  c.free().i(r.nlay).i(nhlay).i(r.nlay - nhlay).i(r.nhcomp);
  lines({"** bstick  - cross-sectional stick bending stiffness", "** bslip   - cross-sectional slip bending stiffness",
         "** Bstick ,   bslip"});
  // The cast matters: free-format output prints a single precision number with fewer digits than a
  // double, so passing the double would change the record.
  c.free().r(static_cast<float>(bslip + cylinders + baxial)).r(static_cast<float>(bslip + cylinders));
  if (r.nlay > nhlay) {
    lines({"CRSBEN CYLINDER LAYERS", "** ilay - layer number", "** bstif- bending stiffness", "** ilay bstiff"});
    for (int l = 1; l <= r.nlay; ++l)
      if (LAYER_DATA.type(l) > 10) c.free().i(l).r(static_cast<float>(r.bstif(l)));
  }
  if (nhlay > 0) {
    lines({"CRSBEN HELIX LAYERS", "** ilay    - layer number", "** iht     - helix component number",
           "** bstick  - stick bending stiffness", "** bslip   - slip bending stiffness",
           "** cislip  - initial slip curvature", "** cfslip  - full slip curvature", "** afric   - available friction",
           "** ilay iht  bstick, bslip, Cislip, Cfslip, afric"});
    for (int k = 1; k <= r.nhcomp; ++k)
      c.layout("(2X,I2,2X,I2,10(2X,E12.6))").i(r.ilay(k)).i(r.iht(k)).d(r.baxial(k) + r.bslip(k)).d(r.bslip(k))
          .d(r.cislip(k)).d(r.cfslip(k)).d(r.afric(k));
  }
  lines({"CRSBEN BENDING PERFORMANCE", "** number of points"});
  c.free().i(r.npts);
  lines({"**Curvature , bending stiffness, bending moment"});
  for (int i = 1; i <= r.npts; ++i)
    c.free().r(static_cast<float>(r.curvature(i))).r(static_cast<float>(r.stiffness(i))).r(static_cast<float>(r.moment(i)));
  return c;
}

// Linear interpolation in the curve at curvature v.
double at_curvature(const CrsbenResults& r, const recio::Vec1<double>& y, double v) {
  // The search stops at the last segment, so i + 1 stays a valid point and a v past the end
  // continues that segment in a straight line. It needs at least two points of different
  // curvature. With curvatures 0, 0.01, 0.02 and v = 0.012, i becomes 2 and t 0.2.
  int i = 1;
  while (i < r.npts - 1 && r.curvature(i + 1) < v) ++i;
  const double t = (v - r.curvature(i)) / (r.curvature(i + 1) - r.curvature(i));
  return y(i) + t * (y(i + 1) - y(i));
}

CaseList plot_blocks(const CrsbenResults& r) {
  CaseList c;
  // One plot block: the first n curve points and, when end_x and end_y are given, one more point
  // after them. The two pointers must be both set or both null, as the count and the x values
  // follow end_x and the y values end_y.
  auto block = [&](const std::string& name, bool stiffness, int n, const double* end_x, const double* end_y) {
    c.free().t(name);
    c.free().t("1  1  3");
    c.free().i(n + (end_x ? 1 : 0));
    c.free();
    for (int i = 1; i <= n; ++i) c.r(static_cast<float>(r.curvature(i)));
    if (end_x) c.r(static_cast<float>(*end_x));
    c.free();
    for (int i = 1; i <= n; ++i) c.r(static_cast<float>(stiffness ? r.stiffness(i) : r.moment(i)));
    if (end_y) c.r(static_cast<float>(*end_y));
    c.free().t(stiffness ? " Cross sectional bend stiffness*." : " Cross sectional bending performance*.");
    c.free().t(" Curvature*.");
    c.free().t(stiffness ? " Bend stiffness*." : " Bending moment*.");
  };
  block(" Cross sectional bend stiffness", true, r.npts, nullptr, nullptr);
  block(" Cross sectional bending performance", false, r.npts, nullptr, nullptr);
  // Rows whose initial slip curvature is practically 0 do not count towards the slip ranges.
  std::vector<double> slip;
  for (int k = 1; k <= r.nhcomp; ++k)
    if (r.cislip(k) > 1e-12) slip.push_back(r.cislip(k));
  // More than 10 points also guarantees the two that at_curvature needs, and two entries make
  // slip[1] valid.
  if (r.npts <= 10 || slip.size() < 2) return c;
  std::sort(slip.begin(), slip.end());
  // After sorting, slip[1] is the second smallest value, equal values counting separately. The
  // factor is pi/2 rounded to single precision, which can decide whether a point close to the
  // bound is counted. For slip curvatures 0.004 and 0.010, top is about 0.0157 and the end point
  // lies at about 0.0188.
  const double top = slip[1] * 1.5707963705062866;
  // Counts the leading points up to top; this relies on curvatures that rise along the curve.
  int n = 0;
  while (n < r.npts && r.curvature(n + 1) <= top) ++n;
  if (n <= 3) return c;
  const double end = top * 1.2000000476837158;
  const double end_s = at_curvature(r, r.stiffness, end), end_m = at_curvature(r, r.moment, end);
  block(" Close-up, Cross sectional bend stiffness", true, n, &end, &end_s);
  block(" Close-up,Cross sectional bending performance", false, n, &end, &end_m);
  return c;
}

// The number of close-up blocks among the plot lines.
int close_ups(const Lines& plot) {
  // Only the name line of a block contains the word, so matching lines equal blocks.
  return static_cast<int>(std::count_if(plot.begin(), plot.end(),
                                        [](const std::string& l) { return l.find("Close-up") != std::string::npos; }));
}

const char* const kCylindersOnly = R"(THICK CYLINDER LAYER
A liner whose name is longer than thirty characters
0.10 0.01 8.0e8 0.45
1.0e7 0.0
GENERAL CYLINDER LAYER
General
3 0.11 0.003
1.0e9 0.0 0.0
1.0e9 0.0
1.0e9
0.0 0.0
END
)";

class ReportLayout : public BendingTest {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so without the compiler these tests are
    // reported as skipped, not failed.
    if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  }
};

struct LayoutCase {
  std::string name;  // an example, "tendons" or "cylinders"
  double limit;      // curvature limit
  // Either 0 or 2, because plot_blocks writes the stiffness and the moment close-up together or
  // not at all.
  int close_ups;     // close-up blocks expected
};

// Works in two passes: first every case is run and its four expected lists are built, then a
// single gfortran call renders all lists and the outputs are compared. Case i owns the entries 4i
// to 4i + 3 in the order log, manager, interface, plot, so the plot of the second case is entry 7.
void expect_as_gfortran_writes(const std::vector<LayoutCase>& cases) {
  std::vector<CaseList> expected_lists;
  std::vector<BendingRun> runs;
  for (const LayoutCase& k : cases) {
    if (k.name == "tendons") {
      read_model_text(kTendonsOnly);
      solve(1.0e6);
    } else if (k.name == "cylinders") {
      read_model_text(kCylindersOnly);
      solve(1.0e5);
    } else {
      solve_example(k.name);
    }
    runs.push_back(run_bending(k.limit));
    // This refers into the vector, whose next push_back may move the runs, so it is used within
    // this pass only.
    const CrsbenResults& r = runs.back().r;
    // The lists have to be built here, before the next case loads another model into the global
    // tables that the builders read.
    expected_lists.push_back(listing(r, false));
    expected_lists.push_back(listing(r, true));
    expected_lists.push_back(interface_blocks(r));
    expected_lists.push_back(plot_blocks(r));
  }
  std::string error;
  const std::vector<Lines> expected = layout_cases::gfortran_lines(expected_lists, error);
  ASSERT_EQ(error, "");
  // Stops before the indexing below could run past the end when a list is missing.
  ASSERT_EQ(expected.size(), 4 * cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const BendingRun& run = runs[i];
    const std::string& what = cases[i].name;
    EXPECT_EQ(run.status, 0) << what;
    EXPECT_EQ(layout_cases::first_difference(run.log, expected[4 * i]), "") << what << " log";
    EXPECT_EQ(layout_cases::first_difference(run.manager, expected[4 * i + 1]), "") << what << " manager file";
    EXPECT_EQ(layout_cases::first_difference(run.interface_file, expected[4 * i + 2]), "") << what << " interface file";
    EXPECT_EQ(layout_cases::first_difference(run.plot, expected[4 * i + 3]), "") << what << " plot file";
    // Checked apart from the line comparison, which would also pass if both sides left the
    // close-ups out; this makes sure the case reaches that branch.
    EXPECT_EQ(close_ups(run.plot), cases[i].close_ups) << what;
  }
}

// Three of its six components slip below the limit: the close-ups end just beyond the second
// slip range, within the curve.
TEST_F(ReportLayout, UmbilicalExample) { expect_as_gfortran_writes({{"umbilical", 0.05, 2}}); }

// Tendons: full-slip stiffness 0; cylinders: no helix component, no curve point.
TEST_F(ReportLayout, TendonLayersOnlyAndCylindersOnly) {
  // The tendon limit is 0.001 rounded to single precision and widened again.
  expect_as_gfortran_writes({{"tendons", 0.0010000000474974513, 2}, {"cylinders", 0.001, 0}});
}

class Outputs : public BendingTest {};

// Without a plot unit no block is written, while the listing and the blocks of the result
// interface file stay; without the manager unit no copy.
TEST_F(Outputs, NoPlotUnitNoManagerUnit) {
  // Both runs use the same solved model, so a difference between them can come only from the
  // units.
  solve_example("umbilical");
  const BendingRun with = run_bending(0.001);
  const BendingRun without = run_bending(0.001, 0, false);
  EXPECT_TRUE(without.plot.empty());
  EXPECT_TRUE(without.manager.empty());
  EXPECT_EQ(without.log, with.log);
  EXPECT_EQ(without.interface_file, with.interface_file);
}

// Without the axi-symmetric model there are no contact forces: an error, and nothing else.
TEST_F(Outputs, NoAxisymmetricModel) {
  // The example is only read here, not solved, which leaves the axi-symmetric model unbuilt.
  read_example("umbilical");
  // A start value the routine is not expected to return, so the -1 below must have been set by the
  // call.
  int status = 99;
  UnitCapture log(kLog), plot(kPlot), interface_file(kInterface);
  // With the interface unit set and captured, an empty file shows that the routine wrote nothing,
  // not that it had nowhere to write.
  RESULT_INTERFACE_UNIT = kInterface;
  // One element is enough for the three array arguments because the call is expected to stop at
  // the missing analysis.
  const double none[1] = {0.0};
  CROSS_SECTION_BENDING(none, none, none, 0.001, 0, kPlot, status, kLog);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(log.lines(), (Lines{"", "     The axi-symmetric analysis has not been run", "",
                                "     ** Error in routine CROSS_SECTION_BENDING **"}));
  EXPECT_TRUE(plot.lines().empty());
  EXPECT_TRUE(interface_file.lines().empty());
}

}  // namespace

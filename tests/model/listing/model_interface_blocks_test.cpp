// The model blocks of the result interface file for models without cylinders, without helix
// layers, and with a contact layer whose constraint has no tabulated curve, against
// gfortran's free-format rendering of the expected records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

using layout_cases::Case;
using layout_cases::int_item;
using layout_cases::real_item;
using layout_cases::text_item;
using layout_cases::Value;

// Builds the expected interface file as a list of records, has gfortran write them, and compares
// the result line by line with the file produced by reading a small model. A record is one output
// line made of typed items; the helpers below turn fixed text into records of one item and put the
// common head together. Each test appends its blocks in the order of the file, so a block too
// many, one left out or one out of place fails the comparison. The tests are skipped where
// gfortran is not found, since there is then nothing to compare with.
Case record(std::vector<Value> items) { return Case{0, true, "", std::move(items)}; }
std::vector<Case> comments(const std::vector<std::string>& lines) {
  std::vector<Case> cases;
  for (const std::string& line : lines) cases.push_back(record({text_item(line)}));
  return cases;
}
void append(std::vector<Case>& to, const std::vector<Case>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The parameters follow the order of the value record, not of any model input. The texts have to
// match the written file letter for letter, including spellings such as "layers layers". The
// caller appends one record for each layer after the last heading.
std::vector<Case> layer_types_head(int nlay, int nhlay, int ncyl, int nhcomp, int nhclay) {
  std::vector<Case> c = comments({"MODEL LAYER TYPES", "** ------ key model parameters",
                                  "** nlay   - total number of layers", "** nhlay  - total number of helix layers",
                                  "** ncyl   - total number of cylinder  layers", "** nhcomp - number helix components",
                                  "** nhclay - number of helix contact layers layers",
                                  "** nlay,   nhlay,  ncyl,  nhcomp,  nhclay"});
  c.push_back(record({int_item(nlay), int_item(nhlay), int_item(ncyl), int_item(nhcomp), int_item(nhclay)}));
  append(c, comments({"** layer number,    type of layer "}));
  return c;
}

// Flattens the lines of all records into one list, keeping their order. The error text is filled
// by the call in the loop header, so it is checked after the loop.
std::vector<std::string> gfortran_lines(const std::vector<Case>& cases) {
  const ScratchFolder folder("interface_cases");
  std::string error;
  std::vector<std::string> lines;
  for (const auto& records : layout_cases::gfortran_records(cases, folder.path(), error))
    lines.insert(lines.end(), records.begin(), records.end());
  EXPECT_EQ(error, "");
  return lines;
}

// The scratch folder lives only as long as this function, so the tests work from the log and
// interface text held in the returned value.
CrossSectionRead read_model(const std::string& text) {
  const ScratchFolder folder("interface_model");
  write_file(folder.path() / "model.csd", text);
  return read_cross_section(folder.file("model.csd"));
}

TEST(ModelInterfaceBlocks, CylinderLayersOnly) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  const CrossSectionRead r = read_model(
      "THIN CYLINDER LAYER\nTape\n0.1 0.001 1e9 0.4\n0 0\n"
      "THICK CYLINDER LAYER\nOuter sheath\n0.101 0.01 3e8 0.45\n0 0\nEND\n");
  ASSERT_EQ(r.status, 0) << r.log;
  // Two layers, both cylinders, and zero for each helix count. The comparison covers the whole
  // file, so it also shows that neither the helix component block nor the radial constraint block
  // is written.
  std::vector<Case> expected = layer_types_head(2, 0, 2, 0, 0);
  expected.push_back(record({int_item(1), text_item("Thin cylinder")}));
  expected.push_back(record({int_item(2), text_item("Thick cylinder")}));
  append(expected, comments({"** -------Cylinder layer identifiers", "** ilay - layer number",
                             "** ilay  ,  identifier"}));
  expected.push_back(record({int_item(1), text_item("Tape")}));
  expected.push_back(record({int_item(2), text_item("Outer sheath")}));
  EXPECT_EQ(text_lines(r.interface_file), gfortran_lines(expected));
  reset_run_state();
}

TEST(ModelInterfaceBlocks, HelixLayersOnlyWithAConstraintWithoutCurve) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  // A contact layer of three cores with one radial stiffness, and a tendon layer of the same
  // component: the component is listed once for each layer.
  const double radial = 3.947841980153157e9;
  // The stiffness in the model text and the constant above must be the same number, because the
  // expected record is built from the constant.
  const CrossSectionRead r = read_model(
      "HELIX COMPONENT\nCore\nCIRCULAR 0.02 2e11 8e10\n"
      "HELIX CONTACT LAYER\nCOMPUTE 1.5\n1\n3 Core\n0.2 0.2 0.2\nLAYER RADIAL STIFFNESS\n3.947841980153157e9\n"
      "HELIX TENDON LAYER\n0.05 20\n1\n16 Core\n0.1 0.1\nEND\n");
  ASSERT_EQ(r.status, 0) << r.log;
  // The fourth count is 2 although the model defines one component, since it is used in two
  // layers; only the first layer is a contact layer, hence the 1 at the end.
  std::vector<Case> expected = layer_types_head(2, 2, 0, 2, 1);
  expected.push_back(record({int_item(1), text_item("Helix contact")}));
  expected.push_back(record({int_item(2), text_item("Helix tendon")}));
  append(expected, comments({"** ------- Helix component identifiers", "** ilay - layer number",
                             "** iht  - helix component number",
                             "** nht  - number of helx components of type iht",
                             "** ilay, iht , nht,    identifier"}));
  // Layer number, type number within the layer and number of elements: the type number starts
  // again at 1 in layer 2.
  expected.push_back(record({int_item(1), int_item(1), int_item(3), text_item("Core")}));
  expected.push_back(record({int_item(2), int_item(1), int_item(16), text_item("Core")}));
  append(expected, comments({"MODEL RADIAL CONSTRAINT STIFFNESS", "** number of helix contact layers"}));
  expected.push_back(record({int_item(1)}));
  append(expected, comments({"** ilay  - layer number", "** ncons  - number of constraints",
                             "** nforce - number of tabulated force levels", "**  ilay, ncons, nforce "}));
  // Layer 1 has one constraint and no tabulated force levels. The tendon layer has no record in
  // this block.
  expected.push_back(record({int_item(1), int_item(1), int_item(0)}));
  append(expected, comments({"**Constraint , Radial activation, Radial ",
                             "**number     , displacement      ,stiffness"}));
  // Without a curve the constraint still gets one row: activation displacement 0 and its constant
  // stiffness. The value is narrowed to single precision first, as the digits written depend on
  // the kind of the real.
  expected.push_back(record({int_item(1), real_item(0.0f), real_item(static_cast<float>(radial))}));
  EXPECT_EQ(text_lines(r.interface_file), gfortran_lines(expected));
  reset_run_state();
}

}  // namespace

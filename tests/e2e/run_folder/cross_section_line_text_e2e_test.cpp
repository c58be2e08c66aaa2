// Every character of a cross-section data line is read as written or named, in copies of
// gallery runs: text beyond the values of a line and a likely decimal comma are warned of at the
// line and column, and the run is the one without that text; values separated by commas, and a
// general cylinder's matrix given in whole rows, read as the lines that the gallery gives; a
// keyword (of the file or of the main input) where a value or an identifier stands, a word that
// is not wholly a number, and a matrix pasted whole that is not symmetric are refused at their
// line, naming them, with every earlier result as it was.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/warned_run.hpp"

namespace {

const char* const kHeading = "** Warning in routine READ_CROSS_SECTION **";
constexpr const char* kRead = "Read cross-section data from file";

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kUmbilical = gallery("umbilical", "umbilical.inp");

std::string not_used(const std::string& text, int column, const std::string& read) {
  return "The text " + text + " from column " + std::to_string(column) +
         " on is not used: the line gives more than " + read;
}

std::string not_used(const std::string& text, int column, int values) {
  return not_used(text, column, "the " + std::to_string(values) + " values read");
}

// The umbilical's binder tape (lines 30 to 33) as a general cylinder of three dofs, its matrix
// in the rows given.
Edits binder_tape_as_general_cylinder(const std::string& rows) {
  return {{"THIN CYLINDER LAYER\nBinder tape\n0.0324 0.001 1.0e9 0.4\n",
           "GENERAL CYLINDER LAYER\nBinder tape\n3 0.0324 0.001\n" + rows}};
}

class CrossSectionLineTextTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(CrossSectionLineTextTest, IsWarnedOfAtItsLineOrReadAsWrittenAndTheRunIsItsReferences) {
  expect_warned_run(GetParam());
}

// flexible_pipe.csd: the carcass strip's element line 4, the tensile armour wire's 10, the
// pressure sheath's values 20, the inner tensile armour's radius and lay angle 35.
INSTANTIATE_TEST_SUITE_P(
    Lines, CrossSectionLineTextTest,
    ::testing::Values(
        WarnedRun{"CylinderLayerWithAValueTooMany", kRiser,
                  {{"flexible_pipe.csd", {{"0.0832 0.008 3.0e8 0.45 2.5e7\n", "0.0832 0.008 3.0e8 0.45 2.5e7 1.0\n"}}}},
                  {}, kRead,
                  {{kHeading, "flexible_pipe.csd", 20, not_used("1.0", 31, 5)}}},
        WarnedRun{"HelixLayerWithAValueTooMany", kRiser,
                  {{"flexible_pipe.csd", {{"0.0989 35.0\n", "0.0989 35.0 12.0\n"}}}}, {}, kRead,
                  {{kHeading, "flexible_pipe.csd", 35, not_used("12.0", 13, 2)}}},
        WarnedRun{"ComponentLineWithAValueTooMany", kRiser,
                  {{"flexible_pipe.csd",
                    {{"RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8\n",
                      "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8 2.5\n"}}}},
                  {}, kRead,
                  {{kHeading, "flexible_pipe.csd", 10,
                    not_used("2.5", 47, "its type word, its 4 values and the stress capacity")}}},
        WarnedRun{"ComponentLineSeparatedByCommas", kRiser,
                  {{"flexible_pipe.csd",
                    {{"RECTANGULAR 0.025 0.007 1.93e11 7.4e10\n", "RECTANGULAR 0.025,0.007,1.93e11,7.4e10\n"},
                     {"0.0989 35.0\n", "0.0989 , 35.0\n"},
                     {"40 Tensile armour wire 12x4\n", "40,Tensile armour wire 12x4\n"}}}},
                  {}, "", {}},
        // A symmetric matrix pasted whole is the matrix of its upper triangle.
        WarnedRun{"GeneralCylinderMatrixInWholeRows", kUmbilical,
                  {{"umbilical.csd", binder_tape_as_general_cylinder(
                                         "1.0e5 1.0e3 0.0\n1.0e3 2.0e5 0.0\n0.0 0.0 80.0\n")}},
                  {{"umbilical.csd", binder_tape_as_general_cylinder("1.0e5 1.0e3 0.0\n2.0e5 0.0\n80.0\n")}},
                  "", {}},
        WarnedRun{"GeneralCylinderRowWithAValueTooMany", kUmbilical,
                  {{"umbilical.csd", binder_tape_as_general_cylinder(
                                         "1.0e5 1.0e3 0.0\n1.0e3 2.0e5 0.0 7.0\n0.0 0.0 80.0\n")}},
                  {{"umbilical.csd", binder_tape_as_general_cylinder("1.0e5 1.0e3 0.0\n2.0e5 0.0\n80.0\n")}},
                  kRead,
                  {{kHeading, "umbilical.csd", 34, not_used("7.0", 17, 3)}}}),
    [](const auto& info) { return std::string(info.param.what); });

class CrossSectionLineRefusedTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(CrossSectionLineRefusedTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndWhy) {
  expect_broken_rule_refused(GetParam());
}

BrokenRule riser(const char* what, const char* line, const char* changed, const std::string& reason) {
  return broken_line(what, kRiser, "flexible_pipe.csd", line, changed, reason, kRead);
}

// The binder tape as a general cylinder, refused at the line `offset` lines after the last of
// its lines changed (its group line 30).
BrokenRule general_cylinder(const char* what, const std::string& rows, int offset, const std::string& reason) {
  return {what,
          kUmbilical,
          "umbilical.csd",
          {{"THIN CYLINDER LAYER", "GENERAL CYLINDER LAYER"},
           {"0.0324 0.001 1.0e9 0.4", std::string("3 0.0324 0.001\n") + rows}},
          offset,
          reason,
          kRead};
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CrossSectionLineRefusedTest,
    ::testing::Values(
        riser("KeywordForACylinderLayersIdentifier", "Pressure sheath", "HELIX COMPONENT",
              "The line is the keyword HELIX COMPONENT, where THICK CYLINDER LAYER (line 18) expects "
              "the identifier of the layer"),
        // Read as the component's identifier, it would leave the component undefined.
        riser("KeywordForAHelixComponentsIdentifier", "Zeta wire", "HELIX COMPONENT",
              "The line is the keyword HELIX COMPONENT, where HELIX COMPONENT (line 5) expects the "
              "identifier of the helix component"),
        riser("KeywordOfTheMainInputForAnIdentifier", "Anti-wear tape 1", "FOLDER",
              "The line is the keyword FOLDER, where THIN CYLINDER LAYER (line 29) expects the "
              "identifier of the layer"),
        riser("KeywordWhereANumberStands", "2.0e7 0.0", "HELIX LAYER",
              "The line is the keyword HELIX LAYER, where THICK CYLINDER LAYER (line 18) expects the "
              "inner pressure"),
        riser("KeywordForAComponentTypeLine", "40 Tensile armour wire 12x4", "END",
              "The line is the keyword END, where HELIX TENDON LAYER (line 34) expects the number of "
              "elements and the component identifier of type 1"),
        riser("ALetterAfterTheDigitsOfAWord", "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8",
              "RECTANGULAR 0.012 1.0x 2.07e11 7.96e10 9.0e8", "The value 1.0x cannot be read as a number"),
        riser("AHexadecimalCount", "1", "0x10", "The value 0x10 cannot be read as an integer"),
        // The comma separates the count 1 from the identifier, which names no component.
        broken_line("ADecimalCommaInAContactLayersCount", kUmbilical, "umbilical.csd", "3 Power core 95mm2",
                    "1,5 Power core 95mm2",
                    "The layer's elements close a ring: it needs 3 helix elements or more, and its type "
                    "line gives 1", kRead),
        general_cylinder("GeneralCylinderMatrixThatIsNotSymmetric",
                         "1.0e5 1.0e3 0.0\n1.5e3 2.0e5 0.0\n0.0 0.0 80.0", 2,
                         "The stiffness matrix is symmetric: value 1 of row 2, 1500, must be value 2 of "
                         "row 1 (line 33), 1000"),
        general_cylinder("GeneralCylinderRowOfNeitherCount", "1.0e5 1.0e3 0.0\n2.0e5 0.0\n0.0 80.0", 3,
                         "Row 3 of the stiffness matrix gives 2 values: 1 (its value on the diagonal) or "
                         "3 (the whole row) are needed")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

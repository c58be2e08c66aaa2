// The rules and domains of the cross-section data, each broken once in the folder of a finished
// gallery run: the run ends before its analyses with every earlier result as it was, its error
// naming the cross-section file, the line and the rule.
#include <gtest/gtest.h>

#include "../../support/broken_rule.hpp"

namespace {

// The fixture holds no state of its own: whatever a case needs travels in its BrokenRule
// parameter, so cases share nothing through this class and can be added, removed or reordered
// freely in the list below.
class CrossSectionRulesTest : public ::testing::TestWithParam<BrokenRule> {};

// The body is one call, so a new rule needs only a new entry in the list, built by riser,
// umbilical or composite according to which gallery model has a line that can break it.
TEST_P(CrossSectionRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

// Status text of the step that has to fail, shared by the three helpers because each of them edits
// a cross-section file. The program writes the same words on its log's status line, so a change of
// wording there must be made here too.
constexpr const char* kRead = "Read cross-section data from file";

// Builds a case on the flexible pipe model. The line argument is text the gallery's file already
// holds, and changed takes its place. named_line_after is for a replacement of several lines whose
// fault is not on the first: the hot-spot case turns END into a heading, 51 and END, and passes 1
// because the count stands one line below the heading.
BrokenRule riser(const char* what, const char* line, const char* changed, const char* reason,
                 int named_line_after = 0) {
  // The run starts from the .inp file while the edit goes into the .csd file, so the two names
  // must belong to the same gallery entry.
  return broken_line(what, gallery("flexible_pipe", "flexible_pipe.inp"), "flexible_pipe.csd", line,
              changed, reason, kRead, named_line_after);
}
// Takes no line offset, so a case made here should put its fault on the replaced line itself, as
// the present ones do with their one-line replacements.
BrokenRule umbilical(const char* what, const char* line, const char* changed, const char* reason) {
  return broken_line(what, gallery("umbilical", "umbilical.inp"), "umbilical.csd", line, changed, reason,
              kRead);
}
// Serves the rules of ply patterns, ply constants and ply capacities, and like umbilical it takes
// no line offset.
BrokenRule composite(const char* what, const char* line, const char* changed, const char* reason) {
  return broken_line(what, gallery("composite_pipe", "composite_pipe.inp"), "composite_pipe.csd", line,
              changed, reason, kRead);
}

// Three cases replace this ply line, so it must stay in step with the gallery's file. Its eleven
// values end with P23; dropping that one leaves the 10 values of PlyPoissonRatioLeftOut. In
// MajorRatioGivenAsP23 the minor ratio becomes 0.3 between moduli of 9.0e9 and 140.0e9: its
// reciprocal is 0.3 x 140 / 9 = 4.67, and their product 1.4 exceeds the 1 that a stable material
// allows. With 0.02 the product is about 0.006.
constexpr const char* kPly = "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02";

INSTANTIATE_TEST_SUITE_P(
    Groups, CrossSectionRulesTest,
    ::testing::Values(
        // Helix components: one definition an identifier, sections and moduli in their domains.
        riser("ComponentDefinedTwice", "Zeta wire", "Carcass strip",
              "The helix component Carcass strip is defined twice: lines 3 and 6"),
        riser("UnknownElementType", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
              "RECTANGLE 0.025 0.007 1.93e11 7.4e10", "Uknown vererul layer type"),
        riser("ShearModulusLeftOut", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
              "RECTANGULAR 0.025 0.007 1.93e11",
              "The line gives 3 values; 4 are needed: the shear modulus is missing"),
        riser("WidthOfZero", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
              "RECTANGULAR 0.0 0.007 1.93e11 7.4e10", "The width must be above 0; the line gives 0"),
        umbilical("NegativePoissonRatioOfAPipe",
                  "POISSON-PIPE 0.0127 0.0015 2.0e11 0.3 3.45e7 0.0 CAPACITY-CURVE",
                  "POISSON-PIPE 0.0127 0.0015 2.0e11 -0.3 3.45e7 0.0 CAPACITY-CURVE",
                  "The Poisson's ratio must be 0 or more; the line gives -0.3"),
        // A stress capacity of 0 is none; below 0 it is no limit at all.
        riser("NegativeStressCapacity", "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8",
              "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 -9.0e8",
              "The stress capacity must be 0 or more; the line gives -9e+08"),
        umbilical("NegativeBendingStiffness", "RESULTING 0.030 0.030 1.05e7 80.0 80.0 60.0",
                  "RESULTING 0.030 0.030 1.05e7 -80.0 80.0 60.0",
                  "The bending stiffness about the 2-axis must be 0 or more; the line gives -80"),
        // Helix layers.
        riser("LayAngleOfZero", "0.0989 35.0", "0.0989 0.0",
              "The lay angle must be between -90 and 90 degrees and not 0; the line gives 0"),
        riser("InnerRadiusOfZero", "0.0989 35.0", "0.0 35.0",
              "The inner radius must be above 0; the line gives 0"),
        riser("NoComponentType", "1", "0",
              "The number of component types must be above 0; the line gives 0"),
        riser("NoElement", "40 Tensile armour wire 12x4", "0 Tensile armour wire 12x4",
              "The number of elements must be above 0; the line gives 0"),
        riser("NegativeFriction", "0.10 0.10", "-0.10 0.10",
              "The inner friction coefficient must be 0 or more; the line gives -0.1"),
        riser("FrictionLeftOut", "0.10 0.10", "0.10",
              "The line gives 1 value; 2 are needed: the outer friction coefficient is missing"),
        umbilical("NegativeCircumferentialFriction", "0.2 0.2 0.2", "0.2 0.2 -0.2",
                  "The circumferential friction coefficient must be 0 or more; the line gives -0.2"),
        umbilical("ContactWidthOfZero", "3 0.0414 0.008 Filler 16mm", "3 0.0414 0.0 Filler 16mm",
                  "The contact width must be above 0; the line gives 0"),
        umbilical("ContactForceLevelsThatDoNotIncrease", "1.0e3 5.0e3 1.0e4 5.0e4",
                  "1.0e3 5.0e3 5.0e3 5.0e4",
                  "The contact force levels must increase; the line gives 5000 after 5000"),
        // Cylinder layers.
        riser("CylinderPoissonRatioAboveAHalf", "0.0832 0.008 3.0e8 0.45 2.5e7",
              "0.0832 0.008 3.0e8 0.6 2.5e7",
              "The Poisson's ratio must be from 0 to 0.5; the line gives 0.6"),
        riser("CylinderThicknessOfZero", "0.0832 0.008 3.0e8 0.45 2.5e7", "0.0832 0.0 3.0e8 0.45 2.5e7",
              "The thickness must be above 0; the line gives 0"),
        riser("NegativeCylinderStressCapacity", "0.0832 0.008 3.0e8 0.45 2.5e7",
              "0.0832 0.008 3.0e8 0.45 -2.5e7",
              "The stress capacity must be 0 or more; the line gives -2.5e+07"),
        riser("CylinderModulusLeftOut", "0.0832 0.008 3.0e8 0.45 2.5e7", "0.0832 0.008",
              "The line gives 2 values; 4 are needed: the Young's modulus is missing"),
        // Hot-spots, a group added before the end.
        riser("HotSpotsAboveTheirRoom", "END", "CIRCULAR ELEMENT HOTSPOTS\n51\nEND",
              "The number of hot-spots must be from 1 to 50; the line gives 51", 1),
        // Composite pipes: the pattern on its own line, the ply's constants.
        composite("MisspeltPlyPattern", "DOUBLE CROSSWOUND PLIES", "DOUBLE CROSSWOUND PLY",
                  "Unknown ply pattern: DOUBLE CROSSWOUND PLY"),
        composite("PlyThicknessOfZero", kPly,
                  "0.0 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02",
                  "The ply thickness must be above 0; the line gives 0"),
        composite("PlyPoissonRatioLeftOut", kPly, "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02",
                  "The line gives 10 values; 11 are needed: the P23 is missing"),
        // The major in-plane ratio given where the minor one belongs: with this carbon ply no
        // material has those constants.
        composite("MajorRatioGivenAsP23", kPly,
                  "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.3",
                  "Orthotropic constants that no material can have"),
        // A compressive capacity too is a magnitude.
        composite("NegativeCompressiveCapacity", "1.5e9 1.0e9 7.0e7 8.0e7 5.0e7",
                  "1.5e9 -1.0e9 7.0e7 8.0e7 5.0e7",
                  "The fibre compressive capacity must be 0 or more; the line gives -1e+09"),
        composite("NoPlyGroup", "0.1 1", "0.1 0",
                  "The number of ply groups must be above 0; the line gives 0")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

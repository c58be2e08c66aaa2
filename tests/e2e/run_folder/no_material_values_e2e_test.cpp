// Values that no material or geometry has, each given once in the folder of a finished gallery
// run: a general cylinder whose stiffness matrix is not positive definite, a modulus of 0 of
// each kind of material, and values whose model quantities (the section of a component, a
// layer's geometry, its stiffness, its radial curve) are not finite numbers while the values
// themselves are. The run ends before its analyses with every earlier result as it was, its
// error naming the cross-section file, the line of the value and the value, never the output
// field the quantity would have filled.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"

namespace {

class NoMaterialValuesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(NoMaterialValuesTest, EndTheRunBeforeItsAnalysesNamingTheLineAndTheValue) {
  expect_broken_rule_refused(GetParam());
}

constexpr const char* kRead = "Read cross-section data from file";

BrokenRule riser(const char* what, const char* line, const char* changed, const std::string& reason) {
  return broken_line(what, gallery("flexible_pipe", "flexible_pipe.inp"), "flexible_pipe.csd", line,
                     changed, reason, kRead);
}
BrokenRule umbilical(const char* what, const char* line, const char* changed, const std::string& reason) {
  return broken_line(what, gallery("umbilical", "umbilical.inp"), "umbilical.csd", line, changed, reason,
                     kRead);
}
BrokenRule composite(const char* what, const char* line, const char* changed, const std::string& reason) {
  return broken_line(what, gallery("composite_pipe", "composite_pipe.inp"), "composite_pipe.csd", line,
                     changed, reason, kRead);
}

// The umbilical's binder tape (lines 30 to 33) given as a general cylinder of three dofs
// (radial, axial, twist) with the rows of its matrix: the error is of the group's line, 30, and
// `after` follows the lines of its rows.
BrokenRule general_cylinder(const char* what, const char* rows, const std::string& reason,
                            const std::string& after = {}) {
  return {what,
          gallery("umbilical", "umbilical.inp"),
          "umbilical.csd",
          {{"THIN CYLINDER LAYER", "GENERAL CYLINDER LAYER"},
           {"0.0324 0.001 1.0e9 0.4", std::string("3 0.0324 0.001\n") + rows}},
          -2,
          "The stiffness matrix of a general cylinder must be positive definite (symmetric, every pivot "
          "above 0): " + reason + "\n     Its rows are lines 33 to 35" + after,
          kRead};
}

// The ply line of the composite pipe: t angle E11 E22 E33 G12 G13 G23 P12 P13 P23.
constexpr const char* kPly = "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02";

std::string not_finite(const std::string& value, const std::string& quantity) {
  return "The " + value + " makes the " + quantity + " not a finite number";
}

INSTANTIATE_TEST_SUITE_P(
    Values, NoMaterialValuesTest,
    ::testing::Values(
        // A layer stores energy under every deformation: its matrix is positive definite, or
        // the solver would make the model solvable only by adding to its diagonal.
        general_cylinder("GeneralCylinderOfANegativeAxialStiffness", "1.0e5 0.0 0.0\n-2.0e5 0.0\n80.0",
                         "its pivot 2 is -200000"),
        general_cylinder("GeneralCylinderOfACouplingAboveItsStiffnesses", "1.0e5 2.0e5 0.0\n1.0e5 0.0\n80.0",
                         "its pivot 2 is -300000"),
        general_cylinder("GeneralCylinderWithoutTorsionalStiffness", "1.0e5 0.0 0.0\n2.0e5 0.0\n0.0",
                         "its pivot 3 is 0"),
        // Row 2 pasted with a decimal comma: its pieces 2 and 5 are the row's values, and the
        // error names the comma at the row's line.
        general_cylinder("GeneralCylinderRowWithADecimalComma", "1.0e5 1.0e3 0.0\n2,5\n80.0",
                         "its pivot 2 is -8",
                         "\n     Line 34: 2,5 gives two values, 2 and 5; a decimal point is written \".\""),
        // A modulus of 0 of every kind of material, the shear moduli of a ply included.
        composite("PlyShearModulusG23Of0", kPly, "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 0 0.45 0.02 0.02",
                  "The shear modulus G23 must be above 0; the line gives 0"),
        composite("PlyShearModulusG12Of0", kPly, "0.0005 55.0 9.0e9 9.0e9 140.0e9 0 5.0e9 5.0e9 0.45 0.02 0.02",
                  "The shear modulus G12 must be above 0; the line gives 0"),
        composite("PlyModulusE11Of0", kPly, "0.0005 55.0 0 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02",
                  "The modulus E11 must be above 0; the line gives 0"),
        riser("CylinderModulusOf0", "0.0832 0.008 3.0e8 0.45 2.5e7", "0.0832 0.008 0 0.45 2.5e7",
              "The Young's modulus must be above 0; the line gives 0"),
        riser("StripShearModulusOf0", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10", "RECTANGULAR 0.025 0.007 1.93e11 0",
              "The shear modulus must be above 0; the line gives 0"),
        umbilical("TubeModulusOf0", "POISSON-PIPE 0.0127 0.0015 2.0e11 0.3 3.45e7 0.0 CAPACITY-CURVE",
                  "POISSON-PIPE 0.0127 0.0015 0 0.3 3.45e7 0.0 CAPACITY-CURVE",
                  "The Young's modulus must be above 0; the line gives 0"),
        umbilical("ContactMaterialModulusOf0", "8.0e8 0.45", "0 0.45",
                  "The Young's modulus must be above 0; the line gives 0"),
        // Values whose model quantities are no finite numbers: the value is named at its line.
        umbilical("ContactWidthOf1e308", "3 0.0414 0.008 Filler 16mm", "3 0.0414 1e308 Filler 16mm",
                  not_finite("contact width 1e+308", "contact pressure width of layer 3")),
        riser("StripWidthOf1e308", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10", "RECTANGULAR 1e308 0.007 1.93e11 7.4e10",
              not_finite("width 1e+308", "second moment about the 3-axis of helix component Carcass strip")),
        umbilical("ResultingAxialStiffnessOf1e308", "RESULTING 0.030 0.030 1.05e7 80.0 80.0 60.0",
                  "RESULTING 0.030 0.030 1e308 80.0 80.0 60.0",
                  not_finite("axial stiffness 1e+308", "stiffness in the axi-symmetric model of layer 1")),
        umbilical("TubeWallOf1e-308", "POISSON-PIPE 0.0127 0.0015 2.0e11 0.3 3.45e7 0.0 CAPACITY-CURVE",
                  "POISSON-PIPE 0.0127 1e-308 2.0e11 0.3 3.45e7 0.0 CAPACITY-CURVE",
                  "The wall thickness 1e-308 makes the cross-sectional area of helix component SD tube 12.7mm 0, "
                  "not above 0"),
        umbilical("SheathModulusOf1e308", "0.0495 0.004 8.0e8 0.45", "0.0495 0.004 1e308 0.45",
                  not_finite("Young's modulus 1e+308", "stiffness in the axi-symmetric model of layer 4")),
        umbilical("TapeThicknessOf1e308", "0.0324 0.001 1.0e9 0.4", "0.0324 1e308 1.0e9 0.4",
                  not_finite("thickness 1e+308", "cross-sectional area of layer 2")),
        umbilical("SheathThicknessOf1e-308", "0.0495 0.004 8.0e8 0.45", "0.0495 1e-308 8.0e8 0.45",
                  "The thickness 1e-308 is below the precision of the inner radius 0.0495: the outer radius "
                  "of layer 4, their sum, is the inner radius"),
        riser("ArmourInnerRadiusOf1e308", "0.0989 35.0", "1e308 35.0",
              not_finite("inner radius 1e+308", "pitch of layer 5")),
        riser("ArmourLayAngleOf1e-308", "0.0989 35.0", "0.0989 1e-308",
              not_finite("lay angle 1e-308",
                         "inverse of the sine of the lay angle of the elements of type 1 of layer 5")),
        umbilical("PitchOf1e308", "3.0", "1e308",
                  not_finite("pitch 1e+308", "inverse of the sine of the lay angle of the elements of type 1 of layer 3")),
        umbilical("PitchRadiusOf1e-308", "6 0.04125 \\ SD tube 12.7mm", "6 1e-308 \\ SD tube 12.7mm",
                  not_finite("pitch radius 1e-308",
                             "inverse of the sine of the lay angle of the elements of type 1 of layer 3")),
        umbilical("ContactMaterialModulusOf1e-308", "8.0e8 0.45", "1e-308 0.45",
                  not_finite("Young's modulus 1e-308", "radial displacement of the radial curve at level 1 of layer 1")),
        umbilical("ContactForceLevelOf1e308", "1.0e3 5.0e3 1.0e4 5.0e4", "1.0e3 5.0e3 1.0e4 1e308",
                  not_finite("contact force level 1e+308",
                             "radial displacement of the radial curve at level 4 of layer 1")),
        composite("PlyModulusE11Of1e308", kPly, "0.0005 55.0 1e308 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02",
                  not_finite("modulus E11 1e+308", "stiffness in the axi-symmetric model of layer 2")),
        composite("PipeInnerRadiusOf1e-100", "0.1 1", "1e-100 1",
                  not_finite("inner radius 1e-100", "stiffness in the axi-symmetric model of layer 2")),
        // A ply of the laminate bending model whose constants give no bending solution: the
        // set-up's block names the layer, then the file and the ply's line.
        composite("PlyShearModulusG12Of1e308", kPly,
                  "0.0005 55.0 9.0e9 9.0e9 140.0e9 1e308 5.0e9 5.0e9 0.45 0.02 0.02",
                  "Bending solution of the ply not found")),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace

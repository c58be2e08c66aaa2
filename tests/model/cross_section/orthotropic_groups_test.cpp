// The orthotropic layer group, the axis-convention switch and the admissibility checks of
// orthotropic constants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../support/gfortran_program.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "group_reading_fixture.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "model/orthotropic_material_checks.hpp"

namespace {

using OrthotropicLayerGroup = GroupReadingTest;

constexpr auto kLayerGroup = READ_ORTHOTROPIC_LAYER_GROUP;
// The switch groups take their choice from the keyword line itself, which is why the tests read
// them with an empty text and pass one of these strings as the keyword.
constexpr const char* kW442 = "ORTHOTROPIC MATERIAL DATA IN W442 FORMAT";
constexpr const char* kQuelta = "ORTHOTROPIC MATERIAL DATA IN QUELTA FORMAT";

// Reads one stored constant from the layer table of the run state, where layers count from 1. The
// table outlives a read, so the layers of successive reads stand one after another until the run
// state is reset.
double field(int ilay, int f) { return LAYER_SECTION_DATA.section(ilay)(f); }

TEST_F(OrthotropicLayerGroup, StoresTheLayer) {
  ASSERT_TRUE(read("** liner of the pipe\n"
                   "  Liner, wound  \n"
                   "0.1 0.005 90.0 9.0e9 9.0D9 140.0e9 3.2e9 5.0e9 4.0e9 0.45 0.02 0.03 extra\n"
                   "2.0e7,1.0e6\n",
                   kLayerGroup));
  EXPECT_EQ(MODEL_SCALARS.nlay, 1);
  EXPECT_EQ(LAYER_DATA.type(1), layer_type::ORTHOTROPIC);
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(1), "Liner, wound");
  EXPECT_EQ(field(1, layer_section::INNER_RADIUS), 0.1);
  // The file gives a thickness while the table holds the outer radius. The exact comparison holds
  // because the test forms the same sum of doubles.
  EXPECT_EQ(field(1, layer_section::OUTER_RADIUS), 0.1 + 0.005);
  // The angle is stored in radians. The factor parts from pi/180 (0.0174532925...) at the ninth
  // decimal and the comparison is exact, so pi/180 in its place would fail here.
  EXPECT_EQ(field(1, layer_section::REFERENCE_DIRECTION), 90.0 * 0.017453293005625408);
  EXPECT_EQ(field(1, layer_section::E11), 9.0e9);
  EXPECT_EQ(field(1, layer_section::E22), 9.0e9);
  EXPECT_EQ(field(1, layer_section::E33), 140.0e9);
  EXPECT_EQ(field(1, layer_section::G12), 3.2e9);
  EXPECT_EQ(field(1, layer_section::G13), 5.0e9);
  EXPECT_EQ(field(1, layer_section::G23), 4.0e9);
  EXPECT_EQ(field(1, layer_section::P12), 0.45);
  EXPECT_EQ(field(1, layer_section::P13), 0.02);
  EXPECT_EQ(field(1, layer_section::P23), 0.03);
  EXPECT_EQ(field(1, layer_section::PLY_STRESS_CAPACITY), 0.0);  // no capacity for a layer
  EXPECT_EQ(LAYER_SECTION_DATA.inner_pressure(1), 2.0e7);
  EXPECT_EQ(LAYER_SECTION_DATA.outer_pressure(1), 1.0e6);
  // Pipes are numbered from 1, so 0 marks a layer that belongs to no composite pipe.
  EXPECT_EQ(LAYER_SECTION_DATA.composite_pipe(1), 0);
  // The word after the constants is given for nothing.
  EXPECT_NE(log_text().find("     Line number...:     3\n     The text extra from column 69 on is not "
                            "used: the line gives more than the 12 values read\n"),
            std::string::npos)
      << log_text();
}

// The compliance of the normal components of a material, S(i,j) = -Pij / Eii off the
// diagonal: the physical content that an exchange of axes must keep.
using Compliance = std::array<std::array<double, 3>, 3>;
// Both halves are filled from the same three ratios, so the matrix is symmetric by construction
// and a wrong ratio shows in two entries. The moduli are divisors and must not be 0.
Compliance compliance(double e11, double e22, double e33, double p12, double p13, double p23) {
  return {{{1.0 / e11, -p12 / e11, -p13 / e11},
           {-p12 / e11, 1.0 / e22, -p23 / e22},
           {-p13 / e11, -p23 / e22, 1.0 / e33}}};
}

TEST_F(OrthotropicLayerGroup, W442DataHaveAxesOneAndThreeExchanged) {
  ASSERT_TRUE(read("", READ_ORTHOTROPIC_FORMAT_GROUP, kW442));
  ASSERT_TRUE(read("Layer\n0.1 0.01 0.0 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n", kLayerGroup));
  // The moduli trade places: E11 with E33, G12 with G23, while G13 stays. The ratios have to be
  // converted as well: the new P12 is the old P32 = P23*E33/E22 = 0.25*2/5 = 0.1, the new P13 is
  // the old P31 = 0.2*2/10 = 0.04, and the new P23 is the old P21 = 0.3*5/10 = 0.15.
  const double expected[][2] = {{layer_section::E11, 2.0},  {layer_section::E22, 5.0},
                                {layer_section::E33, 10.0}, {layer_section::G12, 0.8},
                                {layer_section::G13, 0.5},  {layer_section::G23, 1.0},
                                {layer_section::P12, 0.1},  {layer_section::P13, 0.04},
                                {layer_section::P23, 0.15}};
  for (const auto& [f, v] : expected) EXPECT_NEAR(field(1, static_cast<int>(f)), v, 1e-15) << f;

  // The stored constants describe the input material with axes 1 and 3 exchanged: the same
  // compliance with rows and columns 1 and 3 swapped, so that the stored Poisson ratios keep
  // reciprocity (Pij / Eii = Pji / Ejj of the input material).
  const Compliance input = compliance(10, 5, 2, 0.3, 0.2, 0.25);
  const Compliance stored = compliance(
      field(1, layer_section::E11), field(1, layer_section::E22), field(1, layer_section::E33),
      field(1, layer_section::P12), field(1, layer_section::P13), field(1, layer_section::P23));
  // Gives the input axis for each stored axis. For example stored[0][1] = -0.1/2 = -0.05 has to
  // equal input[2][1] = -0.25/5 = -0.05.
  const int swap13[] = {2, 1, 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(stored[i][j], input[swap13[i]][swap13[j]], 1e-15) << i << " " << j;
}

TEST_F(OrthotropicLayerGroup, SwitchHoldsForTheLayersReadAfterIt) {
  // The switch in force when a layer is read decides; a later switch leaves it as read.
  const std::string layer = "L\n0.1 0.01 0.0 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n";
  // The four layer reads share one run and so become layers 1 to 4, with the fixture handing the
  // switch from each read to the next. Their text is the same, so a difference in the stored E11
  // can only come from the switch.
  ASSERT_TRUE(read(layer, kLayerGroup));
  ASSERT_TRUE(read("", READ_ORTHOTROPIC_FORMAT_GROUP, kW442));
  ASSERT_TRUE(read(layer, kLayerGroup));
  ASSERT_TRUE(read(layer, kLayerGroup));
  ASSERT_TRUE(read("", READ_ORTHOTROPIC_FORMAT_GROUP, kQuelta));
  ASSERT_TRUE(read(layer, kLayerGroup));
  // 10 is E11 as the file gives it, 2 is the E33 that the exchange puts in its place. Layers 2 and
  // 3 were read between the two switches.
  const double e11[] = {10.0, 2.0, 2.0, 10.0};
  for (int ilay = 1; ilay <= 4; ++ilay) EXPECT_EQ(field(ilay, layer_section::E11), e11[ilay - 1]);
}

TEST_F(OrthotropicLayerGroup, MalformedLinesAreReadErrorsOfTheirLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* detail = nullptr;  // the line that says why, if any
  };
  const std::string id = "Layer\n";
  const std::string good = "0.1 0.01 0 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n";
  const Case cases[] = {
      {"eleven words", id + "0.1 0.01 0 10 5 2 1 0.5 0.8 0.3 0.2\n0 0\n", 2,
       "The line gives 11 values; 12 are needed: the P23 is missing"},
      {"a word that is no number", id + "0.1 0.01 0 10 5 2 1 0.5 0.8 0.3 0.2 x\n0 0\n", 2,
       "The value x cannot be read as a number"},
      {"a letter after the digits", id + "0.1 0.01x 0 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n", 2,
       "The value 0.01x cannot be read as a number"},
      {"inner radius 0", id + "0 0.01 0 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n", 2,
       "The inner radius must be above 0; the line gives 0"},
      {"negative thickness", id + "0.1 -0.01 0 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n", 2,
       "The thickness must be above 0; the line gives -0.01"},
      {"a modulus beyond the range", id + "0.1 0.01 0 1e999 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n", 2,
       "The value 1e999 is beyond the range of the number it is read into"},
      {"one pressure", id + good + "1.0e6\n", 3,
       "The line gives 1 value; 2 are needed: the outer pressure is missing"},
      {"blank pressure line", id + good + "\n", 3, "The line is blank; it must give the inner pressure"},
      {"end of file", id + good, 3},
      {"comment before the end of file", "** c\n" + id + good + "** end\n", 5},
      // Values that are no finite numbers never reach the model, also where no check
      // would catch them (G13 is not tested, the reference direction nowhere).
      {"shear modulus not a number", id + "0.1 0.01 0 10 5 2 1 NaN 0.8 0.3 0.2 0.25\n0 0\n", 2,
       "The value NaN is not a finite number"},
      {"reference direction infinite", id + "0.1 0.01 Inf 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n", 2,
       "The value Inf is not a finite number"},
      {"modulus infinite", id + "0.1 0.01 0 Inf 5 2 1 0.5 0.8 0.3 0.2 0.25\n0 0\n", 2,
       "The value Inf is not a finite number"},
      {"pressure not a number", id + good + "0 NaN\n", 3, "The value NaN is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log block below starts at the first error heading and runs to the end of the log, so
    // without a new run each case would find the error of the first one.
    fresh_run();
    EXPECT_FALSE(read(c.text, kLayerGroup));
    EXPECT_EQ(failed_line, c.line);
    const std::vector<std::string> block = log_block("** Error in routine READ_CROSS_SECTION", "");
    // The block is the heading, one line that is not compared here, the read error and, where the
    // case has one, the detail. The exact size also shows that nothing more is logged after them.
    ASSERT_EQ(block.size(), c.detail == nullptr ? 3u : 4u);
    char expected[80];
    std::snprintf(expected, sizeof expected, "     Read error in line %5d on input file", c.line);
    EXPECT_EQ(block[2], expected);
    if (c.detail != nullptr) {
      EXPECT_EQ(block[3], std::string("     ") + c.detail);
    }
  }
}

// The constants that MPROP_CHECK4 takes. G12 and G13 are not among them, so the test that goes
// through the reader has to supply values for these two.
struct CheckCase {
  const char* what;
  double e11, e22, e33, g23, p12, p13, p23;
  const char* condition;  // nullptr: admissible; "" : a modulus 0 or below
};

// The limits themselves are refused: sqrt(4/1) = 2 equals the |P12| of its case, and sqrt(1/4) =
// 0.5 the |P13|. With three equal moduli and ratios of 0.5 each |Pij| stays below its limit of 1,
// but the determinant is 1 - 3*0.25 - 2*0.125 = 0. At 0.49 it is 1 - 0.7203 - 0.2353 = 0.0444,
// still above 0.
const CheckCase kCheckCases[] = {
    {"fibre ply", 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02, nullptr},
    {"G23 zero", 9e9, 9e9, 140e9, 0.0, 0.45, 0.02, 0.02, ""},
    {"E22 negative", 9e9, -9e9, 140e9, 5e9, 0.45, 0.02, 0.02, ""},
    {"|P12| = sqrt(E11/E22)", 4.0, 1.0, 1.0, 1.0, -2.0, 0.0, 0.0, "ABS(P12) .GE. SQRT(E11/E22)"},
    {"|P12| just below", 4.0, 1.0, 1.0, 1.0, 1.5, 0.0, 0.0, nullptr},
    {"|P13| = sqrt(E11/E33)", 1.0, 1.0, 4.0, 1.0, 0.0, 0.5, 0.0, "ABS(P13) .GE. SQRT(E11/E33)"},
    {"|P23| above sqrt(E22/E33)", 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 1.2,
     "ABS(P23) .GE. SQRT(E22/E33)"},
    {"determinant 0", 2e9, 2e9, 2e9, 1e9, 0.5, 0.5, 0.5,
     "1.-P12*P21-P13*P31-P23*P32-2.*P21*P32*P13 .LE. 0"},
    {"isotropic nu 0.49", 2e9, 2e9, 2e9, 1e9, 0.49, 0.49, 0.49, nullptr},
};

TEST(MpropCheck4, AdmissibleIsAPositiveDefiniteCompliance) {
  for (const CheckCase& c : kCheckCases) {
    int status = 99;
    MPROP_CHECK4(c.e11, c.e22, c.e33, c.g23, c.p12, c.p13, c.p23, -1, status);
    EXPECT_EQ(status, c.condition ? MATERIAL_INADMISSIBLE : MATERIAL_ADMISSIBLE) << c.what;
    // The matrix below cannot judge these cases. G23 does not enter it, so the case of G23 zero
    // would come out positive definite although the check refuses it.
    if (c.condition && *c.condition == '\0') continue;
    // Admissible exactly when the compliance of the normal components is positive definite
    // (leading minors above 0).
    const double s11 = 1 / c.e11, s22 = 1 / c.e22, s33 = 1 / c.e33;
    const double s12 = -c.p12 / c.e11, s13 = -c.p13 / c.e11, s23 = -c.p23 / c.e22;
    // The first minor is s11 = 1/E11, which is above 0 for the cases that get this far. This
    // second one sees only P12; P13 and P23 come in with the determinant, as for P23 = 1.2 with
    // unit moduli: minor2 = 1, det = 1 - 1.44 = -0.44.
    const double minor2 = s11 * s22 - s12 * s12;
    const double det = s11 * (s22 * s33 - s23 * s23) - s12 * (s12 * s33 - s23 * s13) +
                       s13 * (s12 * s23 - s22 * s13);
    // The bounds are scaled by the diagonal terms, because with moduli near 1e9 the minors
    // themselves are tiny. They also keep rounding from turning a determinant of 0 into a positive
    // one.
    const bool definite = minor2 > 1e-15 * s11 * s22 && det > 1e-15 * s11 * s22 * s33;
    EXPECT_EQ(status == MATERIAL_ADMISSIBLE, definite) << c.what;
  }
}

// No material has a modulus of 0 or below, G12 and G13 included (the laminate of a composite
// pipe takes them): each is named as the line gives it, before the exchange of W442 axes, and
// the admissibility check is not reached.
TEST_F(OrthotropicLayerGroup, AModulusOf0OrBelowIsRefusedNamingIt) {
  struct Case {
    const char* constants;  // E11 E22 E33 G12 G13 G23 P12 P13 P23
    // Set for the cases of E33 and G23, which the exchange would store as E11 and G12: a check
    // made after it would name the wrong constant.
    bool w442;
    const char* detail;
  };
  const Case cases[] = {
      {"0 9e9 140e9 3e9 5e9 5e9 0.45 0.02 0.02", false, "The modulus E11 must be above 0; the line gives 0"},
      {"9e9 -9e9 140e9 3e9 5e9 5e9 0.45 0.02 0.02", false, "The modulus E22 must be above 0; the line gives -9e+09"},
      {"9e9 9e9 0 3e9 5e9 5e9 0.45 0.02 0.02", true, "The modulus E33 must be above 0; the line gives 0"},
      {"9e9 9e9 140e9 0 5e9 5e9 0.45 0.02 0.02", false, "The shear modulus G12 must be above 0; the line gives 0"},
      {"9e9 9e9 140e9 3e9 -1 5e9 0.45 0.02 0.02", false, "The shear modulus G13 must be above 0; the line gives -1"},
      {"9e9 9e9 140e9 3e9 5e9 0 0.45 0.02 0.02", true, "The shear modulus G23 must be above 0; the line gives 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    fresh_run();
    // Has to follow fresh_run(), which puts the switch back to 0.
    if (c.w442) { ASSERT_TRUE(read("", READ_ORTHOTROPIC_FORMAT_GROUP, kW442)); }
    EXPECT_FALSE(read(std::string("L\n0.1 0.01 0 ") + c.constants + "\n0 0\n", kLayerGroup));
    EXPECT_EQ(failed_line, 2);
    const std::vector<std::string> block = log_block("** Error in routine READ_CROSS_SECTION", "");
    ASSERT_EQ(block.size(), 4u) << log_text();
    EXPECT_EQ(block[3], std::string("     ") + c.detail);
    EXPECT_EQ(log_text().find("MPROP_CHECK"), std::string::npos);
  }
}

TEST_F(OrthotropicLayerGroup, InadmissibleConstantsEndTheGroupWithTheCheckMessages) {
  for (const CheckCase& c : kCheckCases) {
    if (!c.condition || *c.condition == '\0') continue;  // moduli: refused before the check
    SCOPED_TRACE(c.what);
    fresh_run();
    char line[300];
    // Seventeen significant digits bring each double back unchanged, so the reader judges the same
    // constants as the direct calls of the check, also in the cases that lie exactly on a limit.
    // The two fixed 1s are G12 and G13.
    std::snprintf(line, sizeof line,
                  "Layer\n0.1 0.01 0 %.17g %.17g %.17g 1 1 %.17g %.17g %.17g %.17g\n0 0\n", c.e11,
                  c.e22, c.e33, c.g23, c.p12, c.p13, c.p23);
    EXPECT_FALSE(read(line, kLayerGroup));
    EXPECT_EQ(failed_line, 2);  // the data line
    // The check's block with its condition, then the read error.
    const std::string text = log_text();
    // The line breaks on both sides make this match the condition as a whole line of the log.
    const size_t at = text.find("\n     " + std::string(c.condition) + "\n");
    EXPECT_NE(at, std::string::npos);
    // A heading that is not found gives npos, the largest size_t, and so fails the last comparison
    // below. The order required is the condition, the heading of MPROP_CHECK4, then that of the
    // reader.
    const size_t check4 = text.rfind("** Error in Routine MPROP_CHECK4 **");
    EXPECT_LT(at, check4);  // the check's own block comes first
    EXPECT_LT(check4, text.find("** Error in routine READ_CROSS_SECTION **"));
  }
}

TEST_F(OrthotropicLayerGroup, DeterminantFailureMessageInFull) {
  EXPECT_FALSE(read("Layer\n0.1 0.01 0 2e9 2e9 2e9 1e9 1e9 1e9 0.5 0.5 0.5\n0 0\n",
                    kLayerGroup));
  const std::vector<std::string> expected = {
      "",
      "     ** Error in Routine MPROP_CHECK **",
      "",
      "     Un-physical material properties specified, see theory manual",
      "",
      "",
      "     1.-P12*P21-P13*P31-P23*P32-2.*P21*P32*P13 .LE. 0",
      "",
      "",
      "     Specified material properties",
      "     -----------------------------",
      "",
      "     E-modulus, E11..........: 0.2000E+10",
      "     E-modulus, E22..........: 0.2000E+10",
      "     E-modulus, E33..........: 0.2000E+10",
      "     Poissons number, P12....: 0.5000E+00",
      "     Poissons number, P13....: 0.5000E+00",
      "     Poissons number, P23....: 0.5000E+00",
      "",
      "     Derived material properties",
      "     ---------------------------",
      "",
      "     P21 = P12*E22/E11.......: 0.5000E+00",
      "     P31 = P13*E33/E11.......: 0.5000E+00",
      "     P32 = P23*E33/E22.......: 0.5000E+00",
      "",
      "     ** Error in Routine MPROP_CHECK4 **",
      "",
      "     ** Error in routine READ_CROSS_SECTION **",
  };
  std::vector<std::string> lines = log_lines();
  // The log goes on after the reader's heading with at least two more lines, the second of which
  // is compared at the end. Cutting the copy to the expected length compares the log from its very
  // first line, so any output before the check's block would fail as well.
  ASSERT_GE(lines.size(), expected.size() + 2);
  lines.resize(expected.size());
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(log_lines()[expected.size() + 1], "     Read error in line     2 on input file");
}

TEST_F(OrthotropicLayerGroup, FirstConditionsHaveNoDerivedBlock) {
  // P12 = 2 lies on the limit sqrt(4/1) = 2, so this condition fails before the determinant is
  // judged.
  EXPECT_FALSE(read("Layer\n0.1 0.01 0 4 1 1 1 1 1 2 0 0\n0 0\n", kLayerGroup));
  // The blank and asterisks in the first pattern keep it from matching the heading of
  // MPROP_CHECK4, which ends the block. The determinant's message has 25 lines between the same
  // two headings; the 18 here lack the seven of the derived properties.
  const std::vector<std::string> block = log_block("MPROP_CHECK **", "MPROP_CHECK4");
  ASSERT_EQ(block.size(), 18u);
  EXPECT_EQ(block[5], "     ABS(P12) .GE. SQRT(E11/E22)");
  EXPECT_EQ(block[16], "     Poissons number, P23....: 0.0000E+00");
  EXPECT_EQ(block[17], "");
}

// The check itself (the reader refuses such moduli before it): its block of the moduli.
TEST_F(OrthotropicLayerGroup, NonPositiveModulusMessageShowsTheModuliAsGfortranWritesThem) {
  int status = 0;
  // The values probe the E10.4 format. -0.1000E-01 would need eleven columns, so the leading zero
  // has to go; 9.99995e-3 rounds up to the next power of ten, 0.1000E-01; 123456789 loses digits
  // to 0.1235E+09; and 0 has no exponent of its own.
  MPROP_CHECK4(-0.01, 9.99995e-3, 123456789.0, 0.0, 0.0, 0.0, 0.0, kLog, status);
  EXPECT_EQ(status, MATERIAL_INADMISSIBLE);
  const std::vector<std::string> block = log_block("MPROP_CHECK4", "");
  ASSERT_EQ(block.size(), 8u);
  EXPECT_EQ(block[2], "     Negative material modulus specified");
  EXPECT_EQ(block[3], "");
  // Placed after the checks of the fixed text, so that these still run on a machine without the
  // compiler.
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not installed";
  // The program writes the same four values, in the order of the arguments above, one to a line.
  // The d exponents make them double precision constants; single precision ones could round
  // differently.
  const std::string source =
      "program moduli\n"
      "  double precision :: v(4) = (/ -0.01d0, 9.99995d-3, 123456789.0d0, 0.0d0 /)\n"
      "  integer :: i\n"
      "  do i = 1, 4\n"
      "    write(*, '(E10.4)') v(i)\n"
      "  end do\n"
      "end program\n";
  const GfortranRun run = run_gfortran(folder.path(), "moduli", source);
  ASSERT_TRUE(run.ok) << run.failure;
  const std::vector<std::string> values = text_lines(run.output);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(block[4], "     E-modulus, E11..........: " + values[0]);
  EXPECT_EQ(block[5], "     E-modulus, E22..........: " + values[1]);
  EXPECT_EQ(block[6], "     E-modulus, E33..........: " + values[2]);
  EXPECT_EQ(block[7], "     Shear modulus, G23......: " + values[3]);
}

}  // namespace

// The composite pipe group: plies named and stacked by pattern, their constants and
// capacities, the pipe's pressures and layer range, and malformed groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "group_reading_fixture.hpp"
#include "model/cross_section/cross_section_groups.hpp"

namespace {

using CompositePipeGroup = GroupReadingTest;

// Group texts are fed to the composite pipe readers, and the layer tables they fill are compared
// with the input. Each accepted pipe appends its plies after the layers already counted in nlay
// and raises composite_pipe_count, so reads within a test build on one another until fresh_run.
// For a refused group, read returns false and failed_line holds the line at fault, counted from 1
// within the group.
constexpr auto kPipeGroup = READ_COMPOSITE_PIPE_GROUP;
constexpr auto kBendingModelGroup = READ_COMPOSITE_BENDING_MODEL_GROUP;

// Layers are numbered from 1, and f is one of the layer_section indices.
double field(int ilay, int f) { return LAYER_SECTION_DATA.section(ilay)(f); }

// Eleven words in the order the checks below rely on: thickness, angle in degrees, E11, E22, E33,
// G12, G13, G23, P12, P13, P23. Most values differ, so that a swapped column shows.
const std::string kPly = "0.01 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 4.0e9 0.45 0.02 0.03\n";
// Fibre tension, fibre compression, matrix shear, delamination shear and delamination tension, in
// that order.
const std::string kStrength = "1.5e9 1.0e9 7.0e7 8.0e7 5.0e7\n";
// The angles are compared exactly, so pi / 180 cannot stand in here: it differs from this value in
// the ninth decimal.
constexpr double kDegree = 0.017453293005625408;  // the program's degree in radians

// The head line gives the inner radius and the number of ply groups. A ply group is a pattern
// line, the ply line, the capacities and, for this pattern, a count of pairs: 2 gives four plies
// at +55, -55, +55 and -55 degrees. The pressure line, inner then outer, closes the pipe.
TEST_F(CompositePipeGroup, DoubleCrosswoundPliesAlternateTheirAngle) {
  ASSERT_TRUE(read("0.1 1\nDOUBLE CROSSWOUND PLIES\n" + kPly + kStrength + "2\n3.0e7 1.0e5\n",
                   kPipeGroup));
  EXPECT_EQ(MODEL_SCALARS.nlay, 4);
  EXPECT_EQ(MODEL_SCALARS.composite_pipe_count, 1);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_first_layer(1), 1);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_last_layer(1), 4);
  const double inner[] = {0.1, 0.11, 0.12, 0.13};
  for (int ilay = 1; ilay <= 4; ++ilay) {
    SCOPED_TRACE(ilay);
    EXPECT_EQ(LAYER_SECTION_DATA.identifier(ilay), "Cpipe1_ply" + std::to_string(ilay));
    EXPECT_EQ(LAYER_DATA.type(ilay), layer_type::ORTHOTROPIC);
    EXPECT_EQ(LAYER_SECTION_DATA.composite_pipe(ilay), 1);
    // The radii are running sums of 0.1 and 0.01, so they may be off by rounding; hence a
    // tolerance here but exact equality for the two relations below.
    EXPECT_NEAR(field(ilay, layer_section::INNER_RADIUS), inner[ilay - 1], 1e-15);
    EXPECT_EQ(field(ilay, layer_section::OUTER_RADIUS),
              field(ilay, layer_section::INNER_RADIUS) + 0.01);
    if (ilay > 1) {  // stacked without gaps
      EXPECT_EQ(field(ilay, layer_section::INNER_RADIUS),
                field(ilay - 1, layer_section::OUTER_RADIUS));
    }
    EXPECT_EQ(field(ilay, layer_section::REFERENCE_DIRECTION),
              (ilay % 2 == 1 ? 55.0 : -55.0) * kDegree);
    EXPECT_EQ(field(ilay, layer_section::E11), 9.0e9);
    EXPECT_EQ(field(ilay, layer_section::E33), 140.0e9);
    EXPECT_EQ(field(ilay, layer_section::G12), 3.2e9);
    EXPECT_EQ(field(ilay, layer_section::G13), 5.0e9);
    EXPECT_EQ(field(ilay, layer_section::G23), 4.0e9);
    EXPECT_EQ(field(ilay, layer_section::P12), 0.45);
    EXPECT_EQ(field(ilay, layer_section::P13), 0.02);
    EXPECT_EQ(field(ilay, layer_section::P23), 0.03);
    // The group has no word for a single ply stress capacity, and the field then holds -1; the
    // five capacities of the line go to fields of their own.
    EXPECT_EQ(field(ilay, layer_section::PLY_STRESS_CAPACITY), -1.0);
    EXPECT_EQ(field(ilay, layer_section::FIBRE_TENSILE_CAPACITY), 1.5e9);
    EXPECT_EQ(field(ilay, layer_section::FIBRE_COMPRESSION_CAPACITY), 1.0e9);
    EXPECT_EQ(field(ilay, layer_section::MATRIX_SHEAR_CAPACITY), 7.0e7);
    EXPECT_EQ(field(ilay, layer_section::DELAMINATION_SHEAR_CAPACITY), 8.0e7);
    EXPECT_EQ(field(ilay, layer_section::DELAMINATION_TENSILE_CAPACITY), 5.0e7);
  }
  EXPECT_NEAR(field(4, layer_section::OUTER_RADIUS), 0.14, 1e-15);
  // The pipe's pressures act on its innermost and outermost ply only.
  EXPECT_EQ(LAYER_SECTION_DATA.inner_pressure(1), 3.0e7);
  EXPECT_EQ(LAYER_SECTION_DATA.outer_pressure(4), 1.0e5);
  for (int ilay = 1; ilay <= 4; ++ilay) {
    if (ilay > 1) {
      EXPECT_EQ(LAYER_SECTION_DATA.inner_pressure(ilay), 0.0) << ilay;
    }
    if (ilay < 4) {
      EXPECT_EQ(LAYER_SECTION_DATA.outer_pressure(ilay), 0.0) << ilay;
    }
  }
}

TEST_F(CompositePipeGroup, PliesAreNumberedThroughTheGroupsAndPipesAfterTheLayersBefore) {
  // A cylinder layer first: the pipe's plies are layers 2 to 5.
  MODEL_SCALARS.nlay = 1;
  LAYER_DATA.type(1) = layer_type::THICK_CYLINDER;
  // This also shows that a comma may separate words, that patterns are read in either case, and
  // that SINGLE PLY has no count line. The first ply group gives one ply and the second three, so
  // nlay goes from 1 to 5.
  ASSERT_TRUE(read("0.2, 2\nsingle ply\n" + kPly + kStrength + "Unidirectional Plies\n" +
                       "0.002 -10.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 4.0e9 0.45 0.02 0.03\n" +
                       kStrength + "3\n0 0\n",
                   kPipeGroup));
  EXPECT_EQ(MODEL_SCALARS.nlay, 5);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_first_layer(1), 2);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_last_layer(1), 5);
  EXPECT_EQ(LAYER_DATA.type(1), layer_type::THICK_CYLINDER);
  // 0 marks a layer that belongs to no composite pipe.
  EXPECT_EQ(LAYER_SECTION_DATA.composite_pipe(1), 0);
  const double angle[] = {55.0, -10.0, -10.0, -10.0};
  const double thickness[] = {0.01, 0.002, 0.002, 0.002};
  for (int k = 1; k <= 4; ++k) {
    const int ilay = k + 1;
    EXPECT_EQ(LAYER_SECTION_DATA.identifier(ilay), "Cpipe1_ply" + std::to_string(k));
    EXPECT_EQ(field(ilay, layer_section::REFERENCE_DIRECTION), angle[k - 1] * kDegree) << k;
    EXPECT_NEAR(field(ilay, layer_section::OUTER_RADIUS) - field(ilay, layer_section::INNER_RADIUS),
                thickness[k - 1], 1e-15) << k;
  }
  EXPECT_EQ(field(2, layer_section::INNER_RADIUS), 0.2);

  // A second pipe starts its ply count again.
  ASSERT_TRUE(read("0.3 1\nSINGLE PLY\n" + kPly + kStrength + "1.0e6 2.0e6\n", kPipeGroup));
  // There is no fresh_run in between, so this pipe follows the first: its only ply is layer 6 of
  // the model but ply 1 of pipe 2.
  EXPECT_EQ(MODEL_SCALARS.composite_pipe_count, 2);
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(6), "Cpipe2_ply1");
  EXPECT_EQ(LAYER_SECTION_DATA.composite_pipe(6), 2);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_first_layer(2), 6);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_last_layer(2), 6);
  // One ply carries both pressures of its pipe.
  EXPECT_EQ(LAYER_SECTION_DATA.inner_pressure(6), 1.0e6);
  EXPECT_EQ(LAYER_SECTION_DATA.outer_pressure(6), 2.0e6);
}

TEST_F(CompositePipeGroup, W442PliesHaveAxesOneAndThreeExchanged) {
  // This group has no lines of its own; it switches the format in which the next read takes its
  // ply constants, so it has to come first.
  ASSERT_TRUE(read("", READ_ORTHOTROPIC_FORMAT_GROUP, "ORTHOTROPIC MATERIAL DATA IN W442 FORMAT"));
  ASSERT_TRUE(read("0.1 1\nSINGLE PLY\n0.01 30 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n" + kStrength +
                       "0 0\n",
                   kPipeGroup));
  // The input moduli are 10, 5, 2 and the shear moduli 1, 0.5, 0.8. Exchanging axes 1 and 3 swaps
  // E11 with E33 and G12 with G23, while E22 and G13 keep their places.
  EXPECT_EQ(field(1, layer_section::E11), 2.0);
  EXPECT_EQ(field(1, layer_section::E33), 10.0);
  EXPECT_EQ(field(1, layer_section::G12), 0.8);
  EXPECT_EQ(field(1, layer_section::G23), 1.0);
  EXPECT_EQ(field(1, layer_section::G13), 0.5);
  // Reciprocity with the input material: P21 / E22 = P12 / E11 and so on.
  EXPECT_NEAR(field(1, layer_section::P12) / field(1, layer_section::E11), 0.25 / 5.0, 1e-16);
  // The Poisson ratios cannot just change places, as each belongs to the modulus of its first
  // axis. P12 becomes 0.25 * 2 / 5 = 0.1, P13 becomes 0.2 * 2 / 10 = 0.04 and P23 becomes 0.3 * 5
  // / 10 = 0.15.
  EXPECT_NEAR(field(1, layer_section::P13) / field(1, layer_section::E11), 0.2 / 10.0, 1e-16);
  EXPECT_NEAR(field(1, layer_section::P23) / field(1, layer_section::E22), 0.3 / 10.0, 1e-16);
}

TEST_F(CompositePipeGroup, BendingModelIsTwoOrNone) {
  // The rows below 2 give model 0, while 2 and 3 give 2. Words after the number are ignored.
  const std::pair<const char*, int> cases[] = {{"1\n", 0}, {"2\n", 2}, {"3\n", 2}, {"-5\n", 0},
                                               {"0 extra words\n", 0}};
  for (const auto& [line, model] : cases) {
    // -1 is neither result, so a reader that left the old value in place would fail.
    MODEL_SCALARS.COMPOSITE_BENDING_MODEL = -1;
    EXPECT_TRUE(read(line, kBendingModelGroup)) << line;
    EXPECT_EQ(MODEL_SCALARS.COMPOSITE_BENDING_MODEL, model) << line;
  }
  // The number must be written as an integer: 2.0 is refused like a word or an empty line.
  for (const char* bad : {"2.0\n", "two\n", "\n"}) {
    EXPECT_FALSE(read(bad, kBendingModelGroup)) << bad;
    EXPECT_EQ(failed_line, 1) << bad;
  }
}

// The expected lines follow from the layout: 1 is the head, 2 the pattern, 3 the ply constants, 4
// the capacities, and 5 the ply count or, after SINGLE PLY, the pressures. 1.8e308 lies just above
// the largest double, about 1.798e308. For crosswound plies the count is doubled before it meets
// the limit of 200 layers: 101 asks for 202, and 2000000000 would ask for more than a 32-bit
// integer holds.
TEST_F(CompositePipeGroup, MalformedGroupsAreReadErrorsOfTheirLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const std::string ply = "SINGLE PLY\n" + kPly + kStrength;
  const Case cases[] = {
      {"no ply groups", "0.1 0\n", 1},
      {"ply group count written as a real", "0.1 1.0\n" + ply + "0 0\n", 1},
      {"inner radius 0", "0 1\n" + ply + "0 0\n", 1},
      {"negative inner radius", "-0.1 1\n" + ply + "0 0\n", 1},
      {"ten words on the ply line",
       "0.1 1\nSINGLE PLY\n0.01 55 9e9 9e9 140e9 3.2e9 5e9 4e9 0.45 0.02\n" + kStrength +
           "0 0\n",
       3},
      {"ply thickness 0",
       "0.1 1\nSINGLE PLY\n0 55 9e9 9e9 140e9 3.2e9 5e9 4e9 0.45 0.02 0.03\n" + kStrength +
           "0 0\n",
       3},
      {"four capacities", "0.1 1\nSINGLE PLY\n" + kPly + "1 2 3 4\n0 0\n", 4},
      {"a capacity that is no number", "0.1 1\nSINGLE PLY\n" + kPly + "1 2 3 4 x\n0 0\n", 4},
      {"a capacity beyond the range", "0.1 1\nSINGLE PLY\n" + kPly + "1 2 3 1.8e308 5\n0 0\n", 4},
      // A pattern that is none is an error of its own line.
      {"unknown pattern", "0.1 1\nSINGLE PLIES\n" + kPly + kStrength + "0 0\n", 2},
      {"pattern with a word after it", "0.1 1\nSINGLE PLY NOW\n" + kPly + kStrength + "0 0\n", 2},
      {"ply count 0", "0.1 1\nDOUBLE CROSSWOUND PLIES\n" + kPly + kStrength + "0\n0 0\n", 5},
      {"negative ply count", "0.1 1\nUNIDIRECTIONAL PLIES\n" + kPly + kStrength + "-2\n0 0\n", 5},
      // The pressure line is taken as the second pattern line.
      {"fewer groups than announced", "0.1 2\n" + ply + "0 0\n", 5},
      {"one pressure", "0.1 1\n" + ply + "1.0e6\n", 5},
      {"no pressure line", "0.1 1\n" + ply, 5},
      {"more plies than layers",
       "0.1 1\nDOUBLE CROSSWOUND PLIES\n" + kPly + kStrength + "101\n0 0\n", 5},
      {"a ply count that doubles past the integers",
       "0.1 1\nDOUBLE CROSSWOUND PLIES\n" + kPly + kStrength + "2000000000\n0 0\n", 5},
      // Values that are no finite numbers never reach the model.
      {"inner radius infinite", "Inf 1\n" + ply + "0 0\n", 1},
      {"ply thickness infinite",
       "0.1 1\nSINGLE PLY\nInf 55 9e9 9e9 140e9 3.2e9 5e9 4e9 0.45 0.02 0.03\n" + kStrength +
           "0 0\n",
       3},
      {"ply shear modulus not a number",
       "0.1 1\nSINGLE PLY\n0.01 55 9e9 9e9 140e9 NaN 5e9 4e9 0.45 0.02 0.03\n" + kStrength +
           "0 0\n",
       3},
      {"a capacity not a number", "0.1 1\nSINGLE PLY\n" + kPly + "1 2 3 NaN 5\n0 0\n", 4},
      {"pressure infinite", "0.1 1\n" + ply + "0 -Inf\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from an empty model, so layers or pipes counted in one row cannot cause the
    // refusal of the next.
    fresh_run();
    EXPECT_FALSE(read(c.text, kPipeGroup));
    EXPECT_EQ(failed_line, c.line);
    // A refused count must not leave nlay beyond the tables, since later loops over the layers
    // would run past their end.
    EXPECT_LE(MODEL_SCALARS.nlay, MAX_LAYERS);
  }
}

TEST_F(CompositePipeGroup, InadmissiblePlyConstantsShowTheCheckMessages) {
  // E11 is 4 and E22 is 1, so the bound on P12 is SQRT(4/1) = 2, and the 2.5 given breaks it. The
  // error belongs to the ply line, where the constants stand.
  EXPECT_FALSE(read("0.1 1\nSINGLE PLY\n0.01 55 4 1 1 1 1 1 2.5 0 0\n" + kStrength + "0 0\n",
                    kPipeGroup));
  EXPECT_EQ(failed_line, 3);
  const std::string text = log_text();
  EXPECT_NE(text.find("\n     ABS(P12) .GE. SQRT(E11/E22)\n"), std::string::npos);
  // The routine that finds the fault reports first, then the reader that called for the group.
  EXPECT_LT(text.find("** Error in Routine MPROP_CHECK4 **"),
            text.find("** Error in routine READ_CROSS_SECTION **"));
}

TEST_F(CompositePipeGroup, TheNinthPipeAndThe201stLayerAreRefused) {
  const std::string one_ply = "0.1 1\nSINGLE PLY\n" + kPly + kStrength + "0 0\n";
  // Eight pipes of one ply use only 8 of the 200 layers, so the ninth can be refused only for the
  // number of pipes.
  for (int pipe = 1; pipe <= MAX_COMPOSITE_PIPES; ++pipe) ASSERT_TRUE(read(one_ply, kPipeGroup));
  EXPECT_FALSE(read(one_ply, kPipeGroup));
  EXPECT_EQ(MODEL_SCALARS.composite_pipe_count, MAX_COMPOSITE_PIPES);
  EXPECT_NE(log_text().find("The count exceeds the room for     8 values"), std::string::npos);

  // The pipe table is full at this point; without a fresh run the next group would be refused for
  // that and not for its layers.
  fresh_run();
  // Two layers are left and the group asks for three. It is refused as a whole: nlay stays at 198
  // and does not move up by the two plies that would fit.
  MODEL_SCALARS.nlay = MAX_LAYERS - 2;
  EXPECT_FALSE(read("0.1 1\nUNIDIRECTIONAL PLIES\n" + kPly + kStrength + "3\n0 0\n", kPipeGroup));
  EXPECT_EQ(MODEL_SCALARS.nlay, MAX_LAYERS - 2);
  EXPECT_NE(log_text().find("The count exceeds the room for   200 values"), std::string::npos);
}

}  // namespace

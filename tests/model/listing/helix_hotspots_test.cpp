// The hot-spot groups and the hot-spot table: points on the outline of circular sections at
// equal angles, the corners of rectangular ones, the settings of the groups and their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/model/hotspot_data.hpp"

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Components: 1 circular d = 0.02 (with a stress capacity), 2 pipe of inner diameter 0.03 and
// wall 0.002, 3 general
// 0.01 wide and 0.004 thick, 4 resulting 0.012 wide and 0.008 thick; one layer of them all.
const char* const kComponents =
    "HELIX COMPONENT\nRound\nCIRCULAR 0.02 2.0e11 8.0e10 5.0e8\n"
    "HELIX COMPONENT\nTube\nPIPE 0.03 0.002 2.0e11 8.0e10 0 0\n"
    "HELIX COMPONENT\nProfile\nGENERAL 0.01 0.004 4e-5 1e-10 1e-10 1e-10 2.0e11 8.0e10\n"
    "HELIX COMPONENT\nBundle\nRESULTING 0.012 0.008 1e6 5 5 4\n"
    "HELIX TENDON LAYER\n0.1 30\n4\n1 Round\n1 Tube\n1 Profile\n1 Bundle\n0.1 0.1\n";

CrossSectionRead read_with(const std::string& groups) {
  const ScratchFolder folder("hotspots");
  write_file(folder.path() / "model.csd", std::string(kComponents) + groups + "END\n");
  return read_cross_section(folder.file("model.csd"));
}

void expect_circle(int k, int n, double radius) {
  ASSERT_EQ(HOTSPOT_DATA.count(k), n);
  for (int i = 1; i <= n; ++i) {
    const double x2 = HOTSPOT_DATA.X2(i, k), x3 = HOTSPOT_DATA.X3(i, k);
    EXPECT_NEAR(std::hypot(x2, x3), radius, 1e-15) << i;
    // Equal steps from the X2 axis towards the X3 axis.
    const double turned = std::fmod(std::atan2(x3, x2) + 2 * kPi, 2 * kPi);
    EXPECT_NEAR(std::fmod(turned - 2 * kPi * (i - 1) / n + kPi, 2 * kPi) - kPi, 0.0, 1e-6) << i;
  }
}

void expect_corners(int k, double width, double thickness) {
  ASSERT_EQ(HOTSPOT_DATA.count(k), 4);
  const double a = width / 2, b = thickness / 2;
  const double corners[4][2] = {{a, b}, {-a, b}, {a, -b}, {-a, -b}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(HOTSPOT_DATA.X2(i, k), corners[i - 1][0]) << i;
    EXPECT_EQ(HOTSPOT_DATA.X3(i, k), corners[i - 1][1]) << i;
  }
}

TEST(HelixHotspots, GroupsSetTheCircularCountAndTheGeneralGeometry) {
  struct Case {
    const char* groups;
    int circular_count;
    bool general_circular;
  };
  const std::vector<Case> cases = {
      {"", 16, false},
      {"CIRCULAR ELEMENT HOTSPOTS\n4\n", 4, false},
      {"circular element hotspots\n 1\n", 1, false},
      {"CIRCULAR ELEMENT HOTSPOTS\n50\n", 50, false},
      {"CIRCULAR ELEMENT HOTSPOTS\n8\nCIRCULAR ELEMENT HOTSPOTS\n6,\n", 6, false},
      {"GENERAL HELIX ELEMENT CIRCULAR HOTSPOTS\n", 16, true},
      {"GENERAL HELIX ELEMENT CIRCULAR HOTSPOTS\nGENERAL HELIX ELEMENT RECTANGULAR HOTSPOTS\n", 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    const CrossSectionRead r = read_with(c.groups);
    ASSERT_EQ(r.status, 0) << r.log;
    expect_circle(1, c.circular_count, 0.01);
    expect_circle(2, c.circular_count, 0.017);  // the outer radius
    if (c.general_circular) {
      expect_circle(3, c.circular_count, 0.002);  // the thickness as the diameter
    } else {
      expect_corners(3, 0.01, 0.004);
    }
    expect_corners(4, 0.012, 0.008);  // a resulting section by its width and thickness
  }
  reset_run_state();
}

TEST(HelixHotspots, QuarterPointsCarryTheRoundingOfTheProgramsPi) {
  // cos of the single-precision pi/2 is -4.37e-8, not 0: the quarter points are off the
  // axes by that much times the radius.
  const CrossSectionRead r = read_with("CIRCULAR ELEMENT HOTSPOTS\n4\n");
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_NEAR(HOTSPOT_DATA.X2(2, 1), -4.371139e-10, 1e-16);
  EXPECT_NEAR(HOTSPOT_DATA.X3(2, 1), 0.01, 1e-16);
  EXPECT_NEAR(HOTSPOT_DATA.X3(3, 1), -8.742278e-10, 1e-16);
  EXPECT_NE(r.log.find("       2         0.9000E+02  -.4371E-09  0.1000E-01\n       3         0.1800E+03  -.1000E-01  -.8742E-09\n       4         0.2700E+03  0.1311E-08  -.1000E-01\n"), std::string::npos) << r.log;
  reset_run_state();
}

TEST(HelixHotspots, TablesOnlyForComponentsWithAStressCapacityValue) {
  // Only "Round" has a capacity value: its table alone; without it, no heading at all.
  CrossSectionRead r = read_with("");
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_NE(r.log.find("     Hot-spots for helix stress calculation"), std::string::npos);
  EXPECT_NE(r.log.find("     Identifier :  Round\n"), std::string::npos);
  EXPECT_EQ(r.log.find("     Identifier :  Tube\n"), std::string::npos);
  EXPECT_NE(r.log.find("     Rectangular geometry used for elements specified as GENERAL"), std::string::npos);

  const ScratchFolder folder("hotspots");
  std::string model = std::string(kComponents) + "END\n";
  model.replace(model.find(" 5.0e8"), 6, "");
  write_file(folder.path() / "model.csd", model);
  r = read_cross_section(folder.file("model.csd"));
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(r.log.find("Hot-spots"), std::string::npos);
  EXPECT_EQ(HOTSPOT_DATA.count(1), 16);  // hot-spots all the same
  reset_run_state();
}

TEST(HelixHotspots, CountLineThatCannotBeReadOrIsOutsideItsRange) {
  struct Case {
    const char* groups;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"CIRCULAR ELEMENT HOTSPOTS\n8.0\n", "     Read error in line    22 on input file"},
      {"CIRCULAR ELEMENT HOTSPOTS\n\n", "     Read error in line    22 on input file"},
      {"CIRCULAR ELEMENT HOTSPOTS\neight\n", "     Read error in line    22 on input file"},
      {"CIRCULAR ELEMENT HOTSPOTS\n 0\n", "     Read error in line    22 on input file\n"
                                          "     The number of hot-spots must be from 1 to 50; the line gives 0"},
      {"CIRCULAR ELEMENT HOTSPOTS\n60\n", "     Read error in line    22 on input file\n"
                                          "     The number of hot-spots must be from 1 to 50; the line gives 60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    const CrossSectionRead r = read_with(c.groups);
    EXPECT_EQ(r.status, -1);
    EXPECT_NE(r.log.find(c.message), std::string::npos) << r.log;
  }
  // An end of the file in place of the count line: the line reader says so.
  const ScratchFolder folder("hotspots");
  write_file(folder.path() / "model.csd", std::string(kComponents) + "CIRCULAR ELEMENT HOTSPOTS\n");
  const CrossSectionRead r = read_cross_section(folder.file("model.csd"));
  EXPECT_EQ(r.status, -1);
  EXPECT_NE(r.log.find("     ** Error in routine RECOLINE **\n     End of file detected"), std::string::npos)
      << r.log;
  reset_run_state();
}

}  // namespace

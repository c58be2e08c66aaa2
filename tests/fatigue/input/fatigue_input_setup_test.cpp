// The set-up after "END": the thickness correction factor of each kind of element, the
// result tables sized and zeroed, the surface area of the helix response export, and where
// the data file is looked for.
#include <cmath>
#include <filesystem>
#include <string>

#include "data/model/layer_data.hpp"
#include "fatigue_input_fixture.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/fixed_text.hpp"

namespace {

// TCF = (t / Tr)^k with Tr the curve's reference (25) times the file's factor, for an
// element thicker than Tr, else 1; t is a wire's diameter, a pipe's wall or a cylinder's
// wall.
TEST_F(FatigueInputTest, ThicknessCorrectionOfEachElement) {
  struct Case {
    const char* element;
    const char* factor;
    double expected;
  };
  const Case cases[] = {
      {"FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-tc\n1.2\n", "0.001",
       std::pow(0.03 / 0.025, 0.25)},
      {"FATIGUE ANALYSIS HELIX ELEMENT\n2 Thin wire\nwire-tc\n1.2\n", "0.001", 1.0},
      {"FATIGUE ANALYSIS HELIX ELEMENT\n2 Steel tube\nwire-tc\n1.2\n", "0.00001",
       std::pow(0.002 / 0.00025, 0.25)},
      {"FATIGUE ANALYSIS CYLINDER\n1\nwire-tc\n1.0\n", "0.0001", std::pow(0.01 / 0.0025, 0.25)},
      {"FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n", "0.0001", 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    fresh_run();
    ASSERT_EQ(read(std::string(c.element) +
                   "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\n"
                   "THICKNESS REFERENCE CONVERSION FACTOR\n" +
                   c.factor + "\nEND\n"),
              0)
        << printed_text();
    EXPECT_NEAR(f().TCF, c.expected, 1e-6 * c.expected);
  }
}

TEST_F(FatigueInputTest, ResultTablesSizedAndZeroed) {
  const std::string three_cases =
      "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n"
      "FATIGUE LOAD CASES\nky1\nkz1\nte1\nky2\nkz2\nte2\nky3\nkz3\nte3\n"
      "END FATIGUE LOAD CASES\n";
  struct Case {
    const char* more;
    int nhot, npos;
  };
  const Case cases[] = {
      {"", 8, 16},                              // the 30 mm wire: 8 hot-spots on its circle
      {"FULL STICK TUBE MODEL\n", 8, 1},        // tube models: one position, whatever NHEPOS
      {"HELIX ELEMENT POSITIONS\n5\nHOTSPOT SPECIFICATION\nRECTANGULAR 0.01 0.004\n", 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.more);
    fresh_run();
    ASSERT_EQ(read(three_cases + c.more + "END\n"), 0) << printed_text();
    EXPECT_EQ(f().NCASE, 3);
    EXPECT_EQ(f().NHOT, c.nhot);
    EXPECT_EQ(f().NPOS, c.npos);
    for (const std::vector<float>* table : {&f().DAMAGE_TABLE, &f().LIFE_TABLE,
                                            &f().STRESS_MEAN_TABLE, &f().STRESS_STDDEV_TABLE,
                                            &f().TZ_TABLE, &f().TC_TABLE}) {
      EXPECT_EQ(table->size(), static_cast<size_t>(c.nhot * c.npos * 3));
      for (float v : *table) ASSERT_EQ(v, 0.0f);
    }
  }
}

TEST_F(FatigueInputTest, ACylinderKeepsTheSurfaceAreaOfTheFile) {
  ASSERT_EQ(read("FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.0\nCASE\nky\nkz\nte\n"
                 "LOCAL HELIX RESPONSE EXPORT\nexport\nSTRUCTURAL\nEND\n"),
            0)
      << printed_text();
  EXPECT_EQ(f().STRESS_METHOD, 0);
  EXPECT_EQ(f().iht, 0);
  EXPECT_EQ(f().HELIX_SURFACE_AREA, -1.0f);
  EXPECT_EQ(f().NPOS, 1);
  EXPECT_EQ(f().NHOT, 8);  // on the cylinder's outer radius
}

TEST_F(FatigueInputTest, AnOrthotropicLayerIsNoIsotropicCylinder) {
  LAYER_DATA.type(1) = layer_type::ORTHOTROPIC;
  EXPECT_EQ(read("FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.0\nCASE\nky\nkz\nte\nEND\n"), -1);
  EXPECT_TRUE(has_block(printed(), {"", "     ** Error in READ_FATIGUE_INPUT **",
                                    "     File name.....: fatigue.dat",
                                    "     Read error in line     2 on input file",
                                    "     Specified layer is not isotropic cylinder layer, "
                                    "layer no=      1"}))
      << printed_text();
}

// A file of its own is looked for in the run's folder; data in the main input file are read
// from the path the main input was opened with.
TEST_F(FatigueInputTest, TheFolderAppliesToAFileOfItsOwnOnly) {
  std::filesystem::create_directory("data");
  write("data/fatigue.dat", fatigue_file());
  FOLDER_PATH = recio::fixed("data", 200);
  std::string name = "fatigue.dat";
  int status = 99;
  READ_FATIGUE_INPUT(12, kPrint, 1, name, kScreen, status);
  EXPECT_EQ(status, 0) << printed_text();
  EXPECT_EQ(name, "fatigue.dat");

  name = "data/fatigue.dat";
  READ_FATIGUE_INPUT(12, kPrint, 0, name, kScreen, status);
  EXPECT_EQ(status, 0) << printed_text();
}

// A name longer than the 200 characters of the name field is used whole.
TEST_F(FatigueInputTest, ALongFileNameIsNotCut) {
  const std::string folder(150, 'f');
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/" + std::string(100, 'g') + ".dat";
  write(path, fatigue_file());
  std::string name = path;
  int status = 99;
  READ_FATIGUE_INPUT(12, kPrint, 1, name, kScreen, status);
  EXPECT_EQ(status, 0) << printed_text();
}

}  // namespace

// The capacity-curve files that the stress tabulation will read, found from the model before
// the run: those of the components its helix layers use, each once, as the model names them
// (no FOLDER in front); none for a component no layer uses or a model without helix layers.
#include <string>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../capacity_test_folder.hpp"
#include "capacity/capacity_analyses.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

std::vector<std::string> paths(const std::vector<RunFile>& files) {
  std::vector<std::string> p;
  for (const RunFile& f : files) p.push_back(f.path);
  return p;
}

class StressTabulationRunFiles : public CapacityTestFolder {
 protected:
  RunFileList scan() {
    RunFileList files;
    STRESS_TABULATION_RUN_FILES(0, 0, files);
    return files;
  }
};

TEST_F(StressTabulationRunFiles, TheUmbilicalsTubeCurveIsNamedAsTheModelGivesIt) {
  ASSERT_EQ(read_example_cross_section("umbilical").status, 0);
  FOLDER_PATH = "cases";  // the tabulation opens the name as it stands
  const RunFileList files = scan();
  ASSERT_EQ(files.inputs().size(), 1u);
  EXPECT_EQ(files.inputs()[0].path, "sd_tube_capacity.dat");
  EXPECT_EQ(files.inputs()[0].kind, "The capacity curve file of helix component SD tube 12.7mm");
  EXPECT_TRUE(files.outputs().empty());
}

TEST_F(StressTabulationRunFiles, OnlyTheComponentsOfHelixLayersCountEachOnce) {
  write_file("model.csd",
             "HELIX COMPONENT\nWire A\nCIRCULAR 0.004 2.07e11 7.96e10 CAPACITY-CURVE\ncurves\\wire a.dat\n"
             "HELIX COMPONENT\nWire B\nCIRCULAR 0.004 2.07e11 7.96e10 1.1e9\n"
             "HELIX COMPONENT\nSpare wire\nCIRCULAR 0.004 2.07e11 7.96e10 CAPACITY-CURVE\nspare.dat\n"
             "THICK CYLINDER LAYER\nInner sheath\n0.0495 0.004 8.0e8 0.45\n0.0 0.0\n"
             "HELIX TENDON LAYER\n0.0535 12.0\n1\n70 Wire A\n0.15 0.15\n"
             "HELIX TENDON LAYER\n0.0575 -12.0\n2\n40 Wire B\n35 Wire A\n0.15 0.15\n"
             "THICK CYLINDER LAYER\nOuter sheath\n0.0615 0.006 8.0e8 0.45\n0.0 0.0\n"
             "END\n");
  const CrossSectionRead read = read_cross_section("model.csd");
  ASSERT_EQ(read.status, 0) << read.log;
  EXPECT_EQ(paths(scan().inputs()), std::vector<std::string>{"curves/wire a.dat"});
  EXPECT_EQ(scan().inputs()[0].name, "curves\\wire a.dat");
}

TEST_F(StressTabulationRunFiles, AModelWithoutHelixLayersNamesNothing) {
  write_file("model.csd",
             "HELIX COMPONENT\nSpare wire\nCIRCULAR 0.004 2.07e11 7.96e10 CAPACITY-CURVE\nspare.dat\n"
             "THICK CYLINDER LAYER\nPipe\n0.0495 0.004 8.0e8 0.45\n0.0 0.0\nEND\n");
  const CrossSectionRead read = read_cross_section("model.csd");
  ASSERT_EQ(read.status, 0) << read.log;
  EXPECT_TRUE(scan().inputs().empty());
}

}  // namespace

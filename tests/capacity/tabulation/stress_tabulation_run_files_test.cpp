// The files of the stress tabulation for the run's list: the capacity-curve files it will read,
// found by the step's read from the model (those of the components its helix layers use, each
// once, as the model names them, no FOLDER in front; none for a component no layer uses or a
// model without helix layers), and its outputs, each written or cleared as the main input and
// the model read ask for them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../capacity_test_folder.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "framework/data_reads.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

std::vector<std::string> paths(const std::vector<RunFile>& files) {
  std::vector<std::string> p;
  for (const RunFile& f : files) p.push_back(f.path);
  return p;
}

// Reads that open no file: the kept read names the curve files without their curves.
class UnopenedReads final : public DataReads {
 public:
  int read(std::string_view, const std::function<int(int)>&) override { return 0; }
  bool made_by_run(std::string_view) const override { return false; }
  bool failed() const override { return false; }
};

class StressTabulationRunFiles : public CapacityTestFolder {
 protected:
  // The step's read of the model read before, then its lister.
  RunFileList scan() {
    UnopenedReads reads;
    Kept<ComponentCapacityCurves> kept;
    READ_COMPONENT_CAPACITY_CURVES(reads, kept);
    RunFileList files;
    STRESS_TABULATION_RUN_FILES(kept.get(), 0, 0, 0, files);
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
  // No output asked for: each is one to clear.
  for (const RunFile& output : files.outputs())
    EXPECT_EQ(output.fate, OutputFate::Cleared) << output.name;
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

// Each output is written where the main input and the model read ask for it, and else cleared,
// so that an earlier run's file of it does not stay beside this run's results. The lister
// takes the model from the kept read alone: the model areas stay empty here.
TEST_F(StressTabulationRunFiles, EachOutputIsWrittenOrClearedAsTheInputAndTheModelAsk) {
  enum class Read { None, HelixLayersAndCapacities, NoHelixLayers, NoCapacities };
  struct Case {
    const char* what;
    Read read;
    int usage_factors, test_print, database;
    // The fate of each output by name ('K' kept, 'W' working, 'C' cleared, '-' not listed).
    std::map<std::string, char> fates;
  };
  const std::string db = "result_database.db", key = "result_database.key";
  const std::string plot = "helix_stress_tabulation.plo", curve = "cross_section_capacity_curve.dat";
  const std::string curve_plot = "capacity_curve.plo", work = "element_capacity_curves.dat";
  const Case cases[] = {
      {"before the reads, everything asked for", Read::None, 2, 1, 1,
       {{db, 'K'}, {key, 'K'}, {plot, 'K'}, {curve, 'K'}, {curve_plot, 'K'}, {work, 'W'}}},
      {"before the reads, nothing asked for", Read::None, 0, 0, 0,
       {{db, 'C'}, {key, 'C'}, {plot, 'C'}, {curve, 'C'}, {curve_plot, 'C'}, {work, '-'}}},
      {"a model that asks for all", Read::HelixLayersAndCapacities, 2, 1, 1,
       {{db, 'K'}, {key, 'K'}, {plot, 'K'}, {curve, 'K'}, {curve_plot, 'K'}, {work, 'W'}}},
      {"no helix layer to plot", Read::NoHelixLayers, 2, 1, 0,
       {{db, 'C'}, {key, 'C'}, {plot, 'C'}, {curve, 'K'}, {curve_plot, 'K'}, {work, 'W'}}},
      {"no stress capacity for the curves", Read::NoCapacities, 2, 1, 1,
       {{db, 'K'}, {key, 'K'}, {plot, 'K'}, {curve, 'C'}, {curve_plot, 'C'}, {work, '-'}}},
      {"no usage factor", Read::HelixLayersAndCapacities, 0, 1, 1,
       {{db, 'K'}, {key, 'K'}, {plot, 'K'}, {curve, 'C'}, {curve_plot, 'C'}, {work, '-'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComponentCapacityCurves kept;
    kept.helix_layers = c.read != Read::NoHelixLayers;
    kept.stress_capacities = c.read != Read::NoCapacities;
    RunFileList files;
    STRESS_TABULATION_RUN_FILES(c.read == Read::None ? nullptr : &kept, c.usage_factors,
                                c.test_print, c.database, files);
    std::map<std::string, char> fates;
    for (const auto& [name, fate] : c.fates) fates[name] = '-';
    for (const RunFile& output : files.outputs()) {
      const char f = output.fate == OutputFate::Kept      ? 'K'
                     : output.fate == OutputFate::Working ? 'W'
                     : output.fate == OutputFate::Cleared ? 'C'
                                                          : '?';
      fates[output.name] = f;
    }
    EXPECT_EQ(fates, c.fates);
  }
}

}  // namespace

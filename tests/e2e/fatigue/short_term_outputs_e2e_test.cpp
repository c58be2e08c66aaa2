// Whole runs of a short-term helix fatigue analysis on a global response file with the series
// exports, the component statistics and a hot-spot plot asked for: the files beside the
// input, read back through the store by identifier, and the listing's blocks.
#include <cmath>
#include <string>
#include <vector>

#include "../../support/fatigue_test_model.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/series_store_reading.hpp"
#include "../startup/run_quelta.hpp"

namespace {

class ShortTermOutputsRunTest : public ScratchFolderTest {
 protected:
  static constexpr int kSteps = 201;
  // The armour layer of the test model as a beam layer, under a curvature whose plane turns
  // and a varying tension.
  QueltaRun run_with(const std::string& outputs) {
    write_file("model.csd", fatigue_test_model_with_beam_layer());
    write_file("sn.lib", kFatigueTestLibrary);
    write_file("fatigue.dat", "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n"
                              "HELIX MODEL\n0\nHELIX ELEMENT POSITIONS\n1\nCIRCULAR ELEMENT HOTSPOTS\n2\n" +
                                  outputs + "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n");
    GlobalResponse r;
    r.identifiers = {"time", "ky", "kz", "te"};
    r.series.assign(4, std::vector<float>(kSteps));
    r.series[0] = time_axis(kSteps, 0.5f);
    for (size_t k = 0; k < kSteps; ++k) {
      const double phase = 6.283185307179586 * 0.05 * static_cast<double>(k);
      r.series[1][k] = static_cast<float>(0.015 * std::cos(0.37 * static_cast<double>(k)));
      r.series[2][k] = static_cast<float>(0.02 * std::sin(phase));
      r.series[3][k] = static_cast<float>(1.0e5 + 2.0e4 * std::sin(phase));
    }
    write_global_response(folder_.path() / "cond", r);
    write_file("main.inp",
               "CROSS SECTION DATA\nmodel.csd\n"
               "FATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nGLOBAL RESPONSE FILE = cond\nEND\n");
    return run({"-b", "main.inp"});
  }
  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }
};

TEST_F(ShortTermOutputsRunTest, ThePlainStressExportHoldsOneSeriesAResult) {
  const QueltaRun r = run_with("FATIGUE STRESS EXPORT\n");
  ASSERT_EQ(r.exit_status, 0) << file("quelta.log");
  const std::vector<std::string> ids = store_identifiers(path("cond_stress"));
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0], "time");
  for (size_t i = 1; i < ids.size(); ++i) {
    EXPECT_TRUE(ids[i].ends_with("_fatigue_stress")) << ids[i];
    EXPECT_EQ(stored_series(path("cond_stress"), ids[i]).size(), static_cast<size_t>(kSteps));
  }
  EXPECT_FALSE(exists("cond_helix_response.ts"));
  EXPECT_EQ(file("quelta.log").find("Nominal fatigue stress component statistics"), std::string::npos);
}

TEST_F(ShortTermOutputsRunTest, TheDebugExportsStatisticsAndPlotAreWritten) {
  const QueltaRun r = run_with(
      "DEBUG FATIGUE STRESS EXPORT\nLOCAL HELIX RESPONSE EXPORT\n\nSTRUCTURAL\n"
      "FATIGUE STRESS COMPONENT STATISTICS\nDEBUG FATIGUE STRESS PLOT FILE\n1\n1 1 2\n");
  ASSERT_EQ(r.exit_status, 0) << file("quelta.log");

  // The stress store: the case's series, then each result's stress and its four components.
  const std::vector<std::string> ids = store_identifiers(path("cond_stress"));
  ASSERT_EQ(ids.size(), 16u);
  EXPECT_EQ((std::vector<std::string>(ids.begin(), ids.begin() + 6)),
            (std::vector<std::string>{"time", "case1_resulting_curvature", "case1_curvature_axis",
                                      "ky", "kz", "te"}));
  EXPECT_TRUE(ids[6].ends_with("_fatigue_stress")) << ids[6];
  EXPECT_TRUE(ids[15].ends_with("_axi_bending_stress")) << ids[15];
  EXPECT_EQ(stored_series(path("cond_stress"), "te").size(), static_cast<size_t>(kSteps));

  // The local response store under its default name: one position, four series.
  EXPECT_EQ(store_identifiers(path("cond_helix_response")),
            (std::vector<std::string>{"time", "case1_hcurv2", "case1_hcurv3", "case1_haxf", "case1_ecpress"}));
  EXPECT_EQ(stored_series(path("cond_helix_response"), "case1_haxf").size(), static_cast<size_t>(kSteps));

  const std::vector<std::string> log = text_lines(file("quelta.log"));
  EXPECT_TRUE(has_block(log, {"     Nominal fatigue stress component statistics ",
                              "     -------------------------------------------"}));
  EXPECT_TRUE(has_block(log, {"     Helix contact pressure statistics ",
                              "     ---------------------------------"}));

  // The plot of hot-spot 2: twelve blocks, the first the axi-symmetric stresses.
  const std::vector<std::string> plot = text_lines(file("cond_pf1.plo"));
  ASSERT_EQ(plot.size(), 116u);
  EXPECT_EQ(plot[1], " 3 3 7");
  EXPECT_EQ(plot[12], " Time ");
  EXPECT_EQ(plot.back(), " Total helix stress");
}

}  // namespace

// The histogram converter on mutated histograms of the gallery: every file ends with status 0
// or -1 and the messages that go with it, and what it converts with status 0 is a conditions
// file that the conditions reader takes, with finite probabilities.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../support/fuzz_campaign.hpp"
#include "../support/gallery_files.hpp"
#include "../support/unit_capture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/fatigue_analyses.hpp"

namespace {

constexpr int kLog = 16;

TEST(ReaderFuzz, HistogramFile) {
  fuzz::Target t;
  t.name = "histogram_file";
  t.seeds = {gallery_input(gallery_folder() / "flexible_pipe", "curvature_histogram.dat")};
  t.text.words = {"END", "HISTOGRAM CONDITIONS", "END HISTOGRAM CONDITIONS", "100000", "100001"};
  t.check = [](const fuzz::Input& input) -> std::string {
    reset_run_state();
    std::string listing;
    int status = 99;
    {
      UnitCapture log(kLog, fuzz::kListingFile);
      std::string name = input.front().name;
      HISTOGRAM_TO_TIMESERIES(12, kLog, 1, name, kLog, status);
      log.close();
      listing = log.text();
    }
    if (std::string v = fuzz::reader_verdict(status, listing); !v.empty()) return v + "\n" + listing;
    if (status != 0 || !std::filesystem::exists("fatigue_condition.inp")) return "";
    reset_run_state();
    UnitCapture log(kLog, fuzz::kListingFile);
    std::string conditions = "fatigue_condition.inp";
    READ_FATIGUE_CONDITIONS(12, kLog, conditions, 1, kLog, status);
    log.close();
    if (status != 0) return "the converted conditions file was not read:\n" + log.text();
    const FatigueConditionData& c = FATIGUE_CONDITION_DATA;
    for (int i = 0; i < c.NCOND; ++i)
      if (!std::isfinite(c.CONDITION_WEIGHT[static_cast<size_t>(i)]))
        return "a converted probability that is not finite";
    return "";
  };
  fuzz::run_campaign(t);
}

}  // namespace

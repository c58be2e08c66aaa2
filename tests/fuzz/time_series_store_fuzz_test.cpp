// The time-series store of a global response (".key" list and ".ts" series file) as the
// extreme analysis reads a condition, on mutated copies of a gallery sea state: the key list
// and the time axis are read, every series is read by its identifier, and whatever the files
// hold the reading ends in an outcome; a failure of the series file is reported in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/fuzz_campaign.hpp"
#include "../support/gallery_files.hpp"
#include "../support/unit_capture.hpp"
#include "data/reset_run_state.hpp"
#include "numerics/store/global_response_condition.hpp"

namespace {

constexpr int kLog = 16;

bool has_message(const UnitCapture& log) { return !log.text().empty(); }

fuzz::Input sea_state(const std::string& generic) {
  fuzz::Input files;
  for (const fuzz::File& f : gallery_entry_files(gallery_folder() / "extreme_analysis"))
    if (f.name == generic + ".key" || f.name == generic + ".ts") files.push_back(f);
  std::sort(files.begin(), files.end(), [](const fuzz::File& a, const fuzz::File& b) { return a.name < b.name; });
  return files;  // the key file, then the series file
}

std::string read_condition() {
  reset_run_state();
  UnitCapture log(kLog, fuzz::kListingFile);
  GlobalResponseCondition condition;
  // Opened as a run opens it: with the key list and series file of its read, once the read
  // has accepted it.
  KeptCondition kept;
  if (condition.check("sea_1", kept) != ConditionFailure::None) return "";
  const ConditionFailure failure = condition.open("sea_1", kLog, AnalysisTimeWindow{}, {}, kept);
  if (failure == ConditionFailure::SeriesOpen || failure == ConditionFailure::SeriesRead)
    return has_message(log) ? "" : "a failure of the series file without a message";
  if (failure != ConditionFailure::None) return "";
  if (condition.nstep() < 3 || condition.first() < 1 || condition.last() > condition.nstep() ||
      condition.nw() != condition.last() - condition.first() + 1)
    return "a window outside the series";
  std::vector<float> window(static_cast<size_t>(condition.nw()));
  for (const char* id : {"time", "ky", "kz", "te", "ZERO", "no such series"}) {
    if (!condition.read_window(id, {}, window.data(), kLog) && condition.read_failure().detail.empty())
      return std::string("a failed read of ") + id + " without its reason";
  }
  return "";
}

TEST(ReaderFuzz, TimeSeriesStore) {
  fuzz::Target t;
  t.name = "time_series_store";
  t.seeds = {sea_state("sea_1")};
  ASSERT_EQ(t.seeds.front().size(), 2u);
  fuzz::TextOptions text;
  text.words = {"time", "ky", "kz", "te", "END"};
  t.mutate = [text](fuzz::Input& input, fuzz::Mutator& m) {
    fuzz::File& key = input[0];
    fuzz::File& series = input[1];
    if (m.one_in(3))
      key.bytes = m.text(key.bytes, text);
    else
      series.bytes = m.bytes(series.bytes);
  };
  t.check = [](const fuzz::Input&) { return read_condition(); };
  fuzz::run_campaign(t);
}

}  // namespace

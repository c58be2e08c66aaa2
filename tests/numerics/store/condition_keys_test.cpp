// The read of the conditions' key files before the run's analyses: each key file read once
// and kept with its index, its series file checked against it, every identifier the analysis
// will ask for looked up, and each failure named by its file (never by a unit), with the
// identifier and what asks for it; conditions whose files the run writes left to the analysis.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../../support/direct_data_reads.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/unit_capture.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "numerics/store/condition_keys.hpp"
#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kLog = 16;
constexpr const char* kHeading = "** Error in routine EXTREME_ANALYSIS **";

using Reads = std::vector<std::pair<std::string, int>>;

const std::vector<WantedSeries> kWanted = {{"ky", "load case 1, y-curvature"},
                                           {"ZERO", "load case 1, z-curvature"},
                                           {"te", "load case 1, tension"}};

class ConditionKeysRead : public testing::Test {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }

  // The read of the conditions; its listing in log_.
  int read(const std::vector<std::string>& names,
           std::function<bool(std::string_view)> made_by_run = {}) {
    UnitCapture log(kLog);
    DirectDataReads reads(kLog, std::move(made_by_run));
    const int status = READ_CONDITION_KEYS(names, kWanted, kHeading, {}, reads, keys);
    reads_ = reads.reads;
    log_ = log.text();
    return status;
  }

  WorkingFolder folder_{"condition_keys"};
  ConditionKeys keys;
  Reads reads_;
  std::string log_;
};

TEST_F(ConditionKeysRead, EachKeyFileIsReadOnceAndKeptWithItsIndex) {
  write_global_response("sea_1", turning_response(0.05));
  write_global_response("sea_2", turning_response(0.08));
  EXPECT_EQ(read({"sea_1", "sea_2", "sea_1"}), 0);
  EXPECT_EQ(reads_, (Reads{{"Read global response key files", 0}, {"Read global response key files", 0}}));
  EXPECT_EQ(log_, "");
  for (const char* name : {"sea_1", "sea_2"}) {
    const KeptCondition* kept = keys.find(name);
    ASSERT_NE(kept, nullptr) << name;
    EXPECT_EQ(kept->keys.size(), 4);
    EXPECT_EQ(kept->keys.find("te"), 4);
    EXPECT_TRUE(kept->series.holds_file()) << name;
  }
  EXPECT_EQ(keys.find("sea_3"), nullptr);
  // The units are free again.
  EXPECT_FALSE(recio::unit_is_open(81));
  EXPECT_FALSE(recio::unit_is_open(82));
}

// The analysis reads the series file that the read kept open: not opened again, it is read
// even once its name is gone.
TEST_F(ConditionKeysRead, TheAnalysisReadsTheSeriesFileTheReadKeptOpen) {
  const GlobalResponse response = turning_response(0.05);
  write_global_response("sea_1", response);
  ASSERT_EQ(read({"sea_1"}), 0);
  fs::remove(folder_.path() / "sea_1.ts");
  GlobalResponseCondition condition;
  ASSERT_EQ(condition.open("sea_1", -1, AnalysisTimeWindow{}, {}, *keys.find("sea_1")), ConditionFailure::None);
  ASSERT_EQ(condition.nstep(), static_cast<int>(response.series[0].size()));
  std::vector<float> te(static_cast<size_t>(condition.nw()));
  ASSERT_TRUE(condition.read_window("te", {}, te.data(), -1));
  EXPECT_EQ(te, response.series[3]);
}

// A condition whose key or series file a step of the run writes is read by the analysis.
TEST_F(ConditionKeysRead, AConditionTheRunWritesIsLeftToTheAnalysis) {
  write_global_response("sea_1", turning_response(0.05));
  EXPECT_EQ(read({"sea_1", "made"}, [](std::string_view path) { return path == "made.ts"; }), 0);
  EXPECT_EQ(reads_.size(), 1u);
  EXPECT_NE(keys.find("sea_1"), nullptr);
  EXPECT_EQ(keys.find("made"), nullptr);
}

// Late in a long series a 4-byte real cannot hold each step of the time axis: equal
// neighbours there are the reals' rounding, not a time that repeats. A time 1.0E7 s into a
// series of 0.5 s steps lies where the reals are 1 s apart; at 2 s steps they are not.
TEST_F(ConditionKeysRead, TimesEqualOnlyWhereARealCannotHoldTheStepAreTaken) {
  for (const double step : {0.5, 2.0}) {
    SCOPED_TRACE(step);
    GlobalResponse r = turning_response(0.05);
    for (size_t k = 0; k < r.series[0].size(); ++k)
      r.series[0][k] = static_cast<float>(1.0e7 + step * static_cast<double>(k));
    if (step == 2.0) r.series[0][10] = r.series[0][9];
    write_global_response("sea_1", r);
    keys = ConditionKeys{};
    EXPECT_EQ(read({"sea_1"}), step == 0.5 ? 0 : -1) << log_;
    if (step == 2.0) {
      EXPECT_NE(log_.find("The time of step 11 (record 2)"), std::string::npos) << log_;
    }
  }
}

// A time that does not lie above the one before (the same time, or a NaN) is found at every
// place of the axis, the steps checked several at a time and the last few one by one.
TEST_F(ConditionKeysRead, ATimeAxisFaultIsFoundWhereverItLies) {
  for (const size_t at : {size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{5}, size_t{8}, size_t{76},
                          size_t{77}, size_t{78}, size_t{79}, size_t{80}}) {
    for (const bool nan : {false, true}) {
      SCOPED_TRACE(std::to_string(at) + (nan ? ", NaN" : ", repeated"));
      GlobalResponse r = turning_response(0.05);
      r.series[0][at] = nan ? std::numeric_limits<float>::quiet_NaN() : r.series[0][at - 1];
      write_global_response("sea_1", r);
      keys = ConditionKeys{};
      EXPECT_EQ(read({"sea_1"}), -1);
      EXPECT_NE(log_.find("The time of step " + std::to_string(at + 1) + " (record 2)"), std::string::npos) << log_;
    }
  }
}

TEST_F(ConditionKeysRead, EveryFailureNamesItsFileAndWhy) {
  const std::string run_folder = fs::current_path().string() + " (the run's folder)";
  struct Case {
    const char* what;
    void (*make)();
    std::vector<std::string> lines;  // of the block after the heading
  };
  const Case cases[] = {
      {"an identifier the key file lacks",
       [] {
         GlobalResponse r = turning_response(0.05);
         r.identifiers[3] = "tension";
         write_global_response("sea_2", r);
       },
       {"     Identifier not found in global response key file", "     File name.....: sea_2.key",
        "     Identifier....: te", "     Asked for by..: load case 1, tension"}},
      // Pasted with a no-break space, the identifier is another than it shows.
      {"an identifier the key file holds with a character that is not what it shows",
       [] {
         GlobalResponse r = turning_response(0.05);
         r.identifiers[3] = "te\xC2\xA0";
         write_global_response("sea_2", r);
       },
       {"     Identifier not found in global response key file", "     File name.....: sea_2.key",
        "     Identifier....: te", "     Asked for by..: load case 1, tension",
        "     Line 4 of the key file: column 3 of the line holds a no-break space (U+00A0), which "
        "separates nothing: type a blank"}},
      {"no key file", [] { fs::remove("sea_2.key"); },
       {"     Open error of global response key file", "", "     sea_2.key",
        "     System reason.: No such file or directory", "     Folder searched: " + run_folder}},
      {"no series file", [] { fs::remove("sea_2.ts"); },
       {"     Open error of global response timeseries file", "", "     sea_2.ts",
        "     Reason........: No such file or directory", "     Folder searched: " + run_folder}},
      {"a series file cut after three of its five records",
       [] { fs::resize_file("sea_2.ts", 3 * 81 * 4); },
       {"     Global response timeseries file shorter than its key file", "", "     sea_2.ts",
        "     The key file sea_2.key names 4 series of 81 time steps: the file needs 5 records "
        "of that length (1620 bytes) and holds 972 bytes",
        "     Line 3 of sea_2.key: the identifier kz has no series in the file"}},
      {"a series file with a record more than its key file names",
       [] { fs::resize_file("sea_2.ts", 6 * 81 * 4); },
       {"     Global response timeseries file longer than its key file", "", "     sea_2.ts",
        "     The key file sea_2.key names 4 series of 81 time steps: the file needs 5 records "
        "of that length (1620 bytes) and holds 1944 bytes",
        "     Line 5 of sea_2.key ends its identifiers: the file holds series that it does not name"}},
      {"a time axis that goes back",
       [] {
         GlobalResponse r = turning_response(0.08);
         r.series[0][40] = r.series[0][38];
         write_global_response("sea_2", r);
       },
       {"     Time axis of global response timeseries file does not increase", "", "     sea_2.ts",
        "     The time of step 41 (record 2), 19, does not follow that of step 40, 19.5"}},
      {"an identifier defined twice",
       [] {
         GlobalResponse r = turning_response(0.08);
         r.identifiers[3] = "ky";
         write_global_response("sea_2", r);
       },
       {"     Identifier defined twice in global response key file", "", "     sea_2.key",
        "     Line 4 defines the identifier ky of line 2 again: an identifier names one series of "
        "the file"}},
      {"time not the first identifier",
       [] {
         GlobalResponse r = turning_response(0.08);
         std::swap(r.identifiers[0], r.identifiers[1]);
         write_global_response("sea_2", r);
       },
       {"     Time axis not the first identifier of global response key file", "", "     sea_2.key",
        "     Line 2 defines the identifier time: the time axis is the key file's first identifier, "
        "and no other is named so"}},
      {"the time axis asked for as a response",
       [] {
         GlobalResponse r = turning_response(0.08);
         r.identifiers[0] = "ky";
         r.identifiers[1] = "ky_old";
         write_global_response("sea_2", r);
       },
       {"     Identifier asked for as a response is the time axis of global response key file",
        "     File name.....: sea_2.key", "     Line..........: 1", "     Identifier....: ky",
        "     Asked for by..: load case 1, y-curvature"}},
      {"a key file without identifiers", [] { write_file("sea_2.key", "END\n"); },
       {"     Empty global response data file", "", "     sea_2.key",
        "     The key file names no series"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_global_response("sea_1", turning_response(0.05));
    write_global_response("sea_2", turning_response(0.08));
    c.make();
    keys = ConditionKeys{};
    EXPECT_EQ(read({"sea_1", "sea_2", "sea_3"}), -1);
    // The first passed; the third is not read after the failure.
    EXPECT_EQ(reads_, (Reads{{"Read global response key files", 0}, {"Read global response key files", -1}}));
    std::string expected = std::string("\n     ") + kHeading + "\n";
    for (const std::string& line : c.lines) expected += line + "\n";
    EXPECT_EQ(log_, expected);
    EXPECT_FALSE(recio::unit_is_open(81));
  }
}

}  // namespace

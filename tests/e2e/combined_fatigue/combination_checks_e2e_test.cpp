// What a combining run checks of a task's trace, one case a row, each in a copy of a finished
// combining run of the riser's sea state: a trace of an earlier format (written by the builds
// before the check sums and before this kind of check sum; the files of earlier_traces/) is
// compared where it can be and combined under WARNING naming every quantity it could not check,
// or refused for a value it holds that differs; a value that the damage does not depend on is
// not compared, nor is a value that the task or the combining run warns of as not used (a
// tension series or a helix model's force on a held axial end: the trace holds it as the run
// took it, as 0), either way, while the same value where it is used still refuses; a quantity
// that differs is named once with both lines; a task made from other series of the state's
// name is combined, the series not being in the trace. A refused run
// leaves the earlier results as they were; a combined one writes the results of the damage it
// took, which are those of one run with its own data where the trace could tell.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/split_fatigue_runs.hpp"

namespace {

namespace fs = std::filesystem;
using namespace split_fatigue;

const fs::path kEarlierTraces = fs::path(QUELTA_TEST_DATA_DIR) / "earlier_traces";
const std::string kTrace = std::string(kState) + "_trace.txt";

const std::string kAxialEndHeld = "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n1 0\nEND\n";
DataFiles axial_end_held() { return with(riser_data(), kMainInput, "END\n", kAxialEndHeld); }
// The first load case's tension series, and the helix model, of the data.
DataFiles tension(DataFiles data, const std::string& series) {
  return with(std::move(data), "riser_fatigue.fat", "kz_bsr_root\nte_bsr_root\n", "kz_bsr_root\n" + series + "\n");
}
// The response as a table of the data in a run without the axi-symmetric analysis, with the
// contact force model ("0\n") or without.
DataFiles tabulated(const std::string& contact_force_model) {
  DataFiles data = with(riser_data(), kMainInput, "END\n",
                        "NO AXI-SYMMETRICAL ANALYSIS\n" +
                            (contact_force_model.empty() ? "" : "HELIX CONTACT FORCE MODEL\n" + contact_force_model) +
                            "END\n");
  return with(std::move(data), "riser_fatigue.fat", "HELIX MODEL\n",
              "TABULATED AXI-SYMMETRIC RESPONSE\n3 0.002\n5.0E5 100.0 200.0 10.0\n1.0E6 150.0 300.0 12.0\n"
              "1.5E6 200.0 400.0 14.0\nHELIX MODEL\n");
}
DataFiles helix_model(DataFiles data, const std::string& model) {
  return with(std::move(data), "riser_fatigue.fat", "HELIX MODEL\n2\n", "HELIX MODEL\n" + model + "\n");
}
DataFiles mean_stress(const std::string& values) {
  return with(riser_data(), "riser_fatigue.fat", "MEAN STRESS CORRECTION\n1 1500.0", "MEAN STRESS CORRECTION\n" + values);
}

// What the combining run gives.
enum class Outcome {
  Refused,   // exit 1, the state and a quantity named, the earlier results unchanged
  Normal,    // exit 0, status NORMAL
  Warning,   // exit 0, status WARNING
};

struct Case {
  const char* what;
  DataFiles task;                         // the task's data
  std::string trace;                      // a file of earlier_traces/ put in place of its trace
  std::string series;                     // another state whose series the task takes
  DataFiles combining;                    // the combining run's data
  Outcome outcome;
  std::vector<std::string> says = {};     // texts of its log
  std::vector<std::string> never = {};    // texts its log must not hold
  // Combined: the one run (made here) whose results it writes; none: the task's own.
  std::optional<DataFiles> one_run = std::nullopt;
  std::vector<std::string> traced = {};  // lines of the task's trace
};

std::vector<Case> cases() {
  const std::string bc = "main input: axi-symmetrical boundary conditions (axial, torsional)";
  const std::string case_1 = "fatigue data: load case 1 (y-curvature, z-curvature, tension) = ky_bsr_root kz_bsr_root ";
  const std::string friction =
      "fatigue data: friction stress (model, contact force option, axial force given, tube friction switch, tube "
      "friction stress range) = 1 1 ";
  const DataFiles held = axial_end_held();
  return {
      // Values not used on the held axial end: the trace holds them as the run took them, and
      // either run may give them.
      {"the tension series on a held end given in the task alone", held, "", "", tension(held, "ZERO"),
       Outcome::Normal, {}, {"Error in routine FATIGUE_ANALYSIS", "Warning in routine FATIGUE_ANALYSIS"},
       tension(held, "ZERO"), {case_1 + "ZERO", "fatigue data: load case 2 (y-curvature, z-curvature, tension) = ky_hangoff kz_hangoff ZERO"}},
      {"the tension series on a held end given in the combining run alone", tension(held, "ZERO"), "", "", held,
       Outcome::Normal, {}, {"Error in routine FATIGUE_ANALYSIS", "Warning in routine FATIGUE_ANALYSIS"}, held,
       {case_1 + "ZERO"}},
      {"a helix model force on a held end in the task alone", helix_model(held, "4 5.0E5"), "", "",
       helix_model(held, "4 0.0"), Outcome::Normal, {},
       {"Error in routine FATIGUE_ANALYSIS", "Warning in routine FATIGUE_ANALYSIS"}, helix_model(held, "4 0.0"),
       {friction + "0 0 0"}},
      {"a helix model force on a held end in the combining run alone", helix_model(held, "4 0.0"), "", "",
       helix_model(held, "4 5.0E5"), Outcome::Normal, {},
       {"Error in routine FATIGUE_ANALYSIS", "Warning in routine FATIGUE_ANALYSIS"}, helix_model(held, "4 5.0E5")},
      // The same values on a free end, where the damage takes them, and a value used on the
      // held end: refused.
      {"the tension series on a free end", riser_data(), "", "", tension(riser_data(), "ZERO"), Outcome::Refused,
       {"of the trace: " + case_1 + "te_bsr_root", "This run's data give: " + case_1 + "ZERO"}, {},
       std::nullopt, {case_1 + "te_bsr_root"}},
      {"a helix model force on a free end", helix_model(riser_data(), "4 5.0E5"), "", "",
       helix_model(riser_data(), "4 0.0"), Outcome::Refused,
       {"of the trace: " + friction + "500000 0 0", "This run's data give: " + friction + "0 0 0"}},
      {"a curvature series on a held end", held, "", "",
       with(held, "riser_fatigue.fat", "ky_bsr_root\nkz_bsr_root\n", "ZERO\nkz_bsr_root\n"), Outcome::Refused,
       {"This run's data give: fatigue data: load case 1 (y-curvature, z-curvature, tension) = ZERO kz_bsr_root ZERO"}},
      // A run without the axi-symmetric analysis, whose fatigue takes a table of the response,
      // uses no model of the main input's.
      {"a contact force model of a run without the axi-symmetric analysis", tabulated("0\n"), "", "",
       tabulated(""), Outcome::Normal, {}, {"Error in routine FATIGUE_ANALYSIS"}, tabulated("")},
      // A trace written before the values not used were traced as taken holds the series as
      // given: combined all the same (under WARNING, for its format).
      {"a trace of format 1 with the tension series on a held end, combined with them", held,
       "fnv_check_sums_axial_end_held.txt", "", held, Outcome::Warning,
       {"The condition's trace is of an earlier format than this build's (format 1, not 2)"},
       {"The condition's damage was made with other data than this run's"}, held},
      {"a trace of format 0, of a task with the axial end held", axial_end_held(),
       "before_check_sums_axial_end_held.txt", "", riser_data(), Outcome::Warning,
       {"The condition's trace is of an earlier format than this build's (format 0, not 2)",
        "Written by....: a build that named no program",
        "the fatigue life, may differ from that of one run with this run's data",
        "Not checked: whether the damage and distribution files beside the trace are its own",
        "Not checked: no line of the trace gives: " + bc,
        "Not checked: no line of the trace gives: main input: axi-symmetrical loads",
        "a check sum of another kind: cross section: layer 7 check sum",
        "Condition.....: hs5_tp12"},
       {"nor are the values it holds no line of"}},
      {"a trace of format 1 of the same data", riser_data(), "fnv_check_sums.txt", "", riser_data(),
       Outcome::Warning,
       {"The condition's trace is of an earlier format than this build's (format 1, not 2)",
        "Written by....: QUELTA 4.0-02 build 017377c2d631",
        "Not checked: whether the damage and distribution files beside the trace are its own",
        "a check sum of another kind: cross section: model (layers, check sum)",
        "may differ from that of one run with this run's data"},
       {"no line of the trace gives"},
       riser_data()},
      {"a trace of format 1, of a task with the axial end held", axial_end_held(),
       "fnv_check_sums_axial_end_held.txt", "", riser_data(), Outcome::Refused,
       {"The condition's damage was made with other data than this run's",
        "Line 16 of the trace: " + bc + " = 1 0", "This run's data give: " + bc + " = 0 0"}},
      {"the reference strength without a correction", mean_stress("0 1500.0"), "", "", mean_stress("0 900.0"),
       Outcome::Normal, {}, {"Warning in routine FATIGUE_ANALYSIS"}, mean_stress("0 900.0")},
      {"a short-term uncertainty assessment in the task alone",
       with(riser_data(), kConditionsFile, "END\n", "SHORT TERM UNCERTAINTY ASSESSMENT\n20 0\nEND\n"), "", "",
       riser_data(), Outcome::Refused,
       {"of the trace: conditions: short-term uncertainty assessment (switch, samples, seed offset) = 1 20 0",
        "This run's data give: conditions: short-term uncertainty assessment (switch) = 0"},
       {"The trace has no line of", "no such quantity"}},
      {"a task made from other series of the state's name", riser_data(), "", "hs3_tp10", riser_data(),
       Outcome::Normal, {}, {"Warning in routine FATIGUE_ANALYSIS"}},
  };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class CombinationChecks : public testing::TestWithParam<Case> {
 protected:
  // The finished combining run of the unchanged data over the unchanged task, made once.
  static void SetUpTestSuite() { folder_ = finished_combination("combination_checks"); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static ScratchFolder* folder_;
};
ScratchFolder* CombinationChecks::folder_ = nullptr;

std::string log_tail(const fs::path& folder) {
  const std::string log = file_text(folder / "quelta.log");
  return log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}

TEST_P(CombinationChecks, SaysWhatItCouldNotCheckAndChecksWhatTheDamageDependsOn) {
  const Case& c = GetParam();
  ScratchFolder here("combination_case");
  // The task: its data, the series (another state's under this one's name), its trace.
  const fs::path task = here.path() / "task";
  write_files(task, c.task);
  const std::string series = c.series.empty() ? kState : c.series;
  for (const char* ending : {".key", ".ts"})
    write_file(task / (std::string(kState) + ending), series_file(series + ending));
  const QueltaRun made = run_quelta(task, {"-b", kMainInput});
  ASSERT_EQ(made.exit_status, 0) << made.errors;
  const std::string trace = file_text(task / kTrace);
  for (const std::string& line : c.traced) EXPECT_NE(trace.find("\n" + line + "\n"), std::string::npos) << line << "\n" << trace;
  if (!c.trace.empty()) fs::copy_file(kEarlierTraces / c.trace, task / kTrace, fs::copy_options::overwrite_existing);
  // A copy of the finished combining run, then the combination of the task with its data.
  const fs::path combined = here.path() / "combined";
  fs::copy(folder_->path() / "finished", combined, fs::copy_options::recursive);
  const std::map<std::string, std::string> earlier = long_term_results(combined);
  const QueltaRun run = run_combining(combined, c.combining, task);
  const std::string log = file_text(combined / "quelta.log");
  for (const std::string& text : c.says) EXPECT_NE(log.find(text), std::string::npos) << text << "\n" << log_tail(combined);
  for (const std::string& text : c.never) EXPECT_EQ(log.find(text), std::string::npos) << text << "\n" << log_tail(combined);
  if (c.outcome == Outcome::Refused) {
    EXPECT_EQ(run.exit_status, 1) << log_tail(combined);
    EXPECT_TRUE(refused_naming_state_and_quantity(log)) << log_tail(combined);
    // The long-term results as they were (the result interface, of the run's record, says
    // that the run ended before its analyses).
    std::map<std::string, std::string> left = long_term_results(combined), before = earlier;
    left.erase("Quelta_result_interface.txt");
    before.erase("Quelta_result_interface.txt");
    expect_same_results(left, before);
    return;
  }
  EXPECT_EQ(run.exit_status, 0) << run.errors << log_tail(combined);
  ASSERT_FALSE(log_status_lines(log).empty()) << log_tail(combined);
  EXPECT_EQ(log_status_lines(log).back(), c.outcome == Outcome::Normal ? "NORMAL  :   Helix fatigue analysis"
                                                                       : "WARNING :   Helix fatigue analysis");
  fs::path one_run = task;
  if (c.one_run) {
    one_run = here.path() / "one_run";
    ASSERT_EQ(run_task(one_run, *c.one_run).exit_status, 0);
  }
  // The results of the damage taken; the result interface holds the run's status too.
  std::map<std::string, std::string> results = long_term_results(combined), expected = long_term_results(one_run);
  if (c.outcome == Outcome::Warning) {
    results.erase("Quelta_result_interface.txt");
    expected.erase("Quelta_result_interface.txt");
  }
  expect_same_results(results, expected);
  if (!c.series.empty()) {
    // Other series: other results than the finished run's, combined all the same.
    EXPECT_NE(results.at("accumulated_fatigue_damage.sfd"), earlier.at("accumulated_fatigue_damage.sfd"));
  }
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EachCase, CombinationChecks, testing::ValuesIn(cases()), case_name);

// The fixtures are the traces that the earlier builds wrote of these data: their data lines are
// this build's but for those the earlier formats lack and the tension series not used, and their
// status NORMAL.
TEST(EarlierTraceFixtures, AreTheEarlierBuildsTracesOfTheseData) {
  ScratchFolder folder("earlier_trace_fixtures");
  ASSERT_EQ(run_task(folder.path() / "held", axial_end_held()).exit_status, 0);
  const std::vector<std::string> now = file_lines(folder.path() / "held" / kTrace);
  const auto data_lines = [](const std::vector<std::string>& lines) {
    std::vector<std::string> data;
    bool in_data = false;
    for (const std::string& line : lines) {
      if (line == "END") in_data = false;
      if (in_data && line.find("check sum") == std::string::npos) data.push_back(line);
      if (line == "DATA") in_data = true;
    }
    return data;
  };
  std::vector<std::string> without_main_loads;
  for (const std::string& line : data_lines(now))
    if (!line.starts_with("main input: axi-symmetrical boundary") && !line.starts_with("main input: axi-symmetrical loads"))
      without_main_loads.push_back(line);
  // The earlier builds traced the tension series as given, which this one, on the held end that
  // takes none of them, traces as ZERO.
  const auto as_this_build = [](std::vector<std::string> lines) {
    for (std::string& line : lines)
      for (const char* given : {" te_bsr_root", " te_hangoff"})
        if (line.starts_with("fatigue data: load case") && line.ends_with(given))
          line = line.substr(0, line.size() - std::string(given).size()) + " ZERO";
    return lines;
  };
  const std::vector<std::string> format_0 = file_lines(kEarlierTraces / "before_check_sums_axial_end_held.txt");
  const std::vector<std::string> format_1 = file_lines(kEarlierTraces / "fnv_check_sums_axial_end_held.txt");
  EXPECT_EQ(as_this_build(data_lines(format_0)), without_main_loads);
  EXPECT_EQ(as_this_build(data_lines(format_1)), data_lines(now));
  EXPECT_EQ(format_1.at(3), "PROGRAM");
  EXPECT_EQ(format_1.at(5), "CONDITION");
}

}  // namespace

// A value that the run warns of as not used never refuses a combination, whatever file gives it
// (the main input, the cross section, the fatigue data): one row a value, each a task of the
// riser's sea state made with the value, whose damage and distribution files are those of the
// task made without it; the task with it is combined, in a copy of a finished combining run, by
// a run without the value, and the task without it by a run with it, each under NORMAL with the
// results of one run of its own data. Where the run uses the value, the task made with it is
// refused by a run without it, naming the state and the quantity, the earlier results left as
// they were. A trace that the build before this rule wrote of a task with a value not used (its
// check sums over the values as given) is combined by a run of the same data as that build
// combined it. (The composite-pipe extreme analysis data, whose delamination limit state may be
// given for nothing, are no input of a fatigue condition.) The analysis time window, which the
// analysis of a condition does not use where it lies outside the series, has a table of its own
// (window_combination_e2e_test.cpp): what the combining run takes depends on the series.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/split_fatigue_runs.hpp"

namespace {

namespace fs = std::filesystem;
using namespace split_fatigue;

const std::string kCsd = "flexible_pipe.csd", kFat = "riser_fatigue.fat", kThermal = "flexible_pipe_thermal.dat";
const std::string kTrace = std::string(kState) + "_trace.txt";
const fs::path kEarlierTraces = fs::path(QUELTA_TEST_DATA_DIR) / "earlier_traces";

// A group put before the END of the file.
DataFiles group(DataFiles data, const std::string& file, const std::string& lines) {
  return with(std::move(data), file, "\nEND\n", "\n" + lines + "END\n");
}

// The riser's data (the thermal loads file beside them, named by no run of these alone) and
// those of the fixtures of other runs: the ends held, and a run without the axi-symmetric
// analysis whose fatigue takes a table of the response.
DataFiles riser() {
  DataFiles data = riser_data();
  data[kThermal] = file_text(gallery_folder() / "flexible_pipe" / kThermal);
  return data;
}
DataFiles held(const std::string& ends) {
  return group(riser(), kMainInput, "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n" + ends + "\n");
}
DataFiles tabulated() {
  return with(group(riser(), kMainInput, "NO AXI-SYMMETRICAL ANALYSIS\n"), kFat, "HELIX MODEL\n",
              "TABULATED AXI-SYMMETRIC RESPONSE\n3 0.002\n5.0E5 100.0 200.0 10.0\n1.0E6 150.0 300.0 12.0\n"
              "1.5E6 200.0 400.0 14.0\nHELIX MODEL\n");
}
// The main input's permission to bend a model with a ring (a layer of a ring stiffness).
const std::string kAllowRingLayers = "ALLOW HELIX CONTACT LAYER BENDING\n";
// A ring of 20 cores of 40 mm outside the outer sheath (layer 9), whose elements press on their
// neighbours, its circumferential friction 0.1, and the permission to bend it.
DataFiles ring_layer(const DataFiles& data) {
  DataFiles d = with(data, kCsd, "HELIX COMPONENT\nCarcass strip\n",
                     "HELIX COMPONENT\nCore\nCIRCULAR 0.04 2.0e11 8.0e10\nHELIX COMPONENT\nCarcass strip\n");
  d = group(std::move(d), kCsd, "HELIX RING STIFFNESS LAYER\n0.14 2.0\n1\n20 Core\n0.1 0.1 0.1\n1.0e8\n");
  return group(std::move(d), kMainInput, kAllowRingLayers);
}

const std::string kNoAxisym = "is not used: the run has no axi-symmetric analysis (NO AXI-SYMMETRICAL ANALYSIS";
const std::string kAxialHeld = "is not used: the axial end is held";

struct Case {
  const char* what;
  DataFiles without;  // the task's data without the value
  DataFiles given;    // with it
  // What the warning of a run with the value says of it; empty where the run uses the value.
  std::string warned;
  // Where the run uses it: the start of the trace's quantity that the refusal names.
  std::string named = {};
};

std::vector<Case> cases() {
  const DataFiles axial_held = held("1 0"), ends_held = held("1 1");
  const std::string thermal = "THERMAL LOADS\n" + kThermal + "\n";
  const std::string response_tabulation = "AXIS-SYMMETRICAL RESPONSE TABULATION\n";
  return {
      // The main input.
      {"the thermal loads of a run without the axi-symmetric analysis", tabulated(),
       group(tabulated(), kMainInput, thermal), "The thermal loads of " + kThermal + " are not used: the run has no"},
      {"the loads of a run without the analysis", tabulated(),
       group(tabulated(), kMainInput, "AXI-SYMMETRICAL LOADS\n1.0E6 5.0E3\n"), "The torsional moment 5000 " + kNoAxisym},
      {"the loads on held ends", ends_held, group(ends_held, kMainInput, "AXI-SYMMETRICAL LOADS\n1.0E6 5.0E3\n"),
       "The axial force 1e+06 " + kAxialHeld},
      {"the local bending model of a run without the analysis", tabulated(),
       group(tabulated(), kMainInput, "AXI-SYMMETRICAL LOCAL BENDING_MODEL\n1\n"), "The local bending model 1 " + kNoAxisym},
      {"the helix contact force model of a run without the analysis", tabulated(),
       group(tabulated(), kMainInput, "HELIX CONTACT FORCE MODEL\n0\n"), "The helix contact force model 0 " + kNoAxisym},
      {"the response tabulation's tensions on a held axial end", axial_held,
       group(axial_held, kMainInput, "AXI-SYMMETRICAL RESPONSE TABULATION\n7 1\n5.0E5 1.5E6 5\n"),
       "The tensions 500000 to 1.5e+06 are not used: the axial end is held"},
      {"the stress tabulation's tension levels on a held axial end", axial_held,
       group(axial_held, kMainInput, "STRESS TABULATION\n3 5.0E5 1.5E6\n3 0.0 0.01\n4\n0\n"),
       "The tension levels 500000 to 1.5e+06 are not used: the axial end is held"},
      {"a torsional moment of no stress tabulation", riser(),
       group(riser(), kMainInput, "TORSIONAL MOMENT IN STRESS TABULATION\n100.0\n"),
       "The torsional moment 100 is not used: the run has no stress tabulation"},
      {"a cylinder load case's tension and moment on held ends",
       group(ends_held, kMainInput, "CYLINDER STRESS COMPONENTS\n1\n0.0 0.0 0.01 0.0\n"),
       group(ends_held, kMainInput, "CYLINDER STRESS COMPONENTS\n1\n1.0E6 5.0E3 0.01 0.0\n"),
       "The torsional moment 5000 of load case 1 is not used: the twist is held"},
      {"the modes to plot of no modal damping", riser(), group(riser(), kMainInput, "MODAL DAMPING PLOT\n1\n1\n"),
       "The modes to plot are not used: the run has no modal damping"},
      // The cross section.
      {"the initial cylinder contact pressures of a helix layer", riser(),
       group(riser(), kCsd, "INITIAL CYLINDER CONTACT PRESSURE\n1 1.0E6 0.0\n"),
       "The initial contact pressures 1e+06 and 0 are not used: layer 1 is a helix tendon layer"},
      {"the initial cylinder contact pressures of a run without the analysis", tabulated(),
       group(tabulated(), kCsd, "INITIAL CYLINDER CONTACT PRESSURE\n4 1.0E5 2.0E5\n"),
       "The initial contact pressures 100000 and 200000 are not used: the run has no axi-symmetric"},
      {"the initial contact pressure of a run without the analysis", tabulated(),
       group(tabulated(), kCsd, "INITIAL CONTACT PRESSURE\n1.0E5\n"), "The initial helix contact pressure 100000 " + kNoAxisym},
      {"the additional end-cap force of a run without the analysis", tabulated(),
       group(tabulated(), kCsd, "ADDITIONAL ENDCAP FORCE\n1.0E4\n"), "The additional end-cap force 10000 " + kNoAxisym},
      {"the additional end-cap force on a held axial end", axial_held,
       group(axial_held, kCsd, "ADDITIONAL ENDCAP FORCE\n1.0E4\n"), "The additional end-cap force 10000 " + kAxialHeld},
      {"the circumferential friction of a cylinder layer", riser(), group(riser(), kCsd, "CIRCUMFERENTIAL FRICTION\n2 0.2\n"),
       "The circumferential friction coefficient 0.2 is not used: layer 2 is a cylinder layer"},
      {"the circumferential friction of a tendon layer's ring stiffness",
       group(group(riser(), kCsd, "HELIX RING STIFFNESS\n5 1.0E4 0.0\n"), kMainInput, kAllowRingLayers),
       group(group(riser(), kCsd, "HELIX RING STIFFNESS\n5 1.0E4 0.3\n"), kMainInput, kAllowRingLayers),
       "The circumferential friction coefficient 0.3 is not used: layer 5 is a helix tendon layer"},
      {"the circumferential friction of a ring layer of a run without the analysis", ring_layer(tabulated()),
       group(ring_layer(tabulated()), kCsd, "CIRCUMFERENTIAL FRICTION\n9 0.3\n"),
       "The circumferential friction coefficient 0.3 " + kNoAxisym},
      {"the composite pipe bending model of no composite pipe", riser(),
       group(riser(), kCsd, "COMPOSITE PIPE BENDING MODEL\n2\n"),
       "The composite pipe bending model 2 is not used: the model has no composite pipe"},
      // The fatigue data.
      {"a force that helix model 2 does not read", riser(), with(riser(), kFat, "HELIX MODEL\n2\n", "HELIX MODEL\n2 5.0E5\n"),
       "The axial force 500000 is not used: helix model 2 reads no axial force"},
      {"helix model 4's force on a held axial end", with(axial_held, kFat, "HELIX MODEL\n2\n", "HELIX MODEL\n4 0.0\n"),
       with(axial_held, kFat, "HELIX MODEL\n2\n", "HELIX MODEL\n4 5.0E5\n"), "The axial force 500000 " + kAxialHeld},
      {"the load cases' tension series on a held axial end",
       with(with(axial_held, kFat, "te_bsr_root\n", "ZERO\n"), kFat, "te_hangoff\n", "ZERO\n"), axial_held,
       "The tension series te_bsr_root of load case 1 (and that of the other load case) " + kAxialHeld},
      {"the fatigue data's response tabulation tensions on a held axial end",
       group(axial_held, kFat, response_tabulation + "8.0E5 1.2E6 5\n"),
       group(axial_held, kFat, response_tabulation + "4.0E5 1.6E6 5\n"),
       "The tensions 400000 to 1.6e+06 are not used: the axial end is held"},
      // Values that the run uses: a task made with them is refused by a run without them.
      {"the thermal loads of a run that solves the model", riser(), group(riser(), kMainInput, thermal), "",
       "cross section: model (layers, check sum)"},
      {"the initial cylinder contact pressures of a cylinder layer", riser(),
       group(riser(), kCsd, "INITIAL CYLINDER CONTACT PRESSURE\n4 1.0E5 2.0E5\n"), "", "cross section: layer 4 check sum"},
      {"the additional end-cap force on a free end", riser(), group(riser(), kCsd, "ADDITIONAL ENDCAP FORCE\n1.0E4\n"), "",
       "cross section: model (layers, check sum)"},
      {"the circumferential friction of a ring layer of a run that solves it", ring_layer(riser()),
       group(ring_layer(riser()), kCsd, "CIRCUMFERENTIAL FRICTION\n9 0.3\n"), "", "cross section: layer 9 check sum"},
      {"a lay angle of a run without the analysis", tabulated(),
       with(tabulated(), kCsd, "0.1044 -35.0\n", "0.1044 -36.0\n"), "", "cross section: layer 7 check sum"},
      {"the fatigue data's response tabulation tensions on a free end",
       group(riser(), kFat, response_tabulation + "8.0E5 1.2E6 5\n"),
       group(riser(), kFat, response_tabulation + "4.0E5 1.6E6 5\n"), "", "fatigue data: response tabulation"},
  };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

std::string case_name(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

std::string log_tail(const fs::path& folder) {
  const std::string log = file_text(folder / "quelta.log");
  return log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}

// Whether two tasks left the same damage and distribution files, byte for byte.
bool same_damage(const fs::path& task, const fs::path& other) {
  for (const std::string& name : condition_files())
    if (!name.ends_with("_trace.txt") && file_text(task / name) != file_text(other / name)) return false;
  return true;
}

class UnusedValuesCombination : public testing::TestWithParam<Case> {
 protected:
  // The finished combining run of the riser's data over their task, made once.
  static void SetUpTestSuite() { folder_ = finished_combination("unused_values_combination"); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // A copy of the finished combining run in the folder, its long-term results as they stand.
  static std::map<std::string, std::string> finished_copy(const fs::path& folder) {
    fs::copy(folder_->path() / "finished", folder, fs::copy_options::recursive);
    return long_term_results(folder);
  }
  // The combining run in the folder of the data over the task: combined under NORMAL, with the
  // results of the one run of those data.
  static void expect_combined(const fs::path& folder, const DataFiles& data, const fs::path& task, const fs::path& one_run) {
    finished_copy(folder);
    const QueltaRun run = run_combining(folder, data, task);
    const std::string log = file_text(folder / "quelta.log");
    EXPECT_EQ(run.exit_status, 0) << run.errors << log_tail(folder);
    EXPECT_EQ(log.find("made with other data than this run's"), std::string::npos) << log_tail(folder);
    ASSERT_FALSE(log_status_lines(log).empty()) << log_tail(folder);
    EXPECT_EQ(log_status_lines(log).back(), "NORMAL  :   Helix fatigue analysis") << log_tail(folder);
    expect_same_results(long_term_results(folder), long_term_results(one_run));
  }
  static ScratchFolder* folder_;
};
ScratchFolder* UnusedValuesCombination::folder_ = nullptr;

TEST_P(UnusedValuesCombination, IsCombinedWithAndWithoutTheValueWhereTheRunDoesNotUseIt) {
  const Case& c = GetParam();
  ScratchFolder here("unused_value_case");
  const fs::path without = here.path() / "task_without", given = here.path() / "task_with";
  const QueltaRun made_without = run_task(without, c.without);
  ASSERT_EQ(made_without.exit_status, 0) << made_without.errors << log_tail(without);
  const QueltaRun made_with = run_task(given, c.given);
  ASSERT_EQ(made_with.exit_status, 0) << made_with.errors << log_tail(given);
  ASSERT_TRUE(left_damage(without) && left_damage(given));
  const std::string log = file_text(given / "quelta.log");
  if (!c.warned.empty()) {
    EXPECT_NE(log.find("Value not used"), std::string::npos) << log_tail(given);
    EXPECT_NE(log.find(c.warned), std::string::npos) << c.warned << "\n" << log_tail(given);
    EXPECT_TRUE(same_damage(without, given));
    SCOPED_TRACE("the task with the value, combined by a run without it");
    expect_combined(here.path() / "combined_without", c.without, given, without);
    SCOPED_TRACE("the task without the value, combined by a run with it");
    expect_combined(here.path() / "combined_with", c.given, without, given);
    return;
  }
  // A value that the run uses: the task made with it is no task of a run without it.
  EXPECT_EQ(log.find("Value not used"), std::string::npos) << log_tail(given);
  const fs::path combined = here.path() / "combined";
  const std::map<std::string, std::string> earlier = finished_copy(combined);
  const QueltaRun run = run_combining(combined, c.without, given);
  const std::string refusal = file_text(combined / "quelta.log");
  EXPECT_EQ(run.exit_status, 1) << log_tail(combined);
  EXPECT_TRUE(refused_naming_state_and_quantity(refusal)) << log_tail(combined);
  EXPECT_NE(refusal.find("of the trace: " + c.named), std::string::npos) << c.named << "\n" << log_tail(combined);
  std::map<std::string, std::string> left = long_term_results(combined), before = earlier;
  left.erase("Quelta_result_interface.txt");
  before.erase("Quelta_result_interface.txt");
  expect_same_results(left, before);
}

INSTANTIATE_TEST_SUITE_P(EachValue, UnusedValuesCombination, testing::ValuesIn(cases()), case_name);

// The trace that the build before this rule wrote of a task whose thermal loads its run did not
// use (earlier_traces/, its check sums over the loads as given): a run of the same data combines
// it, under WARNING for the other build, as that build did; a run without the loads refuses it,
// as that build did too, since its sums name no loads taken as 0.
TEST_F(UnusedValuesCombination, AnEarlierBuildsTraceOfAValueNotUsedIsCombinedAsThatBuildCombinedIt) {
  ScratchFolder here("unused_value_earlier_trace");
  const DataFiles given = group(tabulated(), kMainInput, "THERMAL LOADS\n" + kThermal + "\n");
  const fs::path task = here.path() / "task";
  ASSERT_EQ(run_task(task, given).exit_status, 0);
  // The fixture holds this build's lines but for its build (line 5) and the cross section's
  // check sums, which take the loads as given there.
  const std::vector<std::string> now = file_lines(task / kTrace);
  fs::copy_file(kEarlierTraces / "thermal_loads_not_used_as_given.txt", task / kTrace,
                fs::copy_options::overwrite_existing);
  const std::vector<std::string> earlier = file_lines(task / kTrace);
  ASSERT_EQ(earlier.size(), now.size());
  for (size_t k = 0; k < now.size(); ++k) {
    if (k == 4) continue;
    EXPECT_EQ(earlier[k] == now[k], !now[k].starts_with("cross section: ")) << now[k] << "\n" << earlier[k];
  }

  const fs::path same = here.path() / "same_data";
  finished_copy(same);
  const QueltaRun combined = run_combining(same, given, task);
  const std::string log = file_text(same / "quelta.log");
  EXPECT_EQ(combined.exit_status, 0) << combined.errors << log_tail(same);
  EXPECT_NE(log.find("compute it otherwise: QUELTA 4.0-02 build d1060f30beb6"), std::string::npos) << log_tail(same);
  EXPECT_EQ(log.find("made with other data than this run's"), std::string::npos) << log_tail(same);
  ASSERT_FALSE(log_status_lines(log).empty());
  EXPECT_EQ(log_status_lines(log).back(), "WARNING :   Helix fatigue analysis");

  const fs::path without = here.path() / "without_the_loads";
  finished_copy(without);
  EXPECT_EQ(run_combining(without, tabulated(), task).exit_status, 1) << log_tail(without);
  EXPECT_TRUE(refused_naming_state_and_quantity(file_text(without / "quelta.log"))) << log_tail(without);
}

}  // namespace

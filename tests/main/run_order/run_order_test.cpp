// The run after the main input file, with the readers and analyses replaced by fakes:
// order of the steps, switch dependencies, stop rules and the ring-layer stop.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../main_run_fixture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/fatigue_time_steps.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/title_banner.hpp"

namespace {

using Names = std::vector<std::string>;

// Every data group of the main input file, each with its data in separate files.
const std::string kEveryGroup = R"(CROSS SECTION DATA
cross.dat
THERMAL LOADS
thermal.dat
AXI-SYMMETRICAL RESPONSE TABULATION
1 2
0. 1000. 5
BENDING ANALYSIS
0.002
STRESS TABULATION
2 0. 10.
2 0. 0.1
1
0
HELIX BENDING ANALYSIS
1 2
30. 4 60. 1. 2. 3.
HELIX BENDING TIMESERIES ANALYSIS
1 2
10. 2. 3.
series.ts
HELIX BENDING BITUMEN ANALYSIS
1 2
10. 3 20. 4. 5. 6.
7. 8 9 10. 11.
CYLINDER STRESS COMPONENTS
1
1. 2. 3. 90.
HISTOGRAM TIME SERIES CONVERTER
histo.dat
FATIGUE ANALYSIS
fatigue.dat
sn.dat
conditions.dat
EXTREME ANALYSIS
extreme.dat
TCP EXTREME ANALYSIS
tcp.dat
MODAL DAMPING
modes.dat
1
0.2 0.1
1
1.
1.
2 0.3 0.4
END
)";

// The model's readers, the steps' reads after the model (the read phase, before the first
// analysis), then the steps' calls.
const Names kRunOrder = {"READ_CROSS_SECTION",
                         "READ_THERMAL_LOADS",
                         "READ_HISTOGRAM",
                         "READ_SN_LIBRARY",
                         "READ_FATIGUE_INPUT",
                         "READ_FATIGUE_CONDITIONS",
                         "RIZODO3",
                         "ARETAB",
                         "CROSS_SECTION_BENDING",
                         "STRESS_TABULATION",
                         "HELIX_BENDING",
                         "HELIX_TS_BENDING",
                         "HELIX_BITUMEN_BENDING",
                         "CYLINDER_STRESS_COMPONENTS",
                         "CONVERT_HISTOGRAM",
                         "TAKE_SN_CURVES",
                         "TAKE_FATIGUE_DATA",
                         "TAKE_FATIGUE_CONDITIONS",
                         "FATIGUE_ANALYSIS",
                         "TAKE_EXTREME_DATA",
                         "EXTREME_ANALYSIS",
                         "TAKE_TCP_EXTREME_DATA",
                         "TCP_EXTREME_ANALYSIS",
                         "MODAL_DAMPING"};

const std::vector<std::string> kStatusTexts = {"Read main input file",
                                               "Read cross-section data from file",
                                               "Read thermal loads from file",
                                               "Axis-symmetrical analysis",
                                               "Helix axis-symmetrical response tabulation",
                                               "Cross section bending analysis",
                                               "Stress tabulation & capacity curve",
                                               "Helix element bending analysis",
                                               "Helix element bending timeseries analysis",
                                               "Helix element bitumen bending analysis",
                                               "Cylinder stress components",
                                               "Time series generation from histogram",
                                               "Read SN curve from file",
                                               "Read fatigue analysis data from file",
                                               "Read short-term fatigue conditions from file",
                                               "Helix fatigue analysis",
                                               "Read extreme analysis data from file",
                                               "Extreme analysis",
                                               "Read TCP LRFD extreme analysis data from file",
                                               "TCP LRFD Extreme analysis",
                                               "Modal damping assessment"};

std::vector<std::string> normal(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const std::string& t : texts) lines.push_back("NORMAL  :   " + t);
  return lines;
}

using RunOrderTest = MainRunTest;

TEST_F(RunOrderTest, EveryStepRunsOnceInTheFixedOrderWithItsStatusLine) {
  EXPECT_EQ(run(kEveryGroup), 0);
  EXPECT_EQ(fakes.names(), kRunOrder);
  EXPECT_EQ(status_lines(), normal(kStatusTexts));
  EXPECT_NE(file("quelta.log").find("Fatigue Runtime Statistics :"), std::string::npos);
  EXPECT_NE(file("quelta.log").find("TCP LRFD Runtime Statistics :"), std::string::npos);
  EXPECT_EQ(file("quelta.log").find("** Error in program QUELTA **"), std::string::npos);
  EXPECT_FALSE(exists("Quelta_Manager_status.txt"));
  // The summary is the last block of the result interface file.
  const std::vector<std::string> result = lines("Quelta_result_interface.txt");
  ASSERT_EQ(result.size(), 5 + kStatusTexts.size() + 2);
  EXPECT_EQ(result[0], " QUELTA RUN") << "the first block names the run";
  EXPECT_EQ(result[5], " QUELTA EXECUTION STATUS");
  EXPECT_EQ(std::stoi(result[6]), static_cast<int>(kStatusTexts.size()));
  EXPECT_EQ(result.back(), "NORMAL  :   Modal damping assessment");
}

TEST_F(RunOrderTest, AMainInputOfOnlyEndReadsTheCrossSectionFromItAndRunsTheAxisymmetricAnalysis) {
  EXPECT_EQ(run("END\n"), 0);
  EXPECT_EQ(fakes.names(), (Names{"READ_CROSS_SECTION", "RIZODO3"}));
  const ServiceCall& read = fakes.calls[0];
  EXPECT_EQ(read.numbers, std::vector<double>{0});
  EXPECT_EQ(read.texts, std::vector<std::string>{"main.inp"});
  // loads-given flag, loads, three boundary conditions, test print, print layer stiffness
  EXPECT_EQ(fakes.calls[1].numbers, (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(RunOrderTest, DataInTheMainInputAreReadFromThePathItWasOpenedWith) {
  EXPECT_EQ(run("FATIGUE ANALYSIS\n\n\n\nEXTREME ANALYSIS\n\nTCP EXTREME ANALYSIS\n\nEND\n",
                "runs/case.inp", "runs\\case.inp"),
            0);
  for (const char* reader :
       {"READ_CROSS_SECTION", "READ_SN_LIBRARY", "READ_FATIGUE_INPUT", "READ_FATIGUE_CONDITIONS",
        "TAKE_EXTREME_DATA", "TAKE_TCP_EXTREME_DATA"}) {
    const ServiceCall* call = fakes.find(reader);
    ASSERT_NE(call, nullptr) << reader;
    EXPECT_EQ(call->numbers, std::vector<double>{0}) << reader;
    EXPECT_EQ(call->texts, std::vector<std::string>{"runs\\case.inp"}) << reader;
  }
}

// Without a model there is no axi-symmetric analysis: the run reads every step's data, takes
// the analyses that need no solved model, and ends with a warning that names the others and
// the line that leaves the model out.
TEST_F(RunOrderTest, WithoutCrossSectionDataOnlyTheAnalysesThatNeedNoSolvedModelRun) {
  std::string input = kEveryGroup;
  input.replace(input.find("cross.dat"), 9, "none");
  input.insert(0, "HELIX CONTACT FORCE MODEL\n3\n");
  EXPECT_EQ(run(input), 0);
  Names expected = kRunOrder;
  for (const char* skipped : {"READ_CROSS_SECTION", "READ_THERMAL_LOADS", "RIZODO3", "ARETAB",
                              "CROSS_SECTION_BENDING", "STRESS_TABULATION", "HELIX_BENDING",
                              "HELIX_TS_BENDING", "HELIX_BITUMEN_BENDING",
                              "CYLINDER_STRESS_COMPONENTS", "TAKE_TCP_EXTREME_DATA",
                              "TCP_EXTREME_ANALYSIS"})
    std::erase(expected, skipped);
  EXPECT_EQ(fakes.names(), expected);
  EXPECT_EQ(status_lines().back(),
            "WARNING :   Not taken (CROSS SECTION DATA NONE in line 4 of the main input): Helix "
            "axis-symmetrical response tabulation, Cross section bending analysis, Stress "
            "tabulation & capacity curve, Helix element bending analysis, Helix element bending "
            "timeseries analysis, Helix element bitumen bending analysis, Cylinder stress "
            "components, TCP LRFD Extreme analysis");
  EXPECT_EQ(CONTACT_FORCE_MODEL, 3);
}

// Without the axi-symmetric analysis the run reads every step's data and takes the steps that
// do not need the model solved: the fatigue analysis when its data need no solution, the
// extreme analysis unless it takes the stress tabulation's curve. A model that the bending
// analyses cannot take keeps the others from the run, for a reason of their own.
struct WithoutSolutionCase {
  const char* name;
  bool fatigue_solves;     // what the fatigue analysis's data need
  bool tabulated_curve;    // the extreme analysis takes the curve of the stress tabulation
  bool ring_layers;        // the model's contact layers do not let the cross section bend
  Names analyses;          // the calls after the reads
  std::vector<std::string> warnings;
};

class WithoutSolutionTest : public MainRunTest,
                            public ::testing::WithParamInterface<WithoutSolutionCase> {};

const Names kReads = {"READ_CROSS_SECTION", "READ_THERMAL_LOADS", "READ_HISTOGRAM",
                      "READ_SN_LIBRARY", "READ_FATIGUE_INPUT", "READ_FATIGUE_CONDITIONS"};
const std::string kNoSolution =
    "WARNING :   Not taken (NO AXI-SYMMETRICAL ANALYSIS in line 1 of the main input): Helix "
    "axis-symmetrical response tabulation, Cross section bending analysis, Stress tabulation & "
    "capacity curve, Helix element bending analysis, Helix element bending timeseries analysis, "
    "Helix element bitumen bending analysis, Cylinder stress components";

// The thermal loads, which only the axi-symmetric analysis takes, are read and warned of as not
// used; the values of the steps not taken are said by their status line.
const std::string kThermalLoadsNotUsed = "WARNING :   Read main input file";

TEST_P(WithoutSolutionTest, TheStepsThatNeedTheSolvedModelAreNotTaken) {
  const WithoutSolutionCase& c = GetParam();
  fakes.more = [&](AnalysisServices& s) {
    s.FATIGUE_NEEDS_AXISYM_SOLUTION = [&](const FatigueDataRead* data) {
      // Asked about what the read kept.
      EXPECT_NE(data, nullptr);
      return c.fatigue_solves;
    };
    s.EXTREME_TAKES_TABULATED_CURVE = [&](const ExtremeRead* read) {
      EXPECT_NE(read, nullptr);
      return c.tabulated_curve;
    };
  };
  fakes.on_call = [&](const std::string& service) {
    if (service == "READ_CROSS_SECTION" && c.ring_layers) MODEL_SCALARS.RING_LAYER_FLAG = 1;
  };
  EXPECT_EQ(run("NO AXI-SYMMETRICAL ANALYSIS\n" + kEveryGroup), 0);
  Names expected = kReads;
  expected.insert(expected.end(), c.analyses.begin(), c.analyses.end());
  EXPECT_EQ(fakes.names(), expected);
  std::vector<std::string> warnings;
  for (const std::string& line : status_lines())
    if (line.starts_with("WARNING")) warnings.push_back(line);
  EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutSolutionTest,
    ::testing::Values(
        WithoutSolutionCase{"FatigueSolves",
                            true,
                            false,
                            false,
                            {"CONVERT_HISTOGRAM", "TAKE_EXTREME_DATA", "EXTREME_ANALYSIS",
                             "MODAL_DAMPING"},
                            {kThermalLoadsNotUsed,
                             kNoSolution + ", Helix fatigue analysis, TCP LRFD Extreme analysis"}},
        WithoutSolutionCase{"ExtremeOverTheTabulatedCurve",
                            false,
                            true,
                            false,
                            {"CONVERT_HISTOGRAM", "TAKE_SN_CURVES", "TAKE_FATIGUE_DATA",
                             "TAKE_FATIGUE_CONDITIONS", "FATIGUE_ANALYSIS", "MODAL_DAMPING"},
                            {kThermalLoadsNotUsed,
                             kNoSolution + ", Extreme analysis, TCP LRFD Extreme analysis"}},
        WithoutSolutionCase{"RingLayersToo",
                            false,
                            false,
                            true,
                            {},
                            {kThermalLoadsNotUsed, kNoSolution + ", TCP LRFD Extreme analysis",
                             "WARNING :   Not taken (ring or helix contact layers without ALLOW "
                             "HELIX CONTACT LAYER BENDING): Time series generation from histogram, "
                             "Helix fatigue analysis, Extreme analysis, Modal damping assessment"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunOrderTest, ConstrainedBoundaryConditionsPassZeroLoads) {
  EXPECT_EQ(run("BOUNDARY CONDITIONS\n1 1\nAXI-SYMMETRICAL LOADS\n1.E6 2.E3\n"
                "HELIX BENDING ANALYSIS\n1 1\n0 2 0 0 0 0\nEND\n"),
            0);
  EXPECT_EQ(fakes.find("RIZODO3")->numbers, (std::vector<double>{1, 0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(fakes.find("HELIX_BENDING")->numbers[0], 0.0);
}

// A failing step: its status line is the last one, the log has the error heading, no later
// step runs and the program exits with status 1. A failing read of a step ends the run before
// its first analysis.
struct StopCase {
  const char* service;
  int status;
  const char* last_status_line;
  bool read = false;  // a step's read
};

class StopRuleTest : public MainRunTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopRuleTest, AFailedStepEndsTheRunThroughTheErrorExit) {
  const StopCase& c = GetParam();
  fakes.status[c.service] = c.status;
  EXPECT_EQ(run(kEveryGroup), 1);
  const Names names = fakes.names();
  ASSERT_FALSE(names.empty());
  if (c.read) {
    EXPECT_EQ(fakes.find("RIZODO3"), nullptr);
  } else {
    EXPECT_EQ(names.back(), c.service);
  }
  const std::vector<std::string> status = status_lines();
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.back(), c.last_status_line);
  EXPECT_NE(file("quelta.log").find("\n     ** Error in program QUELTA **\n"), std::string::npos);
  EXPECT_EQ(lines("Quelta_result_interface.txt").back(), c.last_status_line);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StopRuleTest,
    ::testing::Values(
        StopCase{"READ_CROSS_SECTION", -1, "ERROR   :   Read cross-section data from file"},
        StopCase{"READ_THERMAL_LOADS", -2, "ERROR   :   Read thermal loads from file"},
        StopCase{"RIZODO3", -1, "ERROR   :   Axis-symmetrical analysis"},
        StopCase{"ARETAB", -1, "ERROR   :   Helix axis-symmetrical response tabulation"},
        StopCase{"CROSS_SECTION_BENDING", -1, "ERROR   :   Cross section bending analysis"},
        StopCase{"STRESS_TABULATION", -1, "ERROR   :   Stress tabulation & capacity curve"},
        StopCase{"HELIX_BENDING", -3, "ERROR   :   Helix element bending analysis"},
        StopCase{"HELIX_TS_BENDING", -1, "ERROR   :   Helix element bending timeseries analysis"},
        StopCase{"HELIX_BITUMEN_BENDING", -1, "ERROR   :   Helix element bitumen bending analysis"},
        StopCase{"CYLINDER_STRESS_COMPONENTS", -1, "ERROR   :   Cylinder stress components"},
        StopCase{"READ_HISTOGRAM", -1, "ERROR   :   Read histogram from file", true},
        StopCase{"CONVERT_HISTOGRAM", -1, "ERROR   :   Time series generation from histogram"},
        StopCase{"READ_SN_LIBRARY", -1, "ERROR   :   Read SN curve from file", true},
        StopCase{"TAKE_SN_CURVES", -1, "ERROR   :   Read SN curve from file"},
        StopCase{"READ_FATIGUE_INPUT", -2, "ERROR   :   Read fatigue analysis data from file", true},
        StopCase{"TAKE_FATIGUE_DATA", -1, "ERROR   :   Read fatigue analysis data from file"},
        StopCase{"READ_FATIGUE_CONDITIONS", -1,
                 "ERROR   :   Read short-term fatigue conditions from file", true},
        StopCase{"TAKE_FATIGUE_CONDITIONS", -1,
                 "ERROR   :   Read short-term fatigue conditions from file"},
        StopCase{"FATIGUE_ANALYSIS", -1, "ERROR   :   Helix fatigue analysis"},
        StopCase{"TAKE_EXTREME_DATA", -1, "ERROR   :   Read extreme analysis data from file"},
        StopCase{"EXTREME_ANALYSIS", -1, "ERROR   :   Extreme analysis"},
        StopCase{"TAKE_TCP_EXTREME_DATA", -1,
                 "ERROR   :   Read TCP LRFD extreme analysis data from file"},
        StopCase{"TCP_EXTREME_ANALYSIS", -1, "ERROR   :   TCP LRFD Extreme analysis"},
        StopCase{"MODAL_DAMPING", -1, "ERROR   :   Modal damping assessment"}),
    [](const auto& info) { return std::string(info.param.service); });

// Every step, one at a time, running out of memory: an allocation that cannot succeed (more
// elements than the address space holds) inside the step's call.
struct MemoryCase {
  const char* service;
  const char* status_text;
};
const MemoryCase kStepCalls[] = {
    {"READ_CROSS_SECTION", "Read cross-section data from file"},
    {"READ_THERMAL_LOADS", "Read thermal loads from file"},
    {"RIZODO3", "Axis-symmetrical analysis"},
    {"ARETAB", "Helix axis-symmetrical response tabulation"},
    {"CROSS_SECTION_BENDING", "Cross section bending analysis"},
    {"STRESS_TABULATION", "Stress tabulation & capacity curve"},
    {"HELIX_BENDING", "Helix element bending analysis"},
    {"HELIX_TS_BENDING", "Helix element bending timeseries analysis"},
    {"HELIX_BITUMEN_BENDING", "Helix element bitumen bending analysis"},
    {"CYLINDER_STRESS_COMPONENTS", "Cylinder stress components"},
    {"CONVERT_HISTOGRAM", "Time series generation from histogram"},
    {"TAKE_SN_CURVES", "Read SN curve from file"},
    {"TAKE_FATIGUE_DATA", "Read fatigue analysis data from file"},
    {"TAKE_FATIGUE_CONDITIONS", "Read short-term fatigue conditions from file"},
    {"FATIGUE_ANALYSIS", "Helix fatigue analysis"},
    {"TAKE_EXTREME_DATA", "Read extreme analysis data from file"},
    {"EXTREME_ANALYSIS", "Extreme analysis"},
    {"TAKE_TCP_EXTREME_DATA", "Read TCP LRFD extreme analysis data from file"},
    {"TCP_EXTREME_ANALYSIS", "TCP LRFD Extreme analysis"},
    {"MODAL_DAMPING", "Modal damping assessment"}};

// A side effect of the fakes' calls: the call of `service` asks for more memory than any
// machine has.
std::function<void(const std::string&)> failing_allocation_in(const std::string& service) {
  return [service](const std::string& called) {
    if (called != service) return;
    constexpr size_t kTooMany = static_cast<size_t>(PTRDIFF_MAX) / sizeof(double) + 1;
    (void)std::allocator<double>().allocate(kTooMany);
  };
}

class OutOfMemoryTest : public MainRunTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(OutOfMemoryTest, AnAllocationFailureEndsItsStepAndTheRunThroughTheErrorExit) {
  const std::string service = GetParam().service;
  fakes.on_call = failing_allocation_in(service);
  EXPECT_EQ(run(kEveryGroup), 1);
  EXPECT_EQ(fakes.names().back(), service);
  const std::string last = std::string("ERROR   :   ") + GetParam().status_text;
  EXPECT_EQ(status_lines().back(), last);
  EXPECT_EQ(lines("Quelta_result_interface.txt").back(), last);
  const std::string log = file("quelta.log");
  const size_t memory = log.find("\n     Not enough memory for the step \"" + std::string(GetParam().status_text) +
                                 "\"\n     The run can hold ");
  ASSERT_NE(memory, std::string::npos) << log;
  EXPECT_GT(log.find("\n     ** Error in program QUELTA **\n"), memory);
}

INSTANTIATE_TEST_SUITE_P(Steps, OutOfMemoryTest, ::testing::ValuesIn(kStepCalls),
                         [](const auto& info) { return std::string(info.param.service); });

// A step's read, before the analyses, running out of memory where its reader does not name
// what needed it: the read fails with an error that names the read and the memory, and the run
// ends through the error exit before its analyses.
const MemoryCase kStepReads[] = {
    {"READ_SN_LIBRARY", "Read SN curve from file"},
    {"READ_FATIGUE_INPUT", "Read fatigue analysis data from file"},
    {"READ_FATIGUE_CONDITIONS", "Read short-term fatigue conditions from file"},
};

class OutOfMemoryReadTest : public MainRunTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(OutOfMemoryReadTest, AnAllocationFailureInAStepsReadIsAnErrorNamingTheRead) {
  const std::string service = GetParam().service;
  fakes.on_call = failing_allocation_in(service);
  EXPECT_EQ(run(kEveryGroup), 1);
  EXPECT_EQ(fakes.names().back(), service);
  EXPECT_EQ(status_lines().back(), std::string("ERROR   :   ") + GetParam().status_text);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find(std::string("\n     ** Error in program QUELTA **\n     Not enough memory for the read \"") +
                     GetParam().status_text + "\"\n     The run can hold "),
            std::string::npos)
      << log;
}

INSTANTIATE_TEST_SUITE_P(Reads, OutOfMemoryReadTest, ::testing::ValuesIn(kStepReads),
                         [](const auto& info) { return std::string(info.param.service); });

// A warning (a positive status) of a reader or an analysis is its step's level; the run goes
// on through every step.
TEST_F(RunOrderTest, WarningsOfReadersAndAnalysesLetTheRunGoOn) {
  for (const char* service : {"READ_CROSS_SECTION", "READ_THERMAL_LOADS", "RIZODO3",
                              "STRESS_TABULATION", "READ_SN_LIBRARY", "READ_FATIGUE_INPUT",
                              "READ_FATIGUE_CONDITIONS", "FATIGUE_ANALYSIS",
                              "TAKE_EXTREME_DATA", "TAKE_TCP_EXTREME_DATA",
                              "TCP_EXTREME_ANALYSIS"})
    fakes.status[service] = 1;
  EXPECT_EQ(run(kEveryGroup), 0);
  EXPECT_EQ(fakes.names(), kRunOrder);
  const std::vector<std::string> status = status_lines();
  EXPECT_EQ(status[1], "WARNING :   Read cross-section data from file");
  EXPECT_EQ(status[2], "WARNING :   Read thermal loads from file");
  EXPECT_EQ(status[3], "WARNING :   Axis-symmetrical analysis");
  EXPECT_EQ(status[12], "WARNING :   Read SN curve from file");
  EXPECT_EQ(status[14], "WARNING :   Read short-term fatigue conditions from file");
  EXPECT_EQ(status.back(), "NORMAL  :   Modal damping assessment");
}

TEST_F(RunOrderTest, CompositePipeStressComponentsHaveTheirOwnStatusText) {
  MODEL_SCALARS.composite_pipe_count = 1;  // as a model with a composite pipe leaves it
  EXPECT_EQ(run("CROSS SECTION DATA\ncross.dat\nCOMPOSITE PIPE STRESS COMPONENTS\n1\n1 2 3 4\nEND\n"),
            0);
  EXPECT_EQ(status_lines().back(), "NORMAL  :   Composite pipe stress components");
  EXPECT_EQ(fakes.find("CYLINDER_STRESS_COMPONENTS")->numbers[1], 2.0);
}

// A group of the main input that asks for what the model lacks is a read error of its line,
// found before the first analysis.
TEST_F(RunOrderTest, CompositePipeStressComponentsOfAModelWithoutAPipeEndBeforeTheAnalyses) {
  struct Case {
    const char* model;
    std::vector<std::string> status;
    const char* reason;
  };
  const Case cases[] = {
      {"cross.dat",
       {"NORMAL  :   Read main input file", "NORMAL  :   Read cross-section data from file",
        "ERROR   :   Check of the analysis data of the main input file"},
       "The model has no composite pipe, whose stress components the group asks for"},
      // Without a model the line that leaves it out says why.
      {"none",
       {"NORMAL  :   Read main input file",
        "ERROR   :   Check of the analysis data of the main input file"},
       "The run has no model (CROSS SECTION DATA NONE in line 2), whose composite pipe's stress "
       "components the group asks for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    reset_run_state();
    fakes.calls.clear();
    EXPECT_EQ(run("CROSS SECTION DATA\n" + std::string(c.model) +
                  "\nCOMPOSITE PIPE STRESS COMPONENTS\n1\n1 2 3 4\nEND\n"),
              1);
    EXPECT_EQ(fakes.find("CYLINDER_STRESS_COMPONENTS"), nullptr);
    EXPECT_EQ(status_lines(), c.status);
    const std::string log = file("quelta.log");
    EXPECT_NE(log.find("\n     ** Error in program QUELTA **\n     File name.....: main.inp\n"
                       "     Read error in line     3 on input file\n     " +
                       std::string(c.reason) + "\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(kEndedBeforeAnalysesLog), std::string::npos);
  }
}

// The ring-layer stop: a model with ring layers goes no further than the axi-symmetric steps
// unless contact layer bending is allowed or the model has exactly one helix contact layer
// with the friction cap; the steps it does not take are named in a warning.
struct RingCase {
  const char* name;
  int nhclay;
  int friction_cap;
  bool allow_keyword;
  bool goes_on;
};

class RingLayerStopTest : public MainRunTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingLayerStopTest, TheRunStopsAfterTheAxisymmetricStepsUnlessBendingIsAllowed) {
  const RingCase& c = GetParam();
  fakes.on_call = [&](const std::string& service) {
    if (service != "READ_CROSS_SECTION") return;
    MODEL_SCALARS.RING_LAYER_FLAG = 1;
    MODEL_SCALARS.nhclay = c.nhclay;
    MODEL_SCALARS.FRICTION_CAP_FLAG = c.friction_cap;
  };
  EXPECT_EQ(run((c.allow_keyword ? "ALLOW HELIX CONTACT LAYER BENDING\n" : "") + kEveryGroup), 0);
  if (c.goes_on) {
    EXPECT_EQ(fakes.names(), kRunOrder);
  } else {
    // The steps not taken are read too, for the files their data name, which the run clears.
    EXPECT_EQ(fakes.names(),
              (Names{"READ_CROSS_SECTION", "READ_THERMAL_LOADS", "READ_HISTOGRAM", "READ_SN_LIBRARY",
                     "READ_FATIGUE_INPUT", "READ_FATIGUE_CONDITIONS", "RIZODO3", "ARETAB"}));
    // The run ends with a warning that names the analyses asked for and not taken.
    const std::vector<std::string> status = status_lines();
    ASSERT_GE(status.size(), 2u);
    EXPECT_EQ(status[status.size() - 2], "NORMAL  :   Helix axis-symmetrical response tabulation");
    EXPECT_EQ(status.back(),
              "WARNING :   Not taken (ring or helix contact layers without ALLOW HELIX CONTACT "
              "LAYER BENDING): Cross section bending analysis, Stress tabulation & capacity curve, "
              "Helix element bending analysis, Helix element bending timeseries analysis, Helix "
              "element bitumen bending analysis, Cylinder stress components, Time series "
              "generation from histogram, Helix fatigue analysis, Extreme analysis, TCP LRFD "
              "Extreme analysis, Modal damping assessment");
    EXPECT_EQ(file("quelta.log").find("** Error in program QUELTA **"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RingLayerStopTest,
                         ::testing::Values(RingCase{"Stops", 0, 0, false, false},
                                           RingCase{"TwoContactLayersStop", 2, 1, false, false},
                                           RingCase{"NoFrictionCapStops", 1, 0, false, false},
                                           RingCase{"AllowKeyword", 0, 0, true, true},
                                           RingCase{"OneCappedContactLayer", 1, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// "DATA CHECK" reads the model and no step's data.
TEST_F(RunOrderTest, DataCheckEndsAfterTheReadersWithoutTheSummary) {
  EXPECT_EQ(run("DATA CHECK\n" + kEveryGroup), 0);
  EXPECT_EQ(fakes.names(), (Names{"READ_CROSS_SECTION", "READ_THERMAL_LOADS"}));
  EXPECT_EQ(file("quelta.log").find("Quelta execution status"), std::string::npos);
  EXPECT_EQ(lines("Quelta_Manager_status.txt"),
            normal({"Read main input file", "Read cross-section data from file",
                    "Read thermal loads from file"}));
  EXPECT_EQ(file("Quelta_result_interface.txt"),
            result_interface_run_block("main.inp", PROGRAM_BUILD_ID(), log_run_date_and_time(file("quelta.log"))));
}

TEST_F(RunOrderTest, AGlobalResponseFileGoesStraightToTheHelixFatigueAnalysis) {
  std::string input = kEveryGroup;
  input.replace(input.find("conditions.dat"), 14, "Global Response File = Runs\\Resp_A ");
  EXPECT_EQ(run(input), 0);
  EXPECT_EQ(fakes.find("READ_FATIGUE_CONDITIONS"), nullptr);
  EXPECT_EQ(fakes.find("FATIGUE_ANALYSIS"), nullptr);
  const ServiceCall* call = fakes.find("HELIX_FATIGUE");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->texts, (std::vector<std::string>{"Runs\\Resp_A", "Runs\\Resp_A"}));
  EXPECT_EQ(status_lines()[14], "NORMAL  :   Helix fatigue analysis");
}

// The fatigue runtime statistics with the counts the fatigue readers leave behind.
TEST_F(RunOrderTest, FatigueRuntimeStatisticsShowTheCountsAndTheirProductIn64Bits) {
  fakes.on_call = [](const std::string& service) {
    if (service != "FATIGUE_ANALYSIS") return;
    FATIGUE_CONDITION_DATA.NCOND = 10000;
    FATIGUE_INPUT_DATA.NCASE = 10000;
    FATIGUE_INPUT_DATA.NHOT = 50;
    FATIGUE_INPUT_DATA.NPOS = 100;
    FATIGUE_TIME_STEPS = 7;
  };
  EXPECT_EQ(run("QUELTA MANAGER DATA INTERFACE\nCROSS SECTION DATA\nNONE\nFATIGUE ANALYSIS\n"
                "f.dat\nsn.dat\nc.dat\nEND\n"),
            0);
  const std::string block =
      "\n\n     Fatigue Runtime Statistics :\n     ---------------------------\n\n"
      "     Number of short-term conditions...:    10000\n"
      "     Number of fatigue cases...........:    10000\n"
      "     Number of hot-spots...............:       50\n"
      "     Number of helix positions.........:      100\n"
      "     Number of analysed timeseries.....: 500000000000\n"
      "     Number of time steps .............:        7\n\n"
      "     Total run time....................: ";
  EXPECT_NE(file("quelta.log").find(block), std::string::npos);
  EXPECT_NE(file("Quelta_Manager_result_interface.txt").find(block), std::string::npos);
  EXPECT_EQ(file("quelta.log").find("TCP LRFD Runtime Statistics"), std::string::npos);
}

TEST_F(RunOrderTest, FatigueStatisticsMultiplyTheFourCounts) {
  fakes.on_call = [](const std::string& service) {
    if (service != "HELIX_FATIGUE") return;
    FATIGUE_CONDITION_DATA.NCOND = 1;
    FATIGUE_INPUT_DATA.NCASE = 3;
    FATIGUE_INPUT_DATA.NHOT = 4;
    FATIGUE_INPUT_DATA.NPOS = 5;
  };
  EXPECT_EQ(run("CROSS SECTION DATA\nNONE\nFATIGUE ANALYSIS\nf.dat\nsn.dat\n"
                "GLOBAL RESPONSE FILE=resp\nEND\n"),
            0);
  EXPECT_NE(file("quelta.log").find("     Number of analysed timeseries.....:       60\n"),
            std::string::npos);
  EXPECT_FALSE(exists("Quelta_Manager_result_interface.txt"));
}

TEST_F(RunOrderTest, NoRuntimeStatisticsAfterAFailedFatigueOrCompositePipeAnalysis) {
  fakes.status["FATIGUE_ANALYSIS"] = -1;
  EXPECT_EQ(run(kEveryGroup), 1);
  EXPECT_EQ(file("quelta.log").find("Runtime Statistics"), std::string::npos);
}

TEST_F(RunOrderTest, TcpRuntimeStatisticsFollowTheCompositePipeAnalysis) {
  EXPECT_EQ(run("CROSS SECTION DATA\ncross.dat\nTCP EXTREME ANALYSIS\ntcp.dat\nEND\n"), 0);
  const std::string log = file("quelta.log");
  const size_t at = log.find(
      "\n\n     TCP LRFD Runtime Statistics :\n     ----------------------------\n\n\n"
      "     Total run time....................: ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(log.find("     Total CPU time....................: ", at), std::string::npos);
  EXPECT_EQ(log.find("Fatigue Runtime Statistics"), std::string::npos);
}

// An interactive run shows the progress of its steps on the screen until the helix fatigue
// analysis runs straight from a global response file; from then on it shows none.
TEST_F(RunOrderTest, AGlobalResponseFileHidesTheLaterProgressTextsOfAnInteractiveRun) {
  std::map<std::string, int> progress_flag_at;
  fakes.on_call = [&](const std::string& service) { progress_flag_at[service] = PROGRESS_FLAG; };
  const std::string groups =
      "CROSS SECTION DATA\ncross.dat\nHISTOGRAM TIME SERIES CONVERTER\nh.dat\n"
      "FATIGUE ANALYSIS\nf.dat\nsn.dat\n";
  const std::string later = "EXTREME ANALYSIS\next.dat\nTCP EXTREME ANALYSIS\ntcp.dat\nEND\n";

  std::string screen = run_interactive(groups + "GLOBAL RESPONSE FILE = resp\n" + later);
  EXPECT_EQ(exit_status_, 0);
  EXPECT_EQ(progress_flag_at["HELIX_FATIGUE"], 2);
  EXPECT_NE(screen.find("\n     Time series generation from histogram\n"), std::string::npos);
  EXPECT_NE(screen.find("\n     Fatigue analysis\n"), std::string::npos);
  EXPECT_NE(screen.find("     Fatigue Runtime Statistics :\n"), std::string::npos);
  EXPECT_EQ(screen.find("Extreme response analysis"), std::string::npos) << screen;
  EXPECT_NE(fakes.find("TCP_EXTREME_ANALYSIS"), nullptr);

  reset_run_state();
  fakes.calls.clear();
  progress_flag_at.clear();
  screen = run_interactive(groups + "cond.dat\n" + later);
  EXPECT_EQ(exit_status_, 0);
  EXPECT_EQ(progress_flag_at["FATIGUE_ANALYSIS"], 1);
  EXPECT_NE(screen.find("     Fatigue Runtime Statistics :\n"), std::string::npos);
  EXPECT_NE(screen.find("\n     Extreme response analysis\n"), std::string::npos);
  EXPECT_NE(screen.find("\n     TCP LRFD Extreme response analysis\n"), std::string::npos);
  // The fatigue statistics go to the screen, the composite-pipe ones to the log only.
  EXPECT_EQ(screen.find("TCP LRFD Runtime Statistics"), std::string::npos);
}

// The reads of the steps come after the model and before the first analysis, each step's in
// the table's order. What a read writes reaches the log in its step's turn, after the steps
// before it, and a warning of a step's reads shows in the step's status line; the call takes
// what its read kept.
TEST_F(RunOrderTest, TheStepsReadBeforeTheFirstAnalysisAndTakeWhatTheyReadInTheirTurn) {
  std::vector<std::string> events;
  fakes.on_call = [&](const std::string& name) { events.push_back(name); };
  fakes.more = [&](AnalysisServices& s) {
    s.READ_EXTREME_ANALYSIS_INPUT = [&](const DataFile& file, DataReads& reads,
                                        Kept<ExtremeRead>& kept, reader::InputFile::KeywordTest) {
      fakes.kept_files[&kept.make()] = {std::string(recio::trim_right(file.name)), file.flag};
      reads.read("Read extreme analysis data from file", [&](int unit) {
        events.push_back("extreme data read");
        recio::write(unit, "(A)", " the extreme data's echo");
        return 1;
      });
      reads.read("Read global response key files", [&](int unit) {
        events.push_back("keys read");
        recio::write(unit, "(A)", " the keys' message");
        return 0;
      });
    };
    s.EXTREME_RUN_FILES = [&](const ExtremeRead* read, RunFileList&) {
      if (read != nullptr) events.push_back("extreme listed");
    };
    s.READ_EIGENMODES = [&](std::string_view name, const ModalDampingInput&, std::string_view,
                            DataReads&, Kept<EigenmodeData>& kept, reader::InputFile::KeywordTest) {
      events.push_back("modes read");
      fakes.kept_files[&kept.make()] = {std::string(recio::trim_right(name)), 1};
    };
  };
  EXPECT_EQ(run(kEveryGroup), 0);
  // Every read after the model and before the axi-symmetric analysis, in the table's order,
  // each step listed after its read.
  const auto at = [&](const std::string& e) {
    return std::find(events.begin(), events.end(), e) - events.begin();
  };
  EXPECT_GT(at("extreme data read"), at("READ_THERMAL_LOADS"));
  EXPECT_LT(at("extreme data read"), at("keys read"));
  EXPECT_LT(at("keys read"), at("extreme listed"));
  EXPECT_LT(at("extreme listed"), at("modes read"));
  EXPECT_LT(at("modes read"), at("RIZODO3"));
  EXPECT_EQ(fakes.find("TAKE_EXTREME_DATA")->texts, std::vector<std::string>{"extreme.dat"});
  EXPECT_EQ(fakes.find("MODAL_DAMPING")->texts, std::vector<std::string>{"modes.dat"});
  // The read's messages in the step's place: after the fatigue steps' (none here), before the
  // call; the warning of the data read in the reader step's line.
  const std::string log = file("quelta.log");
  const size_t echo = log.find(" the extreme data's echo\n the keys' message\n");
  EXPECT_NE(echo, std::string::npos) << log;
  std::vector<std::string> expected = normal(kStatusTexts);
  for (std::string& line : expected)
    if (line.ends_with("Read extreme analysis data from file")) line.replace(0, 9, "WARNING :");
  EXPECT_EQ(status_lines(), expected);
}

// A read gets what the reads of the steps before it kept, and a lister what the reads kept, by
// the step that kept it: the fatigue data's read the SN library's, the conditions' read the
// fatigue data's, the read of the analysis' files all three, the conditions' lister the data
// and the conditions.
TEST_F(RunOrderTest, AReadAndAListerGetWhatTheReadsBeforeThemKept) {
  std::map<std::string, std::vector<std::string>> handed;
  const auto file_of = [&](const void* kept) {
    const auto read = fakes.kept_files.find(kept);
    return read == fakes.kept_files.end() ? std::string("none") : read->second.name;
  };
  fakes.more = [&](AnalysisServices& s) {
    s.READ_FATIGUE_DATA_FILE = [&](const DataFile& file, const SnCurveData* curves,
                                   const MainInputRun&, DataReads&,
                                   Kept<FatigueDataRead>& kept) {
      handed["data read"] = {file_of(curves)};
      fakes.kept_files[&kept.make()] = {std::string(recio::trim_right(file.name)), 1};
      return 0;
    };
    s.READ_FATIGUE_CONDITION_FILES = [&](const DataFile&, const DataFile&,
                                         const SnCurveData* curves, const FatigueDataRead* data,
                                         const FatigueConditionData* conditions, DataReads&,
                                         Kept<FatigueConditionsRead>&) {
      handed["condition files read"] = {file_of(curves), file_of(data), file_of(conditions)};
    };
    s.FATIGUE_CONDITIONS_RUN_FILES = [&](const FatigueDataRead* data,
                                         const FatigueConditionData* conditions,
                                         const HistogramRead* made, RunFileList&) {
      handed["conditions listed"] = {file_of(data), file_of(conditions), file_of(made)};
    };
  };
  EXPECT_EQ(run(kEveryGroup), 0);
  EXPECT_EQ(handed["data read"], std::vector<std::string>{"sn.dat"});
  EXPECT_EQ(handed["condition files read"],
            (std::vector<std::string>{"sn.dat", "fatigue.dat", "conditions.dat"}));
  // The conditions file is not the converter's: no histogram for the lister.
  EXPECT_EQ(handed["conditions listed"],
            (std::vector<std::string>{"fatigue.dat", "conditions.dat", "none"}));
}

// A read that fails in the read phase ends it: the reads of the steps after it are not made,
// the reads that passed have their lines (a text read twice once, with its largest status), and
// the failed read's messages stand in the log.
TEST_F(RunOrderTest, TheFirstReadThatFailsEndsTheRunBeforeItsAnalyses) {
  int later_reads = 0;
  fakes.more = [&](AnalysisServices& s) {
    s.READ_EXTREME_ANALYSIS_INPUT = [&](const DataFile&, DataReads& reads, Kept<ExtremeRead>&,
                                        reader::InputFile::KeywordTest) {
      reads.read("Read extreme analysis data from file", [](int unit) {
        recio::write(unit, "(A)", " an echo that the log never gets");
        return 0;
      });
      reads.read("Read global response key files", [](int) { return 1; });
      reads.read("Read global response key files", [](int unit) {
        recio::write(unit, "(/,5X,A)", "** Error in the second key file **");
        return -1;
      });
      // Made no more after a failure.
      reads.read("Read global response key files", [&](int) {
        ++later_reads;
        return 0;
      });
    };
    s.READ_TCP_EXTREME_ANALYSIS_INPUT = [&](const DataFile&, std::string_view, int, DataReads&,
                                            Kept<TcpExtremeRead>&,
                                            reader::InputFile::KeywordTest) { ++later_reads; };
  };
  EXPECT_EQ(run(kEveryGroup), 1);
  EXPECT_EQ(later_reads, 0);
  EXPECT_EQ(fakes.find("RIZODO3"), nullptr);
  EXPECT_EQ(status_lines(), (std::vector<std::string>{
                                "NORMAL  :   Read main input file",
                                "NORMAL  :   Read cross-section data from file",
                                "NORMAL  :   Read thermal loads from file",
                                "NORMAL  :   Read histogram from file",
                                "NORMAL  :   Read SN curve from file",
                                "NORMAL  :   Read fatigue analysis data from file",
                                "NORMAL  :   Read short-term fatigue conditions from file",
                                "NORMAL  :   Read extreme analysis data from file",
                                "ERROR   :   Read global response key files"}));
  const std::string log = file("quelta.log");
  EXPECT_EQ(log.find("an echo that the log never gets"), std::string::npos);
  const size_t block = log.find("\n     ** Error in the second key file **\n");
  ASSERT_NE(block, std::string::npos) << log;
  EXPECT_GT(log.find(kEndedBeforeAnalysesLog), block);
}

// A data file that a step's read finds unreadable ends the run before its first analysis: the
// status lines of the reads that passed before it, the read's own error block and its status
// line, and the record says that the run ended before its analyses. A positive (warning)
// status of a read passes, and its line says WARNING; the reads of the steps after it are not
// made.
TEST_F(RunOrderTest, ADataFileThatCannotBeReadEndsTheRunBeforeItsAnalyses) {
  int condition_reads = 0;
  fakes.status["READ_SN_LIBRARY"] = 1;
  fakes.more = [&](AnalysisServices& s) {
    s.READ_FATIGUE_DATA_FILE = [](const DataFile&, const SnCurveData*,
                                  const MainInputRun&, DataReads& reads,
                                  Kept<FatigueDataRead>&) {
      return reads.read("Read fatigue analysis data from file", [](int unit) {
        recio::write(unit, "(/,5X,A)", "** Error in the fatigue data **");
        return -1;
      });
    };
    s.READ_FATIGUE_CONDITION_FILES = [&](const DataFile&, const DataFile&, const SnCurveData*,
                                         const FatigueDataRead*, const FatigueConditionData*,
                                         DataReads&, Kept<FatigueConditionsRead>&) {
      ++condition_reads;
    };
  };
  EXPECT_EQ(run(kEveryGroup), 1);
  EXPECT_EQ(fakes.find("RIZODO3"), nullptr);
  EXPECT_EQ(condition_reads, 0);
  EXPECT_EQ(status_lines(), (std::vector<std::string>{
                                "NORMAL  :   Read main input file",
                                "NORMAL  :   Read cross-section data from file",
                                "NORMAL  :   Read thermal loads from file",
                                "NORMAL  :   Read histogram from file",
                                "WARNING :   Read SN curve from file",
                                "ERROR   :   Read fatigue analysis data from file"}));
  const std::string log = file("quelta.log");
  const size_t block = log.find("\n     ** Error in the fatigue data **\n");
  ASSERT_NE(block, std::string::npos);
  EXPECT_GT(log.find(kEndedBeforeAnalysesLog), block);
}

}  // namespace

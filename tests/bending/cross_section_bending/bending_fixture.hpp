#pragma once
// Cross-section bending of a model read from cross-section data: the model is read (from a
// file of the examples or from text), solved axi-symmetrically when it has helix layers, and
// CROSS_SECTION_BENDING runs on that solution with its listing, plot, result interface and
// manager files captured. The working record is built again beside it for the values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"
#include "axisym/axisym_analyses.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/cross_section_bending/crsben_results.hpp"
#include "bending/cross_section_bending/crsben_steps.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/interface_units.hpp"

namespace bending_test {

using Lines = std::vector<std::string>;

inline constexpr int kLog = 16, kPlot = 47, kInterface = 61, kManager = 58;

// A cross section of two counter-wound tendon layers with ring stiffness (without it nothing
// would carry them radially; the wires of a tendon layer do not press on their neighbours, so
// no circumferential friction) and an initial contact pressure between the wires.
inline const char* const kTendonsOnly = R"(HELIX COMPONENT
Armour wire
RECTANGULAR 0.012 0.004 2.07e11 7.96e10
HELIX TENDON LAYER
0.10 35.0
1
40 Armour wire
0.15 0.15
HELIX TENDON LAYER
0.104 -35.0
1
42 Armour wire
0.15 0.15
HELIX RING STIFFNESS
1 1.0e9 0.0
HELIX RING STIFFNESS
2 1.0e9 0.0
INITIAL HELIX CONTACT PRESSURE
1.0e5
END
)";

// Reads the cross-section data of the example; fails the test on a read error.
inline void read_example(const std::string& name) {
  const CrossSectionRead read = read_example_cross_section(name);
  ASSERT_EQ(read.status, 0) << read.log;
}

// Reads the cross-section data of the file; fails the test on a read error.
inline void read_model_file(const std::string& path) {
  const CrossSectionRead read = read_cross_section(path);
  ASSERT_EQ(read.status, 0) << read.log;
}

// Reads cross-section data given as text.
inline void read_model_text(const std::string& csd) {
  const ScratchFolder folder("crsben_model");
  write_file(folder.file("model.csd"), csd);
  read_model_file(folder.file("model.csd"));
}

// The axi-symmetric solution at the effective tension te, free to stretch and twist unless
// a boundary condition is 1.
inline void solve(double te, int axial_bc = 0, int torsion_bc = 0) {
  UnitCapture sink(kLog);
  RESULT_INTERFACE_UNIT = 0;
  MANAGER_INTERFACE_UNIT = 0;
  int bc[3] = {axial_bc, torsion_bc, 0};
  double torque = 0.0;
  int status = 99;
  RIZODO3(1, te, torque, bc, 0, 0, 0, status, kLog);
  ASSERT_EQ(status, 0) << sink.text();
}

// The example read and solved under the loads of its main input file.
inline void solve_example(const std::string& name) {
  read_example(name);
  for (const ExampleLoads& e : kExampleLoads)
    if (name == e.name) return solve(e.te, e.axial_bc, e.torsion_bc);
  FAIL() << "no loads for " << name;
}

// The state the analysis reads: the solution's, or zeros for a model that was not solved.
struct State {
  std::vector<double> rcforce, hcforce, x;
};
inline State state() {
  const AxisymModel& am = AXISYM_MODEL;
  const size_t nlay = static_cast<size_t>(MODEL_SCALARS.nlay);
  State s{std::vector<double>(nlay, 0.0), std::vector<double>(nlay, 0.0),
          std::vector<double>(static_cast<size_t>(am.NDOF > 0 ? am.NDOF : 1), 0.0)};
  if (am.RCFORCE.size() > 0) s.rcforce.assign(am.RCFORCE.data(), am.RCFORCE.data() + am.RCFORCE.size());
  if (am.HCFORCE.size() > 0) s.hcforce.assign(am.HCFORCE.data(), am.HCFORCE.data() + am.HCFORCE.size());
  if (am.X.size() > 0) s.x.assign(am.X.data(), am.X.data() + am.X.size());
  return s;
}

// The working record of the analysis on the current model and state.
inline CrsbenResults results(double curvature_limit) {
  const State s = state();
  CrsbenResults r;
  CRSBEN_STIFFNESS(s.rcforce.data(), s.hcforce.data(), s.x.data(), r);
  CRSBEN_PERFORMANCE(r, curvature_limit);
  return r;
}

struct BendingRun {
  int status = 99;
  CrsbenResults r;
  Lines log, plot, interface_file, manager;
};

// CROSS_SECTION_BENDING with every file captured; plot_unit 0 writes no plots, manager false
// no manager copy.
inline BendingRun run_bending(double curvature_limit, int plot_unit = kPlot, bool manager = true) {
  BendingRun run;
  run.r = results(curvature_limit);
  const State s = state();
  UnitCapture log(kLog), plot(kPlot), interface_file(kInterface), manager_file(kManager);
  RESULT_INTERFACE_UNIT = kInterface;
  MANAGER_INTERFACE_UNIT = manager ? kManager : 0;
  CROSS_SECTION_BENDING(s.rcforce.data(), s.hcforce.data(), s.x.data(), curvature_limit, 1,
                        plot_unit, run.status, kLog);
  run.log = log.lines();
  run.plot = plot.lines();
  run.interface_file = interface_file.lines();
  run.manager = manager_file.lines();
  return run;
}

class BendingTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

}  // namespace bending_test

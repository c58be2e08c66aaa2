#pragma once
// The main results of an axi-symmetric solution printed with every file captured: RIZODO3
// builds and solves the model of the data areas with its own outputs discarded, then
// PRINT_AXI_RESULTS prints that solution again to the captured log, plot, result interface
// and manager result interface files.
#include <string>
#include <vector>

#include "../support/file_text.hpp"
#include "../support/unit_capture.hpp"
#include "axisym/axi_main_results.hpp"
#include "axisym/axi_solve.hpp"
#include "axisym/axisym_analyses.hpp"
#include "axisym/print_axi_results.hpp"
#include "data/axisym/axisym_model.hpp"
#include "framework/settings/interface_units.hpp"

struct PrintedResults {
  int status = 99;  // RIZODO3's
  int loads = 0;
  double te = 0.0, torque = 0.0;  // as RIZODO3 leaves them
  int bc[3] = {0, 0, 0};
  std::vector<double> q, u;  // total load vector and multipliers of the solution
  AxiMainResults r;          // the results derived from it
  std::vector<std::string> log, plot, interface_file, manager;
};

inline constexpr int kPrintLog = 16, kPrintPlot = 47, kPrintInterface = 61, kPrintManager = 58;

inline PrintedResults print_main_results(int loads, double te, double torque, int axial_bc,
                                         int torsion_bc, int radial_bc = 0) {
  PrintedResults p;
  p.loads = loads;
  p.te = te;
  p.torque = torque;
  p.bc[0] = axial_bc;
  p.bc[1] = torsion_bc;
  p.bc[2] = radial_bc;
  const AxisymModel& am = AXISYM_MODEL;
  {
    UnitCapture sink(kPrintLog);
    RESULT_INTERFACE_UNIT = 0;
    MANAGER_INTERFACE_UNIT = 0;
    RIZODO3(loads, p.te, p.torque, p.bc, 0, 0, 0, p.status, kPrintLog);
    if (p.status < 0) return p;
    p.q.resize(static_cast<size_t>(am.NDOF));
    AXI_TOTAL_LOAD(loads == 1, p.te, p.torque, p.q.data());
    AxiSolveWork work;
    std::vector<double> x(p.q.size());
    double diag = 0.0;
    AXI_SOLVE(p.q.data(), x.data(), work, kPrintLog, diag);
    p.u = work.U;
  }
  UnitCapture log(kPrintLog), plot(kPrintPlot), interface_file(kPrintInterface), manager(kPrintManager);
  RESULT_INTERFACE_UNIT = kPrintInterface;
  MANAGER_INTERFACE_UNIT = kPrintManager;
  PRINT_AXI_RESULTS(loads, p.te, p.torque, p.bc, 0, am.X.data(), p.q.data(), p.u.data(),
                    am.RCFORCE.data(), am.HCFORCE.data(), kPrintPlot, kPrintLog);
  p.r = AXI_MAIN_RESULTS(loads, p.te, p.torque, p.bc, am.X.data(), p.q.data(), am.RCFORCE.data(),
                         am.HCFORCE.data());
  p.log = log.lines();
  p.plot = plot.lines();
  p.interface_file = interface_file.lines();
  p.manager = manager.lines();
  return p;
}

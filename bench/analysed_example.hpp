#pragma once
// The model of an example of examples/ for the benchmarks: its cross section read and the
// axi-symmetric analysis run at 1000 kN (axial force free, torsion held), the log on
// log_unit in log_name of the working folder. False when the model is not read or solved.
#include <string>

#include "axisym/axisym_analyses.hpp"
#include "data/reset_run_state.hpp"
#include "model/model_readers.hpp"
#include "platform/units.hpp"

inline bool analysed_example(const std::string& name, int log_unit, const char* log_name) {
  reset_run_state();
  recio::open_unit(log_unit, log_name, {.status = recio::FileStatus::Replace});
  std::string file = QUELTA_SOURCE_DIR "/examples/" + name + "/" + name + ".csd";
  int status = 0;
  int input_unit = 12;
  READ_CROSS_SECTION(input_unit, log_unit, file, 1, 6, status);
  if (status != 0) return false;
  double t = 1.0e6, m = 0.0;
  int bc[3] = {0, 1, 0};
  RIZODO3(1, t, m, bc, 0, 0, 0, status, log_unit);
  return status == 0;
}

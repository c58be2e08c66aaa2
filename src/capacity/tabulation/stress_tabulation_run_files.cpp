// STRESS_TABULATION_RUN_FILES: the capacity-curve files that the helix stress tabulation
// reads for the model's components, and the files the stress tabulation writes.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/capacity_curve_files.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "capacity/tabulation/helix_tabulation_plot.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/model_scalars.hpp"

void STRESS_TABULATION_RUN_FILES(const ComponentCapacityCurves* read, int usage_factor_count,
                                 int test_print, int result_database_switch,
                                 RunFileList& files) {
  // A file the tabulation does not write is an earlier run's, which no result of this run may
  // stand beside.
  const auto written = [](bool asked) { return asked ? OutputFate::Kept : OutputFate::Cleared; };
  if (read != nullptr)
    for (const ComponentCapacityCurves::CurveFile& curve : read->curve_files)
      files.add_input("The capacity curve file of helix component " + curve.component, curve.file);
  const OutputFate database = written(result_database_switch == 1);
  files.add_output("The result database", kResultDatabaseFile, database);
  files.add_output("The key file of the result database", kResultDatabaseKeyFile, database);
  // Not read yet, any model counts.
  const bool helix_layers = read == nullptr || read->helix_layers;
  files.add_output("The helix stress tabulation plot file", kHelixTabulationPlotFile,
                   written(test_print > 0 && helix_layers));
  // The capacity curves of the components with a stress capacity.
  const bool curves = (read == nullptr || read->stress_capacities) && usage_factor_count > 0;
  if (curves) {
    files.add_output("The working file", ELEMENT_CURVES_FILE_NAME, OutputFate::Working);
    files.add_carried_output(Carried::CapacityCurve, "The cross-section capacity curve file",
                             kCrossSectionCapacityCurveFile);
  } else {
    files.add_output("The cross-section capacity curve file", kCrossSectionCapacityCurveFile,
                     OutputFate::Cleared);
  }
  files.add_output("The capacity curve plot file", kCapacityCurvePlotFile, written(curves));
}

std::string TABULATION_LEVELS_FILE(bool tension, int usage_factor_count, int test_print,
                                   int result_database_switch) {
  if (result_database_switch == 1) return "the result database (RESULT DATABASE)";
  if (!tension) return {};
  // The abscissae of the capacity curves and of the helix tabulation's plots.
  if (MODEL_SCALARS.stress_capacity_count > 0 && usage_factor_count > 0)
    return "the capacity curve plot file " + std::string(kCapacityCurvePlotFile);
  if (test_print > 0 && MODEL_SCALARS.nhlay > 0)
    return "the helix stress tabulation plot file " + std::string(kHelixTabulationPlotFile);
  return {};
}

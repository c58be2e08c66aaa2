// STRESS_TABULATION_RUN_FILES: the capacity-curve files that the helix stress tabulation
// reads for the model's components, and the files the stress tabulation writes.
#include <algorithm>
#include <string>
#include <vector>

#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/capacity_curve_files.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "capacity/tabulation/helix_tabulation_plot.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/fixed_text.hpp"

void STRESS_TABULATION_RUN_FILES(int usage_factor_count, int test_print, RunFileList& files) {
  std::vector<int> listed;
  for (const TabulatedHelixComponent& component : tabulated_helix_components()) {
    const int c = component.c;
    // A component that two layers use is read in each: one entry does.
    if (std::find(listed.begin(), listed.end(), c) != listed.end()) continue;
    listed.push_back(c);
    const std::string curve_file(helix_capacity_curve_file(c));
    files.add_input("The capacity curve file of helix component " +
                        std::string(recio::trim_right(HELIX_COMPONENT_DATA.identifier(c))),
                    curve_file);
  }
  if (RESULT_DATABASE_SWITCH == 1) {
    files.add_output("The result database", RESULT_DATABASE_STATE.DB_FILE_NAME);
    files.add_output("The key file of the result database", RESULT_DATABASE_STATE.KEY_FILE_NAME);
  }
  // Before the model is read (no layer), what the tabulation of any model writes counts.
  const bool no_model = MODEL_SCALARS.nlay == 0;
  if (test_print > 0 && (no_model || MODEL_SCALARS.nhlay > 0))
    files.add_output("The helix stress tabulation plot file", kHelixTabulationPlotFile);
  // The capacity curves of the components with a stress capacity.
  if ((no_model || MODEL_SCALARS.stress_capacity_count > 0) && usage_factor_count > 0) {
    files.add_output("The working file", ELEMENT_CURVES_FILE_NAME, OutputFate::Working);
    files.add_carried_output(Carried::CapacityCurve, "The cross-section capacity curve file",
                             kCrossSectionCapacityCurveFile);
    files.add_output("The capacity curve plot file", kCapacityCurvePlotFile);
  }
}

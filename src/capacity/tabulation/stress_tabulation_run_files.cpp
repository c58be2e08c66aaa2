// STRESS_TABULATION_RUN_FILES: the capacity-curve files that the helix stress tabulation
// reads for the model's components.
#include <algorithm>
#include <string>
#include <vector>

#include "capacity/capacity_analyses.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "data/model/helix_component_data.hpp"
#include "platform/fixed_text.hpp"

void STRESS_TABULATION_RUN_FILES(RunFileList& files) {
  std::vector<int> listed;
  for (const TabulatedHelixComponent& component : tabulated_helix_components()) {
    const int c = component.c;
    // A component that two layers use is read in each: one entry does.
    if (std::find(listed.begin(), listed.end(), c) != listed.end()) continue;
    listed.push_back(c);
    files.add_input("The capacity curve file of helix component " +
                        std::string(recio::trim_right(HELIX_COMPONENT_DATA.identifier(c))),
                    helix_capacity_curve_file(c));
  }
}

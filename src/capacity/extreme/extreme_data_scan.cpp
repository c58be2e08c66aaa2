#include "capacity/extreme/extreme_data_scan.hpp"

#include <string>

#include "data/capacity/extreme_input_data.hpp"
#include "numerics/store/global_response_condition.hpp"

void add_condition_inputs(RunFileList& files) {
  for (const std::string& name : EXTREME_INPUT_DATA.CONDITION_FILES) {
    files.add_carried_input(Carried::Series, "The global response key file of condition " + name,
                            name + ".key", GlobalResponseCondition::key_file_name(name));
    files.add_carried_input(Carried::Series,
                            "The global response timeseries file of condition " + name,
                            name + ".ts", GlobalResponseCondition::series_file_name(name));
  }
}

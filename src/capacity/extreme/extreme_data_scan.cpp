/*
 * Registers two inputs per condition, its key file and its series file, each labelled with the
 * condition's name as the data give it and paired with the file name that GlobalResponseCondition
 * derives from it.
 */
#include "capacity/extreme/extreme_data_scan.hpp"

#include <string>

#include "numerics/store/global_response_condition.hpp"

void add_condition_inputs(const ExtremeInputData& data, RunFileList& files) {
  for (const std::string& name : data.CONDITION_FILES) {
    files.add_carried_input(Carried::Series, "The global response key file of condition " + name,
                            name + ".key", GlobalResponseCondition::key_file_name(name));
    files.add_carried_input(Carried::Series,
                            "The global response timeseries file of condition " + name,
                            name + ".ts", GlobalResponseCondition::series_file_name(name));
  }
}

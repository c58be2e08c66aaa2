#pragma once
// The fatigue analyses called directly, for tests and benchmarks that put their fatigue data
// and conditions into FATIGUE_INPUT_DATA and FATIGUE_CONDITION_DATA, with what the reads of
// their steps would keep in a run.
#include <string>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "direct_data_reads.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/long_term/fatigue_condition_reads.hpp"
#include "platform/fixed_text.hpp"

// What the read of the analysis of the conditions keeps when a step of the run writes every
// condition's files: no key list and no damage, every condition taken from a damage file left
// to the analysis, which reads it back (the read has tests of its own).
inline FatigueConditionsRead conditions_files_left_to_the_analysis() {
  FatigueConditionsRead read;
  for (const std::string& name : FATIGUE_CONDITION_DATA.CONDITION_NAME)
    read.earlier.written_by_run.insert(std::string(recio::trim_right(name)));
  return read;
}

// HELIX_FATIGUE after the read of the key file of the global response, as a run makes it
// (DirectDataReads, its messages on the listing unit); -1 without the analysis when the read
// fails.
inline int read_and_run_helix_fatigue(std::string& generic_name, std::string& output_name,
                                      int listing_unit) {
  DirectDataReads reads(listing_unit);
  FatigueDataRead data;
  data.data = FATIGUE_INPUT_DATA;
  Kept<ConditionKeys> keys;
  if (READ_GLOBAL_RESPONSE_KEYS(generic_name, &data, reads, keys) < 0) return -1;
  int status = 99;
  HELIX_FATIGUE(generic_name, output_name, listing_unit, status, keys.get()->find(generic_name));
  return status;
}

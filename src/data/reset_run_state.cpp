/*
 * Calls one reset per process-wide area in a fixed sequence: platform and framework settings, then
 * the numerical library, then the data areas of the analyses. It keeps no state and reports no
 * status; the start values belong to each area's own reset. Areas such as TCP_LAMINATE_DATA are
 * assigned a default-constructed struct, so the global keeps its address but pointers into its
 * vectors do not survive the call.
 */
#include "data/reset_run_state.hpp"

#include "data/axisym/adistab_table.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/result_database.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/capacity/tcp_ply_data.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/fatigue_time_steps.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/model/cross_section_model_reset.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "data/model/thermal_load_data.hpp"
#include "framework/framework_run.hpp"
#include "framework/input_lines.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "framework/reader/named_files.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/status_line.hpp"
#include "numerics/stats/drand.hpp"
#include "numerics/stats/random_numbers.hpp"
#include "numerics/store/identifier_index.hpp"
#include "numerics/store/key_list.hpp"
#include "platform/units.hpp"

void reset_run_state() {
  // Platform, framework and run-wide settings.
  recio::reset_units();
  RESET_INPUT_LINES();
  reader::RESET_MAIN_INPUT_LINES();
  reader::RESET_NAMED_FILES();
  RESET_PROGRAM_IDENTITY();
  RESET_PROGRESS_FLAG();
  reset_framework_state();
  RESET_INTERFACE_UNITS();
  RESET_RUN_SETTINGS();
  RESET_STATUS_LINES();
  // Numerical library.
  reset_ran2_state();
  reset_drand_state();
  reset_identifier_index();
  reset_key_list_index();
  // Shared data areas of the analyses.
  RESET_CROSS_SECTION_MODEL();
  // The thermal loads reader never clears CTE and DT, so without this an entry for layer 3,
  // component 2 would carry over into a run that gives none for that pair.
  RESET_THERMAL_LOAD_DATA();
  // List and maps must empty together: a LAMINATE_INDEX of 2 kept over an empty LAMINATES would
  // address element 1, past its end.
  RESET_TCP_LAMINATE_DATA();
  RESET_AXISYM_MODEL();
  RESET_ADISTAB_TABLE();
  RESET_ARETAB_TABLE();
  END_HELIX_TS_STRESS();
  RESET_CAPACITY_CURVE_DATA();
  RESET_RESULT_DATABASE_STATE();
  RESET_EXTREME_INPUT_DATA();
  RESET_TCP_EXTREME_PARAMETERS();
  RESET_TCP_PLY_DATA();
  RESET_FATIGUE_INPUT_DATA();
  // READ_FATIGUE_CONDITIONS clears its counts, switches and condition lists itself, but leaves the
  // sample counts, seeds and contour line names of an earlier read.
  RESET_FATIGUE_CONDITION_DATA();
  RESET_FATIGUE_TIME_STEPS();
  RESET_SN_CURVE_DATA();
}

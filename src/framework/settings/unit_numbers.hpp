#pragma once
// Every fixed unit number of the program, with the file it holds and the routine that owns it.
// A number serves several owners only where they are never open at the same time;
// unit_table::kUnitOwners below lists each owner with the steps of the run in which it holds its unit, and
// tests/framework/settings/unit_numbers_test.cpp checks that no two owners of one number meet.
#include <cstdint>
#include <string_view>

// The standard streams, connected for the whole run.
inline constexpr int ERROR_UNIT = 0;
inline constexpr int KEYBOARD_UNIT = 5;
inline constexpr int SCREEN_UNIT = 6;

// The main program's files. INPUT_UNIT holds the main input until the keyword loop ends; the
// data readers that are handed INPUT_UNIT then open their own files on it, one at a time.
inline constexpr int INPUT_UNIT = 12;
// The log and the plot file, named after the program (<program>.log, <program>.plo), held
// for the whole run.
inline constexpr int LISTING_UNIT = 16;
inline constexpr int PLOT_UNIT = 47;
// The report files of framework/settings/interface_units.hpp, the whole run.
inline constexpr int DEFAULT_STATUS_UNIT = 57;             // "Quelta_Manager_status.txt"
inline constexpr int ACTIVE_MANAGER_INTERFACE_UNIT = 58;   // "Quelta_Manager_result_interface.txt"
inline constexpr int DEFAULT_RESULT_INTERFACE_UNIT = 61;   // "Quelta_result_interface.txt"
// The framework's message log "QUELTA.MLG" (START_RUN_FRAMEWORK). Opening the result database
// or the eigenmode file on the same number closes the log first, as the run expects.
inline constexpr int MESSAGE_LOG_UNIT = 101;

// The model readers (READ_CROSS_SECTION sets the caller's input unit to its own).
inline constexpr int CROSS_SECTION_UNIT = 90;  // the cross-section data file
// The thermal loads file, on the cross-section data's number whatever unit the caller holds.
inline constexpr int THERMAL_LOADS_UNIT = 90;

// The axi-symmetric response tabulation (ARETAB).
inline constexpr int RESPONSE_TABULATION_PLOT_UNIT = 99;  // "tabulated_axi_symmetric_reponse.plo"

// The stress tabulation.
inline constexpr int HELIX_TABULATION_PLOT_UNIT = 90;  // "helix_stress_tabulation.plo"
inline constexpr int CAPACITY_CURVE_PLOT_UNIT = 98;    // "capacity_curve.plo"
// "element_capacity_curves.dat", then "cross_section_capacity_curve.dat": written, rewound,
// read back and deleted by the tabulation.
inline constexpr int ELEMENT_CURVES_UNIT = 99;
inline constexpr int RESULT_DATABASE_KEY_UNIT = 100;  // "result_database.key"
inline constexpr int RESULT_DATABASE_UNIT = 101;      // "result_database.db"
// A capacity curve file named in the cross-section data; read and closed by one call, in the
// stress tabulation and in the reading of the extreme analysis input.
inline constexpr int CAPACITY_CURVE_READ_UNIT = 111;

// The helix bending analyses (helix bending, time series, bitumen).
inline constexpr int HYSTERESIS_PLOT_UNIT = 48;    // "hysteresis.plo", "bitumen_hysteresis.plo"
inline constexpr int BENDING_PLOT_UNIT = 49;       // "bending_stress.plo" and the like
inline constexpr int HELIX_RESPONSE_UNIT = 50;     // the working file "axisymmetrical_response.dat"
inline constexpr int TS_TABLE_UNIT = 52;           // "ts_bending_stress.dat"
inline constexpr int TIME_SERIES_UNIT = 53;        // the time-series input file
inline constexpr int COMPARISON_PLOT_UNIT = 54;    // "bitumen_bending_stress2.plo"
inline constexpr int MAX_FRICTION_PLOT_UNIT = 56;  // "max_friction_stress.plo"

// The histogram to time-series converter: per histogram group, opened and closed again.
inline constexpr int HISTOGRAM_KEY_UNIT = 24;         // the group's ".key"
inline constexpr int HISTOGRAM_SERIES_UNIT = 36;      // the group's ".ts"
inline constexpr int HISTOGRAM_CONDITIONS_UNIT = 48;  // "fatigue_condition.inp"

// The extreme analysis.
inline constexpr int EXTREME_EXPORT_KEY_UNIT = 80;      // "util_<condition>.key"
inline constexpr int GLOBAL_RESPONSE_SERIES_UNIT = 81;  // a condition's global response ".ts"
inline constexpr int GLOBAL_RESPONSE_KEY_UNIT = 82;     // a condition's global response ".key"
inline constexpr int EXTREME_EXPORT_SERIES_UNIT = 83;   // "util_<condition>.ts"
inline constexpr int EXTREME_LOADING_PLOT_UNIT = 84;    // "extreme_loading.plo"

// The composite-pipe (TCP) extreme analysis.
inline constexpr int TCP_PLY_DISPLACEMENT_UNIT = 88;   // the ply displacement working file
inline constexpr int TCP_AXSYRESP_UNIT = 89;           // its axi-symmetric response file
inline constexpr int TCP_LRFD_STRESS_UNIT = 90;        // the factorised stress working file
inline constexpr int TCP_LRFD_STRAIN_UNIT = 91;        // the factorised strain working file
inline constexpr int FUNCTIONAL_LOAD_CASES_UNIT = 99;  // the functional load case file, read once

// The modal damping.
inline constexpr int EIGENMODE_UNIT = 101;      // the eigenmode file (closes the message log)
inline constexpr int TEMP_MODES_UNIT = 102;     // "temp_modes.dat"
inline constexpr int MODAL_PLOT_UNIT = 103;     // "modal_damping.plo" and the mode shape plots
inline constexpr int MODAL_LISTING_UNIT = 104;  // "modes.lis", then "modal_damping.lis"

// The short-term fatigue analysis (HELIX_FATIGUE), alone or for each condition of the
// long-term one. The files of the short-term processing stay open from its first call to its
// last.
inline constexpr int CYCLES_LISTING_UNIT = 90;          // "_cycles.lis"
inline constexpr int STRESS_SERIES_EXPORT_UNIT = 91;    // the stress series export ".ts"
inline constexpr int STRESS_KEY_EXPORT_UNIT = 92;       // its ".key"
inline constexpr int LIFE_TABLES_UNIT = 93;             // "_fatigue_life.lis"
inline constexpr int FATIGUE_PLOT_UNIT = 94;            // the fatigue plots
inline constexpr int DAMAGE_FILE_UNIT = 95;             // the condition's ".sfd"
inline constexpr int CYCLES_DISTRIBUTION_UNIT = 96;     // "_cycles.dis"
inline constexpr int LOCAL_SERIES_EXPORT_UNIT = 97;     // the local stress export ".ts"
inline constexpr int LOCAL_KEY_EXPORT_UNIT = 98;        // its ".key"

// The long-term fatigue analysis (FATIGUE_ANALYSIS and LT_FPROS).
inline constexpr int UNCERTAINTY_CONTRIBUTIONS_UNIT = 107;  // the contributions file's twin
// A condition's ".log" (the listing of its short-term analysis) and its trace, then its ".sfd"
// read back (in the read, a condition's trace and ".sfd" taken from an earlier run); closed
// before LT_FPROS opens ACCUMULATED_DAMAGE_UNIT.
inline constexpr int CONDITION_FILE_UNIT = 108;
inline constexpr int CONTRIBUTIONS_UNIT = 109;                  // the damage contributions
inline constexpr int ACCUMULATED_DAMAGE_UNIT = 108;             // "accumulated_fatigue_damage.sfd"
inline constexpr int CONDITION_DISTRIBUTION_UNIT = 98;          // a condition's ".dis", in turn
inline constexpr int ACCUMULATED_DISTRIBUTION_WRITE_UNIT = 99;  // "accumulated_distributions.dis"
inline constexpr int ACCUMULATED_DISTRIBUTION_READ_UNIT = 110;  // the same, read back
inline constexpr int FATIGUE_HISTOGRAM_PLOT_UNIT = 111;         // "fatigue_histograms.plo"
inline constexpr int FATIGUE_RESULTS_LISTING_UNIT = 112;        // "fatigue_analysis_results.lis"
// DAMAGE_UNCERTAINTY_SINGLE writes its distribution to this number without opening it; the
// run never calls it. Were it called inside the long-term analysis, it would write into the
// open contributions file.
inline constexpr int UNCERTAINTY_SINGLE_UNIT = 109;

// The read of the run's data files before its first analysis (main/read_phase.hpp): what each
// read writes for the log is held in memory on this unit until the step's turn; so are the
// main input's messages until the log has named the data files it names.
inline constexpr int READ_MESSAGES_UNIT = 120;

// The table of owners, for the check that no two owners of one number meet.
namespace unit_table {

// The steps of the run, in the main program's order, as bits of kUnitOwners' steps.
enum RunStep : uint32_t {
  KeywordLoop = 1u << 0,
  CrossSectionReading = 1u << 1,
  ThermalLoadsReading = 1u << 2,
  AxisymAnalysis = 1u << 3,
  ResponseTabulation = 1u << 4,
  CrossSectionBending = 1u << 5,
  StressTabulation = 1u << 6,
  HelixBending = 1u << 7,
  HelixTsBending = 1u << 8,
  BitumenBending = 1u << 9,
  CylinderStress = 1u << 10,
  HistogramConversion = 1u << 11,
  ExtremeInputReading = 1u << 12,
  ExtremeAnalysis = 1u << 13,
  TcpInputReading = 1u << 14,
  TcpExtremeAnalysis = 1u << 15,
  ModalDamping = 1u << 16,
  FatigueInputReading = 1u << 17,  // SN library, fatigue data, fatigue conditions
  ShortTermFatigue = 1u << 18,
  FatigueAnalysis = 1u << 19,  // runs the short-term analysis of each condition too
  // The steps' reads of their data files, one file at a time, before the first analysis.
  DataReading = 1u << 20,
  WholeRun = (1u << 21) - 1,
  NeverCalled = 0,
};

// How an owner holds its unit within its steps.
enum class UnitHolding {
  Through,   // open while its step runs: no other owner of the number in that step
  InTurn,    // opened and closed inside its step, never while the number's other owner
              // in that step has it
  GivesWay,  // the message log: closed by the first other owner that opens its number
};

struct UnitOwner {
  int unit;
  std::string_view name;
  uint32_t steps;  // RunStep bits
  UnitHolding holding;
};

// Reader steps that are handed INPUT_UNIT for their data files.
inline constexpr uint32_t kInputUnitSteps = KeywordLoop | HistogramConversion |
                                            ExtremeInputReading | TcpInputReading |
                                            FatigueInputReading | DataReading;
inline constexpr uint32_t kShortTermSteps = ShortTermFatigue | FatigueAnalysis;
inline constexpr uint32_t kHelixBendingSteps = HelixBending | HelixTsBending | BitumenBending;

inline constexpr UnitOwner kUnitOwners[] = {
    {ERROR_UNIT, "ERROR_UNIT", WholeRun, UnitHolding::Through},
    {KEYBOARD_UNIT, "KEYBOARD_UNIT", WholeRun, UnitHolding::Through},
    {SCREEN_UNIT, "SCREEN_UNIT", WholeRun, UnitHolding::Through},
    {INPUT_UNIT, "INPUT_UNIT", kInputUnitSteps, UnitHolding::Through},
    {LISTING_UNIT, "LISTING_UNIT", WholeRun, UnitHolding::Through},
    {PLOT_UNIT, "PLOT_UNIT", WholeRun, UnitHolding::Through},
    {DEFAULT_STATUS_UNIT, "DEFAULT_STATUS_UNIT", WholeRun, UnitHolding::Through},
    {ACTIVE_MANAGER_INTERFACE_UNIT, "ACTIVE_MANAGER_INTERFACE_UNIT", WholeRun,
     UnitHolding::Through},
    {DEFAULT_RESULT_INTERFACE_UNIT, "DEFAULT_RESULT_INTERFACE_UNIT", WholeRun,
     UnitHolding::Through},
    {MESSAGE_LOG_UNIT, "MESSAGE_LOG_UNIT", WholeRun, UnitHolding::GivesWay},
    {CROSS_SECTION_UNIT, "CROSS_SECTION_UNIT", CrossSectionReading, UnitHolding::Through},
    {THERMAL_LOADS_UNIT, "THERMAL_LOADS_UNIT", ThermalLoadsReading, UnitHolding::Through},
    {RESPONSE_TABULATION_PLOT_UNIT, "RESPONSE_TABULATION_PLOT_UNIT", ResponseTabulation,
     UnitHolding::Through},
    {HELIX_TABULATION_PLOT_UNIT, "HELIX_TABULATION_PLOT_UNIT", StressTabulation,
     UnitHolding::Through},
    {CAPACITY_CURVE_PLOT_UNIT, "CAPACITY_CURVE_PLOT_UNIT", StressTabulation,
     UnitHolding::Through},
    {ELEMENT_CURVES_UNIT, "ELEMENT_CURVES_UNIT", StressTabulation, UnitHolding::Through},
    {RESULT_DATABASE_KEY_UNIT, "RESULT_DATABASE_KEY_UNIT", StressTabulation,
     UnitHolding::Through},
    {RESULT_DATABASE_UNIT, "RESULT_DATABASE_UNIT", StressTabulation, UnitHolding::Through},
    {CAPACITY_CURVE_READ_UNIT, "CAPACITY_CURVE_READ_UNIT", ExtremeInputReading | DataReading,
     UnitHolding::Through},
    {HYSTERESIS_PLOT_UNIT, "HYSTERESIS_PLOT_UNIT", kHelixBendingSteps, UnitHolding::Through},
    {BENDING_PLOT_UNIT, "BENDING_PLOT_UNIT", kHelixBendingSteps, UnitHolding::Through},
    {HELIX_RESPONSE_UNIT, "HELIX_RESPONSE_UNIT", kHelixBendingSteps, UnitHolding::Through},
    {TS_TABLE_UNIT, "TS_TABLE_UNIT", HelixTsBending, UnitHolding::Through},
    {TIME_SERIES_UNIT, "TIME_SERIES_UNIT", DataReading, UnitHolding::Through},
    {COMPARISON_PLOT_UNIT, "COMPARISON_PLOT_UNIT", BitumenBending, UnitHolding::Through},
    {MAX_FRICTION_PLOT_UNIT, "MAX_FRICTION_PLOT_UNIT", HelixBending, UnitHolding::Through},
    {HISTOGRAM_KEY_UNIT, "HISTOGRAM_KEY_UNIT", HistogramConversion, UnitHolding::Through},
    {HISTOGRAM_SERIES_UNIT, "HISTOGRAM_SERIES_UNIT", HistogramConversion,
     UnitHolding::Through},
    {HISTOGRAM_CONDITIONS_UNIT, "HISTOGRAM_CONDITIONS_UNIT", HistogramConversion,
     UnitHolding::Through},
    {EXTREME_EXPORT_KEY_UNIT, "EXTREME_EXPORT_KEY_UNIT", ExtremeAnalysis, UnitHolding::Through},
    {GLOBAL_RESPONSE_SERIES_UNIT, "GLOBAL_RESPONSE_SERIES_UNIT",
     ExtremeAnalysis | TcpExtremeAnalysis | DataReading, UnitHolding::Through},
    {GLOBAL_RESPONSE_KEY_UNIT, "GLOBAL_RESPONSE_KEY_UNIT",
     ExtremeAnalysis | TcpExtremeAnalysis | DataReading, UnitHolding::Through},
    {EXTREME_EXPORT_SERIES_UNIT, "EXTREME_EXPORT_SERIES_UNIT", ExtremeAnalysis,
     UnitHolding::Through},
    {EXTREME_LOADING_PLOT_UNIT, "EXTREME_LOADING_PLOT_UNIT", ExtremeAnalysis,
     UnitHolding::Through},
    {TCP_PLY_DISPLACEMENT_UNIT, "TCP_PLY_DISPLACEMENT_UNIT", TcpExtremeAnalysis,
     UnitHolding::Through},
    {TCP_AXSYRESP_UNIT, "TCP_AXSYRESP_UNIT", TcpExtremeAnalysis, UnitHolding::Through},
    {TCP_LRFD_STRESS_UNIT, "TCP_LRFD_STRESS_UNIT", TcpExtremeAnalysis, UnitHolding::Through},
    {TCP_LRFD_STRAIN_UNIT, "TCP_LRFD_STRAIN_UNIT", TcpExtremeAnalysis, UnitHolding::Through},
    {FUNCTIONAL_LOAD_CASES_UNIT, "FUNCTIONAL_LOAD_CASES_UNIT", DataReading,
     UnitHolding::Through},
    {EIGENMODE_UNIT, "EIGENMODE_UNIT", DataReading, UnitHolding::Through},
    {READ_MESSAGES_UNIT, "READ_MESSAGES_UNIT", KeywordLoop | DataReading, UnitHolding::Through},
    {TEMP_MODES_UNIT, "TEMP_MODES_UNIT", ModalDamping, UnitHolding::Through},
    {MODAL_PLOT_UNIT, "MODAL_PLOT_UNIT", ModalDamping, UnitHolding::Through},
    {MODAL_LISTING_UNIT, "MODAL_LISTING_UNIT", ModalDamping, UnitHolding::Through},
    {CYCLES_LISTING_UNIT, "CYCLES_LISTING_UNIT", kShortTermSteps, UnitHolding::Through},
    {STRESS_SERIES_EXPORT_UNIT, "STRESS_SERIES_EXPORT_UNIT", kShortTermSteps,
     UnitHolding::Through},
    {STRESS_KEY_EXPORT_UNIT, "STRESS_KEY_EXPORT_UNIT", kShortTermSteps, UnitHolding::Through},
    {LIFE_TABLES_UNIT, "LIFE_TABLES_UNIT", kShortTermSteps, UnitHolding::Through},
    {FATIGUE_PLOT_UNIT, "FATIGUE_PLOT_UNIT", kShortTermSteps, UnitHolding::Through},
    {DAMAGE_FILE_UNIT, "DAMAGE_FILE_UNIT", kShortTermSteps, UnitHolding::Through},
    {CYCLES_DISTRIBUTION_UNIT, "CYCLES_DISTRIBUTION_UNIT", kShortTermSteps,
     UnitHolding::Through},
    {LOCAL_SERIES_EXPORT_UNIT, "LOCAL_SERIES_EXPORT_UNIT", kShortTermSteps,
     UnitHolding::Through},
    // In the long-term analysis only while a condition's short-term analysis runs; the
    // condition distributions come after the last condition.
    {LOCAL_KEY_EXPORT_UNIT, "LOCAL_KEY_EXPORT_UNIT", kShortTermSteps, UnitHolding::InTurn},
    {UNCERTAINTY_CONTRIBUTIONS_UNIT, "UNCERTAINTY_CONTRIBUTIONS_UNIT", FatigueAnalysis,
     UnitHolding::Through},
    {CONDITION_FILE_UNIT, "CONDITION_FILE_UNIT", FatigueAnalysis, UnitHolding::InTurn},
    {CONTRIBUTIONS_UNIT, "CONTRIBUTIONS_UNIT", FatigueAnalysis, UnitHolding::Through},
    {ACCUMULATED_DAMAGE_UNIT, "ACCUMULATED_DAMAGE_UNIT", FatigueAnalysis, UnitHolding::InTurn},
    {CONDITION_DISTRIBUTION_UNIT, "CONDITION_DISTRIBUTION_UNIT", FatigueAnalysis,
     UnitHolding::InTurn},
    {ACCUMULATED_DISTRIBUTION_WRITE_UNIT, "ACCUMULATED_DISTRIBUTION_WRITE_UNIT", FatigueAnalysis,
     UnitHolding::Through},
    {ACCUMULATED_DISTRIBUTION_READ_UNIT, "ACCUMULATED_DISTRIBUTION_READ_UNIT", FatigueAnalysis,
     UnitHolding::Through},
    {FATIGUE_HISTOGRAM_PLOT_UNIT, "FATIGUE_HISTOGRAM_PLOT_UNIT", FatigueAnalysis,
     UnitHolding::Through},
    {FATIGUE_RESULTS_LISTING_UNIT, "FATIGUE_RESULTS_LISTING_UNIT", FatigueAnalysis,
     UnitHolding::Through},
    {UNCERTAINTY_SINGLE_UNIT, "UNCERTAINTY_SINGLE_UNIT", NeverCalled, UnitHolding::Through},
};

}  // namespace unit_table

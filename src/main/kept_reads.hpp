#pragma once
// What the reads of a run's steps keep, one member a step whose read keeps data, each of its
// own type: the step's read makes it (before the first analysis), its lister and the reads of
// later steps take it const, and its call hands it to the analysis, whose take copies it into
// the data area the analysis works on. A member stays empty for a step the run does not read.
// The types belong to the analyses; the main program names them only (AnalysisServices).
#include "framework/kept_read.hpp"

struct ComponentCapacityCurves;  // capacity/tabulation/helix_stress_tabulation.hpp
struct HelixTimeSeries;          // bending/helix_bending/helix_time_series_file.hpp
struct HistogramRead;            // fatigue/histogram/histogram_reader.hpp
struct SnCurveData;              // data/fatigue/sn_curve_data.hpp
struct FatigueDataRead;          // fatigue/input/fatigue_data_read.hpp
class ConditionKeys;             // numerics/store/condition_keys.hpp
struct FatigueConditionData;     // data/fatigue/fatigue_condition_data.hpp
struct FatigueConditionsRead;    // fatigue/long_term/fatigue_condition_reads.hpp
struct ExtremeRead;              // capacity/extreme/extreme_analysis_input.hpp
struct TcpExtremeRead;           // capacity/tcp/tcp_extreme_input.hpp
struct EigenmodeData;            // bending/modal_damping/eigenmode_data.hpp

struct KeptReads {
  Kept<ComponentCapacityCurves> component_curves;  // the stress tabulation's
  Kept<HelixTimeSeries> time_series;               // the time-series bending's
  Kept<HistogramRead> histogram;                   // the histogram converter's
  Kept<SnCurveData> sn_curves;                     // the SN library's
  Kept<FatigueDataRead> fatigue_data;
  Kept<ConditionKeys> global_response_keys;  // the short-term analysis of one global response
  Kept<FatigueConditionData> fatigue_conditions;
  // The key files of the conditions analysed and the files of those taken from an earlier run.
  Kept<FatigueConditionsRead> condition_files;
  Kept<ExtremeRead> extreme;
  Kept<TcpExtremeRead> tcp_extreme;
  Kept<EigenmodeData> eigenmodes;  // the modal damping's
};

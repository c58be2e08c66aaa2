// HELIX_FATIGUE: the short-term fatigue analysis of one helix element (or cylinder layer)
// under one global response time series. The frame: the global response file, the checks of
// the element, the listing heads and the loop over load cases, helix positions and hot-spots;
// the work of a case and of a hot-spot lives in helix_fatigue_case.cpp and
// helix_fatigue_hotspot.cpp.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/bending/helix_ts_stress.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/fatigue_time_steps.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/input/fatigue_parameter_summary.hpp"
#include "fatigue/short_term/helix_fatigue_run.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "fatigue/short_term/short_term_processing.hpp"
#include "framework/number_texts.hpp"
#include "framework/padded_copy.hpp"
#include "numerics/report/global_response_blocks.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr std::string_view kInconsistent = "Error, iconsistent data structure";

// The analysis' error block: the error heading, then the detail lines (none: the called
// routine has written its own); an empty detail is an empty line. The failure is kept for the
// caller of the analysis.
struct ErrorBlock {
  int listing_unit;
  AnalysisFailure failure;

  void operator()(std::vector<std::string> detail = {}) { carry(AnalysisFailure{std::move(detail)}); }
  // A part's failure: its lines, unless the routine that failed wrote them itself
  // (AnalysisFailure::reported), which the failure keeps for the caller all the same.
  void carry(AnalysisFailure part) {
    recio::write(listing_unit, R"f((/,5X,'** Error in routine HELIX_FATIGUE**'))f");
    if (!part.reported)
      for (const std::string& line : part.detail) {
        if (line.empty()) {
          recio::write(listing_unit, "(A)", "");
        } else {
          recio::write(listing_unit, R"f((5X,A))f", line);
        }
      }
    failure = std::move(part);
  }
};

void print_head(int listing_unit) {
  recio::write(listing_unit, R"f((/,/,5X,52('-'),/,5X,A,/,5X,52('-'),/,/))f",
               "-----   SHORT-TERM HELIX FATIGUE ANALYSIS     ------");
}

void print_time_series_information(const HelixFatigueRun& run, std::string_view generic_name) {
  const float* t = run.response.time();
  PRINT_TIME_SERIES_INFORMATION(run.listing_unit,
                                R"f((/,5X,'Time series information',/,5X,23('-'),/,/,)f"
                                R"f(5X,'Generic file name ..............: ',A,/,)f"
                                R"f(5X,'No. of time steps ..............: ',A,/,)f"
                                R"f(5X,'Time step ......................: ',G12.6,/,)f"
                                R"f(5X,'Start time .....................: ',G12.6,/,)f"
                                R"f(5X,'End time .......................: ',G12.6))f",
                                generic_name, full_int_text(run.nw, 5), run.dt,
                                t[run.response.first() - 1], t[run.response.last() - 1]);
}

// The element's constants from the model, or the detail line of the failed check.
std::string_view check_element(HelixFatigueRun& run) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  if (f.LAYER < 1 || f.LAYER > MODEL_SCALARS.nlay) return kInconsistent;
  if (f.ISNCURVE < 1 || f.ISNCURVE > SN_CURVE_DATA.SN_CURVE_COUNT) return kInconsistent;
  if (f.NHOT <= 0) return "No hotspots specified";
  const int type = LAYER_DATA.type(f.LAYER);
  run.element_area = 0.0;
  run.beam_switch = 0;
  if (f.STRESS_METHOD < 1) {
    // A cylinder layer; a stress method below 1 without one has no stress model.
    if (f.CYLINDER_SWITCH != 1) return kInconsistent;
    if (type != layer_type::THIN_CYLINDER && type != layer_type::THICK_CYLINDER &&
        type != layer_type::THIN_CYLINDER_BEAM)
      return kInconsistent;
    run.element_modulus = LAYER_SECTION_DATA.section(f.LAYER)(layer_section::MODULUS);
    return {};
  }
  if (!layer_type::is_helix(type)) return kInconsistent;
  if (f.iht < 1 || f.iht > HELIX_LAYER_DATA.type_count(f.LAYER) || f.iht > MAX_COMPONENT_TYPES)
    return kInconsistent;
  const int k = HELIX_LAYER_DATA.component(f.iht, f.LAYER);
  if (k < 1 || k > MAX_HELIX_COMPONENTS) return kInconsistent;
  if (HELIX_COMPONENT_DATA.element_type(k) == element_type::RESULTING && f.HELIX_STRESS_SPEC == 0)
    return "Fatigue stress not specified for RESULTING helix element";
  const ComponentRecord& c = HELIX_COMPONENT_DATA.record(k);
  run.element_area = c(component_field::AREA);
  run.element_modulus = c(component_field::MODULUS);
  run.beam_switch = type > layer_type::HELIX_TENDON ? 1 : 0;
  return {};
}

// The loops over cases, positions and hot-spots; false after the error block.
bool run_cases(HelixFatigueRun& run, ErrorBlock& error) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  for (int icase = 1; icase <= f.NCASE; ++icase) {
    recio::write(run.listing_unit, R"f((/,/,5X,55('-'),/,5X,'------- Analysis Case no : ',I6,)f"
                            R"f('  --------------------',/,5X,55('-'),/))f",
                 icase);
    HelixFatigueStep step = HELIX_FATIGUE_CASE(run, icase);
    for (int ipos = 1; step == HelixFatigueStep::Done && ipos <= f.NPOS; ++ipos) {
      step = HELIX_FATIGUE_POSITION(run, ipos);
      if (step == HelixFatigueStep::Done && HELIX_FATIGUE_HOTSPOTS(run, icase, ipos) != 0)
        step = HelixFatigueStep::Failed;
    }
    if (step == HelixFatigueStep::Failed) {
      error.carry(std::move(run.failure));
      return false;
    }
  }
  return true;
}

// False after the error block; window_warned: whether the analysis time window was not used.
bool analyse(std::string& generic_name, std::string& output_name, int listing_unit,
             const KeptCondition* kept, bool& window_warned, ShortTermWritten* written,
             ErrorBlock& error) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  print_head(listing_unit);
  if (recio::trim_right(generic_name).empty()) {
    error({"No global response file specified"});
    return false;
  }
  // The key file is read before the analysis (READ_CONDITION_KEYS), never by it.
  if (kept == nullptr) {
    error({"The global response key file has not been read",
                         GlobalResponseCondition::key_file_name(generic_name)});
    return false;
  }
  if (recio::trim_right(output_name).empty()) {
    // The caller's text keeps its length (a name longer than it is kept whole).
    const std::string_view generic = recio::trim_right(generic_name);
    if (output_name.size() < generic.size()) {
      output_name = generic;
    } else {
      copy_padded(output_name, generic);
    }
  }

  HelixFatigueRun run(listing_unit);
  run.output_name = output_name;
  // The analysis keeps the helix stress area for every step of the series and its own series
  // for the steps of the window.
  const ConditionFailure failure = run.response.open(
      generic_name, listing_unit, {f.TIME_WINDOW_FLAG, f.TIME_WINDOW_START, f.TIME_WINDOW_END},
      {HELIX_TS_STRESS_STEP_BYTES, HelixFatigueRun::window_step_bytes()}, *kept);
  if (failure != ConditionFailure::None) {
    error(run.response.failure_detail(failure));
    return false;
  }
  run.i1 = run.response.first();
  run.nw = run.response.nw();
  run.dt = run.response.dt();
  // Damage rates divide by the duration of the series: a time axis that does not ascend, or
  // a window of fewer than 3 steps, would give them no finite value.
  if (!(run.dt > 0.0f) || !std::isfinite(run.dt)) {
    error({"Time axis of the global response file does not ascend"});
    return false;
  }
  if (run.nw < 3) {
    error({"Fewer than 3 time steps in the analysis time window"});
    return false;
  }
  print_time_series_information(run, generic_name);

  if (const std::string_view detail = check_element(run); !detail.empty()) {
    error({std::string(detail)});
    return false;
  }

  run.allocate();
  HelixTsStressAllocation helix_ts_stress(run.response.nstep());
  run.sf = f.SCF * f.TCF;
  run.sn_curve = run_sn_curve(f.ISNCURVE);
  PRINT_FATIGUE_PARAMETERS(listing_unit);
  PRINT_FATIGUE_HOTSPOTS(listing_unit);

  // A failed case leaves the processing to be abandoned as the run goes.
  if (!run_cases(run, error)) return false;
  if (run.short_term.finish() != SHORT_TERM_DONE) {
    error();
    return false;
  }
  FATIGUE_TIME_STEPS = run.nw;
  window_warned = run.response.window_warned();
  if (written != nullptr) {
    *written = run.short_term.take_written();
    if (run.response.window_takes_whole_series()) written->whole_series_window = run.response.series_times();
  }
  return true;
}

}  // namespace

void HELIX_FATIGUE(std::string& generic_name, std::string& output_name, int listing_unit, int& ierr,
                   const KeptCondition* kept, ShortTermWritten* written) {
  bool window_warned = false;
  ErrorBlock error{listing_unit, {}};
  if (!analyse(generic_name, output_name, listing_unit, kept, window_warned, written, error)) {
    if (written != nullptr) written->failure = std::move(error.failure);
    ierr = -1;
  } else {
    ierr = window_warned ? 1 : 0;
  }
}

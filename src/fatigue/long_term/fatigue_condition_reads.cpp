#include "fatigue/long_term/fatigue_condition_reads.hpp"

#include <cstdint>
#include <set>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "fatigue/short_term/helix_fatigue_run.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/memory_check.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The error heading of the short-term analysis, which reads the conditions' series.
constexpr std::string_view kHelixFatigueHeading = "** Error in routine HELIX_FATIGUE**";

// The block of a read that failed: the analysis' heading and the lines.
int failed(int listing_unit, const std::vector<std::string>& lines) {
  if (listing_unit >= 0) {
    recio::write(listing_unit, R"f((/,5X,A))f", kFatigueAnalysisHeading);
    for (const std::string& line : lines) recio::write(listing_unit, R"f((5X,A))f", line);
  }
  return reader::READ_FAILED;
}

// The names of the conditions of the mode, each once, in order (trailing blanks cut).
std::vector<std::string> condition_names(int mode) {
  const FatigueConditionData& c = FATIGUE_CONDITION_DATA;
  std::vector<std::string> names;
  std::set<std::string, std::less<>> seen;
  for (size_t i = 0; i < static_cast<size_t>(c.NCOND); ++i) {
    const std::string name(recio::trim_right(c.CONDITION_NAME[i]));
    if (c.CONDITION_MODE[i] == mode && seen.insert(name).second) names.push_back(name);
  }
  return names;
}

}  // namespace

const ConditionDamage* FatigueConditionsRead::earlier_damage(std::string_view name) const {
  const EarlierCondition* condition = earlier.find(name);
  return condition == nullptr ? nullptr : &condition->damage;
}

std::vector<std::string> FATIGUE_ANALYSIS_REQUEST_PROBLEM() {
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  if (cd.NCOND < 1) return {"No short-term fatigue conditions"};
  if (cd.IUALT == 1 && f.CYCLE_DISTRIBUTION != 1)
    return {"The long-term uncertainty assessment resamples the accumulated stress",
            "cycle distributions: the fatigue data must ask for CYCLE DISTRIBUTION"};
  if (f.CYCLE_DISTRIBUTION == 1 && f.CLASS_LIMIT_MODE == 1 && f.NCLASS < 3)
    return {"The accumulation of the conditions' cycle distributions of fixed classes needs",
            "3 classes or more: the fatigue data ask for " + std::to_string(f.NCLASS)};
  return {};
}

std::vector<WantedSeries> FATIGUE_WANTED_SERIES() {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  std::vector<WantedSeries> wanted;
  for (size_t c = 0; c < static_cast<size_t>(f.NCASE); ++c) {
    const std::string load_case = "load case " + std::to_string(c + 1);
    wanted.push_back({f.YCURV_ID[c], load_case + ", y-curvature"});
    wanted.push_back({f.ZCURV_ID[c], load_case + ", z-curvature"});
    wanted.push_back({f.TENSION_ID[c], load_case + ", tension"});
    if (f.CONTACT_PRESSURE_LOADING == 1) wanted.push_back({f.CPRESS_ID[c], load_case + ", contact pressure"});
  }
  return wanted;
}

void READ_FATIGUE_CONDITION_FILES(const DataFile& data, const DataFile& conditions,
                                  DataReads& reads, KeptRead& kept) {
  // Conditions that the run's converter writes are read in their step, with their files.
  if (FATIGUE_CONDITION_DATA.NCOND == 0) return;
  FatigueConditionsRead& read = kept.make<FatigueConditionsRead>();
  if (std::vector<std::string> problem = FATIGUE_ANALYSIS_REQUEST_PROBLEM(); !problem.empty()) {
    problem.push_back("Fatigue data..: " + std::string(recio::trim_right(data.path())));
    problem.push_back("Conditions....: " + std::string(recio::trim_right(conditions.path())));
    reads.read(read_texts::kFatigueConditions, [&](int unit) { return failed(unit, problem); });
    return;
  }
  if (READ_CONDITION_KEYS(condition_names(1), FATIGUE_WANTED_SERIES(), kHelixFatigueHeading,
                          {HELIX_TS_STRESS_STEP_BYTES, HelixFatigueRun::window_step_bytes()}, reads,
                          read.keys) < 0)
    return;
  READ_EARLIER_CONDITIONS(condition_names(0), reads, read.earlier);
}

void READ_GLOBAL_RESPONSE_KEYS(const std::string& global_response_file, DataReads& reads,
                               KeptRead& kept) {
  READ_CONDITION_KEYS({std::string(recio::trim_right(global_response_file))}, FATIGUE_WANTED_SERIES(),
                      kHelixFatigueHeading,
                      {HELIX_TS_STRESS_STEP_BYTES, HelixFatigueRun::window_step_bytes()}, reads,
                      kept.make<ConditionKeys>());
}

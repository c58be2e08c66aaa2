/*
 * Before any condition is analysed, gathers what the analyses will need: the key files of the
 * conditions of mode 1 and the damage of those of mode 0, stored in one kept object that the
 * driver later reads. The full read tests the request first, then reads keys, builds the trace
 * lines and hands these to the read of the earlier conditions. Two narrower entries read keys
 * alone, for a conditions set or for a single global response, and add to whatever is already
 * kept. Failures of the request are reported through the same DataReads that the file reads use.
 */
#include "fatigue/long_term/fatigue_condition_reads.hpp"

#include <cstdint>
#include <set>
#include <utility>

#include "data/bending/helix_ts_stress.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/condition_trace_lines.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "fatigue/short_term/helix_fatigue_run.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/value_place.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// This run's data lines of its conditions' traces.
std::vector<TraceLine> conditions_trace(const FatigueDataRead& d, const FatigueConditionData& c) {
  std::vector<TraceLine> lines = d.trace;
  // Added to a copy, so the fatigue data's own trace stays as read and a second call does not pile
  // up conditions lines.
  lines.push_back(CONDITIONS_TRACE_LINE(c));
  return lines;
}

// The error heading of the short-term analysis, which reads the conditions' series.
constexpr std::string_view kHelixFatigueHeading = "** Error in routine HELIX_FATIGUE**";

// The block of a read that failed: the analysis' heading and the lines.
int failed(int listing_unit, const std::vector<std::string>& lines) {
  // A negative unit means there is no listing to write to; the failure is then carried by the
  // return value alone.
  if (listing_unit >= 0) {
    recio::write(listing_unit, R"f((/,5X,A))f", kFatigueAnalysisHeading);
    for (const std::string& line : lines) recio::write(listing_unit, R"f((5X,A))f", line);
  }
  return reader::READ_FAILED;
}

// The names of the conditions of the mode, each once, in order (trailing blanks cut), and
// where the conditions file names each first ("line 8 of riser_conditions.inp", or empty).
struct ConditionNames {
  std::vector<std::string> names;
  std::vector<std::string> places;
};
ConditionNames condition_names(const FatigueConditionData& c, int mode) {
  ConditionNames named;
  std::set<std::string, std::less<>> seen;
  for (size_t i = 0; i < static_cast<size_t>(c.NCOND); ++i) {
    const std::string name(recio::trim_right(c.CONDITION_NAME[i]));
    // The mode is tested before the name is entered in the set, so an entry of the other mode does
    // not hide a later one. For mode 1, A (mode 0), A (mode 1), B (mode 1), A (mode 1) gives A and
    // B, with A's place taken from the second entry.
    if (c.CONDITION_MODE[i] != mode || !seen.insert(name).second) continue;
    named.names.push_back(name);
    named.places.push_back(CONDITION_PLACE(c, i));
  }
  return named;
}

// The key files of the named conditions that keys does not hold yet, each once.
int read_keys(const ConditionNames& named, const FatigueDataRead& d, DataReads& reads,
              ConditionKeys& keys) {
  if (named.names.empty()) return reader::READ_OK;
  return READ_CONDITION_KEYS(named.names, FATIGUE_WANTED_SERIES(d), kHelixFatigueHeading,
                             {HELIX_TS_STRESS_STEP_BYTES, HelixFatigueRun::window_step_bytes()},
                             reads, keys, named.places);
}

}  // namespace

const ConditionDamage* FatigueConditionsRead::earlier_damage(std::string_view name) const {
  // The result points at the entry's own damage, not a copy. The driver accepts nullptr only for a
  // condition whose damage file the run itself wrote.
  const EarlierCondition* condition = earlier.find(name);
  return condition == nullptr ? nullptr : &condition->damage;
}

std::vector<std::string> FATIGUE_ANALYSIS_REQUEST_PROBLEM(const FatigueInputData& f,
                                                          const FatigueConditionData& cd) {
  // Only the first problem found is returned. The driver repeats this test before it creates its
  // working files, which covers conditions that were not yet known at the read.
  if (cd.NCOND < 1) return {"No short-term fatigue conditions"};
  if (cd.IUALT == 1 && f.CYCLE_DISTRIBUTION != 1)
    return {"The long-term uncertainty assessment resamples the accumulated stress",
            "cycle distributions: the fatigue data must ask for CYCLE DISTRIBUTION"};
  // Two fixed classes are refused and three pass; under another class limit mode the count is not
  // looked at.
  if (f.CYCLE_DISTRIBUTION == 1 && f.CLASS_LIMIT_MODE == 1 && f.NCLASS < 3)
    return {"The accumulation of the conditions' cycle distributions of fixed classes needs",
            "3 classes or more: the fatigue data ask for " + std::to_string(f.NCLASS)};
  return {};
}

std::vector<WantedSeries> FATIGUE_WANTED_SERIES(const FatigueDataRead& read) {
  const FatigueInputData& f = read.data;
  // "line 45 of riser_fatigue.fat" for identifier k of case c, where the read kept its line.
  const auto place = [&](size_t c, size_t k) {
    // The case index is tested first because the next test indexes with it. A line number of 0 or
    // less counts as not kept and gives an empty place.
    if (c >= read.case_lines.size() || read.case_lines[c][k] <= 0 || read.file_name.empty())
      return std::string();
    return ValuePlace{read.file_name, read.case_lines[c][k]}.text();
  };
  std::vector<WantedSeries> wanted;
  for (size_t c = 0; c < static_cast<size_t>(f.NCASE); ++c) {
    // Cases are numbered from 1 in messages: c = 0 reads "load case 1".
    const std::string load_case = "load case " + std::to_string(c + 1);
    wanted.push_back({f.YCURV_ID[c], load_case + ", y-curvature", place(c, 0)});
    wanted.push_back({f.ZCURV_ID[c], load_case + ", z-curvature", place(c, 1)});
    wanted.push_back({f.TENSION_ID[c], load_case + ", tension", place(c, 2)});
    // Two load cases thus ask for 6 series, or 8 with contact pressure loading.
    if (f.CONTACT_PRESSURE_LOADING == 1)
      wanted.push_back({f.CPRESS_ID[c], load_case + ", contact pressure", place(c, 3)});
  }
  return wanted;
}

void READ_FATIGUE_CONDITION_FILES(const DataFile& data, const DataFile& conditions,
                                  const SnCurveData* sn_curves, const FatigueDataRead* fatigue_data,
                                  const FatigueConditionData* conditions_read, DataReads& reads,
                                  Kept<FatigueConditionsRead>& kept) {
  if (sn_curves == nullptr || fatigue_data == nullptr) return;
  const FatigueInputData& f = fatigue_data->data;
  const auto refuse = [&](std::vector<std::string> problem) {
    problem.push_back("Fatigue data..: " + std::string(recio::trim_right(data.path())));
    problem.push_back("Conditions....: " + std::string(recio::trim_right(conditions.path())));
    reads.read(read_texts::kFatigueConditions, [&](int unit) { return failed(unit, problem); });
  };
  // Conditions that the run's converter writes are read in their step, with their files (what
  // the fatigue data alone ask that their accumulation cannot give their read refused).
  if (conditions_read == nullptr) return;
  const FatigueConditionData& c = *conditions_read;
  // The object is made before the request is tested, so its presence does not prove that the
  // request passed or that any file was read.
  FatigueConditionsRead& read = kept.make();
  if (std::vector<std::string> problem = FATIGUE_ANALYSIS_REQUEST_PROBLEM(f, c); !problem.empty()) {
    refuse(std::move(problem));
    return;
  }
  // A failed key read ends here, before any earlier condition is read.
  if (read_keys(condition_names(c, 1), *fatigue_data, reads, read.keys) < 0) return;
  // Must precede the read of the earlier conditions, which is given this trace.
  read.trace = conditions_trace(*fatigue_data, c);
  const ConditionNames earlier = condition_names(c, 0);
  READ_EARLIER_CONDITIONS(earlier.names, f, c, read.trace, reads, read.earlier, earlier.places);
}

int READ_FATIGUE_CONDITION_KEYS(const FatigueDataRead* fatigue_data,
                                const FatigueConditionData* conditions, DataReads& reads,
                                Kept<FatigueConditionsRead>& kept) {
  if (fatigue_data == nullptr || conditions == nullptr) return reader::READ_OK;
  // An object already kept is reused, so keys and earlier conditions read before stay; only the
  // trace is replaced.
  FatigueConditionsRead& read = kept.get() != nullptr ? *kept.get() : kept.make();
  read.trace = conditions_trace(*fatigue_data, *conditions);
  return read_keys(condition_names(*conditions, 1), *fatigue_data, reads, read.keys);
}

int READ_GLOBAL_RESPONSE_KEYS(const std::string& global_response_file,
                              const FatigueDataRead* fatigue_data, DataReads& reads,
                              Kept<ConditionKeys>& kept) {
  // Made even when there are no fatigue data, so that the caller still finds a key store.
  ConditionKeys& keys = kept.get() != nullptr ? *kept.get() : kept.make();
  if (fatigue_data == nullptr) return reader::READ_OK;
  return read_keys({{std::string(recio::trim_right(global_response_file))}, {}}, *fatigue_data,
                   reads, keys);
}

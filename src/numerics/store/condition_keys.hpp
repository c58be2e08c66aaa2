#pragma once
// The key files of the global response conditions that an analysis reads: each read once,
// before the run's analyses, with the check of its series file and of every identifier the
// analysis will ask of it, and kept with its index for the analysis, whose
// GlobalResponseCondition::open takes the list from here instead of reading the file again,
// and the series file too, held open since its check.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_reads.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "numerics/store/key_list.hpp"

// An identifier that the analysis asks of every condition, with what asks for it and where the
// data name it (for the message of a key file without it: "load case 3, tension", "line 45 of
// riser_fatigue.fat"; the place may be empty).
struct WantedSeries {
  std::string identifier;
  std::string wanted_by;
  std::string named_in = {};
};

class ConditionKeys {
 public:
  // The key list and kept series file of the condition (its generic name as the data give
  // it); nullptr when the read kept none: a condition whose files a step of the run writes,
  // whose key file the analysis reads itself.
  const KeptCondition* find(std::string_view generic_name) const;
  // What to read the condition's files into (a new one, or the one kept before).
  KeptCondition& keep(std::string_view generic_name);

 private:
  std::map<std::string, KeptCondition, std::less<>> lists_;
};

// For each condition (generic names as the data give them, each read once however often it is
// named), unless a step of the run writes its key or series file (reads.made_by_run): one read
// (read_texts::kSeriesKeys) of its key file and the check of its series file against it
// (GlobalResponseCondition::check with the analysis's bytes per step), and every wanted
// identifier ("ZERO" in any letter case asks for no series) looked up in its key list. The
// block of a failure goes under heading (the error heading of the analysis that reads the
// conditions): the condition's failure, or "Identifier not found in global response key file"
// with the key file, the identifier, what asks for it and, after "Named in......: ", where the
// data name it, then the first line of the key file whose identifier holds a character a user
// cannot see or tell from another, with its column (reader::unseen_character_note). When named_in holds the place of each generic name in the data that name it
// ("line 15 of extreme.dat"), the condition's failure ends with its place after
// "Named in......: ". Lines after a key file's END that are neither blank nor comments are
// warned of before anything else of its read ("** Warning in program QUELTA **",
// reader::write_lines_after_end_block), whose status is then READ_WARNING. Returns 0, or the
// negative status of the read that failed (the run ends before its analyses then).
int READ_CONDITION_KEYS(const std::vector<std::string>& generic_names,
                        const std::vector<WantedSeries>& wanted, std::string_view heading,
                        SeriesStepBytes analysis_bytes, DataReads& reads, ConditionKeys& keys,
                        const std::vector<std::string>& named_in = {});

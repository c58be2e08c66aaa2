#include "numerics/store/condition_keys.hpp"

#include <string>

#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"
#include "platform/utf8_text.hpp"

const KeptCondition* ConditionKeys::find(std::string_view generic_name) const {
  const auto list = lists_.find(recio::trim_right(generic_name));
  return list == lists_.end() ? nullptr : &list->second;
}

KeptCondition& ConditionKeys::keep(std::string_view generic_name) {
  return lists_.try_emplace(std::string(recio::trim_right(generic_name))).first->second;
}

namespace {

constexpr std::string_view kKeyFileWarningHeading = "** Warning in program QUELTA **";

// The identifiers that the analysis asks of every condition, without "ZERO" (no series).
std::vector<std::string> asked_identifiers(const std::vector<WantedSeries>& wanted) {
  std::vector<std::string> asked;
  for (const WantedSeries& w : wanted)
    if (!IS_ZERO_IDENTIFIER(w.identifier)) asked.emplace_back(recio::trim_right(w.identifier));
  return asked;
}

// The error block of a wanted identifier that the condition's key list does not hold as a
// series: none, or the time axis (its first identifier, on line).
void write_not_a_series(int listing_unit, std::string_view heading, std::string_view reason,
                        const GlobalResponseCondition& condition, int line, const WantedSeries& w) {
  if (listing_unit < 0) return;
  recio::write(listing_unit, R"f((/,5X,A,/,5X,A,/,5X,'File name.....: ',A))f", heading, reason,
               condition.key_name());
  if (line > 0) recio::write(listing_unit, R"f((5X,'Line..........: ',I0))f", line);
  recio::write(listing_unit, R"f((5X,'Identifier....: ',A,/,5X,'Asked for by..: ',A))f",
               recio::trim_right(w.identifier), w.wanted_by);
  if (!w.named_in.empty()) recio::write(listing_unit, "(5X,'Named in......: ',A)", w.named_in);
}

// For an identifier that the list does not hold: the first of its identifiers that holds a
// character a user cannot see or tell from another, which may be the one asked for as it shows
// ("Line 7 of the key file: column 8 of the line holds a no-break space (U+00A0), ..."); empty
// when none does.
std::string unseen_character_line(const KeyList& list) {
  for (int k = 1; k <= list.size(); ++k) {
    std::string note = reader::unseen_character_note(list(k), list.record(k));
    if (note.empty()) continue;
    note.front() = 'c';  // "Column" within the sentence
    return "Line " + std::to_string(list.line(k)) + " of the key file: " + note;
  }
  return {};
}

// For an identifier that the list does not hold: the first line whose identifier is the one asked
// for with empty cells beside it, as a sheet saved whole writes its rows ("ky_bsr_root,,"), which
// names another identifier ("Line 3 of the key file: ky_bsr_root,, is ky_bsr_root with empty
// cells, from the comma at column 12: write the identifier alone, without commas"); empty when
// none is.
std::string empty_cells_line(const KeyList& list, std::string_view asked) {
  const std::string_view wanted = recio::trim_right(asked);
  for (int k = 1; k <= list.size(); ++k) {
    const std::string_view identifier = list(k);
    const size_t first = identifier.find_first_not_of(" ,");
    const size_t last = identifier.find_last_not_of(" ,");
    if (first == std::string_view::npos || identifier.substr(first, last - first + 1) != wanted ||
        identifier.find(',') == std::string_view::npos)
      continue;
    const std::string_view record = list.record(k);
    const size_t comma = record.find(',', record.size() - identifier.size());
    return "Line " + std::to_string(list.line(k)) + " of the key file: " + std::string(identifier) + " is " +
           std::string(wanted) + " with empty cells, from the comma at column " +
           std::to_string(recio::utf8_characters(record.substr(0, comma)) + 1) +
           ": write the identifier alone, without commas";
  }
  return {};
}

}  // namespace

int READ_CONDITION_KEYS(const std::vector<std::string>& generic_names,
                        const std::vector<WantedSeries>& wanted, std::string_view heading,
                        SeriesStepBytes analysis_bytes, DataReads& reads, ConditionKeys& keys,
                        const std::vector<std::string>& named_in) {
  const std::vector<std::string> asked = asked_identifiers(wanted);
  for (size_t g = 0; g < generic_names.size(); ++g) {
    const std::string& name = generic_names[g];
    if (keys.find(name) != nullptr) continue;
    if (reads.made_by_run(GlobalResponseCondition::key_file_name(name)) ||
        reads.made_by_run(GlobalResponseCondition::series_file_name(name)))
      continue;
    const int status = reads.read(read_texts::kSeriesKeys, [&](int listing_unit) {
      KeptCondition& kept = keys.keep(name);
      const KeyList& list = kept.keys;
      GlobalResponseCondition condition;
      const ConditionFailure failure = condition.check(name, kept, analysis_bytes, asked);
      // Lines after the key file's END name no series (a key file joined from two loses its
      // second part): said first, since a series file that holds their series is too long.
      const bool after_end = list.lines_after_end() > 0;
      if (after_end)
        reader::write_lines_after_end_block(reader::MessageUnits{listing_unit, -1, false},
                                            kKeyFileWarningHeading, condition.key_name(),
                                            list.end_line(), list.first_line_after_end(),
                                            list.lines_after_end());
      if (failure != ConditionFailure::None) {
        condition.write_failure(failure, heading, listing_unit);
        if (g < named_in.size() && listing_unit >= 0)
          recio::write(listing_unit, "(5X,'Named in......: ',A)", named_in[g]);
        return reader::READ_FAILED;
      }
      for (const WantedSeries& w : wanted) {
        if (IS_ZERO_IDENTIFIER(w.identifier)) continue;
        const int k = list.find(w.identifier);
        if (k == 0) {
          write_not_a_series(listing_unit, heading, "Identifier not found in global response key file",
                             condition, 0, w);
          for (const std::string& why : {empty_cells_line(list, w.identifier), unseen_character_line(list)})
            if (!why.empty() && listing_unit >= 0) recio::write(listing_unit, "(5X,A)", why);
          return reader::READ_FAILED;
        }
        // Record 2 of the series file, the first identifier's, holds the times.
        if (k == 1) {
          write_not_a_series(listing_unit, heading,
                             "Identifier asked for as a response is the time axis of global response key file",
                             condition, list.line(1), w);
          return reader::READ_FAILED;
        }
      }
      return after_end ? reader::READ_WARNING : reader::READ_OK;
    });
    if (status < 0) return status;
  }
  return 0;
}

#include "numerics/store/condition_keys.hpp"

#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

const KeyList* ConditionKeys::find(std::string_view generic_name) const {
  const auto list = lists_.find(recio::trim_right(generic_name));
  return list == lists_.end() ? nullptr : &list->second;
}

KeyList& ConditionKeys::keep(std::string_view generic_name) {
  return lists_.try_emplace(std::string(recio::trim_right(generic_name))).first->second;
}

namespace {

// The first wanted identifier that the list lacks; nullptr when it has every one.
const WantedSeries* first_missing(const KeyList& list, const std::vector<WantedSeries>& wanted) {
  for (const WantedSeries& w : wanted)
    if (!IS_ZERO_IDENTIFIER(w.identifier) && list.find(w.identifier) == 0) return &w;
  return nullptr;
}

}  // namespace

int READ_CONDITION_KEYS(const std::vector<std::string>& generic_names,
                        const std::vector<WantedSeries>& wanted, std::string_view heading,
                        SeriesStepBytes analysis_bytes, DataReads& reads, ConditionKeys& keys,
                        const std::vector<std::string>& named_in) {
  for (size_t k = 0; k < generic_names.size(); ++k) {
    const std::string& name = generic_names[k];
    if (keys.find(name) != nullptr) continue;
    if (reads.made_by_run(GlobalResponseCondition::key_file_name(name)) ||
        reads.made_by_run(GlobalResponseCondition::series_file_name(name)))
      continue;
    const int status = reads.read(read_texts::kSeriesKeys, [&](int listing_unit) {
      KeyList& list = keys.keep(name);
      GlobalResponseCondition condition;
      const ConditionFailure failure = condition.check(name, list, analysis_bytes);
      if (failure != ConditionFailure::None) {
        condition.write_failure(failure, heading, listing_unit);
        if (k < named_in.size() && listing_unit >= 0)
          recio::write(listing_unit, "(5X,'Named in......: ',A)", named_in[k]);
        return reader::READ_FAILED;
      }
      if (const WantedSeries* missing = first_missing(list, wanted)) {
        if (listing_unit >= 0)
          recio::write(listing_unit,
                       R"f((/,5X,A,/,5X,A,/,5X,'File name.....: ',A,/,5X,'Identifier....: ',A,/,)f"
                       R"f(5X,'Asked for by..: ',A))f",
                       heading, "Identifier not found in global response key file",
                       condition.key_name(), missing->identifier, missing->wanted_by);
        return reader::READ_FAILED;
      }
      return reader::READ_OK;
    });
    if (status < 0) return status;
  }
  return 0;
}

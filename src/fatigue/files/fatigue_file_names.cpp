/*
 * Builds the names of the fatigue output files and starts their direct-access files. The name
 * functions append an ending to a condition or output name and all pass through
 * FATIGUE_OUTPUT_FILE_NAME, directly or by way of the cycle stem, so that writers and readers
 * arrive at the same path. CONDITION_NAME_ENDING alone returns a bare ending, without a folder.
 * CREATE_RECORD_FILE works apart from the names: it takes a finished one, opens the unit and
 * writes the two header words.
 */
#include "fatigue/files/fatigue_file_names.hpp"

#include <cstdint>
#include <span>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "framework/add_folder_path.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

std::string FATIGUE_OUTPUT_FILE_NAME(std::string_view base, std::string_view ending) {
  // Blanks are cut before the ending is joined, or a padded name would carry them inside the file
  // name.
  std::string name = std::string(recio::trim_right(base)) + std::string(ending);
  ADD_FOLDER_PATH(name);
  return std::string(recio::trim_right(name));
}

std::string CONDITION_NAME_ENDING(const FatigueInputData& f) {
  std::string ending(kLongestConditionEnding);
  if (f.HELIX_RESPONSE_EXPORT == 1) {
    const std::string export_key =
        "_" + std::string(recio::trim_right(f.HELIX_RESPONSE_NAME)) + ".key";
    // Only a strictly longer key ending replaces the constant; on equal length the constant stays,
    // as only the length differs in meaning here.
    if (export_key.size() > ending.size()) ending = export_key;
  }
  return ending;
}

std::string CONDITION_LISTING_FILE_NAME(std::string_view name) {
  return FATIGUE_OUTPUT_FILE_NAME(name, kConditionListingEnding);
}

std::string SHORT_TERM_DAMAGE_FILE_NAME(std::string_view name) {
  return FATIGUE_OUTPUT_FILE_NAME(name, kShortTermDamageEnding);
}

std::string CYCLE_DISTRIBUTION_STEM(std::string_view name) {
  return FATIGUE_OUTPUT_FILE_NAME(name, kCycleDistributionEnding);
}

std::string CYCLE_DISTRIBUTION_FILE_NAME(std::string_view name) {
  return CYCLE_DISTRIBUTION_STEM(name) + std::string(kDistributionFileEnding);
}

std::string CONDITION_TRACE_FILE_NAME(std::string_view name) {
  return FATIGUE_OUTPUT_FILE_NAME(name, kConditionTraceEnding);
}

SeriesStoreFiles SERIES_STORE_FILE_NAMES(std::string_view base) {
  return {FATIGUE_OUTPUT_FILE_NAME(base, kSeriesFileEnding), FATIGUE_OUTPUT_FILE_NAME(base, kKeyFileEnding)};
}

int CREATE_RECORD_FILE(int unit, std::string_view name, int irecl, int nrec, bool buffered) {
  if (const int code = recio::open_unit(unit, name,
                                        {.status = recio::FileStatus::Replace,
                                         .form = recio::FileForm::Unformatted,
                                         .access = recio::FileAccess::Direct,
                                         .recl_words = irecl,
                                         .buffered = buffered});
      code != 0)
    return -code;
  const int32_t header[2] = {irecl, nrec};
  // Two words are written whatever irecl is, hence its minimum of 2. The unit stays open for the
  // records that follow.
  return -recio::write_direct(unit, 1, std::span<const int32_t>(header));
}

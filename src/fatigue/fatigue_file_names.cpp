/*
 * Builds output file names with the folder path applied, and tests float arrays for NaN or
 * infinity.
 */
#include "fatigue/fatigue_file_names.hpp"

#include <cmath>

#include "framework/add_folder_path.hpp"
#include "platform/fixed_text.hpp"

std::string FATIGUE_OUTPUT_FILE_NAME(std::string_view base, std::string_view ending) {
  std::string name = std::string(recio::trim_right(base)) + std::string(ending);
  ADD_FOLDER_PATH(name);
  return std::string(recio::trim_right(name));
}

// An n of zero or less gives true, as no value is looked at.
bool all_finite(const float* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

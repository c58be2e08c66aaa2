#include "fatigue/long_term/damage_read_back.hpp"

#include <algorithm>
#include <cmath>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

std::vector<std::string> FILE_FAILURE_LINES(std::string_view what, int unit, std::string_view name,
                                            std::string_view reason) {
  std::vector<std::string> lines = {std::string(what),
                                    recio::internal_write(R"f(('File Unit.....: ',I5))f", unit),
                                    "File name.....: " + reader::padded_file_name(name)};
  if (!reason.empty()) lines.emplace_back(reason);
  return lines;
}

std::vector<std::string> FATIGUE_RESULT_IDENTIFIERS() {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  std::vector<std::string> identifiers;
  identifiers.reserve(static_cast<size_t>(std::max(f.NHOT * f.NPOS * f.NCASE, 0)));
  std::string identifier;
  for (int c = 1; c <= f.NCASE; ++c)
    for (int p = 1; p <= f.NPOS; ++p)
      for (int h = 1; h <= f.NHOT; ++h) {
        FATIGUE_RESULT_IDENTIFIER(f.LAYER, f.iht, c, p, h, identifier);
        identifiers.push_back(identifier);
      }
  return identifiers;
}

std::vector<std::string> READ_DAMAGE_FILE_BACK(
    std::string_view sfd, const std::vector<std::string>& identifiers, int nvalues,
    int message_unit, float& leading, const std::function<void(size_t k, const float* values)>& take) {
  SfdReader in(CONDITION_FILE_UNIT, sfd, message_unit);
  if (in.open() != 0) return FILE_FAILURE_LINES("File open Error", CONDITION_FILE_UNIT, sfd);
  const auto read_failed = [&] {
    in.close();
    return FILE_FAILURE_LINES("File read Error", CONDITION_FILE_UNIT, sfd, in.failure());
  };
  if (in.read_leading_value(leading) != SFD_READ_OK || !std::isfinite(leading)) return read_failed();
  float values[4] = {};
  std::string identifier;
  for (size_t k = 0; k < identifiers.size(); ++k) {
    if (in.read_result(identifier, values, nvalues) != SFD_READ_OK ||
        !std::all_of(values, values + nvalues, [](float v) { return std::isfinite(v); }))
      return read_failed();
    if (identifier != identifiers[k]) {
      in.close();
      return {"Inconsistent response identifiers", "File name.....: " + reader::padded_file_name(sfd)};
    }
    take(k, values);
  }
  in.close();
  return {};
}

int CHECK_DAMAGE_FILE(std::string_view sfd, const std::vector<std::string>& identifiers,
                      int nvalues, int listing_unit) {
  float leading = 0.0f;
  const std::vector<std::string> failure =
      READ_DAMAGE_FILE_BACK(sfd, identifiers, nvalues, listing_unit, leading, [](size_t, const float*) {});
  if (failure.empty()) return 0;
  if (listing_unit >= 0) {
    recio::write(listing_unit, R"f((/,5X,A))f", kFatigueAnalysisHeading);
    for (const std::string& line : failure) recio::write(listing_unit, R"f((5X,A))f", line);
  }
  return -1;
}

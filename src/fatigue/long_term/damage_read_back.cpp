/*
 * Builds the list of result identifiers the fatigue data imply and reads a damage file against it,
 * result by result. The position in that list is the index k under which values reach the caller's
 * callback. Failures come back as text lines, and an empty vector means the whole file matched.
 */
#include "fatigue/long_term/damage_read_back.hpp"

#include <algorithm>
#include <cmath>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

std::vector<std::string> FATIGUE_RESULT_IDENTIFIERS(const FatigueInputData& f) {
  std::vector<std::string> identifiers;
  // A negative product cast to size_t would become a huge reservation, hence the floor of 0.
  identifiers.reserve(static_cast<size_t>(std::max(f.NHOT * f.NPOS * f.NCASE, 0)));
  std::string identifier;
  // With NHOT = 3 and NPOS = 2, case 1, position 2, hot-spot 2 gets index 1 + 3 * 1 = 4.
  for (int c = 1; c <= f.NCASE; ++c)
    for (int p = 1; p <= f.NPOS; ++p)
      for (int h = 1; h <= f.NHOT; ++h) {
        FATIGUE_RESULT_IDENTIFIER(f, f.LAYER, f.iht, c, p, h, identifier);
        identifiers.push_back(identifier);
      }
  return identifiers;
}

std::vector<std::string> READ_DAMAGE_FILE_BACK(
    std::string_view sfd, const std::vector<std::string>& identifiers, int nvalues,
    float& leading, const std::function<void(size_t k, const float* values)>& take) {
  const std::string file = "File name.....: " + reader::padded_file_name(sfd);
  SfdReader in(CONDITION_FILE_UNIT, sfd, -1);
  if (in.open() != 0) {
    std::vector<std::string> lines = {"File open Error", file};
    if (const std::string reason = recio::open_failure_reason(CONDITION_FILE_UNIT); !reason.empty())
      lines.push_back("System reason.: " + reason);
    if (std::string folder = reader::folder_searched_text(CONDITION_FILE_UNIT); !folder.empty())
      lines.push_back(std::move(folder));
    return lines;
  }
  const auto read_failed = [&] {
    in.close();
    return std::vector<std::string>{"File read Error", file, in.failure()};
  };
  const auto inconsistent = [&](int line, const std::string& what) {
    in.close();
    return std::vector<std::string>{"Inconsistent response identifiers", file,
                                    "Line " + std::to_string(line) + ": " + what};
  };
  if (in.read_leading_value(leading) != SFD_READ_OK || !std::isfinite(leading)) return read_failed();
  // Room for four values, so nvalues must not exceed 4.
  float values[4] = {};
  std::string identifier;
  for (size_t k = 0; k < identifiers.size(); ++k) {
    if (in.read_result(identifier, values, nvalues) != SFD_READ_OK ||
        !std::all_of(values, values + nvalues, [](float v) { return std::isfinite(v); }))
      return read_failed();
    // The comparison is exact, trailing blanks included; only the message trims them.
    if (identifier != identifiers[k])
      return inconsistent(in.identifier_line(),
                          "the result " + std::string(recio::trim_right(identifier)) +
                              " stands where the fatigue data have " +
                              std::string(recio::trim_right(identifiers[k])));
    // The leading value is already set here, so the callback may use it. The buffer is overwritten
    // by the next result, so values must be copied to be kept. A later failure does not undo
    // earlier calls.
    take(k, values);
  }
  if (!in.at_end())
    return inconsistent(in.line_number(), "the file holds more results than the " +
                        std::to_string(identifiers.size()) + " of the fatigue data");
  in.close();
  return {};
}

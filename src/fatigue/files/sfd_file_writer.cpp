// Writing the short-term fatigue damage file.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "numerics/kit/finite_values.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/thread_kept.hpp"
#include "platform/units.hpp"

namespace {

constexpr std::string_view kShortTermLayout = R"f((5(2X,G16.8)))f";

// The n values of a line of the file as its read takes them: the REAL nearest each number
// written (the reads round a decimal correctly, as from_chars does). False when the line does
// not hold n finite numbers, blank-separated.
bool values_as_read(std::string_view line, float* values, int n) {
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return false;
    const size_t end = std::min(line.find(' ', at), line.size());
    const auto [ptr, error] = std::from_chars(line.data() + at, line.data() + end, values[i]);
    if (ptr != line.data() + end) return false;
    // A number beyond a REAL's normal range rounds as the C library rounds it, as in the read.
    if (error == std::errc::result_out_of_range) {
      values[i] = std::strtof(std::string(line.substr(at, end - at)).c_str(), nullptr);
    } else if (error != std::errc()) {
      return false;
    }
    if (!std::isfinite(values[i])) return false;
    at = end;
  }
  return line.find_first_not_of(' ', at) == std::string_view::npos;
}

int write_values(int unit, const float* values, int n, SfdLayout layout, float* as_read) {
  if (!all_finite(values, n)) return kFatigueValueNotFinite;
  const std::span<const float> v(values, static_cast<size_t>(n));
  if (as_read == nullptr) {
    const int code = layout == SfdLayout::ShortTerm ? recio::write(unit, kShortTermLayout, v)
                                                    : recio::write_free(unit, v);
    return -code;
  }
  // The line as text, written as it stands, its values then taken from it as the read takes
  // them. Kept from line to line: the formatter reuses the text's storage.
  struct Kept {
    std::vector<std::string> records;
    std::string line;
  };
  Kept& kept = recio::thread_kept<Kept, struct SfdLine>();
  std::vector<std::string>& records = kept.records;
  std::string& line = kept.line;
  if (layout == SfdLayout::ShortTerm) {
    const recio::Item items[] = {recio::Item(v)};
    if (const int code = recio::format_records(kShortTermLayout, items, records); code != 0) return -code;
    line = records.empty() ? std::string() : records.front();  // one record: at most 5 values
  } else {
    line = recio::free_format_text(v);
  }
  if (const int code = recio::write_line(unit, line); code != 0) return -code;
  return values_as_read(line, as_read, n) ? 0 : kFatigueValueNotFinite;
}

}  // namespace

int CREATE_SFD_FILE(int unit, std::string_view name) {
  return -recio::open_unit(unit, name, {.status = recio::FileStatus::Replace});
}

int WRITE_SFD_LEADING_VALUE(int unit, float value, SfdLayout layout, float* as_read) {
  return write_values(unit, &value, 1, layout, as_read);
}

int WRITE_SFD_RESULT(int unit, std::string_view identifier, const float* values, int n,
                     SfdLayout layout, float* as_read) {
  if (!all_finite(values, n)) return kFatigueValueNotFinite;
  if (const int code = recio::write_line(unit, recio::trim_right(identifier)); code != 0)
    return -code;
  return write_values(unit, values, n, layout, as_read);
}

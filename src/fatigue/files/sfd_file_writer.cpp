// Writing the short-term fatigue damage file.
#include <span>
#include <string>
#include <string_view>

#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "numerics/kit/finite_values.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

int write_values(int unit, const float* values, int n, SfdLayout layout, float* as_read) {
  if (!all_finite(values, n)) return kFatigueValueNotFinite;
  const std::span<const float> v(values, static_cast<size_t>(n));
  constexpr std::string_view kShortTermLayout = R"f((5(2X,G16.8)))f";
  if (as_read == nullptr) {
    const int code = layout == SfdLayout::ShortTerm ? recio::write(unit, kShortTermLayout, v)
                                                    : recio::write_free(unit, v);
    return -code;
  }
  // The line as text, written as it stands and read as the file's read takes it.
  const std::string line =
      layout == SfdLayout::ShortTerm ? recio::internal_write(kShortTermLayout, v) : recio::free_format_text(v);
  if (const int code = recio::write_line(unit, line); code != 0) return -code;
  try {
    reader::InputFile::word_values(line, std::span<float>(as_read, static_cast<size_t>(n)));
  } catch (const reader::ReadError&) {
    return kFatigueValueNotFinite;
  }
  return 0;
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

// Writing the short-term fatigue damage file.
#include <span>

#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "numerics/kit/finite_values.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

int write_values(int unit, const float* values, int n, SfdLayout layout) {
  if (!all_finite(values, n)) return kFatigueValueNotFinite;
  const std::span<const float> v(values, static_cast<size_t>(n));
  const int code = layout == SfdLayout::ShortTerm ? recio::write(unit, R"f((5(2X,G16.8)))f", v)
                                                  : recio::write_free(unit, v);
  return -code;
}

}  // namespace

int CREATE_SFD_FILE(int unit, std::string_view name) {
  return -recio::open_unit(unit, name, {.status = recio::FileStatus::Replace});
}

int WRITE_SFD_LEADING_VALUE(int unit, float value, SfdLayout layout) {
  return write_values(unit, &value, 1, layout);
}

int WRITE_SFD_RESULT(int unit, std::string_view identifier, const float* values, int n,
                     SfdLayout layout) {
  if (!all_finite(values, n)) return kFatigueValueNotFinite;
  if (const int code = recio::write(unit, R"f((A))f", recio::trim_right(identifier)); code != 0)
    return -code;
  return write_values(unit, values, n, layout);
}

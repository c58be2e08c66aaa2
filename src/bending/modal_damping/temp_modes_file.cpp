/*
 * Keeps the modes on a direct-access unit, so one quantity of one mode can be read back alone.
 * open comes first: it sets the record length and the ngrid_ that write_mode and read take as
 * their value count. Both find their records through record, which keeps the layout in one place.
 * All objects share one unit and file name, so only one may be in use at a time.
 */
#include "bending/modal_damping/temp_modes_file.hpp"

#include <span>

#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

TempModesFile::~TempModesFile() { recio::close_unit(TEMP_MODES_UNIT, true); }

int TempModesFile::open(int ngrid) {
  ngrid_ = ngrid;
  recio::OpenOptions options;
  options.status = recio::FileStatus::Replace;
  options.form = recio::FileForm::Unformatted;
  options.access = recio::FileAccess::Direct;
  options.recl_words = ngrid * RECL_FACTOR;
  return recio::open_unit(TEMP_MODES_UNIT, TEMP_MODES_DAF, options);
}

// k counts from 1: mode 2 has records 4, 5 and 6.
int TempModesFile::record(int k, ModeQuantity quantity) {
  switch (quantity) {
    case ModeQuantity::Shape: return 3 * k - 2;
    case ModeQuantity::Curvature: return 3 * k - 1;
    case ModeQuantity::Slope: break;
  }
  return 3 * k;
}

int TempModesFile::write_mode(int k, const float* shape, const float* curvature,
                              const float* slope) const {
  const size_t n = static_cast<size_t>(ngrid_);
  int code = recio::write_direct(TEMP_MODES_UNIT, record(k, ModeQuantity::Shape),
                                 std::span<const float>(shape, n));
  // A failed write skips the rest, so the first error code is returned.
  if (code == 0)
    code = recio::write_direct(TEMP_MODES_UNIT, record(k, ModeQuantity::Curvature),
                               std::span<const float>(curvature, n));
  if (code == 0)
    code = recio::write_direct(TEMP_MODES_UNIT, record(k, ModeQuantity::Slope),
                               std::span<const float>(slope, n));
  return code;
}

int TempModesFile::read(int k, ModeQuantity quantity, float* values) const {
  return recio::read_direct(TEMP_MODES_UNIT, record(k, quantity),
                            std::span<float>(values, static_cast<size_t>(ngrid_)));
}

/*
 * Passes the component curves through a working file: opened empty, filled with an identifier line
 * and one record per usage factor for each component, then read back from its start. Writer and
 * reader must agree on this order, since the reader goes by the counts alone. Failures come back
 * as codes or false, with messages on the listing unit.
 */
#include "capacity/curves/element_capacity_curves_file.hpp"

#include <algorithm>
#include <span>

#include "framework/settings/unit_numbers.hpp"
#include "platform/array1.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

constexpr size_t kIdentifierLength = 200;

}  // namespace

int OPEN_ELEMENT_CURVES_FILE() {
  recio::OpenOptions options;
  // Replacing also clears a file that an earlier failed read left behind.
  options.status = recio::FileStatus::Replace;
  return recio::open_unit(ELEMENT_CURVES_UNIT, ELEMENT_CURVES_FILE_NAME, options);
}

int WRITE_ELEMENT_CURVE_HEAD(int unit, int ilay, std::string_view name) {
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  return recio::write(unit, "('Layer number.: ',I2,' Identifier.: ',A)", ilay,
                      recio::trim_right(name));
}

int WRITE_ELEMENT_CURVE(int unit, const double* curvature, int n) {
  return recio::write_free(unit, std::span<const double>(curvature, static_cast<size_t>(n)));
}

void ELEMENT_CURVES_WRITE_ERROR(int code, int listing_unit) {
  recio::write(listing_unit, "(/,5X,'Write error on element capacity curves file',/,5X,'Error code....: ',I5)",
               code);
}

bool READ_ELEMENT_CURVES(int nt, int nuf, int ncomp, double* pcurves,
                         std::vector<std::string>& identifiers, int listing_unit) {
  const int unit = ELEMENT_CURVES_UNIT;
  identifiers.assign(static_cast<size_t>(ncomp), std::string());
  int code = recio::rewind_unit(unit);
  // Declared outside the loop because the error message names the block where reading stopped; a
  // failed rewind reports block 1.
  int c = 1;
  for (; code == recio::kOk && c <= ncomp; ++c) {
    std::string line;
    code = recio::read_record(unit, line);
    if (code != recio::kOk) break;
    identifiers[static_cast<size_t>(c - 1)] =
        std::string(recio::trim_right(line.substr(0, std::min(line.size(), kIdentifierLength))));
    for (int u = 1; u <= nuf && code == recio::kOk; ++u) {
      // The records lie end to end: with nt = 10 and nuf = 3, component 2 at factor 3 starts at (3
      // + 2) * 10 = 50.
      double* record = pcurves + (static_cast<size_t>(c - 1) * nuf + (u - 1)) * nt;
      code = recio::read_free(unit, std::span<double>(record, static_cast<size_t>(nt)));
    }
    // Leaving before the loop's increment keeps c at the failed component.
    if (code != recio::kOk) break;
  }
  if (code != recio::kOk) {
    recio::close_unit(unit);
    recio::write(listing_unit, "(/,5X,'Read error on element capacity curves file',/,5X,'Component.....: ',I5)",
                 c);
    return false;
  }
  recio::close_unit(unit, true);
  return true;
}

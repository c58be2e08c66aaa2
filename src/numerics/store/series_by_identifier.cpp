#include "numerics/store/series_by_identifier.hpp"

#include <algorithm>

#include "framework/line_words.hpp"
#include "numerics/records/record_transfer.hpp"
#include "numerics/store/identifier_index.hpp"
#include "numerics/store/not_found_message.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr size_t kIdentifierLength = 80;

}  // namespace

void RTSDAF(const std::string* identifiers, int nid, std::string_view identifier, int n, int unit,
            float* values, int& status, int message_unit) {
  const int k = find_identifier(identifiers, nid, identifier);
  if (k == 0) {
    status = -1;
    write_identifier_not_found(message_unit, "RTSDAF", unit, identifier);
    return;
  }
  int read_status = 0;
  RRAREC(k + 1, unit, values, n, message_unit, read_status);
  status = read_status == 0 ? 0 : -1;
  if (read_status != 0 && message_unit >= 0) {
    recio::write(message_unit, R"f((/,5X,'** Error in routine RTSDAF **'))f");
  }
}

void ZRTSDAF(const std::string* identifiers, int nid, std::string_view identifier, int n, int unit,
             float* values, int& status, int message_unit) {
  // The identifier as an 80-character text, upper-cased up to its last non-blank character.
  std::string copy(identifier.substr(0, std::min(identifier.size(), kIdentifierLength)));
  copy.resize(kIdentifierLength, ' ');
  UPCASE(copy, static_cast<int>(recio::trim_right(copy).size()));
  if (recio::trim_right(copy) == "ZERO") {
    std::fill(values, values + std::max(n, 0), 0.0f);
    status = 0;
    return;
  }
  RTSDAF(identifiers, nid, identifier, n, unit, values, status, message_unit);
  if (status != 0) {
    status = -1;
    if (message_unit >= 0) recio::write(message_unit, R"f((/,5X,'** Error in routine ZRTSDAF **'))f");
  }
}

/*
 * Looks an identifier up in the caller's list and reads the two records of its distribution into
 * the caller's arrays.
 */
#include "numerics/store/distribution_by_identifier.hpp"

#include "numerics/records/record_transfer.hpp"
#include "numerics/store/identifier_index.hpp"
#include "numerics/store/not_found_message.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

void READ_DIST(const std::string* identifiers, int nid, std::string_view identifier, int nclas,
               int unit, float* limits, float* counts, int& status, int message_unit) {
  const int k = find_identifier(identifiers, nid, identifier);
  if (k == 0) {
    status = -1;
    write_identifier_not_found(message_unit, "READ_DIST", unit, identifier);
    return;
  }
  int read_status = 0;
  // For k = 3 and nclas = 10, record 6 gives 11 limits and record 7 gives 10 counts.
  RRAREC(2 * k, unit, limits, nclas + 1, message_unit, read_status);
  if (read_status == 0) RRAREC(2 * k + 1, unit, counts, nclas, message_unit, read_status);
  // Any read error becomes -1, the same status as an identifier not found.
  status = read_status == 0 ? 0 : -1;
  if (read_status != 0 && message_unit >= 0) {
    recio::write(message_unit, R"f((/,5X,'** Error in routine READ_DIST **'))f");
  }
}
